// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment.h"
#include "fraction.h"
#include "urncounts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The question after the total probability: the ball drawn is white; from
// which section did it come? Bayes' formula answers it for each section,
// Р(Нk|А) = Р(Нk) · Р(А|Нk) / Р(А). Here are its exact answers, the hints
// that lead to each one step at a time with the learner's counts, and what
// the tree and "Опыт" say of it.
namespace exercise {

inline constexpr int kBayesSections = 3;

// The question, as the panel and the teacher's slips ask it.
inline constexpr const char *kBayesQuestion
    = "Шар оказался белым. Какова вероятность, что он из секции 1, 2, 3?";

// "Р(Н1|А)": the answer's name for section 1 to 3.
std::string bayesAnswerName(int section);

// Р(Нk|А) for section 1 to 3; none when Р(А) = 0.
std::optional<urn::Fraction> bayesAnswer(int section, const urn::UrnCounts &counts);

// Why the question has no answer for these counts (Р(А) = 0), as one
// sentence; empty when it has one.
std::string bayesUnanswerable(const urn::UrnCounts &counts);

// The hint's steps for one section, in order: Р(Нk) · Р(А|Нk), the division
// by Р(А), the fraction, and that the three answers sum to 1. Empty when
// Р(А) = 0. The counts are whole numbers from 0 to 9.
std::vector<std::string> bayesHintSteps(
    int section, const urn::UrnCounts &counts, std::string_view decimalSeparator);

// A white leaf's share of Р(А), "Р(Н1|А) = 8/11"; empty when Р(А) = 0.
std::string bayesShareText(int section, const urn::UrnCounts &counts);

// "Опыт"'s line: where the white balls of the partitioned draws came from,
// with each share as an estimate and, once revealed, the exact Р(Нk|А).
std::string whiteSourcesText(const UrnExperiment &experiment, const urn::UrnCounts &counts,
    bool revealed, std::string_view decimalSeparator);

} // namespace exercise
