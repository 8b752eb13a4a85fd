// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's first frame, made at build time from the core's
// description and the effects of the window's load: the markup of every
// control with its caption, names and state, in the document in the order
// of the tab indexes as the page's own window, and a style sheet that
// places them (the page's policy allows no style in the markup). The page
// shows it at once and puts its own window in its place when the core is
// ready (js/firstframe.js), so the learner sees the window without waiting
// for the core and may already type.
import { cssFont } from './js/controls.js';
import { dashPattern } from './js/figures.js';
import { applyOperations } from './js/operations.js';
import { widestClientSize } from './js/windowview.js';
import { toPixels } from './js/twips.js';

const escapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
export const escaped = (text) => String(text).replace(/[&<>"]/g, (c) => escapes[c]);

function attributes(list) {
    return Object.entries(list).filter(([, value]) => value !== undefined && value !== false)
        .map(([name, value]) => (value === true ? ` ${name}` : ` ${name}="${escaped(value)}"`))
        .join('');
}

const px = (value) => `${value}px`;
const dashes = (pen) => dashPattern.map((d) => d * pen.width).join(' ');

// Where a frame's border runs: through the middle of its caption's
// capitals. The page measures it in the browser; here it is PT Sans's,
// whose capitals are 0.7 em tall.
const capitalHeight = 0.7;
function frameBorderTop(font) {
    return Math.floor(font.lines.baseline - (capitalHeight * font.pixelSize) / 2);
}

const byTabIndex = (a, b) => {
    const order = (control) => (control.tabIndex < 0 ? Infinity : control.tabIndex);
    return order(a) - order(b);
};

// description: the window's; started: the operations of the exercise's
// start; iconUrl: the title bar's icon. Returns { html, css }.
export function firstFrame(description, started, iconUrl) {
    const window = description.name;
    // What the start changes in this window: the controls it hides and its
    // width. The window is the one shown; another window is not drawn here.
    const hidden = new Set();
    let clientWidth = description.clientWidth;
    applyOperations(started, {
        setShown: (operation) => {
            if (operation.window === window && !operation.shown)
                hidden.add(operation.control);
        },
        setClientWidth: (operation) => {
            if (operation.window === window)
                clientWidth = operation.twips;
        },
        showWindow: (operation) => {
            if (operation.window !== window)
                throw new Error(`the start shows ${operation.window}, not ${window}`);
        },
    });
    const id = (name) => `${window}-${name}`;
    const rules = [];
    const rule = (selector, declarations) => rules.push(`.first-frame ${selector}{${
        Object.entries(declarations).filter(([, value]) => value !== undefined)
            .map(([name, value]) => `${name}:${value}`).join(';')}}`);
    const controls = new Map(description.controls.map((control) => [control.name, control]));
    const clientTop = (control) => toPixels(control.top)
        + (control.parent ? clientTop(controls.get(control.parent)) : 0);
    const count = description.controls.length;
    const stack = new Map(description.controls.map((control, index) => [control.name, count - index]));

    function element(control) {
        const font = description.fonts[control.font];
        const common = { id: id(control.name), 'data-control': control.name,
            hidden: hidden.has(control.name), title: control.toolTip ?? undefined };
        const named = control.kind !== 'Label' && control.accessibleName
            ? { 'aria-label': control.accessibleName } : {};
        const described = control.accessibleDescription
            ? { 'aria-describedby': `first-${id(control.name)}-description` } : {};
        const holder = control.accessibleDescription
            ? `<span id="first-${id(control.name)}-description" hidden>${
                escaped(control.accessibleDescription)}</span>` : '';
        if (control.kind === 'Line') {
            // As js/figures.js draws it, where the core says.
            const { pen, drawing } = control;
            rule(`#${id(control.name)}`, { left: px(drawing.left), top: px(drawing.top),
                'z-index': stack.get(control.name) });
            const line = { x1: drawing.x1, y1: drawing.y1, x2: drawing.x2, y2: drawing.y2,
                stroke: pen.colour, 'stroke-width': pen.width,
                'stroke-linecap': drawing.slanted ? 'round' : 'butt',
                'shape-rendering': drawing.slanted ? 'geometricPrecision' : 'crispEdges',
                'stroke-dasharray': pen.style === 'Dash' ? dashes(pen) : undefined };
            return `<svg${attributes({ ...common, class: 'control figure', 'aria-hidden': 'true',
                width: drawing.width, height: drawing.height,
                viewBox: `0 0 ${drawing.width} ${drawing.height}` })}><line${attributes(line)}/></svg>`;
        }
        if (control.kind === 'Circle')
            throw new Error(`${window}: the first frame draws no circle (${control.name})`);
        rule(`#${id(control.name)}`, {
            left: px(toPixels(control.left)), top: px(toPixels(control.top)),
            width: px(toPixels(control.width)), height: px(toPixels(control.height)),
            'z-index': stack.get(control.name), font: cssFont(font),
            'line-height': control.kind === 'Label' ? px(control.lineStep) : undefined,
            'background-color': control.background && control.kind !== 'Frame'
                ? control.background : undefined,
            'text-align': control.alignment === 'Center' ? 'center' : undefined,
        });
        switch (control.kind) {
        case 'Label': {
            if (!control.paragraphRows)
                return `<div${attributes({ ...common, class: 'control label' })}>${
                    escaped(control.text)}</div>`;
            const [first, ...rest] = control.text.split('\n');
            const placed = rest.map((text, index) => {
                const row = controls.get(control.paragraphRows[index]);
                rule(`#${id(control.name)}>.paragraph:nth-child(${index + 2})`,
                    { top: px(clientTop(row) - clientTop(control)) });
                return `\n<span class="paragraph placed">${escaped(text)}</span>`;
            });
            return `<div${attributes({ ...common, class: 'control label' })}><span class="paragraph">${
                escaped(first)}</span>${placed.join('')}</div>`;
        }
        case 'TextBox': {
            const result = !control.enabled;
            return `<input${attributes({ ...common, ...named, ...described, type: 'text',
                class: 'control text-box', value: control.text, spellcheck: 'false',
                autocomplete: 'off', readonly: control.readOnly || result,
                tabindex: result ? '-1' : undefined, 'aria-disabled': result ? 'true' : undefined,
                maxlength: control.maxLength > 0 && !control.input ? control.maxLength : undefined,
                autofocus: control.name === description.firstFocus })}>${holder}`;
        }
        case 'PushButton':
            return `<button${attributes({ ...common, ...named, ...described, type: 'button',
                class: 'control push-button' })}>${escaped(control.text)}</button>${holder}`;
        case 'Frame': {
            const caption = `${id(control.name)}-caption`;
            rule(`#${id(control.name)}>.frame-border`, { top: px(frameBorderTop(font)) });
            if (control.background)
                rule(`#${caption}`, { 'background-color': control.background });
            const children = description.controls.filter((child) => child.parent === control.name)
                .sort(byTabIndex).map(element).join('');
            return `<div${attributes({ ...common, class: 'control frame', role: 'group',
                'aria-labelledby': caption })}><div class="frame-border"></div><span${
                attributes({ class: 'frame-caption', id: caption })}>${escaped(control.text)}</span>${
                children}</div>`;
        }
        default:
            throw new Error(`${window}: no first frame for a control of kind ${control.kind}`);
        }
    }

    rule('.client', { width: px(toPixels(clientWidth)), height: px(toPixels(description.clientHeight)),
        'background-color': description.background, font: cssFont(description.fonts.Default) });
    const titleId = `${window}-title`;
    const body = description.controls.filter((control) => !control.parent).sort(byTabIndex)
        .map(element).join('');
    // The client area at the window's widest, as is and folded (pixels).
    const widest = (folded) => Object.values(widestClientSize(description, clientWidth, folded))
        .join(' ');
    const html = `<section${attributes({ class: 'window first-frame', id: window,
        'aria-labelledby': titleId, 'data-widest': widest(false),
        'data-widest-folded': widest(true) })}>`
        + `<div class="title-bar"><img class="window-icon" src="${escaped(iconUrl)}" alt="">`
        + `<h2 class="title" id="${titleId}">${escaped(description.title)}</h2></div>`
        + `<div class="client">${body}</div></section>`;
    return { html, css: `${rules.join('\n')}\n` };
}
