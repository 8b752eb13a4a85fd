// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A learner's input box: every edit (typing, deleting, pasting, dropping,
// a finished composition) is put to the core's one-character rule, and the
// box keeps what the rule gives. The browser's grapheme segmentation tells
// the rule where a character ends. The rule takes no more than the core's
// longest text: of a longer one (a pasted page) it is handed what it looks
// at, so that the page's text is never copied whole into the core.
import { selectWholeOnPress } from './wholeselection.js';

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

// At most `longest` units of a text, as the rule sees it: its first whole
// grapheme clusters and its last two units, which the rule compares with
// the box's old text (one character, at most two units).
export function boundedText(text, longest) {
    if (text.length <= longest)
        return text;
    prepareOneCharacterBoxes();
    const room = longest - 2;
    let head = '';
    for (const { segment } of segmenter.segment(text)) {
        if (head.length + segment.length > room)
            break;
        head += segment;
    }
    // A first cluster longer than the room (a letter under a pile of marks)
    // is cut where a code point ends.
    if (head === '')
        head = text.slice(0, /[\uD800-\uDBFF]/.test(text[room - 1]) ? room - 1 : room);
    return head + text.slice(-2);
}

// Calls onChange(text) whenever the box's kept text changes; `longest` is
// the longest text the core's rule takes.
export function wireOneCharacterBox(box, textAfterEdit, onChange, longest) {
    let kept = box.value;
    const settle = () => {
        const text = textAfterEdit(kept, boundedText(box.value, longest), firstGraphemeLength);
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
    selectWholeOnPress(box);
}
