// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fraction.h"

#include <string>
#include <string_view>

// A learner's answer to one probability, as typed, against its exact value.
// Any equal form counts: a whole number, a fraction "a/b" (reducible too), a
// decimal with "," or "." whatever the settings, a percentage; a decimal
// that is the value rounded or cut to the places typed counts from
// hundredths on, since the window's own boxes cut. Numbers of any length
// are compared digit by digit, so none overflows.
namespace exercise {

enum class Verdict {
    Right, // "Верно…"
    Wrong, // "Неверно…"
    Unclear, // "Уточните…": a rounding of this answer and of another one
    NotUnderstood, // "Не понял…": not a number of the accepted forms
};

struct AnswerCheck {
    Verdict verdict = Verdict::NotUnderstood;
    // What the learner reads beside the answer: the verdict's word first,
    // then a remark where one helps ("Верно: 4/6 = 2/3").
    std::string text;
};

// The answer's verdict for the value; decimalSeparator is the learner's, for
// the numbers in the remarks. An answer of spaces only is not understood:
// callers leave empty fields alone.
AnswerCheck checkAnswer(
    std::string_view answer, const urn::Fraction &value, std::string_view decimalSeparator);

} // namespace exercise
