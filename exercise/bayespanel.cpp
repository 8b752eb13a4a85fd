// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bayespanel.h"

#include "answercheck.h"
#include "answerfields.h"
#include "pieces.h"
#include "rules.h"
#include "shareplot.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace exercise {

namespace {

    // Names the paragraph that stands in for the question when it has no answer; availability()
    // sets its text and shows or hides it.
    constexpr const char *kUnanswerable = "Unanswerable";

    // Each section's field and the verdict beside it.
    constexpr std::span<const AnswerRow, kBayesSections> kRows(kAnswerRows, kBayesSections);

    // The field and verdict names must stay equal to the first three of kAnswerRows, since
    // operations and events find the controls by these strings through kRows.
    constexpr PanelElement kElements[] = {
        { "Task", ElementKind::Paragraph, kBayesQuestion },
        { kUnanswerable, ElementKind::Paragraph },
        { "Answer1", ElementKind::Field, "Ваш ответ: Р(Н1|А)", nullptr, kCheckButton },
        { "Verdict1", ElementKind::Output, "", nullptr, "Answer1" },
        { "Answer2", ElementKind::Field, "Ваш ответ: Р(Н2|А)", nullptr, kCheckButton },
        { "Verdict2", ElementKind::Output, "", nullptr, "Answer2" },
        { "Answer3", ElementKind::Field, "Ваш ответ: Р(Н3|А)", nullptr, kCheckButton },
        { "Verdict3", ElementKind::Output, "", nullptr, "Answer3" },
        { kCheckButton, ElementKind::Button, "Проверить ответы" },
        { kHintButton, ElementKind::Button, "Подсказка" },
        { kShowAnswersButton, ElementKind::Button, "Показать ответы" },
        { kStatus, ElementKind::Status },
        { kHints, ElementKind::List, "", "Подсказки" },
    };
    constexpr PanelDescription kDescription { kBayesPanel, "Формула Байеса", kElements };

    // Starts with a colon because it is joined to the count: "Верно 3 из 3: ответы теперь…".
    constexpr std::string_view kRevealed = ": ответы теперь и в дереве вероятностей, и в опыте";

    // Judges an answer without touching the verdicts or the count of checks, so hint() can use it
    // and the learner sees no verdict. A blank answer, or a question with no answer, is not right.
    bool isRight(std::string_view answer, int section, const Exercise &exercise)
    {
        const std::optional<urn::Fraction> value = bayesAnswer(section, exercise.counts());
        return value && !isBlank(answer)
            && checkAnswer(answer, *value, exercise.decimalSeparator()).verdict == Verdict::Right;
    }

} // namespace

const PanelDescription &BayesPanel::description() const
{
    return kDescription;
}

// Rebuilds the controls from the members, which hold the panel's state. Availability is forced,
// because newly attached controls need not match what m_answerable remembers.
Operations BayesPanel::attached(const Exercise &exercise)
{
    Operations operations = availability(exercise, true);
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        addText(operations, kBayesPanel, kRows[i].field, m_answers[i]);
        addText(operations, kBayesPanel, kRows[i].verdict, m_verdicts[i]);
    }
    addText(operations, kBayesPanel, kStatus, m_status);
    operations.emplace_back(hintList(exercise));
    return operations;
}

// Focus and typing are handled whatever the counts are; presses go on only when the question has
// an answer.
Operations BayesPanel::handle(const Event &event, Exercise &exercise)
{
    if (event.kind == EventKind::Focused) {
        // Focus on a control that is no answer field leaves m_focused as it was. Moving to the
        // hint button therefore does not lose the field the learner came from.
        if (const std::optional<std::size_t> row = rowOf(kRows, event.control))
            m_focused = int(*row) + 1;
        return {};
    }
    if (event.kind == EventKind::TextChanged) {
        Operations operations;
        if (const std::optional<std::size_t> row = rowOf(kRows, event.control))
            answerTyped(operations, kBayesPanel, kRows[*row], m_answers[*row], m_verdicts[*row],
                event.text);
        return operations;
    }
    if (event.kind != EventKind::Pressed)
        return {};
    // Must stay ahead of the three buttons: check() and showAnswers() dereference bayesAnswer()
    // without a test and rely on Р(А) being nonzero here. The reason goes to the status line, and
    // the press is not counted as a check.
    if (std::string why = bayesUnanswerable(exercise.counts()); !why.empty()) {
        Operations operations;
        setStatus(operations, std::move(why));
        return operations;
    }
    if (event.control == kCheckButton)
        return check(exercise);
    if (event.control == kHintButton)
        return hint(exercise);
    if (event.control == kShowAnswersButton)
        return showAnswers(exercise);
    return {};
}

// Verdicts, status and hints were about the old counts and are cleared; the typed answers stay, to
// be checked again if the learner wishes.
Operations BayesPanel::countsChanged(const Exercise &exercise)
{
    Operations operations = clearResults();
    append(operations, availability(exercise, false));
    return operations;
}

