// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fraction.h"

#include <algorithm>

namespace urn {

// Arithmetic on fractions and their conversion to text. The operators leave reduction to the
// constructor. Both decimal roundings run the same integer long division, differ in when they stop
// asking for digits, and then round by the remainder.
double Fraction::value() const noexcept
{
    return double(m_numerator) / double(m_denominator);
}

Fraction operator+(const Fraction &a, const Fraction &b)
{
    // The products are formed before the constructor reduces them, so they too must fit 64 bits:
    // 1/6 + 1/3 is 9/18, then 1/2.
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

    // A long division in integers: the whole part, then one digit after
    // the separator at a time.
    struct LongDivision {
        // Members are initialised in the order of their declaration below: denominator must come
        // before digits and remainder, and digits before wholeLength.
        explicit LongDivision(const Fraction &fraction)
            : denominator(fraction.denominator())
            , digits(std::to_string(fraction.numerator() / denominator))
            , wholeLength(digits.size())
            , remainder(fraction.numerator() % denominator)
        {
        }

        bool done() const { return remainder == 0; }

        char next()
        {
            // The remainder is below the denominator, so the quotient is a single digit. For 2/3,
            // 20 / 3 gives 6 and leaves 2 again.
            remainder *= 10;
            const char digit = char('0' + remainder / denominator);
            remainder %= denominator;
            digits += digit;
            return digit;
        }

        // The digits so far rounded half up at the last one by what is
        // left, written without trailing zeros.
        RoundedDecimal rounded(std::string_view decimalSeparator)
        {
            RoundedDecimal result;
            result.isExact = remainder == 0;
            // Compares what is left with half a unit of the last digit, without dividing. 2/3 cut
            // at 0.666 leaves 2, and 4 >= 3 rounds it to 0.667.
            if (2 * remainder >= denominator && remainder != 0) {
                // Half up: add one to the last kept digit and carry.
                auto digit = digits.rbegin();
                for (; digit != digits.rend() && *digit == '9'; ++digit)
                    *digit = '0';
                if (digit != digits.rend()) {
                    ++*digit;
                } else {
                    // Reached when all digits were nines: 9.995 cut to 9.99 becomes 000, then
                    // 1000, and the whole part grows to two digits, "10".
                    digits.insert(digits.begin(), '1');
                    ++wholeLength;
                }
            }
            const std::size_t lastNonZero = digits.find_last_not_of('0');
            // Zeros are dropped after the separator but kept in the whole part, so 10 does not
            // shrink to 1.
            const std::size_t fractionEnd = lastNonZero == std::string::npos
                ? wholeLength
                : std::max(wholeLength, lastNonZero + 1);
            result.text = digits.substr(0, wholeLength);
            if (fractionEnd > wholeLength) {
                result.text += decimalSeparator;
                result.text += digits.substr(wholeLength, fractionEnd - wholeLength);
            }
            return result;
        }

        std::int64_t denominator;
        std::string digits;
        std::size_t wholeLength;
        std::int64_t remainder;
    };

} // namespace

RoundedDecimal roundedDecimal(
    const Fraction &fraction, int significantDigits, std::string_view decimalSeparator)
{
    // Until enough digits are significant or nothing is left to divide.
    LongDivision division(fraction);
    // A whole part of 0 is not significant, nor are the zeros right after the separator: 1/30 to
    // two digits is 0.033.
    int significant = division.digits == "0" ? 0 : int(division.digits.size());
    while (significant < significantDigits && !division.done()) {
        if (const char digit = division.next(); significant > 0 || digit != '0')
            ++significant;
    }
    // Comes last, as rounding changes the digits in place and the division could not go on from
    // them.
    return division.rounded(decimalSeparator);
}

RoundedDecimal roundedToPlaces(
    const Fraction &fraction, int places, std::string_view decimalSeparator)
{
    LongDivision division(fraction);
    // Stops early when the division comes out even: 1/4 takes two places however many are asked
    // for.
    for (int place = 0; place < places && !division.done(); ++place)
        division.next();
    return division.rounded(decimalSeparator);
}

} // namespace urn
