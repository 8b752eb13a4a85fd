// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onecharacter.h"

#include "unicodetext.h"

#include <algorithm>

namespace exercise {

namespace {

    // One code point that is a character: a BMP unit that is not half of a
    // surrogate pair, or a complete pair.
    bool isOneCodePoint(std::u16string_view text)
    {
        return !text.empty() && firstCodePoint(text).wellFormed
            && firstCodePoint(text).length == text.size();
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

    // Nothing of the old text is left: the whole text is what was put in.
    // Its first user-perceived character that shows something is the box's,
    // if it is one code point once what shows nothing is dropped from it: a
    // joiner holds a sequence of emoji together, so that is refused whole.
    for (std::u16string_view rest = proposed; !rest.empty();) {
        std::size_t length = graphemeLength(rest);
        if (length == 0 || length > rest.size())
            length = rest.size();
        const std::u16string character = visibleText(rest.substr(0, length));
        rest.remove_prefix(length);
        if (!character.empty())
            return isOneCodePoint(character) ? character : std::u16string(before);
    }
    return std::u16string(before);
}

} // namespace exercise
