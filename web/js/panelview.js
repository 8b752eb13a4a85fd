// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A panel of the page beside the windows, drawn from the core's description
// (exercise/panels.h) in the page's own flow layout: a section with its
// heading, then its elements in reading and tab order. It holds no text of
// its own; the core's operations change it.
import { setElementDescription, setElementShown, setElementText } from './controls.js';
import { pageHref } from './pages.js';

const svgNamespace = 'http://www.w3.org/2000/svg';

let panelCount = 0;

function svgElement(name, attributes) {
    const element = document.createElementNS(svgNamespace, name);
    for (const [key, value] of Object.entries(attributes))
        element.setAttribute(key, value);
    return element;
}

// One shape of a drawing (operations.h): its role is its class, which the
// page's style gives its look in the light and the dark scheme.
function shapeElement({ kind, coordinates: c, role, text }) {
    const className = `shape-${role}`;
    switch (kind) {
    case 'Rect':
        return svgElement('rect', { x: c[0], y: c[1], width: c[2], height: c[3], class: className });
    case 'Circle':
        return svgElement('circle', { cx: c[0], cy: c[1], r: c[2], class: className });
    case 'Line':
        return svgElement('line', { x1: c[0], y1: c[1], x2: c[2], y2: c[3], class: className });
    case 'Polyline': {
        const points = [];
        for (let i = 0; i + 1 < c.length; i += 2)
            points.push(`${c[i]},${c[i + 1]}`);
        return svgElement('polyline', { points: points.join(' '), class: className });
    }
    case 'Text': {
        const element = svgElement('text', { x: c[0], y: c[1], class: className });
        element.textContent = text;
        return element;
    }
    default:
        return null;
    }
}

// Nested lists from items with depths, each item's sublist inside it.
function nestedList(items) {
    const root = document.createElement('ul');
    const stack = [{ list: root, lastItem: null }];
    for (const { depth, text } of items) {
        while (stack.length - 1 > depth)
            stack.pop();
        while (stack.length - 1 < depth) {
            const parent = stack.at(-1).lastItem ?? stack.at(-1).list;
            const list = document.createElement('ul');
            parent.append(list);
            stack.push({ list, lastItem: null });
        }
        const item = document.createElement('li');
        item.textContent = text;
        stack.at(-1).list.append(item);
        stack.at(-1).lastItem = item;
    }
    return root;
}

// A slip of a class set (exercise/operations.h, SetSlip): the link is
// followed on the screen and printed whole.
function slipContent(slip, headingId) {
    const heading = document.createElement('h3');
    heading.id = headingId;
    heading.textContent = slip.title;
    const task = document.createElement('p');
    task.className = 'slip-task';
    task.textContent = slip.task;
    const picture = svgElement('svg', { role: 'img', class: 'panel-picture' });
    drawInto(picture, slip.pictureName, slip.drawing);
    const link = document.createElement('a');
    link.href = slip.link;
    link.textContent = slip.linkText;
    const linkLine = document.createElement('p');
    linkLine.className = 'slip-link';
    linkLine.append(link);
    const notes = slip.notes.map((text) => {
        const note = document.createElement('p');
        note.className = 'slip-note';
        note.textContent = text;
        return note;
    });
    const blanks = document.createElement('ul');
    blanks.className = 'slip-blanks';
    for (const label of slip.blanks) {
        const blank = document.createElement('li');
        const line = document.createElement('span');
        line.className = 'slip-line';
        blank.append(label, line);
        blanks.append(blank);
    }
    const sheet = document.createElement('p');
    sheet.className = 'slip-sheet';
    sheet.textContent = slip.sheet;
    return [heading, task, picture, linkLine, ...notes, blanks, sheet];
}

function cells(tag, texts, scope) {
    const row = document.createElement('tr');
    for (const text of texts) {
        const cell = document.createElement(tag);
        if (scope)
            cell.scope = scope;
        cell.textContent = text;
        row.append(cell);
    }
    return row;
}

