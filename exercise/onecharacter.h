// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The rule of the main window's input boxes: at most one character, taken
// whole. Texts are UTF-16, as both front ends' text boxes hold them. A box
// holds nothing or one Unicode code point; a surrogate pair is kept or
// refused whole, and a longer text is cut only where a whole, unmarked
// character ends, so a base letter is never kept without the combining marks
// that belong to it.
//
// Characters that show nothing (controls such as NUL and TAB, format
// characters such as bidirectional marks; unicodetext.h) never become the
// box's character: the user-perceived characters made only of them are
// skipped and they are dropped from the one kept, so a pasted
// "\u200f3\u200e" gives "3" and a pasted mark alone changes nothing. A
// sequence held together by joiners (a family emoji) is one user-perceived
// character of several code points: refused whole.
//
// Of a long text the rule needs only the first characters and the last
// units, which it compares with the old text: the web page hands it at most
// kLongestEditText units of a paste (web/js/onecharacterbox.js), so that a
// pasted page is never copied whole into the WebAssembly core.
//
// As in a one-character box: typing into a full box is refused unless the
// typed character replaces the selected one; a longer text typed, pasted,
// dropped or set into an empty box keeps its first character.
namespace exercise {

// The length in UTF-16 units of the first user-perceived character (grapheme
// cluster) of a non-empty text, as the front end's platform segments it.
using GraphemeLength = std::function<std::size_t(std::u16string_view text)>;

// The longest text the web build's interface takes, in UTF-16 units.
inline constexpr std::size_t kLongestEditText = 64;

// True for the texts a box may hold: empty or one whole code point.
bool isAtMostOneCharacter(std::u16string_view text);

// The text the box keeps when an edit would change `before` into
// `proposed`: `proposed` itself, `before` when the edit is refused, or the
// one character the edit is cut to.
std::u16string boxTextAfterEdit(
    std::u16string_view before, std::u16string_view proposed, const GraphemeLength &graphemeLength);

} // namespace exercise
