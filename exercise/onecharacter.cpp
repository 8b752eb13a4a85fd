// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onecharacter.h"

#include "visibletext.h"

#include <algorithm>

namespace exercise {

namespace {

    bool isHighSurrogate(char16_t unit)
    {
        return unit >= 0xD800 && unit <= 0xDBFF;
    }
    bool isLowSurrogate(char16_t unit)
    {
        return unit >= 0xDC00 && unit <= 0xDFFF;
    }

    // One code point that is a character: a BMP unit that is not half of a
    // surrogate pair, or a complete pair.
    bool isOneCodePoint(std::u16string_view text)
    {
        if (text.size() == 1)
            return !isHighSurrogate(text[0]) && !isLowSurrogate(text[0]);
        return text.size() == 2 && isHighSurrogate(text[0]) && isLowSurrogate(text[1]);
    }

    // The text without the characters that show nothing. A text with a lone
    // surrogate is left as it is: the rule refuses it anyway.
    std::u16string visibleText(std::u16string_view text)
    {
        std::u16string visible;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t length = 1;
            char32_t character = text[i];
            if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
                length = 2;
                character = 0x10000 + ((char32_t(text[i]) - 0xD800) << 10)
                    + (char32_t(text[i + 1]) - 0xDC00);
            } else if (isHighSurrogate(text[i]) || isLowSurrogate(text[i])) {
                return std::u16string(text);
            }
            if (!urn::ShowsNothing(character))
                visible.append(text.substr(i, length));
            i += length;
        }
        return visible;
    }

} // namespace

bool isAtMostOneCharacter(std::u16string_view text)
{
    return text.empty() || isOneCodePoint(text);
}

std::u16string boxTextAfterEdit(
    std::u16string_view before, std::u16string_view proposed, const GraphemeLength &graphemeLength)
{
    if (isAtMostOneCharacter(proposed) && visibleText(proposed) == proposed)
        return std::u16string(proposed);

    // What the edit took out of the old text and put in: the two texts
    // agree on a common beginning and a common end.
    const std::size_t shorter = std::min(before.size(), proposed.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == proposed[head])
        ++head;
    std::size_t tail = 0;
    while (tail < shorter - head
        && before[before.size() - 1 - tail] == proposed[proposed.size() - 1 - tail])
        ++tail;
    if (head + tail > 0)
        return std::u16string(before); // the old character stays, and there is no room beside it

    // Nothing of the old text is left: the whole text is what was put in,
    // of which the characters that show nothing are dropped first.
    const std::u16string inserted = visibleText(proposed);
    if (inserted.empty())
        return std::u16string(before);
    std::size_t length = graphemeLength(inserted);
    if (length == 0 || length > inserted.size())
        length = inserted.size();
    const std::u16string_view first = std::u16string_view(inserted).substr(0, length);
    if (!isOneCodePoint(first))
        return std::u16string(before); // a lone surrogate, or a letter with its marks
    return std::u16string(first);
}

} // namespace exercise
