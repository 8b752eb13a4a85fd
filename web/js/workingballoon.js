// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The working of the results just calculated, in a balloon at the top of
// the area of the window that the core names, as tall as its text needs:
// a learner sees it without hovering over a greyed result box. It stays
// until the next key (a modifier alone aside, which starts a screen
// reader's commands) or press anywhere on the page, and takes neither the
// focus nor the pointer. A screen reader finds it as text in the window;
// it is no live region, as the announcement has told the results.
import { cssFont, setTextLines } from './controls.js';
import { toPixels } from './twips.js';

const modifierKeys = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock',
    'NumLock', 'Fn']);

export class WorkingBalloon {
    // lines: the window's description of its working balloon (faces and
    // line heights), fonts: its faces.
    constructor(parent, stackLevel, lines, fonts) {
        this.element = document.createElement('div');
        this.element.className = 'working-balloon';
        this.element.hidden = true;
        this.element.style.zIndex = String(stackLevel);
        this.heading = document.createElement('strong');
        this.heading.className = 'working-heading';
        this.text = document.createElement('span');
        this.text.className = 'working-text';
        this.element.append(this.heading, this.text);
        parent.append(this.element);
        if (lines) {
            this.heading.style.font = cssFont(fonts[lines.headingFont]);
            this.text.style.font = cssFont(fonts[lines.textFont]);
            setTextLines(this.heading, fonts[lines.headingFont], lines.headingLineHeight);
            setTextLines(this.text, fonts[lines.textFont], lines.textLineStep);
        }

        this.hideOnKey = (event) => {
            if (!modifierKeys.has(event.key))
                this.hide();
        };
        this.hideOnPress = () => this.hide();
    }

    show({ left, top, width, height, heading, text }) {
        this.heading.textContent = heading;
        this.text.textContent = text;
        this.element.style.left = `${toPixels(left)}px`;
        this.element.style.top = `${toPixels(top)}px`;
        this.element.style.width = `${toPixels(width)}px`;
        this.element.style.maxHeight = `${toPixels(height)}px`;
        this.element.hidden = false;
        // Watches the whole page only while it shows. The key or press
        // that showed it has gone past the document by now.
        document.addEventListener('keydown', this.hideOnKey, true);
        document.addEventListener('pointerdown', this.hideOnPress, true);
    }

    hide() {
        this.element.hidden = true;
        document.removeEventListener('keydown', this.hideOnKey, true);
        document.removeEventListener('pointerdown', this.hideOnPress, true);
    }
}
