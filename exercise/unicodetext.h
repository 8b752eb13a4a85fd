// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one walk through UTF-8 and UTF-16 texts that the exercise needs: a
// code point at a time, telling well-formed characters from stray units, and
// what is built on it: the characters that show nothing and the cut of a
// result to a box's length.
namespace exercise {

// The code point at the start of a non-empty text and the units it takes.
// An ill-formed start (a stray UTF-8 byte or a cut, overlong or surrogate
// sequence; a lone UTF-16 surrogate) is one unit that is no character.
struct CodePoint {
    char32_t character = 0;
    std::size_t length = 1;
    bool wellFormed = true;
};
CodePoint firstCodePoint(std::string_view utf8);
CodePoint firstCodePoint(std::u16string_view utf16);

// True for a character that shows nothing of its own: a control (Unicode
// category Cc, such as NUL, TAB or ESC) or a format character (Cf, such as
// the bidirectional marks, the zero-width joiners and the byte order mark).
bool showsNothing(char32_t character) noexcept;

// The value of a decimal digit of any script (Unicode category Nd: ASCII,
// Arabic-Indic, full-width, Devanagari …), or -1 for any other character.
int decimalDigitValue(char32_t character) noexcept;

// True for a UTF-16 text with a surrogate that is not half of a pair.
bool hasUnpairedSurrogate(std::u16string_view text);

// A UTF-16 text without the characters that show nothing; lone surrogates
// are kept as they are: only whole characters are dropped.
std::u16string visibleText(std::u16string_view text);

// The beginning of a UTF-8 text that a box of that maximum length keeps:
// at most that many UTF-16 units, whole characters. 0: no limit.
std::string cutToLength(std::string_view text, int maxLength);

} // namespace exercise
