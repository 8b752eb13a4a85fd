// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A box that a click or a tap focuses gets its whole text selected, as Tab
// selects it: the next character typed replaces a learner's count, and a
// result is ready to copy. A press in a box that has the focus already
// places the caret as usual.
export function selectWholeOnPress(box) {
    box.addEventListener('mousedown', (event) => {
        if (event.button !== 0 || document.activeElement === box)
            return;
        event.preventDefault(); // no caret at the pointer, no selection dragged
        box.focus();
        box.select();
    });
}
