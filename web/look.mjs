// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's style sheet with the exercise's look (colours, the balloon's
// padding, the frames' caption indent) as custom properties, from the
// core, before the page's own rules, which use them (staticpage.mjs writes
// it). look: the core's lookDescription(); style: the page's style sheet.
export function withLook(look, style) {
    const kebab = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
    const properties = Object.entries(look)
        .filter(([name]) => name !== 'twipsPerPixel')
        .map(([name, value]) => `    --${kebab(name)}: ${typeof value === 'number' ? `${value}px` : value};`);
    // The page's licence header stays first.
    const headerEnd = style.indexOf('*/') + 2;
    return `${style.slice(0, headerEnd)}\n\n/* The exercise's look, from the core. */\n`
        + `:root {\n${properties.join('\n')}\n}\n${style.slice(headerEnd)}`;
}
