// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fraction.h"

#include <algorithm>

namespace urn {

double Fraction::value() const noexcept
{
    return double(m_numerator) / double(m_denominator);
}

Fraction operator+(const Fraction &a, const Fraction &b)
{
    return Fraction(a.m_numerator * b.m_denominator + b.m_numerator * a.m_denominator,
        a.m_denominator * b.m_denominator);
}

Fraction operator*(const Fraction &a, const Fraction &b)
{
    return Fraction(a.m_numerator * b.m_numerator, a.m_denominator * b.m_denominator);
}

std::string fractionText(const Fraction &fraction)
{
    std::string text = std::to_string(fraction.numerator());
    if (!fraction.isWhole())
        text += '/' + std::to_string(fraction.denominator());
    return text;
}

namespace {

    // The digits of a long division so far, wholeLength of them before the
    // separator, rounded half up at the last one by what is left of it, and
    // written without trailing zeros.
    RoundedDecimal roundedText(std::string digits, std::size_t wholeLength,
        std::int64_t remainder, std::int64_t denominator, std::string_view decimalSeparator)
    {
        RoundedDecimal rounded;
        rounded.isExact = remainder == 0;
        if (2 * remainder >= denominator && remainder != 0) {
            // Half up: add one to the last kept digit and carry.
            auto digit = digits.rbegin();
            for (; digit != digits.rend() && *digit == '9'; ++digit)
                *digit = '0';
            if (digit != digits.rend()) {
                ++*digit;
            } else {
                digits.insert(digits.begin(), '1');
                ++wholeLength;
            }
        }

        const std::size_t lastNonZero = digits.find_last_not_of('0');
        const std::size_t fractionEnd = lastNonZero == std::string::npos
            ? wholeLength
            : std::max(wholeLength, lastNonZero + 1);
        rounded.text = digits.substr(0, wholeLength);
        if (fractionEnd > wholeLength) {
            rounded.text += decimalSeparator;
            rounded.text += digits.substr(wholeLength, fractionEnd - wholeLength);
        }
        return rounded;
    }

} // namespace

RoundedDecimal roundedDecimal(
    const Fraction &fraction, int significantDigits, std::string_view decimalSeparator)
{
    // The whole part, then one digit after the separator at a time until
    // enough digits are significant or nothing is left to divide.
    const std::int64_t denominator = fraction.denominator();
    std::string digits = std::to_string(fraction.numerator() / denominator);
    const std::size_t wholeLength = digits.size();
    std::int64_t remainder = fraction.numerator() % denominator;
    int significant = digits == "0" ? 0 : int(digits.size());
    while (significant < significantDigits && remainder != 0) {
        remainder *= 10;
        const char digit = char('0' + remainder / denominator);
        remainder %= denominator;
        digits += digit;
        if (significant > 0 || digit != '0')
            ++significant;
    }
    return roundedText(std::move(digits), wholeLength, remainder, denominator, decimalSeparator);
}

RoundedDecimal roundedToPlaces(
    const Fraction &fraction, int places, std::string_view decimalSeparator)
{
    const std::int64_t denominator = fraction.denominator();
    std::string digits = std::to_string(fraction.numerator() / denominator);
    const std::size_t wholeLength = digits.size();
    std::int64_t remainder = fraction.numerator() % denominator;
    for (int place = 0; place < places && remainder != 0; ++place) {
        remainder *= 10;
        digits += char('0' + remainder / denominator);
        remainder %= denominator;
    }
    return roundedText(std::move(digits), wholeLength, remainder, denominator, decimalSeparator);
}

} // namespace urn
