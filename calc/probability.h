// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "urncounts.h"

#include <string>
#include <string_view>

namespace urn {

// P(A|Hi): the chance of a white ball from one section; 0 for an empty one.
double SectionProbability(double white, double black) noexcept;

// P(A) by the total probability formula, each section weighted by 1/3.
double TotalProbability(const UrnCounts &counts) noexcept;

// The chance of a white ball once the partitions are taken out.
double PooledProbability(const UrnCounts &counts) noexcept;

// The display text of a result: at most 15 significant digits, no trailing
// zeros, no exponent for the values that arise, ASCII digits and the given
// decimal separator (any UTF-8 text, e.g. "," or "٫"). Independent of the
// C locale.
std::string ResultText(double value, std::string_view decimalSeparator);

} // namespace urn
