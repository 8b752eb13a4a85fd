// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace urn {

// The six ball counts of the urn, one per input box of the main window.
// Doubles, because every formula works in double precision; the values
// that arise from the one-character boxes are the whole numbers 0 to 9.
struct UrnCounts {
    double White1 = 0;
    double Black1 = 0;
    double White2 = 0;
    double Black2 = 0;
    double White3 = 0;
    double Black3 = 0;
};

// The largest count the exercise takes, what a one-character box gives:
// every result, its exact fraction (exactprobability.h) and its words
// (fractionwords.h, numbers below 100 000) are right for every urn of counts
// 0 to 9, and the interface of the web build refuses a larger count.
inline constexpr double kLargestCount = 9;

// The count a box's text stands for: the value of its leading run of ASCII
// digits, 0 where the text does not begin with one. Any other character,
// including other scripts' digits and invalid UTF-8, simply counts as 0.
double CountFromText(std::string_view text) noexcept;

} // namespace urn
