// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Layouts are given in twips; the core's one rule turns them into CSS
// pixels (exercise/look.h), handed over once before anything is drawn.
let twipsToPixels = null;

export function usePixelRule(rule) {
    twipsToPixels = rule;
}

export function toPixels(twips) {
    return twipsToPixels(twips);
}

export function place(element, { left, top, width, height }) {
    element.style.left = `${toPixels(left)}px`;
    element.style.top = `${toPixels(top)}px`;
    element.style.width = `${toPixels(width)}px`;
    element.style.height = `${toPixels(height)}px`;
}
