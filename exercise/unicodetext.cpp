// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unicodetext.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace exercise {

namespace {

    // Decodes UTF-8 and UTF-16 one code point at a time and sorts characters by two ordered
    // tables, searched by halving. The functions over whole texts share one loop: take the code
    // point at the front, step over its length, and go on until nothing is left. A malformed unit
    // comes back with length 1 and wellFormed false, so these loops always move forward. Both
    // decoders read the first unit without a test, so the text given to them must not be empty.
    struct Range {
        char32_t first, last;
    };

    // The format characters (Cf) of Unicode 14.0.0, made at development time
    // with Python 3.11's unicodedata:
    //   [c for c in range(0x110000) if unicodedata.category(chr(c)) == "Cf"]
    // joined into ranges. Kept in order, for the binary search.
    constexpr std::array<Range, 21> kFormatCharacters { {
        { 0x00AD, 0x00AD },
        { 0x0600, 0x0605 },
        { 0x061C, 0x061C },
        { 0x06DD, 0x06DD },
        { 0x070F, 0x070F },
        { 0x0890, 0x0891 },
        { 0x08E2, 0x08E2 },
        { 0x180E, 0x180E },
        { 0x200B, 0x200F },
        { 0x202A, 0x202E },
        { 0x2060, 0x2064 },
        { 0x2066, 0x206F },
        { 0xFEFF, 0xFEFF },
        { 0xFFF9, 0xFFFB },
        { 0x110BD, 0x110BD },
        { 0x110CD, 0x110CD },
        { 0x13430, 0x13438 },
        { 0x1BCA0, 0x1BCA3 },
        { 0x1D173, 0x1D17A },
        { 0xE0001, 0xE0001 },
        { 0xE0020, 0xE007F },
    } };

    bool isControl(char32_t character)
    {
        // Covers 0x00 to 0x1F and 0x7F to 0x9F, so tabs and line breaks count as well. The
        // no-break space, 0xA0, is just outside.
        return character < 0x20 || (character >= 0x7F && character < 0xA0);
    }

    bool isFormat(char32_t character)
    {
        // Finds the first range that starts after the character; only the one before it can hold
        // the character. For 0x200D that is 0x200B to 0x200F, a match; 0x2010 lands on the same
        // range but lies past its end. Below 0xAD there is no range before.
        const auto after = std::upper_bound(kFormatCharacters.begin(), kFormatCharacters.end(),
            character, [](char32_t c, const Range &range) { return c < range.first; });
        return after != kFormatCharacters.begin() && character <= std::prev(after)->last;
    }

    // The character 0 here is only a filler, and showsNothing would take it for a control
    // character, so wellFormed has to be looked at first.
    constexpr CodePoint kStrayUnit { 0, 1, false };

    bool isHighSurrogate(char32_t unit)
    {
        return unit >= 0xD800 && unit <= 0xDBFF;
    }
    bool isLowSurrogate(char32_t unit)
    {
        return unit >= 0xDC00 && unit <= 0xDFFF;
    }

    // The first digit, zero, of each run of ten decimal digits (Nd) of
    // Unicode 14.0.0, made at development time with Python 3.11:
    //   [c for c in range(0x110000) if unicodedata.category(chr(c)) == "Nd"
    //    and unicodedata.decimal(chr(c)) == 0]
    // (every Nd character is one of the ten after one of these).
    constexpr std::array<char32_t, 66> kDigitZeros { 0x30, 0x660, 0x6F0, 0x7C0, 0x966, 0x9E6, 0xA66,
        0xAE6, 0xB66, 0xBE6, 0xC66, 0xCE6, 0xD66, 0xDE6, 0xE50, 0xED0, 0xF20, 0x1040, 0x1090,
        0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
        0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10, 0x104A0, 0x10D30, 0x11066, 0x110F0,
        0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950,
        0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC,
        0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0 };

} // namespace

int decimalDigitValue(char32_t character) noexcept
{
    // Looks for the last zero not above the character. For 0x665 that is 0x660, giving 5; for 0x3A
    // it is 0x30, and the distance of 10 gives -1. The subtraction cannot wrap, as the zero found
    // is never the greater.
    const auto after = std::upper_bound(kDigitZeros.begin(), kDigitZeros.end(), character);
    if (after == kDigitZeros.begin())
        return -1;
    const char32_t zero = *std::prev(after);
    return character - zero < 10 ? int(character - zero) : -1;
}

// No overlong form, no surrogate, nothing beyond U+10FFFF.
CodePoint firstCodePoint(std::string_view text)
{
    // Plain char may be signed, and bytes from 0x80 up would then be negative and fail the
    // comparisons below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return { lead, 1, true };
    std::size_t length = 0;
    char32_t character = 0;
    // The lowest character that needs this many bytes. The bytes C0 AF decode to 0x2F, which is
    // under 0x80, and are refused as overlong.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, character = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, character = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, character = lead & 0x07, smallest = 0x10000;
    } else {
        return kStrayUnit;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (text.size() < length)
        return kStrayUnit;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return kStrayUnit;
        // Each following byte adds six bits: for D0 90 the lead leaves 0x10, which shifted is
        // 0x400, and the second byte makes it 0x410.
        character = (character << 6) | (byte(i) & 0x3F);
    }
    if (character < smallest || character > 0x10FFFF
        || (character >= 0xD800 && character <= 0xDFFF))
        return kStrayUnit;
    return { character, length, true };
}

CodePoint firstCodePoint(std::u16string_view text)
{
    const char32_t unit = text[0];
    // Each half carries ten bits. For D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (isHighSurrogate(unit) && text.size() > 1 && isLowSurrogate(text[1]))
        return { 0x10000 + ((unit - 0xD800) << 10) + (char32_t(text[1]) - 0xDC00), 2, true };
    if (isHighSurrogate(unit) || isLowSurrogate(unit))
        return kStrayUnit;
    return { unit, 1, true };
}

bool showsNothing(char32_t character) noexcept
{
    return isControl(character) || isFormat(character);
}

bool hasUnpairedSurrogate(std::u16string_view text)
{
    while (!text.empty()) {
        const CodePoint first = firstCodePoint(text);
        if (!first.wellFormed)
            return true;
        text.remove_prefix(first.length);
    }
    return false;
}

std::u16string visibleText(std::u16string_view text)
{
    std::u16string visible;
    visible.reserve(text.size());
    while (!text.empty()) {
        const CodePoint first = firstCodePoint(text);
        // An unpaired surrogate is kept as it is; a hidden character made of a pair is dropped
        // whole.
        if (!first.wellFormed || !showsNothing(first.character))
            visible.append(text.substr(0, first.length));
        text.remove_prefix(first.length);
    }
    return visible;
}

std::string cutToLength(std::string_view text, int maxLength)
{
    // Zero or less means no limit, not an empty result.
    if (maxLength <= 0)
        return std::string(text);
    std::size_t end = 0;
    int units = 0;
    while (end < text.size()) {
        const CodePoint character = firstCodePoint(text.substr(end));
        // A character beyond the Basic Multilingual Plane is a surrogate pair.
        const int needed = character.character >= 0x10000 ? 2 : 1;
        // Lengths are counted in UTF-16 units although the text is UTF-8, and a malformed byte
        // counts as one. With a limit of 2, "a" followed by a character needing a pair is cut
        // after "a", since 1 + 2 is too many. Stopping here, rather than skipping, keeps the
        // result a beginning of the text.
        if (units + needed > maxLength)
            break;
        units += needed;
        end += character.length;
    }
    return std::string(text.substr(0, end));
}

} // namespace exercise
