// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exactprobability.h"

#include <cstdint>

namespace urn {

namespace {

    constexpr Fraction kSectionWeight(1, 3);

    // The cast drops any fractional part, so the value is exact only for whole counts.
    std::int64_t whole(double count)
    {
        return static_cast<std::int64_t>(count);
    }

} // namespace

Fraction sectionFraction(double white, double black)
{
    const std::int64_t all = whole(white) + whole(black);
    // Tested first because a Fraction needs a denominator above 0; the default one is 0/1.
    if (all == 0)
        return {};
    return Fraction(whole(white), all);
}

// An empty section adds 0 yet keeps its third of the weight: 1/2, 2/3 and an empty one give 1/6 +
// 2/9 + 0 = 7/18.
Fraction totalFraction(const UrnCounts &c)
{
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

} // namespace urn
