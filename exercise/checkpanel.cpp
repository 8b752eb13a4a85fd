// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checkpanel.h"

#include "answercheck.h"
#include "answerfields.h"
#include "rules.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace exercise {

namespace {

    // Handles the panel where the learner types five answers, has them checked, asks for hints or
    // gets a new urn. Events come in through handle, which updates the members and returns the
    // operations that bring the drawn panel into line with them; attached redraws the panel from
    // the same members. One index stands for the same question in kQuestions, kRows, kNames and
    // the member arrays, so their orders must agree. Verdicts, status line and hints hold for the
    // current counts, so a change of counts clears them, except while newUrn is typing and clears
    // them itself afterwards.
    constexpr const char *kPanel = kCheckPanel;
    constexpr const char *kNewUrnButton = "NewUrn";

    // Each question's field and the verdict beside it, in question order.
    constexpr const auto &kRows = kAnswerRows;
    static_assert(std::size(kRows) == kQuestions.size());
    // Each question's name in the status line.
    constexpr const char *kNames[] = { "Р(А|Н1)", "Р(А|Н2)", "Р(А|Н3)", "Р(А)", "без перегородок" };
    // The loops index these names by question, so a missing one would be read past the end of the
    // array.
    static_assert(std::size(kNames) == kQuestions.size());

    constexpr PanelElement kElements[] = {
        { "Intro", ElementKind::Paragraph,
            "Решите задачу для шаров в окне и впишите ответы: дробью, в процентах или десятичной "
            "дробью, округленной по правилам, не меньше двух знаков после запятой." },
        { "Answer1", ElementKind::Field, "Ваш ответ: Р(А|Н1)", nullptr, kCheckButton },
        { "Verdict1", ElementKind::Output, "", nullptr, "Answer1" },
        { "Answer2", ElementKind::Field, "Ваш ответ: Р(А|Н2)", nullptr, kCheckButton },
        { "Verdict2", ElementKind::Output, "", nullptr, "Answer2" },
        { "Answer3", ElementKind::Field, "Ваш ответ: Р(А|Н3)", nullptr, kCheckButton },
        { "Verdict3", ElementKind::Output, "", nullptr, "Answer3" },
        { "Answer4", ElementKind::Field, "Ваш ответ: Р(А)", nullptr, kCheckButton },
        { "Verdict4", ElementKind::Output, "", nullptr, "Answer4" },
        { "Answer5", ElementKind::Field, "Ваш ответ: без перегородок", nullptr, kCheckButton },
        { "Verdict5", ElementKind::Output, "", nullptr, "Answer5" },
        { kCheckButton, ElementKind::Button, "Проверить ответы" },
        { kHintButton, ElementKind::Button, "Подсказка" },
        { kNewUrnButton, ElementKind::Button, "Другая урна" },
        { kShowAnswersButton, ElementKind::Button, "Показать ответы" },
        { kStatus, ElementKind::Status, "" },
        { kHints, ElementKind::List, "", "Подсказки" },
    };

    constexpr PanelDescription kDescription { kPanel, "Проверь себя", kElements };

    // The boxes a new urn is typed into, white then black of each section.
    constexpr std::array<const char *, 6> kBoxes { "Text1", "Text2", "Text3", "Text4", "Text5",
        "Text6" };

    // One text of the panel rewritten (a field's, a verdict, the status line).
    void setText(Operations &operations, const char *control, std::string text)
    {
        operations.emplace_back(SetText { kPanel, control, std::move(text) });
    }

    // A field marked, or no longer, as holding a wrong answer.
    void setInvalid(Operations &operations, const char *field, bool invalid)
    {
        operations.emplace_back(SetInvalid { kPanel, field, invalid });
    }

    // "Р(А|Н1), Р(А)": the names of the fields of one verdict.
    void listName(std::string &names, const char *name)
    {
        names += (names.empty() ? "" : ", ") + std::string(name);
    }

