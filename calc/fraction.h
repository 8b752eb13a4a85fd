// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>

namespace urn {

// An exact non-negative rational number, always in lowest terms, so that two
// equal values have equal numerators and denominators. Meant for the urn's
// probabilities: with counts 0 to 9 every numerator and denominator stays far
// below the range of its 64-bit integer.
class Fraction {
public:
    constexpr Fraction() = default; // 0
    // denominator > 0, numerator >= 0.
    constexpr Fraction(std::int64_t numerator, std::int64_t denominator)
        : m_numerator(numerator / std::gcd(numerator, denominator))
        , m_denominator(denominator / std::gcd(numerator, denominator))
    {
    }

    std::int64_t numerator() const noexcept { return m_numerator; }
    std::int64_t denominator() const noexcept { return m_denominator; }
    bool isWhole() const noexcept { return m_denominator == 1; }

    // The double nearest to the value: one correctly rounded quotient.
    double value() const noexcept;

    friend Fraction operator+(const Fraction &a, const Fraction &b);
    friend Fraction operator*(const Fraction &a, const Fraction &b);
    friend bool operator==(const Fraction &a, const Fraction &b) = default;

private:
    std::int64_t m_numerator = 0;
    std::int64_t m_denominator = 1;
};

// "2/3"; a whole value as the whole number alone, "1" or "0".
std::string fractionText(const Fraction &fraction);

// The value in decimal, rounded half up to a number of significant digits,
// as ResultText writes a result: no trailing zeros, no separator when nothing
// follows it, ASCII digits and the given separator. Worked out by long
// division in integers, so it is the correct rounding of the exact value.
struct RoundedDecimal {
    std::string text;
    bool isExact = false; // nothing was cut off: the text is the value itself
};
RoundedDecimal roundedDecimal(
    const Fraction &fraction, int significantDigits, std::string_view decimalSeparator);

// The same, rounded half up to a number of places after the separator.
RoundedDecimal roundedToPlaces(
    const Fraction &fraction, int places, std::string_view decimalSeparator);

} // namespace urn