// Its heading and column names in the table's head, which a browser prints
// again on every page the table runs over.
function tableContent({ heading, columns, rows }) {
    const head = document.createElement('thead');
    const headingRow = cells('th', [heading], 'colgroup');
    headingRow.className = 'table-heading';
    headingRow.firstChild.colSpan = columns.length;
    head.append(headingRow, cells('th', columns, 'col'));
    const body = document.createElement('tbody');
    for (const [first, ...rest] of rows) {
        const row = cells('td', rest);
        row.prepend(cells('th', [first], 'row').firstChild);
        body.append(row);
    }
    return [head, body];
}

// A control with its label in a row of the panel: a checkbox's label after
// it, any other's before.
function labelledRow(text, control, id) {
    const row = document.createElement('div');
    row.className = 'panel-field';
    const label = document.createElement('label');
    label.textContent = text;
    label.htmlFor = id;
    control.id = id;
    if (control.type === 'checkbox')
        row.append(control, label);
    else
        row.append(label, control);
    return row;
}

function drawInto(svg, accessibleName, drawing) {
    svg.setAttribute('viewBox', `0 0 ${drawing.width} ${drawing.height}`);
    svg.setAttribute('aria-label', accessibleName);
    svg.replaceChildren(...drawing.shapes.map(shapeElement).filter(Boolean));
}

export class PanelView {
    // onEvent(control, pressed, text): a button pressed (true) or a
    // field's new text (false); onFocus(control): a field took the focus.
    constructor(description, onEvent, onFocus = () => {}) {
        this.description = description;
        this.name = description.name;
        this.elements = new Map();
        const id = `panel-${++panelCount}`;
        this.element = document.createElement('section');
        this.element.className = 'panel';
        this.element.dataset.panel = this.name;
        this.element.setAttribute('aria-labelledby', `${id}-heading`);
        const heading = document.createElement('h2');
        heading.id = `${id}-heading`;
        heading.textContent = description.heading;
        this.element.append(heading);
        for (const element of description.elements)
            this.element.append(this.createElement(element, `${id}-${element.name}`, onEvent, onFocus));
        for (const element of description.elements)
            this.link(element);
    }

    createElement(element, id, onEvent, onFocus) {
        let node;
        switch (element.kind) {
        case 'Heading':
            node = document.createElement('h3');
            node.textContent = element.text;
            break;
        case 'Paragraph':
            node = document.createElement('p');
            node.textContent = element.text;
            break;
        case 'Field': {
            node = document.createElement('div');
            node.className = 'panel-field';
            const label = document.createElement('label');
            label.textContent = element.text;
            label.htmlFor = id;
            const input = document.createElement('input');
            input.id = id;
            input.type = 'text';
            input.autocomplete = 'off';
            input.spellcheck = false;
            if (element.maxLength > 0)
                input.maxLength = element.maxLength;
            input.addEventListener('input', () => onEvent(element.name, false, input.value));
            input.addEventListener('focus', () => onFocus(element.name));
            node.append(label, input);
            this.elements.set(element.name, input);
            return node;
        }
        case 'Choice': {
            const select = document.createElement('select');
            select.append(...element.options.map((option) => new Option(option, option)));
            select.addEventListener('change', () => onEvent(element.name, false, select.value));
            this.elements.set(element.name, select);
            return labelledRow(element.text, select, id);
        }
        case 'Checkbox': {
            const box = document.createElement('input');
            box.type = 'checkbox';
            box.addEventListener('change', () => onEvent(element.name, false, box.checked ? '1' : ''));
            this.elements.set(element.name, box);
            return labelledRow(element.text, box, id);
        }
        case 'Slip':
            node = document.createElement('article');
            node.className = 'panel-slip';
            node.setAttribute('aria-labelledby', `${id}-title`);
            break;
        case 'Table':
            node = document.createElement('table');
            node.className = 'panel-table';
            break;
        case 'Button':
            node = document.createElement('button');
            node.type = 'button';
            node.textContent = element.text;
            node.addEventListener('click', () => onEvent(element.name, true, ''));
            break;
        case 'Output':
            // Read with the field it describes, not as a live region of
            // its own: a panel's status line says what changed.
            node = document.createElement('output');
            node.setAttribute('aria-live', 'off');
            node.textContent = element.text;
            break;
        case 'Status':
            node = document.createElement('p');
            node.setAttribute('role', 'status');
            node.textContent = element.text;
            break;
        case 'List':
            node = document.createElement('div');
            node.className = 'panel-list';
            node.setAttribute('role', 'group');
            break;
        case 'Picture':
            node = svgElement('svg', { role: 'img', class: 'panel-picture' });
            break;
        case 'Link':
            node = document.createElement('a');
            node.className = 'panel-link';
            node.href = pageHref(element.partner);
            node.textContent = element.text;
            break;
        default:
            node = document.createElement('div');
        }
        node.id = id;
        node.dataset.element = element.name;
        if (element.accessibleName)
            node.setAttribute('aria-label', element.accessibleName);
        this.elements.set(element.name, node);
        return node;
    }

