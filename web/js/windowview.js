// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window drawn from the core's description: a title bar with the title,
// and the client area with every control at its rectangle, in its stacking
// order. The controls are in the document in the order of their tab
// indexes, which is the focus order; the stacking comes from z-index, and
// the order a screen reader reads them in is the description's reading
// order, which follows the screen (aria-owns).
import {
    createControl, cssFont, finishControl, setElementDescription, setElementShown, setElementText,
} from './controls.js';
import { createTitleBar } from './titlebar.js';
import { WorkingBalloon } from './workingballoon.js';
import { toPixels } from './twips.js';

// Where a frame's border runs: through the middle of its caption's
// capitals, on a whole pixel (the desktop's frames do the same).
function frameBorderTop(font) {
    const context = document.createElement('canvas').getContext('2d');
    context.font = cssFont(font);
    const metrics = context.measureText('H'); // a capital, for the cap height
    return Math.floor(metrics.fontBoundingBoxAscent - metrics.actualBoundingBoxAscent / 2);
}

// The controls that take the focus: the learner's boxes and the buttons.
const focusableControls = 'input:not([aria-disabled="true"]), button:enabled';
// The greyed boxes that show results.
const resultBoxes = 'input[aria-disabled="true"]';

function byTabIndex(a, b) {
    const order = (control) => (control.tabIndex < 0 ? Infinity : control.tabIndex);
    return order(a) - order(b);
}

// The client area's size in pixels at the window's widest: as designed, or
// folded, as wide as the narrow window and twice as tall. description:
// its clientWidth and clientHeight in twips; narrowWidth in twips.
export function widestClientSize(description, narrowWidth, folded) {
    const height = toPixels(description.clientHeight);
    return folded ? { width: toPixels(narrowWidth), height: 2 * height }
        : { width: toPixels(description.clientWidth), height };
}

export class WindowView {
    // rightPanelLeft: where the right panel begins (twips), which the
    // window folds below the left one when folded.
    constructor(description, iconUrl, rightPanelLeft) {
        this.description = description;
        this.rightPanelLeft = rightPanelLeft;
        this.folded = false;
        this.clientWidth = description.clientWidth;
        this.narrowWidth = description.clientWidth;
        this.workings = new Map();
        this.name = description.name;
        this.controls = new Map(description.controls.map((control) => [control.name, control]));
        this.elements = new Map();
        this.lastFocus = null;

        this.element = document.createElement('section');
        this.element.className = 'window';
        this.element.id = description.name;
        this.element.hidden = true;

        // The title is the heading of what the window shows.
        const titleId = `${description.name}-title`;
        const titleBar = createTitleBar(
            { id: titleId, title: description.title, iconUrl, tag: 'h2' });
        this.element.setAttribute('aria-labelledby', titleId);

        this.client = document.createElement('div');
        this.client.className = 'client';
        this.client.style.backgroundColor = description.background;
        this.client.style.font = cssFont(description.fonts.Default);
        this.layOut();
        this.element.append(titleBar, this.client);

        this.buildControls();
        this.setReadingOrder();
        this.balloon = new WorkingBalloon(this.client, description.controls.length + 1,
            description.workingBalloon, description.fonts);
        this.element.addEventListener('focusin', (event) => {
            this.lastFocus = event.target;
        });
        this.element.addEventListener('keydown', (event) => this.pressCancel(event));
        // As on the desktop, a press on what takes no focus (a label, a
        // frame) leaves the focus where it is and selects nothing; a result
        // box takes it, so that its text can be selected and copied.
        this.client.addEventListener('mousedown', (event) => {
            if (!event.target.closest(`${focusableControls}, ${resultBoxes}`))
                event.preventDefault();
        });
    }

    get title() {
        return this.description.title;
    }

    buildControls() {
        const count = this.description.controls.length;
        const context = {
            windowName: this.name,
            fonts: this.description.fonts,
            controlNamed: (name) => this.controls.get(name),
            clientTop: (control) => this.clientTop(control),
            frameBorderTop: (role) => frameBorderTop(this.description.fonts[role]),
        };
        // Topmost first in the description: the first row stacks highest.
        this.description.controls.forEach((control, index) => {
            this.elements.set(control.name, createControl(control, count - index, context));
        });
        const sorted = [...this.description.controls].sort(byTabIndex);
        for (const control of sorted) {
            const parent = control.parent ? this.elements.get(control.parent) : this.client;
            parent.append(this.elements.get(control.name));
        }
        for (const control of sorted)
            finishControl(this.elements.get(control.name), control);
    }