    // "; неверно: Р(А)": after the count of right answers, the fields of
    // each other verdict, in the order of Verdict after Right.
    std::string statusNames(const std::array<std::string, 3> &named)
    {
        constexpr const char *kVerdictNames[] = { "неверно", "уточните", "не понял" };
        std::string text;
        for (std::size_t i = 0; i < named.size(); ++i) {
            // A verdict that no field got is left out: { "Р(А)", "", "Р(А|Н1)" } gives "; неверно:
            // Р(А); не понял: Р(А|Н1)".
            if (!named[i].empty())
                text += "; " + std::string(kVerdictNames[i]) + ": " + named[i];
        }
        return text;
    }

    // The answers of the other fields, for a decimal that rounds two alike.
    std::vector<OtherAnswer> otherAnswers(Question question, const urn::UrnCounts &counts)
    {
        std::vector<OtherAnswer> others;
        for (std::size_t i = 0; i < kQuestions.size(); ++i) {
            if (kQuestions[i] != question)
                others.push_back({ exactAnswer(kQuestions[i], counts), kNames[i] });
        }
        return others;
    }

} // namespace

const PanelDescription &CheckPanel::description() const
{
    return kDescription;
}

Operations CheckPanel::attached(const Exercise &exercise)
{
    Operations operations;
    for (std::size_t i = 0; i < kQuestions.size(); ++i) {
        setText(operations, kRows[i].field, m_answers[i]);
        setText(operations, kRows[i].verdict, m_verdicts[i]);
        // Sent directly, because markInvalid would stay silent: the member already has this value,
        // but a newly attached panel has not been told it.
        setInvalid(operations, kRows[i].field, m_invalid[i]);
    }
    setText(operations, kStatus, m_status);
    operations.emplace_back(hintList(exercise));
    return operations;
}

Operations CheckPanel::handle(const Event &event, Exercise &exercise)
{
    if (event.kind == EventKind::Focused) {
        for (std::size_t i = 0; i < kQuestions.size(); ++i) {
            // Focus on a control that is not an answer field matches no row, so moving to the hint
            // button does not lose the field the learner was at.
            if (event.control == kRows[i].field)
                m_focused = kQuestions[i];
        }
        return {};
    }
    if (event.kind == EventKind::TextChanged) {
        const std::optional<std::size_t> row = rowOf(kRows, event.control);
        Operations operations;
        // The row is tested first, since text typed into another control has none to index with.
        // The mark goes only when answerTyped returns true.
        if (row
            && answerTyped(
                operations, kPanel, kRows[*row], m_answers[*row], m_verdicts[*row], event.text))
            markInvalid(operations, *row, false);
        return operations;
    }
    if (event.control == kCheckButton)
        return check(exercise);
    if (event.control == kHintButton)
        return hint(exercise);
    if (event.control == kNewUrnButton)
        return newUrn(exercise);
    if (event.control == kShowAnswersButton)
        return showAnswers(exercise);
    return {};
}

Operations CheckPanel::countsChanged(const Exercise &)
{
    // Calls that come while newUrn is typing get no operations, as the urn is then only partly
    // replaced; newUrn clears the results once after its last box.
    return m_typingNewUrn ? Operations {} : clearResults();
}

