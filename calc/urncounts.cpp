// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "urncounts.h"

#include "exactdecimal.h"

#include <algorithm>

namespace urn {

double CountFromText(std::string_view text) noexcept
{
    // The digits are read in one correctly rounded conversion: adding them
    // up one by one in doubles would round again at every step once the run
    // passes 2^53. A run beyond the range of a double reads as infinity.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto digitsEnd = std::find_if_not(text.begin(), text.end(), isDigit);
    return digitRunValue(text.substr(0, std::size_t(digitsEnd - text.begin())));
}

} // namespace urn
