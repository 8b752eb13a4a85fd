// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One element for each control of a window's description, by kind. Every
// text, name, colour and rectangle comes from the description; this module
// only chooses the HTML element that does the control's job.
import { createCircle, createLine } from './figures.js';
import { place } from './twips.js';
import { selectWholeOnPress } from './wholeselection.js';

// The element id of a control: control names repeat across the windows.
function controlId(windowName, controlName) {
    return `${windowName}-${controlName}`;
}

// CSS font shorthand of a font role of the description.
export function cssFont({ family, pixelSize, bold, italic }) {
    return `${italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${pixelSize}px "${family}"`;
}

// Where this browser puts the baseline of a face in a line lineHeight px
// tall, in pixels below the line's top: a box with no content of its own
// sits on the baseline. Measured once for each face and height, in a box
// styled as a window's client area, whose text rendering moves it.
const browserBaselines = new Map();

function browserBaseline(font, lineHeight) {
    const key = `${cssFont(font)}/${lineHeight}`;
    if (!browserBaselines.has(key)) {
        const probe = document.createElement('div');
        probe.className = 'client baseline-probe';
        probe.style.font = cssFont(font);
        probe.style.lineHeight = `${lineHeight}px`;
        const mark = document.createElement('span');
        mark.className = 'baseline-mark';
        probe.append(mark);
        document.body.append(probe);
        browserBaselines.set(key,
            mark.getBoundingClientRect().bottom - probe.getBoundingClientRect().top);
        probe.remove();
    }
    return browserBaselines.get(key);
}

// Lines of text lineHeight px apart, their baseline where the core puts it
// in a line of the face. Browsers round a face's ascent and descent their
// own ways (Chromium sets PT Sans a pixel higher); the text is lowered by
// the difference, through --baseline-shift, which the style sheet applies
// inside the element's box. A browser that sets it lower is left so.
export function setTextLines(element, font, lineHeight) {
    element.style.lineHeight = `${lineHeight}px`;
    const shift = Math.max(0, font.lines.baseline - browserBaseline(font, lineHeight));
    element.style.setProperty('--baseline-shift', `${shift}px`);
}

// What the core's operations do to an element of a window or a panel:
// its text (a box's contents, shown from its beginning), its tooltip and
// description, whether it shows (an attribute, as SVG elements have no
// hidden property).
export function setElementText(element, text) {
    if (element instanceof HTMLInputElement) {
        element.value = text;
        element.scrollLeft = 0;
    } else {
        element.textContent = text;
    }
}

export function setElementDescription(element, text) {
    element.title = text;
    describe(element, text);
}

export function setElementShown(element, shown) {
    element.toggleAttribute('hidden', !shown);
}

// A hidden element holding a text that a control points at with
// aria-describedby; the accessible description follows its content.
export function describe(element, text) {
    const id = `${element.id}-description`;
    let holder = document.getElementById(id);
    if (!holder) {
        holder = document.createElement('span');
        holder.id = id;
        holder.hidden = true;
        element.after(holder);
        element.setAttribute('aria-describedby', id);
    }
    holder.textContent = text;
}

function setText(element, control) {
    element.textContent = control.text;
}

function createLabel(control, context) {
    const label = document.createElement('div');
    label.className = 'control label';
    if (control.paragraphRows) {
        // The first paragraph flows from the top; each later one starts level
        // with the top of its row's control.
        const [first, ...rest] = control.text.split('\n');
        const firstParagraph = document.createElement('span');
        firstParagraph.className = 'paragraph';
        firstParagraph.textContent = first;
        label.append(firstParagraph);
        rest.forEach((text, index) => {
            const row = context.controlNamed(control.paragraphRows[index]);
            const paragraph = document.createElement('span');
            paragraph.className = 'paragraph placed';
            paragraph.textContent = text;
            paragraph.style.top = `${context.clientTop(row) - context.clientTop(control)}px`;
            label.append('\n', paragraph);
        });
    } else {
        setText(label, control);
    }
    return label;
}

function createTextBox(control) {
    const box = document.createElement('input');
    box.type = 'text';
    box.className = 'control text-box';
    box.value = control.text;
    box.readOnly = control.readOnly;
    if (!control.enabled) {
        // Greyed and out of the focus sequence, but not the disabled form
        // control, which takes no pointer: its tooltip (the working) must
        // show under the mouse, and its text must be selectable.
        box.readOnly = true;
        box.tabIndex = -1;
        box.setAttribute('aria-disabled', 'true');
        // Its text can still be selected and copied.
        selectWholeOnPress(box);
    }
    box.spellcheck = false;
    box.autocomplete = 'off';
    // The one-character rule of the learner's boxes is the core's, by
    // graphemes; a box that the program fills keeps what the core gives it.
    if (control.maxLength > 0 && !control.input)
        box.maxLength = control.maxLength;
    return box;
}

function createPushButton(control) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'control push-button';
    setText(button, control);
    return button;
}

function createFrame(control, context) {
    const frame = document.createElement('div');
    frame.className = 'control frame';
    frame.setAttribute('role', 'group');
    const border = document.createElement('div');
    border.className = 'frame-border';
    border.style.top = `${context.frameBorderTop(control.font)}px`;
    const caption = document.createElement('span');
    caption.className = 'frame-caption';
    caption.id = `${controlId(context.windowName, control.name)}-caption`;
    setText(caption, control);
    if (control.background)
        caption.style.backgroundColor = control.background;
    frame.setAttribute('aria-labelledby', caption.id);
    frame.append(border, caption);
    return frame;
}

const factories = {
    Label: createLabel,
    TextBox: createTextBox,
    PushButton: createPushButton,
    Frame: createFrame,
    Line: createLine,
    Circle: createCircle,
};

// Figures with a name are images to a screen reader; the others are
// decoration.
function labelFigure(element, control) {
    if (control.accessibleName) {
        element.setAttribute('role', 'img');
        element.setAttribute('aria-label', control.accessibleName);
    } else {
        element.setAttribute('aria-hidden', 'true');
    }
}

// The element of one control, placed in its parent (the window's client
// area or a frame), stacked by its row (stackLevel: higher is nearer the
// top) and named as the desktop names it.
export function createControl(control, stackLevel, context) {
    const factory = factories[control.kind];
    if (!factory)
        throw new Error(`No element for a control of kind ${control.kind}`);
    const element = factory(control, context);
    element.id = controlId(context.windowName, control.name);
    element.dataset.control = control.name;
    element.style.zIndex = String(stackLevel);
    const figure = control.kind === 'Line' || control.kind === 'Circle';
    if (figure) {
        labelFigure(element, control);
    } else {
        place(element, control);
        element.style.font = cssFont(context.fonts[control.font]);
        if (control.kind === 'Label')
            setTextLines(element, context.fonts[control.font], control.lineStep);
        if (control.alignment === 'Center')
            element.classList.add('centred');
        if (control.background)
            element.style.backgroundColor = control.background;
        // A label's name is its text, as on the desktop.
        if (control.accessibleName && control.kind !== 'Label')
            element.setAttribute('aria-label', control.accessibleName);
        if (control.toolTip)
            element.title = control.toolTip;
    }
    return element;
}

// What a control needs once it is in the document: its description points
// at an element beside it.
export function finishControl(element, control) {
    if (control.accessibleDescription)
        describe(element, control.accessibleDescription);
}

