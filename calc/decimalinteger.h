// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace urn {

// A non-negative integer of any length in base 10^9 limbs, least
// significant first: the exact arithmetic behind a double's decimal digits
// (exactdecimal.h) and behind the numbers a learner types, however long.
class DecimalInteger {
public:
    explicit DecimalInteger(std::uint64_t value = 0);
    // A run of ASCII digits; leading zeros are allowed, none is 0.
    static DecimalInteger fromDigits(std::string_view digits);

    bool isZero() const { return m_limbs.size() == 1 && m_limbs[0] == 0; }

    // factor < 2^32, so a limb's product and carry fit in 64 bits.
    void multiply(std::uint32_t factor);
    void multiplyByPower(std::uint32_t base, int exponent);
    // Adds a value below 2^32.
    void add(std::uint32_t value);

    // The digits without leading zeros ("0" for zero).
    std::string digits() const;

    friend DecimalInteger operator+(const DecimalInteger &a, const DecimalInteger &b);
    // a - b for a >= b.
    friend DecimalInteger operator-(const DecimalInteger &a, const DecimalInteger &b);
    friend DecimalInteger operator*(const DecimalInteger &a, const DecimalInteger &b);
    friend std::strong_ordering operator<=>(const DecimalInteger &a, const DecimalInteger &b);
    friend bool operator==(const DecimalInteger &a, const DecimalInteger &b) = default;

private:
    void trim();

    static constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> m_limbs;
};

} // namespace urn
