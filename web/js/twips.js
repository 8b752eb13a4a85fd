// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows are laid out in twips, 15 to a CSS pixel at 100 % zoom.
export const twipsPerPixel = 15;

// Rounded to the nearest pixel, as the desktop rounds (every layout value is
// non-negative).
export function toPixels(twips) {
    return Math.floor((twips + Math.floor(twipsPerPixel / 2)) / twipsPerPixel);
}

// Places an absolutely positioned element at a rectangle in twips.
export function place(element, { left, top, width, height }) {
    element.style.left = `${toPixels(left)}px`;
    element.style.top = `${toPixels(top)}px`;
    element.style.width = `${toPixels(width)}px`;
    element.style.height = `${toPixels(height)}px`;
}
