// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerfields.h"

#include "pieces.h"

#include <iterator>
#include <utility>

namespace exercise {

// Compares the control's name with each row's field by content and stops at the first match.
// Buttons, verdicts and other controls match no field and give nullopt, so callers must test the
// result before indexing.
std::optional<std::size_t> rowOf(std::span<const AnswerRow> rows, std::string_view control)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (control == rows[i].field)
            return i;
    }
    return std::nullopt;
}

// The text is stored before the early return, so the answer stays current even when no verdict is
// shown. The verdict stored and the one on screen are emptied together.
bool answerTyped(Operations &operations, const char *panel, const AnswerRow &row,
    std::string &answer, std::string &verdict, std::string_view text)
{
    answer = text;
    if (verdict.empty())
        return false;
    verdict.clear();
    addText(operations, panel, row.verdict, {});
    return true;
}

void clearVerdict(
    Operations &operations, const char *panel, const AnswerRow &row, std::string &verdict)
{
    if (!verdict.empty()) {
        verdict.clear();
        addText(operations, panel, row.verdict, {});
    }
}

// Copies by index: answers and typed must each hold at least as many strings as there are rows.
// Verdicts are left as they are.
void typeAnswers(Operations &operations, const char *panel, std::span<const AnswerRow> rows,
    std::span<std::string> answers, std::span<const std::string> typed)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        answers[i] = typed[i];
        addText(operations, panel, rows[i].field, answers[i]);
    }
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Moves the operations over in order, so what was already queued still comes first; the source's
// elements are left moved-from.
void append(Operations &to, Operations &&from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

std::string checkedStatus(int right, int answered)
{
    if (answered == 0)
        return "Нет ответов: впишите хотя бы один";
    return "Верно " + std::to_string(right) + " из " + std::to_string(answered);
}

// The last item's text is copied before the list is moved into the operations, as it could not be
// read afterwards. An empty list announces an empty string.
Operations listSaid(SetList list)
{
    Operations operations;
    std::string last = list.items.empty() ? std::string() : list.items.back().text;
    operations.emplace_back(std::move(list));
    operations.emplace_back(Announce { std::move(last) });
    return operations;
}

Operations noHintNeeded(const char *panel, const char *list)
{
    return listSaid({ panel, list, { ListItem { 0, "Все ответы верны, подсказка не нужна" } } });
}

} // namespace exercise
