// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The information box: a modal <dialog> drawn as a small window, with its
// title, the information icon, the text and one button, all from the
// core's description. Esc closes it (the dialog's own cancel), and so do
// Enter and Space on its button, which has the focus.
import { createInformationIcon } from './figures.js';
import { createTitleBar } from './titlebar.js';

const icons = { Information: createInformationIcon };

export class AboutBox {
    constructor(description, iconUrl, font) {
        this.dialog = document.createElement('dialog');
        this.dialog.className = 'window message-box';
        this.dialog.id = description.name;
        this.dialog.setAttribute('role', 'alertdialog');
        this.dialog.style.font = font;

        const titleId = `${description.name}-title`;
        const titleBar = createTitleBar({ id: titleId, title: description.title, iconUrl });

        const body = document.createElement('div');
        body.className = 'message-body';
        const text = document.createElement('p');
        text.className = 'message-text';
        text.id = `${description.name}-text`;
        text.textContent = description.text;
        const drawIcon = icons[description.icon];
        if (drawIcon)
            body.append(drawIcon(32));
        body.append(text);

        const buttons = document.createElement('div');
        buttons.className = 'message-buttons';
        this.button = document.createElement('button');
        this.button.type = 'button';
        this.button.className = 'push-button';
        this.button.textContent = description.button;
        this.button.addEventListener('click', () => this.dialog.close());
        buttons.append(this.button);

        this.dialog.setAttribute('aria-labelledby', titleId);
        this.dialog.setAttribute('aria-describedby', text.id);
        this.dialog.append(titleBar, body, buttons);
    }

    open() {
        this.dialog.showModal();
        this.button.focus();
    }
}