Operations CheckPanel::check(Exercise &exercise)
{
    // A press counts even when all the fields are blank.
    ++m_checks;
    Operations operations;
    std::vector<Question> right;
    // The fields of each verdict but "Верно", named in the status line.
    std::array<std::string, 3> named;
    int answered = 0;
    for (std::size_t i = 0; i < kQuestions.size(); ++i) {
        // A blank field loses its old verdict and is not counted as answered, so it is neither
        // right nor named in the status line.
        if (isBlank(m_answers[i])) {
            m_verdicts[i].clear();
        } else {
            const AnswerCheck verdict
                = checkAnswer(m_answers[i], exactAnswer(kQuestions[i], exercise.counts()),
                    exercise.decimalSeparator(), otherAnswers(kQuestions[i], exercise.counts()));
            ++answered;
            // The index below takes Right as 0 and the other three verdicts as 1 to 3: value 1
            // goes to named[0], which statusNames calls "неверно". A new or moved enumerator needs
            // both places changed.
            if (verdict.verdict == Verdict::Right)
                right.push_back(kQuestions[i]);
            else
                listName(named[std::size_t(verdict.verdict) - 1], kNames[i]);
            m_verdicts[i] = verdict.text;
        }
        setText(operations, kRows[i].verdict, m_verdicts[i]);
        // The mark depends on the wording of the verdict: only text that begins with "Неверно"
        // sets it, so an answer that is merely unclear or imprecise stays unmarked. Rewording that
        // verdict would stop the marking.
        markInvalid(operations, i, !isBlank(m_answers[i]) && m_verdicts[i].starts_with("Неверно"));
    }
    // The status line is read out: one announcement for the whole check.
    m_status = checkedStatus(int(right.size()), answered) + statusNames(named);
    setText(operations, kStatus, m_status);
    // Only the questions answered right are revealed, so a check does not give away the others.
    append(operations, exercise.reveal(right));
    return operations;
}

Operations CheckPanel::showAnswers(Exercise &exercise)
{
    // All five are revealed whatever was typed. The learner's answers and their verdicts stay as
    // they are; only the status line of this panel is rewritten.
    Operations operations = exercise.reveal(kQuestions);
    m_status = "Ответы показаны в дереве, в опыте и на графике:";
    for (std::size_t i = 0; i < kQuestions.size(); ++i) {
        m_status += std::string(i == 0 ? " " : ", ") + kNames[i] + " = "
            + urn::fractionText(exactAnswer(kQuestions[i], exercise.counts()));
    }
    setText(operations, kStatus, m_status);
    return operations;
}

Operations CheckPanel::hint(const Exercise &exercise)
{
    // The field the learner is at, unless it is right already; else the
    // first one not right.
    std::optional<Question> question = m_focused;
    // Dropping a question that is already right lets the loop below look for another, starting
    // from the first.
    if (question && isRight(*question, exercise))
        question.reset();
    for (std::size_t i = 0; i < kQuestions.size() && !question; ++i) {
        if (!isRight(kQuestions[i], exercise))
            question = kQuestions[i];
    }
    // All five are right. The hint state is reset, but m_hintsShown is set so that clearResults
    // later removes the message from the list.
    if (!question) {
        m_hintQuestion.reset();
        m_hintSteps = 0;
        m_hintsShown = true;
        return noHintNeeded(kPanel, kHints);
    }
    // Only one question's progress is kept, so going back to an earlier question starts its hints
    // from the first step.
    if (question != m_hintQuestion) {
        m_hintQuestion = question;
        m_hintSteps = 0;
    }
    // One step a press, then a word that there are no more.
    const std::size_t steps
        = hintSteps(*question, exercise.counts(), exercise.decimalSeparator()).size();
    // With 3 steps, repeated presses give 1, 2, 3, 4, 4: at 4 hintList adds the closing line, and
    // the count goes no further.
    m_hintSteps = std::min(m_hintSteps + 1, steps + 1);
    m_hintsShown = true;
    return listSaid(hintList(exercise));
}

void CheckPanel::markInvalid(Operations &operations, std::size_t row, bool invalid)
{
    // Sends nothing when the mark is unchanged; m_invalid must therefore match what the panel was
    // last told.
    if (m_invalid[row] != invalid) {
        m_invalid[row] = invalid;
        setInvalid(operations, kRows[row].field, invalid);
    }
}

bool CheckPanel::isRight(Question question, const Exercise &exercise) const
{
    // Judges the text as it stands now and not the stored verdict, so an answer typed but not yet
    // checked can count as right. The enumerator's value is the index, which needs Question and
    // kQuestions in the same order.
    const std::string &answer = m_answers[std::size_t(question)];
    return !isBlank(answer)
        && checkAnswer(
               answer, exactAnswer(question, exercise.counts()), exercise.decimalSeparator())
               .verdict
        == Verdict::Right;
}

