// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fraction.h"

#include <span>
#include <string>
#include <string_view>

// A learner's answer to one probability, as typed, against its exact value.
// Any equal form counts: a whole number, a fraction "a/b" (reducible too,
// with ":" or "÷" as its bar), a decimal with "," or "." whatever the
// settings, a periodic decimal "0,(3)", a percentage, "66 2/3 %", a vulgar
// fraction "⅔", digits of any script. A decimal that is not the value
// itself counts when it is the value rounded half up to the places typed,
// two at least ("≈" before it, or a zero after it, changes nothing); cut
// digits count only as the unfinished "0,666…". A sum or product of
// fractions that comes out right is right, with a word to finish it.
// Numbers of any length are worked out exactly, so none overflows.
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

// Another answer of the same exercise, by the name its field has: a decimal
// that rounds it alike too asks for more places.
struct OtherAnswer {
    urn::Fraction value;
    std::string_view name;
};

// The answer's verdict for the value; decimalSeparator is the learner's, for
// the numbers in the remarks. An answer of spaces only is not understood:
// callers leave empty fields alone.
AnswerCheck checkAnswer(std::string_view answer, const urn::Fraction &value,
    std::string_view decimalSeparator, std::span<const OtherAnswer> others = {});

} // namespace exercise
