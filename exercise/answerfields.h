// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What "Проверь себя" and "Формула Байеса" share: rows of answer fields,
// each with the verdict beside it that answers for the text checked, a
// status line that counts the right answers, and hints told one step a
// press.
namespace exercise {

struct AnswerRow {
    const char *field;
    const char *verdict;
};

// The rows as both panels name them, a panel taking as many as it asks.
inline constexpr AnswerRow kAnswerRows[] = {
    { "Answer1", "Verdict1" },
    { "Answer2", "Verdict2" },
    { "Answer3", "Verdict3" },
    { "Answer4", "Verdict4" },
    { "Answer5", "Verdict5" },
};

// The other controls both panels name alike.
inline constexpr const char *kCheckButton = "Check";
inline constexpr const char *kHintButton = "Hint";
inline constexpr const char *kShowAnswersButton = "ShowAnswers";
inline constexpr const char *kStatus = "Status";
inline constexpr const char *kHints = "Hints";

// The row whose field the control is; none for another control.
std::optional<std::size_t> rowOf(std::span<const AnswerRow> rows, std::string_view control);

// A field's text changed: kept as the answer, and the verdict, which
// answers for the text checked, cleared. Whether one was shown.
bool answerTyped(Operations &operations, const char *panel, const AnswerRow &row,
    std::string &answer, std::string &verdict, std::string_view text);

// A verdict shown is cleared.
void clearVerdict(
    Operations &operations, const char *panel, const AnswerRow &row, std::string &verdict);

// Answers kept elsewhere typed back into the fields.
void typeAnswers(Operations &operations, const char *panel, std::span<const AnswerRow> rows,
    std::span<std::string> answers, std::span<const std::string> typed);

bool isBlank(std::string_view text);

void append(Operations &to, Operations &&from);

// "Верно 2 из 3", or that no field is answered.
std::string checkedStatus(int right, int answered);

// The hints list, and its last item told to a screen reader: the step
// just added is what the learner hears.
Operations listSaid(SetList list);

// The hints list that says no hint is needed, told to a screen reader.
Operations noHintNeeded(const char *panel, const char *list);

} // namespace exercise
