// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "visibletext.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>

namespace urn {

namespace {

    // Walks a UTF-8 text from front to back, one character at a time, and copies everything across
    // except controls and format characters. VisibleText asks decodeFirst for the sequence at the
    // front and ShowsNothing for the verdict, which joins a plain range test for controls with a
    // binary search of the table. Both ends of a range belong to it. Bytes that do not decode
    // bypass the verdict and are copied.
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
        return character < 0x20 || (character >= 0x7F && character < 0xA0);
    }

    bool isFormat(char32_t character)
    {
        // Finds the first range that starts beyond the character, so only the range before it can
        // hold it. U+200D lands on 202A, and the range before, 200B to 200F, contains it; U+2010
        // reaches the same range but lies past its end. Below U+00AD there is no range before,
        // hence the test against begin() comes first.
        const auto after = std::upper_bound(kFormatCharacters.begin(), kFormatCharacters.end(),
            character, [](char32_t c, const Range &range) { return c < range.first; });
        return after != kFormatCharacters.begin() && character <= std::prev(after)->last;
    }

    struct Decoded {
        char32_t character;
        std::size_t length;
    };

    // The well-formed UTF-8 sequence at the start of a text, if there is one:
    // no overlong form, no surrogate, nothing beyond U+10FFFF.
    std::optional<Decoded> decodeFirst(std::string_view text)
    {
        // Where char is signed, a byte such as 0xC3 would be negative and pass for ASCII without
        // the cast. The text must not be empty, which the loop in VisibleText ensures.
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        const unsigned char lead = byte(0);
        if (lead < 0x80)
            return Decoded { lead, 1 };
        std::size_t length = 0;
        char32_t character = 0;
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, character = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, character = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, character = lead & 0x07, smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        // Has to come before the loop, which would otherwise read past the end of a sequence cut
        // short.
        if (text.size() < length)
            return std::nullopt;
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: E2 80 8B gives 0x2, then 0x80, then 0x200B.
            character = (character << 6) | (byte(i) & 0x3F);
        }
        if (character < smallest || character > 0x10FFFF
            || (character >= 0xD800 && character <= 0xDFFF))
            return std::nullopt;
        return Decoded { character, length };
    }

} // namespace

bool ShowsNothing(char32_t character) noexcept
{
    return isControl(character) || isFormat(character);
}

std::string VisibleText(std::string_view utf8)
{
    std::string visible;
    visible.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::optional<Decoded> decoded = decodeFirst(utf8);
        // A malformed byte advances by one only, so a whole character right after it is still
        // recognised.
        const std::size_t length = decoded ? decoded->length : 1;
        if (!decoded || !ShowsNothing(decoded->character))
            visible.append(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
    return visible;
}

} // namespace urn
