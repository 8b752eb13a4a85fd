// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decimalexpansion.h"

#include <cstdlib>

namespace {

// Carries out one division in integers, keeps the result as truncated digits plus a remainder, and
// answers questions about its rounding from those two. The constructor does the division; the
// other methods read its result and change nothing. The 128-bit type serves the comparisons with
// powers of two and ten, whose products outgrow 64 bits.
__extension__ typedef __int128 Int128;

std::int64_t powerOfTen(int exponent)
{
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// Whether numerator / denominator >= 2^exponent.
bool atLeastPowerOfTwo(std::int64_t numerator, std::int64_t denominator, int exponent)
{
    // The power goes to whichever side needs a left shift, so nothing is divided and no shift
    // count is negative.
    if (exponent >= 0)
        return Int128(numerator) >= (Int128(denominator) << exponent);
    return (Int128(numerator) << -exponent) >= Int128(denominator);
}

} // namespace

DecimalExpansion::DecimalExpansion(
    std::int64_t numerator, std::int64_t denominator, int significantDigits)
    : numerator_(numerator)
    , denominator_(denominator)
{
    // A zero would never reach leastFull, and the loop below would not end.
    if (numerator == 0)
        return;
    // Long division, one decimal digit at a time, until the kept digits
    // reach the wanted number of significant digits.
    const std::int64_t leastFull = powerOfTen(significantDigits - 1);
    digits_ = numerator / denominator;
    remainder_ = numerator % denominator;
    // 1/8 to 2 digits: 0 rest 1, then 1 rest 2, then 12 rest 4. Leading zeros leave digits_ at 0,
    // so they do not count as significant.
    while (digits_ < leastFull) {
        remainder_ *= 10;
        digits_ = digits_ * 10 + remainder_ / denominator;
        remainder_ %= denominator;
        ++fractionDigits_;
    }
}

bool DecimalExpansion::roundsUp() const
{
    return 2 * remainder_ >= denominator_;
}

std::string DecimalExpansion::nearest(std::string_view decimalSeparator) const
{
    return text(digits_ + (roundsUp() ? 1 : 0), decimalSeparator);
}

std::string DecimalExpansion::otherNeighbour(std::string_view decimalSeparator) const
{
    return text(digits_ + (roundsUp() ? 0 : 1), decimalSeparator);
}

bool DecimalExpansion::isTie() const
{
    return 2 * remainder_ == denominator_;
}

bool DecimalExpansion::isWithinHalfUlpsOfMidpoint(int halfUlps) const
{
    if (numerator_ == 0)
        return false;
    // The binary exponent e of the value: 2^e <= value < 2^(e+1).
    int exponent = 0;
    // Ends only for a positive value, hence the return for zero above.
    while (!atLeastPowerOfTwo(numerator_, denominator_, exponent))
        --exponent;
    while (atLeastPowerOfTwo(numerator_, denominator_, exponent + 1))
        ++exponent;
    // |value - midpoint| = |2 remainder - denominator| / (2 denominator 10^fractionDigits),
    // half an ulp = 2^(e - 53); compare both sides multiplied out in integers.
    Int128 distance = std::llabs(2 * remainder_ - denominator_);
    Int128 bound = Int128(halfUlps) * 2 * denominator_;
    for (int i = 0; i < fractionDigits_; ++i)
        bound *= 10;
    if (53 - exponent >= 0)
        distance <<= 53 - exponent;
    else
        bound <<= exponent - 53;
    return distance <= bound;
}

std::string DecimalExpansion::text(std::int64_t digits, std::string_view decimalSeparator) const
{
    int fractionDigits = fractionDigits_;
    // 999/1000 to 2 digits carries 99 to 100, which shrinks to 1 here; zeros of a whole part stay.
    while (fractionDigits > 0 && digits % 10 == 0) {
        digits /= 10;
        --fractionDigits;
    }
    std::string all = std::to_string(digits);
    if (fractionDigits == 0)
        return all;
    // 15 digits with 16 decimals, as for 1/30, get two zeros in front, one of them the whole part.
    if (all.size() <= static_cast<std::size_t>(fractionDigits))
        all.insert(0, static_cast<std::size_t>(fractionDigits) + 1 - all.size(), '0');
    const std::size_t wholeLength = all.size() - static_cast<std::size_t>(fractionDigits);
    return all.substr(0, wholeLength) + std::string(decimalSeparator) + all.substr(wholeLength);
}