SetList CheckPanel::hintList(const Exercise &exercise) const
{
    SetList list { kPanel, kHints, {} };
    // With no question chosen the list is empty, which also empties the one on the screen.
    if (!m_hintQuestion)
        return list;
    const std::vector<std::string> steps
        = hintSteps(*m_hintQuestion, exercise.counts(), exercise.decimalSeparator());
    for (std::size_t i = 0; i < m_hintSteps && i < steps.size(); ++i)
        list.items.push_back({ 0, steps[i] });
    // The count passes the number of steps only after a press that found none left.
    if (m_hintSteps > steps.size()) {
        list.items.push_back({ 0,
            "Для " + std::string(kNames[std::size_t(*m_hintQuestion)])
                + " подсказок больше нет." });
    }
    return list;
}

Operations CheckPanel::newUrn(Exercise &exercise)
{
    urn::RandomDraws &random = draws(exercise);
    Operations operations;
    std::string counts;
    // Must be set before the first box is typed into, or countsChanged would clear the results in
    // the middle of the typing.
    m_typingNewUrn = true;
    for (std::size_t section = 0; section < 3; ++section) {
        // One of the 99 pairs of digits but 0 and 0: no section is empty.
        const auto pair = int(random.below(99) + 1);
        // The tens digit is the white count and the units digit the black: 7 gives 0 and 7, 40
        // gives 4 and 0. Both stay single digits.
        const std::string white(1, char('0' + pair / 10));
        const std::string black(1, char('0' + pair % 10));
        append(operations, exercise.typeIntoBox(kBoxes[2 * section], white));
        append(operations, exercise.typeIntoBox(kBoxes[2 * section + 1], black));
        counts += (section == 0 ? "" : ", ") + white + " и " + black;
    }
    // Left set, it would make countsChanged ignore the learner's own later edits and keep outdated
    // verdicts.
    m_typingNewUrn = false;
    append(operations, exercise.clearResults());
    for (std::size_t i = 0; i < kQuestions.size(); ++i) {
        m_answers[i].clear();
        setText(operations, kRows[i].field, {});
    }
    append(operations, clearResults());
    // Set after clearResults, which would otherwise wipe it.
    m_status = "Другая урна в окне, белые и черные шары по секциям: " + counts;
    setText(operations, kStatus, m_status);
    return operations;
}

Operations CheckPanel::typeAnswers(const std::array<std::string, kQuestions.size()> &answers)
{
    Operations operations;
    // Qualified because the member of the same name hides the free function here.
    exercise::typeAnswers(operations, kPanel, kRows, m_answers, answers);
    return operations;
}

// The typed answers, the focused field and the number of checks are kept; newUrn empties the
// answers itself.
Operations CheckPanel::clearResults()
{
    Operations operations;
    for (std::size_t i = 0; i < kQuestions.size(); ++i) {
        clearVerdict(operations, kPanel, kRows[i], m_verdicts[i]);
        markInvalid(operations, i, false);
    }
    if (!m_status.empty()) {
        m_status.clear();
        setText(operations, kStatus, {});
    }
    m_hintQuestion.reset();
    m_hintSteps = 0;
    // m_hintQuestion cannot serve as the test, since it is empty when the list says that no hint
    // is needed.
    if (m_hintsShown) {
        m_hintsShown = false;
        operations.emplace_back(SetList { kPanel, kHints, {} });
    }
    return operations;
}

urn::RandomDraws &CheckPanel::draws(const Exercise &exercise)
{
    // The exercise's seed is set when it starts, after the panels are made.
    if (!m_draws || m_drawsSeed != exercise.seed()) {
        m_drawsSeed = exercise.seed();
        m_draws.emplace(m_drawsSeed);
    }
    return *m_draws;
}

} // namespace exercise
