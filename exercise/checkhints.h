// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fraction.h"
#include "urncounts.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The five results that "Проверь себя" asks the learner for, their exact
// values, and the hints that lead to each one step at a time with the
// learner's own counts.
namespace exercise {

enum class Question { Section1, Section2, Section3, Total, Pooled };

inline constexpr std::array<Question, 5> kQuestions { Question::Section1, Question::Section2,
    Question::Section3, Question::Total, Question::Pooled };

// The exact value the question asks for (calc/exactprobability.h).
urn::Fraction exactAnswer(Question question, const urn::UrnCounts &counts);

// The steps of the hint, in order, as UTF-8 with the learner's decimal
// separator; the last is the window's own working of the result, after
// urn::kWorkingHeading, and no step before it gives the result. The counts
// are whole numbers from 0 to 9.
std::vector<std::string> hintSteps(
    Question question, const urn::UrnCounts &counts, std::string_view decimalSeparator);

} // namespace exercise