    // Each container (the client area, a frame) owns its controls in the
    // reading order, which puts them in that order for a screen reader.
    setReadingOrder() {
        const owned = new Map();
        for (const name of this.description.readingOrder ?? []) {
            const element = this.elements.get(name);
            const parent = element?.parentElement;
            if (!owned.has(parent))
                owned.set(parent, []);
            owned.get(parent).push(element.id);
        }
        for (const [parent, ids] of owned)
            parent.setAttribute('aria-owns', ids.join(' '));
    }

    // Esc presses the window's cancel button, if it has one, as in a
    // dialog; the information box, while open, takes the key itself.
    pressCancel(event) {
        const cancel = this.description.cancelButton;
        if (event.key !== 'Escape' || !cancel || event.defaultPrevented)
            return;
        event.preventDefault();
        this.control(cancel).click();
    }

    // The workings just calculated, in view until the next key or press.
    showWorking(view) {
        const folded = this.folded && view.left >= this.rightPanelLeft;
        this.balloon.show(folded ? { ...view, left: view.left - this.rightPanelLeft,
            top: view.top + this.description.clientHeight } : view);
    }

    // A control's top in the client area, in pixels.
    clientTop(control) {
        const own = toPixels(control.top);
        return control.parent ? own + this.clientTop(this.controls.get(control.parent)) : own;
    }

    control(name) {
        const element = this.elements.get(name);
        if (!element)
            throw new Error(`No control ${name} in ${this.name}`);
        return element;
    }

    setClientWidth(twips) {
        this.clientWidth = twips;
        this.narrowWidth = Math.min(this.narrowWidth, twips);
        this.layOut();
    }

    // The right panel's controls: at the window's level, from its left
    // edge on.
    rightPanel() {
        return this.description.controls.filter((control) => !control.parent
            && (control.left ?? Math.min(control.x1, control.x2)) >= this.rightPanelLeft);
    }

    // Folded, the wide window lays its right panel out below the left one,
    // its inner geometry kept, in a client area as wide as the narrow one.
    setFolded(folded) {
        const foldable = this.rightPanelLeft !== undefined
            && this.rightPanelLeft < this.description.clientWidth;
        folded &&= foldable;
        if (folded === this.folded)
            return;
        this.folded = folded;
        const [dx, dy] = this.foldOffset();
        for (const control of this.rightPanel()) {
            const element = this.elements.get(control.name);
            element.dataset.left ??= element.style.left;
            element.dataset.top ??= element.style.top;
            element.style.left = folded ? `${parseFloat(element.dataset.left) + dx}px`
                : element.dataset.left;
            element.style.top = folded ? `${parseFloat(element.dataset.top) + dy}px`
                : element.dataset.top;
        }
        this.client.classList.toggle('folded', folded);
        this.layOut();
    }

    // How far the folded right panel moves, in pixels.
    foldOffset() {
        return [-toPixels(this.rightPanelLeft), toPixels(this.description.clientHeight)];
    }

    // The client area's size in pixels when the window is at its widest.
    widestClient(folded) {
        return widestClientSize(this.description, this.narrowWidth, folded);
    }

    layOut() {
        const wide = this.clientWidth > this.narrowWidth;
        const size = this.folded && wide ? this.widestClient(true)
            : { width: toPixels(this.clientWidth), height: toPixels(this.description.clientHeight) };
        this.client.style.width = `${size.width}px`;
        this.client.style.height = `${size.height}px`;
    }

    setText(name, text) {
        setElementText(this.control(name), text);
    }

    // What a control says beyond its text (a result's working).
    setDescription(name, text) {
        setElementDescription(this.control(name), text);
        this.workings.set(name, text);
    }

    // The workings of the results shown, in reading order.
    shownWorkings() {
        const order = this.description.readingOrder ?? this.description.controls.map((c) => c.name);
        return order.filter((name) => this.workings.has(name)).map((name) => this.workings.get(name));
    }

    setShown(name, shown) {
        setElementShown(this.control(name), shown);
    }

    // Shows the window with the focus where it was left, or on its first
    // control the first time; focusVisible: whether to ring it.
    show(focusVisible) {
        this.element.hidden = false;
        const focus = this.lastFocus ?? this.control(this.description.firstFocus);
        focus.focus({ focusVisible });
    }

    hide() {
        this.element.hidden = true;
    }
}
