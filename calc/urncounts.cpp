// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "urncounts.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace urn {

double CountFromText(std::string_view text) noexcept
{
    // The digits are read in one correctly rounded conversion: adding them
    // up one by one in doubles would round again at every step once the run
    // passes 2^53. A run beyond the range of a double reads as infinity, as
    // a general conversion of a string gives it.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto digitsEnd = std::find_if_not(text.begin(), text.end(), isDigit);
    if (digitsEnd == text.begin())
        return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(
        text.data(), text.data() + (digitsEnd - text.begin()), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<double>::infinity();
    return value;
}

} // namespace urn
