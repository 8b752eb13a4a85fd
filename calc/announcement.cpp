// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include "fractionwords.h"

namespace urn {

namespace {

    // Р(А|Н1) is read "Р от А при Н1": the bar is "при".
    std::string spokenName(std::string_view name)
    {
        std::string spoken;
        for (const char c : name) {
            if (c == '|')
                spoken += " при ";
            else
                spoken += c;
        }
        return spoken;
    }

} // namespace

std::string resultAnnouncement(
    std::string_view name, const Fraction &value, std::string_view shownText)
{
    std::string text = spokenName(name) + ": ";
    if (value.isWhole())
        return text + std::string(shownText);
    return text + fractionWords(value) + ", в поле " + std::string(shownText);
}

} // namespace urn
