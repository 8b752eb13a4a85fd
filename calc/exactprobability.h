// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fraction.h"
#include "urncounts.h"

#include <optional>

namespace urn {

// The three results of probability.h as exact fractions, for the working
// shown beside the decimal results. The counts must be whole numbers from 0
// to kLargestCount (urncounts.h), as the one-character boxes give them.

// P(A|Hi) = white / (white + black); 0 for an empty section.
Fraction sectionFraction(double white, double black);

// P(A) = 1/3 P(A|H1) + 1/3 P(A|H2) + 1/3 P(A|H3), summed exactly.
Fraction totalFraction(const UrnCounts &counts);

// All white balls over all balls; 0 for an empty urn.
Fraction pooledFraction(const UrnCounts &counts);

// Bayes' formula: given that the ball drawn is white, the probability that
// it came from section (1 to 3), P(Hk|A) = P(Hk) P(A|Hk) / P(A); the three
// sum to 1. None when P(A) = 0: no white ball can be drawn.
std::optional<Fraction> sectionGivenWhiteFraction(const UrnCounts &counts, int section);

} // namespace urn