    // An output describes the field it is about; Enter in a field presses
    // its button.
    link(element) {
        const node = this.elements.get(element.name);
        const partner = element.kind !== 'Link' && element.partner
            && this.elements.get(element.partner);
        if (!partner)
            return;
        if (element.kind === 'Output')
            partner.setAttribute('aria-describedby', node.id);
        else if (element.kind === 'Field') {
            node.addEventListener('keydown', (event) => {
                if (event.key === 'Enter' && !event.isComposing) {
                    event.preventDefault();
                    partner.click();
                }
            });
        }
    }

    control(name) {
        const element = this.elements.get(name);
        if (!element)
            throw new Error(`No element ${name} in ${this.name}`);
        return element;
    }

    // A slip of a class set, drawn anew.
    setSlip(name, slip) {
        const node = this.control(name);
        node.replaceChildren(...slipContent(slip, `${node.id}-title`));
    }

    setTable(name, table) {
        this.control(name).replaceChildren(...tableContent(table));
    }

    focus(name) {
        this.control(name).focus();
    }

    setText(name, text) {
        const element = this.control(name);
        if (element.type === 'checkbox')
            element.checked = text !== '';
        else if (element instanceof HTMLSelectElement)
            element.value = text;
        else
            setElementText(element, text);
    }

    setDescription(name, text) {
        setElementDescription(this.control(name), text);
    }

    setShown(name, shown) {
        setElementShown(this.control(name), shown);
    }

    // A field the learner cannot use: the platform's own disabled state,
    // which greys it, skips it in the tab order and tells a screen reader.
    setEnabled(name, enabled) {
        this.control(name).disabled = !enabled;
    }

    setInvalid(name, invalid) {
        const field = this.control(name);
        if (invalid)
            field.setAttribute('aria-invalid', 'true');
        else
            field.removeAttribute('aria-invalid');
    }

    setList(name, items) {
        this.control(name).replaceChildren(nestedList(items));
    }

    setPicture(name, accessibleName, drawing) {
        drawInto(this.control(name), accessibleName, drawing);
    }
}

// The handlers (operations.js) of the kinds a panel draws, each for the
// view that viewOf(window) gives: none for a panel not drawn (yet), which
// shows what it stands at when it is attached.
export function panelOperations(viewOf) {
    return {
        setText: ({ window, control, text }) => viewOf(window)?.setText(control, text),
        setDescription: ({ window, control, text }) =>
            viewOf(window)?.setDescription(control, text),
        setShown: ({ window, control, shown }) => viewOf(window)?.setShown(control, shown),
        setEnabled: ({ window, control, enabled }) => viewOf(window)?.setEnabled(control, enabled),
        setInvalid: ({ window, control, invalid }) => viewOf(window)?.setInvalid(control, invalid),
        setList: ({ window, control, items }) => viewOf(window)?.setList(control, items),
        setPicture: ({ window, control, accessibleName, drawing }) =>
            viewOf(window)?.setPicture(control, accessibleName, drawing),
        setSlip: (operation) => viewOf(operation.window)?.setSlip(operation.control, operation),
        setTable: (operation) => viewOf(operation.window)?.setTable(operation.control, operation),
        focus: ({ window, control }) => viewOf(window)?.focus(control),
    };
}
