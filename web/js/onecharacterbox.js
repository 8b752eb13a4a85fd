// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A learner's input box: every edit (typing, deleting, pasting, dropping,
// a finished composition) is put to the core's one-character rule, and the
// box keeps what the rule gives. The browser's grapheme segmentation tells
// the rule where a character ends.
// Making the segmenter loads the browser's break rules, which takes longer
// than drawing a window: it is made once, after the page has started.
let segmenter = null;

export function prepareOneCharacterBoxes() {
    segmenter ??= new Intl.Segmenter(undefined, { granularity: 'grapheme' });
}

// The length in UTF-16 units of the first grapheme cluster of a text.
export function firstGraphemeLength(text) {
    prepareOneCharacterBoxes();
    const first = segmenter.segment(text)[Symbol.iterator]().next();
    return first.done ? 0 : first.value.segment.length;
}

// Calls onChange(text) whenever the box's kept text changes.
export function wireOneCharacterBox(box, textAfterEdit, onChange) {
    let kept = box.value;
    const settle = () => {
        const text = textAfterEdit(kept, box.value, firstGraphemeLength);
        if (text !== box.value)
            box.value = text;
        if (text !== kept) {
            kept = text;
            onChange(text);
        }
    };
    box.addEventListener('input', (event) => {
        if (!event.isComposing)
            settle();
    });
    box.addEventListener('compositionend', settle);
}
