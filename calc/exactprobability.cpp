// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exactprobability.h"

#include <cstdint>

namespace urn {

namespace {

    // Computes the urn's probabilities as exact fractions from ball counts held as doubles. The
    // counts become integers first, and the total and Bayes results are built from the section
    // fractions.
    constexpr Fraction kSectionWeight(1, 3);

    std::int64_t whole(double count)
    {
        return static_cast<std::int64_t>(count);
    }

} // namespace

Fraction sectionFraction(double white, double black)
{
    const std::int64_t all = whole(white) + whole(black);
    if (all == 0)
        return {};
    return Fraction(whole(white), all);
}

Fraction totalFraction(const UrnCounts &c)
{
    // An empty section adds 0 but keeps its weight of a third, so this can differ from the pooled
    // share: sections 1+0, 0+9 and 0+0 (white+black) give 1/3 here and 1/10 pooled.
    return kSectionWeight * sectionFraction(c.White1, c.Black1)
        + kSectionWeight * sectionFraction(c.White2, c.Black2)
        + kSectionWeight * sectionFraction(c.White3, c.Black3);
}

Fraction pooledFraction(const UrnCounts &c)
{
    const std::int64_t white = whole(c.White1) + whole(c.White2) + whole(c.White3);
    const std::int64_t all = white + whole(c.Black1) + whole(c.Black2) + whole(c.Black3);
    if (all == 0)
        return {};
    return Fraction(white, all);
}

std::optional<Fraction> sectionGivenWhiteFraction(const UrnCounts &c, int section)
{
    const double counts[] = { c.White1, c.Black1, c.White2, c.Black2, c.White3, c.Black3 };
    const Fraction total = totalFraction(c);
    // Must precede the lines below, which index by section and divide by the total's numerator.
    if (total.numerator() == 0 || section < 1 || section > 3)
        return std::nullopt;
    // (1/3 p) / (1/3 (p1 + p2 + p3)) = p / (p1 + p2 + p3) = p / (3 P(A)).
    const Fraction p = sectionFraction(counts[2 * section - 2], counts[2 * section - 1]);
    // For section fractions 1/2, 1 and 0 the total is 1/2, and section 1 gets (1 * 2) / (2 * 3 *
    // 1) = 1/3.
    return Fraction(p.numerator() * total.denominator(), p.denominator() * 3 * total.numerator());
}

} // namespace urn
