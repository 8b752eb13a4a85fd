// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells a screen reader a text through a polite live region. Each text is a
// new paragraph in the region, so that the same text said twice is read
// twice.
export class Announcer {
    constructor(region) {
        this.region = region;
    }

    announce(text) {
        const paragraph = document.createElement('p');
        paragraph.textContent = text;
        this.region.replaceChildren(paragraph);
    }
}
