// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exactdecimal.h"

#include "decimalinteger.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace urn {

namespace {

    // A finite positive double as its exact decimal digits (no leading zero)
    // and the power of ten of the last one: value = digits * 10^exponent.
    struct ExactDecimal {
        std::string digits;
        int exponent;
    };

    ExactDecimal exactDecimal(double value)
    {
        std::uint64_t bits = 0; // std::bit_cast is missing from the WebAssembly build's libc++
        std::memcpy(&bits, &value, sizeof bits);
        const int biased = int((bits >> 52) & 0x7FF);
        std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
        int binaryExponent = -1074; // of a subnormal's last bit
        if (biased != 0) {
            mantissa |= std::uint64_t(1) << 52;
            binaryExponent = biased - 1075;
        }
        const int trailingZeros = std::countr_zero(mantissa);
        mantissa >>= trailingZeros;
        binaryExponent += trailingZeros;

        DecimalInteger integer(mantissa);
        if (binaryExponent >= 0) {
            integer.multiplyByPower(2, binaryExponent);
            return { integer.digits(), 0 };
        }
        // m * 2^-k = m * 5^k / 10^k
        integer.multiplyByPower(5, -binaryExponent);
        return { integer.digits(), binaryExponent };
    }

    // Rounds the digits to a count of significant ones, half to even, and
    // gives the decimal exponent of the first (as in d.ddd e X).
    struct RoundedDigits {
        std::string digits; // exactly `count` of them
        int exponent;
    };

    RoundedDigits roundDigits(const ExactDecimal &exact, std::size_t count)
    {
        RoundedDigits rounded { exact.digits, int(exact.digits.size()) - 1 + exact.exponent };
        if (rounded.digits.size() <= count) {
            rounded.digits.append(count - rounded.digits.size(), '0');
            return rounded;
        }
        const std::string_view rest = std::string_view(exact.digits).substr(count);
        rounded.digits.resize(count);
        bool up = rest[0] > '5';
        if (rest[0] == '5') {
            const bool tie = rest.find_first_not_of('0', 1) == std::string_view::npos;
            up = !tie || (rounded.digits.back() - '0') % 2 == 1;
        }
        if (up) {
            auto digit = rounded.digits.rbegin();
            for (; digit != rounded.digits.rend() && *digit == '9'; ++digit)
                *digit = '0';
            if (digit != rounded.digits.rend()) {
                ++*digit;
            } else {
                rounded.digits.insert(rounded.digits.begin(), '1');
                rounded.digits.pop_back();
                ++rounded.exponent;
            }
        }
        return rounded;
    }

    void stripTrailingZeros(std::string &digits)
    {
        const std::size_t last = digits.find_last_not_of('0');
        digits.erase(last == std::string::npos ? 0 : last + 1);
    }

} // namespace

std::string generalText(double value, int significantDigits)
{
    std::string text = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return text + "nan";
    if (std::isinf(value))
        return text + "inf";
    if (value == 0)
        return text + "0";

    const std::size_t count = std::size_t(significantDigits);
    RoundedDigits rounded = roundDigits(exactDecimal(std::fabs(value)), count);
    const int exponent = rounded.exponent;
    std::string &digits = rounded.digits;

    if (exponent >= -4 && exponent < significantDigits) {
        // Fixed: the digits with the point after the exponent's place.
        std::string whole = "0";
        std::string fraction;
        if (exponent >= 0) {
            whole = digits.substr(0, std::size_t(exponent) + 1);
            fraction = digits.substr(std::size_t(exponent) + 1);
        } else {
            fraction = std::string(std::size_t(-exponent - 1), '0') + digits;
        }
        stripTrailingZeros(fraction);
        text += whole;
        if (!fraction.empty())
            text += '.' + fraction;
        return text;
    }

    std::string fraction = digits.substr(1);
    stripTrailingZeros(fraction);
    text += digits[0];
    if (!fraction.empty())
        text += '.' + fraction;
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    text += exponent < 0 ? "e-" : "e+";
    if (exponentDigits.size() < 2)
        text += '0';
    return text + exponentDigits;
}

double digitRunValue(std::string_view digits) noexcept
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return 0;
    digits.remove_prefix(first);
    // 10^309 is beyond the largest double (about 1.8 * 10^308).
    if (digits.size() > 309)
        return std::numeric_limits<double>::infinity();

    // The integer in base 2^32 limbs, least significant first.
    std::vector<std::uint32_t> limbs;
    for (const char digit : digits) {
        std::uint64_t carry = std::uint64_t(digit - '0');
        for (std::uint32_t &limb : limbs) {
            const std::uint64_t product = std::uint64_t(limb) * 10 + carry;
            limb = std::uint32_t(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs.push_back(std::uint32_t(carry));
    }
    const auto bit
        = [&limbs](int index) { return (limbs[std::size_t(index / 32)] >> (index % 32)) & 1; };
    const int length = int(limbs.size() - 1) * 32 + std::bit_width(limbs.back());

    // The first 53 bits, then half to even on the ones below.
    const int kept = std::min(length, 53);
    std::uint64_t mantissa = 0;
    for (int index = length - 1; index >= length - kept; --index)
        mantissa = (mantissa << 1) | bit(index);
    const int dropped = length - kept;
    if (dropped > 0) {
        const bool half = bit(dropped - 1);
        bool below = false;
        for (int index = dropped - 2; index >= 0 && !below; --index)
            below = bit(index);
        if (half && (below || (mantissa & 1)))
            ++mantissa; // 2^53 at most, still exact
    }
    // Scaling by a power of two is exact, and past the range gives infinity.
    return std::ldexp(double(mantissa), dropped);
}

} // namespace urn
