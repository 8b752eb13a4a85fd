// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "urncounts.h"

#include <string>
#include <string_view>

namespace urn {

// The working of each result in Russian, with the learner's own counts: the
// formula filled in, the exact fraction in lowest terms (exactprobability.h)
// and its decimal to 15 significant digits, as UTF-8 with the given decimal
// separator:
//   Р(А|Н1) = 2 / (2 + 1) = 2/3 ≈ 0,666666666666667
//   Р(А) = Р(Н1)·Р(А|Н1) + Р(Н2)·Р(А|Н2) + Р(Н3)·Р(А|Н3)
//        = 1/3 · (2/3 + 1/4 + 0) = 1/3 · 11/12 = 11/36 ≈ 0,305555555555556
// (on one line). An empty section's value is 0 without a division, and its
// working says so in words.
// A whole value ends the text ("= 1"); a decimal that is the value itself
// follows "=", a rounded one "≈". The decimal is the correct rounding of the
// fraction, which the double result may miss in its fifteenth digit.
// The counts must be whole numbers from 0 to 9.

// The heading of the workings where they are shown after a "Расчет".
inline constexpr std::string_view kWorkingHeading = "Ход решения:";

// P(A|Hi) of section 1, 2 or 3.
std::string sectionWorking(
    int section, double white, double black, std::string_view decimalSeparator);

// P(A) by the total probability formula, step by step: the formula, the
// learner's fractions with the common weight 1/3 taken out, their sum, the
// product in lowest terms.
std::string totalWorking(const UrnCounts &counts, std::string_view decimalSeparator);

// The probability with the partitions taken out: all white balls over all balls.
std::string pooledWorking(const UrnCounts &counts, std::string_view decimalSeparator);

} // namespace urn
