// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The workings of the results shown, under the window on paper, where the
// balloon over the statement would hide it: the heading the core gives the
// working, then one paragraph a result. Not shown on the screen, where the
// balloon and each box's description carry them. element: null on a page
// without that place.
export class PrintWorking {
    constructor(element) {
        this.element = element;
    }

    show(heading, workings) {
        const title = document.createElement('strong');
        title.textContent = heading;
        const lines = workings.map((working) => {
            const paragraph = document.createElement('p');
            paragraph.textContent = working;
            return paragraph;
        });
        this.element?.replaceChildren(title, ...lines);
    }
}
