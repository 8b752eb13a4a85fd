// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "probability.h"

#include "exactdecimal.h"

namespace urn {

double SectionProbability(double white, double black) noexcept
{
    if (white == 0 && black == 0)
        return 0;
    return white / (white + black);
}

namespace {

    // One term of the total probability formula. The order of operations is
    // part of the result: the count is weighted first, then divided.
    double weightedTerm(double white, double black) noexcept
    {
        if (white == 0 && black == 0)
            return 0;
        const double weight = 1.0 / 3.0;
        return (weight * white) / (white + black);
    }

} // namespace

double TotalProbability(const UrnCounts &c) noexcept
{
    return (weightedTerm(c.White1, c.Black1) + weightedTerm(c.White2, c.Black2))
        + weightedTerm(c.White3, c.Black3);
}

double PooledProbability(const UrnCounts &c) noexcept
{
    const double white = (c.White1 + c.White2) + c.White3;
    const double all = c.White1 + c.Black1 + c.White2 + c.Black2 + c.White3 + c.Black3;
    if (all == 0)
        return 0;
    return white / all;
}

std::string ResultText(double value, std::string_view decimalSeparator)
{
    // The general form with 15 significant digits, like "%.15g" but worked
    // out exactly (exactdecimal.h): neither the C locale, which Qt sets from
    // the environment at start-up, nor the C library's rounding has a say.
    const std::string general = generalText(value, 15);
    std::string text;
    text.reserve(general.size() + decimalSeparator.size());
    for (const char c : general) {
        if (c == '.')
            text += decimalSeparator;
        else
            text += c;
    }
    return text;
}

} // namespace urn
