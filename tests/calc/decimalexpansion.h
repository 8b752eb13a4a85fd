// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The exact decimal expansion of a fraction numerator / denominator, cut
// after a number of significant digits. Integer long division only, so it
// serves as an oracle for texts that the program makes from doubles.
//
// Meant for the small fractions of the urn: 0 <= numerator, 0 < denominator
// below 2^40, value below 10^digits.
class DecimalExpansion {
public:
    DecimalExpansion(std::int64_t numerator, std::int64_t denominator, int significantDigits);

    // The value rounded half up to the significant digits, written as a
    // result text: no trailing zeros, no separator for a whole number.
    std::string nearest(std::string_view decimalSeparator) const;

    // The value rounded in the other direction than nearest(): the text a
    // computation that lands on the far side of the rounding midpoint gives.
    std::string otherNeighbour(std::string_view decimalSeparator) const;

    // Whether the digits cut off are exactly a half: the only case in which
    // half up and half to even differ.
    bool isTie() const;

    // Whether the exact value lies within halfUlps halves of a double's unit
    // in the last place (at the value) of the midpoint between the two
    // neighbours, so that a double computed with that error may round either way.
    bool isWithinHalfUlpsOfMidpoint(int halfUlps) const;

private:
    bool roundsUp() const;
    std::string text(std::int64_t digits, std::string_view decimalSeparator) const;

    std::int64_t numerator_;
    std::int64_t denominator_;
    std::int64_t digits_
        = 0; // the kept digits, truncated: the value is about digits_ / 10^fractionDigits_
    int fractionDigits_ = 0; // how many of them lie after the separator
    std::int64_t remainder_
        = 0; // what is cut off is remainder_ / denominator_ of the last kept digit
};