// Each press counts, even with all fields blank. Blank fields lose any old verdict but are not
// counted as answered: one right, one wrong and one blank give "Верно 1 из 2".
Operations BayesPanel::check(Exercise &exercise)
{
    ++m_checks;
    Operations operations;
    int answered = 0;
    int right = 0;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const int section = int(i) + 1;
        m_verdicts[i].clear();
        if (!isBlank(m_answers[i])) {
            const AnswerCheck verdict = checkAnswer(m_answers[i],
                *bayesAnswer(section, exercise.counts()), exercise.decimalSeparator());
            ++answered;
            right += verdict.verdict == Verdict::Right;
            m_verdicts[i] = verdict.text;
        }
        addText(operations, kBayesPanel, kRows[i].verdict, m_verdicts[i]);
    }
    std::string status = checkedStatus(right, answered);
    // Compared with the number of sections, not with answered, so a single right answer among
    // blanks does not reveal the rest.
    if (right == kBayesSections) {
        status += kRevealed;
        append(operations, exercise.revealBayes());
    }
    setStatus(operations, std::move(status));
    return operations;
}

// Only the section and the number of steps shown are remembered. A press for the same section adds
// a step, while a change of section starts again from the first. If field 2 had the focus but is
// already right and field 1 is not, the hint is for section 1.
Operations BayesPanel::hint(const Exercise &exercise)
{
    // The field the learner is at, unless it is right already; else the
    // first one not right.
    std::optional<int> section = m_focused;
    if (section && isRight(m_answers[std::size_t(*section - 1)], *section, exercise))
        section.reset();
    for (int k = 1; k <= kBayesSections && !section; ++k) {
        if (!isRight(m_answers[std::size_t(k - 1)], k, exercise))
            section = k;
    }
    // Set before the branch, because both outcomes put something in the list that clearResults()
    // must later remove.
    m_hintsShown = true;
    if (!section) {
        m_hintSection.reset();
        m_hintSteps = 0;
        return noHintNeeded(kBayesPanel, kHints);
    }
    if (section != m_hintSection) {
        m_hintSection = section;
        m_hintSteps = 0;
    }
    const std::size_t steps
        = bayesHintSteps(*section, exercise.counts(), exercise.decimalSeparator()).size();
    // The number of steps depends on the section: four, or two when it is empty. Once all are
    // shown, another press keeps the list as it is and announces its last step again.
    m_hintSteps = std::min(m_hintSteps + 1, steps);
    return listSaid(hintList(exercise));
}

// The answers go into the verdicts beside the fields, so what the learner typed is kept and
// answers() still reports it. The count of checks does not change.
Operations BayesPanel::showAnswers(Exercise &exercise)
{
    Operations operations;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const int section = int(i) + 1;
        m_verdicts[i] = "Ответ: " + bayesAnswerName(section) + " = "
            + exactAndDecimal(
                *bayesAnswer(section, exercise.counts()), exercise.decimalSeparator());
        addText(operations, kBayesPanel, kRows[i].verdict, m_verdicts[i]);
    }
    append(operations, exercise.revealBayes());
    setStatus(operations, "Ответы показаны рядом с полями, в дереве вероятностей и в опыте");
    return operations;
}

Operations BayesPanel::typeAnswers(const std::array<std::string, kBayesSections> &answers)
{
    Operations operations;
    // The qualifier is needed: inside the class the member of the same name hides the shared
    // function.
    exercise::typeAnswers(operations, kBayesPanel, kRows, m_answers, answers);
    return operations;
}

// Unless always is set, nothing is sent while the question stays answerable, or stays
// unanswerable, so most edits of the counts need no operations here.
Operations BayesPanel::availability(const Exercise &exercise, bool always)
{
    const std::string why = bayesUnanswerable(exercise.counts());
    const bool answerable = why.empty();
    Operations operations;
    if (!always && answerable == m_answerable)
        return operations;
    m_answerable = answerable;
    addText(operations, kBayesPanel, kUnanswerable, why);
    addShown(operations, kBayesPanel, kUnanswerable, !answerable);
    // Only the fields are switched; a button pressed meanwhile is met by handle(), which puts the
    // reason in the status.
    for (const AnswerRow &row : kRows)
        operations.emplace_back(SetEnabled { kBayesPanel, row.field, answerable });
    return operations;
}

// The texts are worked out anew from the current counts, and the first m_hintSteps of them are
// shown. The second bound keeps the loop inside the vector should it be shorter.
SetList BayesPanel::hintList(const Exercise &exercise) const
{
    SetList list { kBayesPanel, kHints, {} };
    if (m_hintSection) {
        const std::vector<std::string> steps
            = bayesHintSteps(*m_hintSection, exercise.counts(), exercise.decimalSeparator());
        for (std::size_t i = 0; i < m_hintSteps && i < steps.size(); ++i)
            list.items.push_back({ 0, steps[i] });
    }
    return list;
}

// Sends operations only for what is on show, so a repeated call adds none. The typed answers, the
// last focused field and the count of checks are kept.
Operations BayesPanel::clearResults()
{
    Operations operations;
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        clearVerdict(operations, kBayesPanel, kRows[i], m_verdicts[i]);
    if (!m_status.empty())
        setStatus(operations, {});
    m_hintSection.reset();
    m_hintSteps = 0;
    // m_hintSection cannot tell whether the list is empty: after the word that no hint is needed
    // it is unset, yet the list has an item.
    if (m_hintsShown) {
        m_hintsShown = false;
        operations.emplace_back(SetList { kBayesPanel, kHints, {} });
    }
    return operations;
}

// The status is stored as well as sent, so that attached() can show it again.
void BayesPanel::setStatus(Operations &operations, std::string status)
{
    m_status = std::move(status);
    addText(operations, kBayesPanel, kStatus, m_status);
}

} // namespace exercise
