// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decimalinteger.h"

#include <algorithm>
#include <limits>

namespace urn {

// Schoolbook arithmetic on a vector of base 10^9 limbs, lowest limb first. Between calls a number
// has at least one limb, its limbs are below 10^9, and its top limb is not zero unless the number
// is 0. Comparison, isZero() and digits() rely on that form, so an operation that can leave zero
// limbs on top ends with trim().
DecimalInteger::DecimalInteger(std::uint64_t value)
{
    // The test comes last so that 0 still gets its one limb.
    do {
        m_limbs.push_back(std::uint32_t(value % kBase));
        value /= kBase;
    } while (value != 0);
}

DecimalInteger DecimalInteger::fromDigits(std::string_view digits)
{
    DecimalInteger integer;
    // The constructor has put in a zero limb; left there, it would be the lowest one and scale the
    // number by 10^9.
    integer.m_limbs.clear();
    // Nine digits a limb, from the last one.
    for (std::size_t end = digits.size(); end > 0;) {
        // "1234567890123" gives the limb 567890123 first, then 1234 from the four digits left
        // over.
        const std::size_t start = end >= 9 ? end - 9 : 0;
        std::uint32_t limb = 0;
        for (std::size_t i = start; i < end; ++i)
            limb = limb * 10 + std::uint32_t(digits[i] - '0');
        integer.m_limbs.push_back(limb);
        end = start;
    }
    if (integer.m_limbs.empty())
        integer.m_limbs.push_back(0);
    // Leading zeros can fill whole limbs: ten zeros give two, of which one must stay.
    integer.trim();
    return integer;
}

void DecimalInteger::multiply(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t &limb : m_limbs) {
        const std::uint64_t product = std::uint64_t(limb) * factor + carry;
        limb = std::uint32_t(product % kBase);
        carry = product / kBase;
    }
    // The carry can be as large as the factor, up to 2^32 - 1, which is above 10^9 and then takes
    // two limbs.
    while (carry != 0) {
        m_limbs.push_back(std::uint32_t(carry % kBase));
        carry /= kBase;
    }
    // A factor of 0 leaves zeros in all the limbs.
    trim();
}

void DecimalInteger::multiplyByPower(std::uint32_t base, int exponent)
{
    // The largest power of the base that fits a factor, as often as it goes.
    std::uint32_t step = base;
    int stepExponent = 1;
    // The base must be 2 or more, as 0 and 1 never reach the limit. Base 5 stops at 5^13 =
    // 1220703125, so 5^1074 takes 82 big steps and 8 single ones.
    while (std::uint64_t(step) * base <= std::numeric_limits<std::uint32_t>::max()) {
        step *= base;
        ++stepExponent;
    }
    for (; exponent >= stepExponent; exponent -= stepExponent)
        multiply(step);
    for (; exponent > 0; --exponent)
        multiply(base);
}

void DecimalInteger::add(std::uint32_t value)
{
    std::uint64_t carry = value;
    // Stops as soon as nothing is carried. A limb is appended just for a non-zero carry, so the
    // top limb cannot end up zero and no trim is needed.
    for (std::size_t i = 0; carry != 0; ++i) {
        if (i == m_limbs.size())
            m_limbs.push_back(0);
        const std::uint64_t sum = std::uint64_t(m_limbs[i]) + carry;
        m_limbs[i] = std::uint32_t(sum % kBase);
        carry = sum / kBase;
    }
}

std::string DecimalInteger::digits() const
{
    std::string text = std::to_string(m_limbs.back());
    for (auto limb = m_limbs.rbegin() + 1; limb != m_limbs.rend(); ++limb) {
        const std::string part = std::to_string(*limb);
        // Lower limbs need their leading zeros: limbs 5 and 1 are 1000000005, not 15.
        text.append(9 - part.size(), '0');
        text += part;
    }
    return text;
}

void DecimalInteger::trim()
{
    while (m_limbs.size() > 1 && m_limbs.back() == 0)
        m_limbs.pop_back();
}

DecimalInteger operator+(const DecimalInteger &a, const DecimalInteger &b)
{
    DecimalInteger sum = a;
    // One limb more than the longer number, for the last carry; trim() drops it if unused.
    sum.m_limbs.resize(std::max(a.m_limbs.size(), b.m_limbs.size()) + 1, 0);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < sum.m_limbs.size(); ++i) {
        // At most 2 * (10^9 - 1) + 1 = 1999999999, which fits 32 bits and carries no more than 1.
        const std::uint32_t limb
            = sum.m_limbs[i] + (i < b.m_limbs.size() ? b.m_limbs[i] : 0) + carry;
        carry = limb >= DecimalInteger::kBase;
        sum.m_limbs[i] = limb - carry * DecimalInteger::kBase;
    }
    sum.trim();
    return sum;
}

DecimalInteger operator-(const DecimalInteger &a, const DecimalInteger &b)
{
    DecimalInteger difference = a;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.m_limbs.size(); ++i) {
        // Signed, since a limb can go below zero before it borrows. In 10^9 - 1 the low limb
        // becomes -1, then 999999999, and the top one becomes 0 and is trimmed.
        std::int64_t limb = std::int64_t(difference.m_limbs[i])
            - (i < b.m_limbs.size() ? b.m_limbs[i] : 0) - borrow;
        borrow = limb < 0;
        limb += borrow * DecimalInteger::kBase;
        difference.m_limbs[i] = std::uint32_t(limb);
    }
    difference.trim();
    return difference;
}

DecimalInteger operator*(const DecimalInteger &a, const DecimalInteger &b)
{
    std::vector<std::uint64_t> sums(a.m_limbs.size() + b.m_limbs.size() + 1, 0);
    for (std::size_t i = 0; i < a.m_limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.m_limbs.size(); ++j) {
            // Place, product and carry together stay below 10^18, well within 64 bits, because
            // places are reduced as they are stored.
            const std::uint64_t place
                = sums[i + j] + std::uint64_t(a.m_limbs[i]) * b.m_limbs[j] + carry;
            sums[i + j] = place % DecimalInteger::kBase;
            carry = place / DecimalInteger::kBase;
        }
        for (std::size_t k = i + b.m_limbs.size(); carry != 0; ++k) {
            const std::uint64_t place = sums[k] + carry;
            sums[k] = place % DecimalInteger::kBase;
            carry = place / DecimalInteger::kBase;
        }
    }
    DecimalInteger product;
    product.m_limbs.assign(sums.begin(), sums.end());
    product.trim();
    return product;
}

std::strong_ordering operator<=>(const DecimalInteger &a, const DecimalInteger &b)
{
    // With no zero limbs on top, more limbs means a larger number.
    if (a.m_limbs.size() != b.m_limbs.size())
        return a.m_limbs.size() <=> b.m_limbs.size();
    for (std::size_t i = a.m_limbs.size(); i-- > 0;) {
        if (a.m_limbs[i] != b.m_limbs[i])
            return a.m_limbs[i] <=> b.m_limbs[i];
    }
    return std::strong_ordering::equal;
}

} // namespace urn
