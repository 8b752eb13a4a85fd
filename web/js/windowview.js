// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window drawn from the core's description: a title bar with the title,
// and the client area with every control at its rectangle, in its stacking
// order. The controls are in the document in the order of their tab
// indexes, which is the focus order; the stacking comes from z-index.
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

function byTabIndex(a, b) {
    const order = (control) => (control.tabIndex < 0 ? Infinity : control.tabIndex);
    return order(a) - order(b);
}

export class WindowView {
    constructor(description, iconUrl) {
        this.description = description;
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
            { id: titleId, title: description.title, iconUrl, tag: 'h1' });
        this.element.setAttribute('aria-labelledby', titleId);

        this.client = document.createElement('div');
        this.client.className = 'client';
        this.client.style.backgroundColor = description.background;
        this.client.style.font = cssFont(description.fonts.Default);
        this.setClientWidth(description.clientWidth);
        this.client.style.height = `${toPixels(description.clientHeight)}px`;
        this.element.append(titleBar, this.client);

        this.buildControls();
        this.balloon = new WorkingBalloon(this.client, description.controls.length + 1,
            description.workingBalloon, description.fonts);
        this.element.addEventListener('focusin', (event) => {
            this.lastFocus = event.target;
        });
        this.element.addEventListener('keydown', (event) => {
            this.wrapFocus(event);
            this.pressCancel(event);
        });
        // As on the desktop, a press on what takes no focus (a label, a
        // frame, a result box) leaves the focus where it is and selects
        // nothing.
        this.client.addEventListener('mousedown', (event) => {
            if (!event.target.closest(focusableControls))
                event.preventDefault();
        });
    }

    // The window has one focus sequence, which goes round: Tab from the
    // last control comes back to the first, Shift+Tab from the first to
    // the last, as in the desktop's windows.
    wrapFocus(event) {
        if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey)
            return;
        const focusable = [...this.client.querySelectorAll(focusableControls)];
        const [first, last] = [focusable[0], focusable.at(-1)];
        const target = event.shiftKey
            ? (event.target === first ? last : null)
            : (event.target === last ? first : null);
        if (target) {
            event.preventDefault();
            target.focus();
        }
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
        this.balloon.show(view);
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
        this.client.style.width = `${toPixels(twips)}px`;
    }

    setText(name, text) {
        setElementText(this.control(name), text);
    }

    // What a control says beyond its text (a result's working).
    setDescription(name, text) {
        setElementDescription(this.control(name), text);
    }

    setShown(name, shown) {
        setElementShown(this.control(name), shown);
    }

    // Shows the window with the focus where it was left, or on its first
    // control the first time; focusVisible: whether to ring it.
    show(focusVisible) {
        this.element.hidden = false;
        document.title = this.title;
        const focus = this.lastFocus ?? this.control(this.description.firstFocus);
        focus.focus({ focusVisible });
    }

    hide() {
        this.element.hidden = true;
    }
}
