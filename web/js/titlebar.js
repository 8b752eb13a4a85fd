// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The title bar of a window or of the information box: the program's icon
// and the title, in an element (a heading for a window) with the given id,
// which names the window to a screen reader.
export function createTitleBar({ id, title, iconUrl, tag = 'span' }) {
    const bar = document.createElement('div');
    bar.className = 'title-bar';
    const icon = document.createElement('img');
    icon.className = 'window-icon';
    icon.src = iconUrl;
    icon.alt = '';
    const text = document.createElement(tag);
    text.className = 'title';
    text.id = id;
    text.textContent = title;
    bar.append(icon, text);
    return bar;
}
