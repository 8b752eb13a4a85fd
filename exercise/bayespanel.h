// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bayes.h"
#include "panels.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// "Формула Байеса": the ball drawn from the learner's urn is white; the
// learner types Р(Н1|А), Р(Н2|А), Р(Н3|А), has them checked as "Проверь
// себя" checks (answercheck.h), asks for hints one step a press, or has the
// answers shown. Answered right or shown, they appear in the tree and in
// "Опыт" too (Exercise::bayesRevealed()). When Р(А) = 0 the question has no
// answer: the fields are disabled and a sentence says why.
namespace exercise {

inline constexpr const char *kBayesPanel = "BayesPanel";

class BayesPanel final : public PanelRules {
public:
    const PanelDescription &description() const override;
    Operations attached(const Exercise &exercise) override;
    Operations handle(const Event &event, Exercise &exercise) override;
    Operations countsChanged(const Exercise &exercise) override;

    // For a record kept of the learner's work (scorm.h), as "Проверь себя"
    // gives it: the answers as typed now, how many times they were checked
    // (a press while the question has no answer is none), and the answers
    // typed back in when the learner returns.
    const std::array<std::string, kBayesSections> &answers() const { return m_answers; }
    unsigned checks() const { return m_checks; }
    Operations typeAnswers(const std::array<std::string, kBayesSections> &answers);

private:
    Operations check(Exercise &exercise);
    Operations hint(const Exercise &exercise);
    Operations showAnswers(Exercise &exercise);
    // The fields enabled, and the sentence shown, as the counts allow.
    Operations availability(const Exercise &exercise, bool always);
    Operations clearResults();
    SetList hintList(const Exercise &exercise) const;
    void setStatus(Operations &operations, std::string status);

    std::array<std::string, kBayesSections> m_answers;
    std::array<std::string, kBayesSections> m_verdicts;
    std::string m_status;
    std::optional<int> m_hintSection; // the section hinted at, 1 to 3
    std::optional<int> m_focused; // the section whose field last had the focus
    std::size_t m_hintSteps = 0;
    bool m_hintsShown = false; // the list holds a hint or a word that none is needed
    bool m_answerable = true; // as the fields were last set
    unsigned m_checks = 0;
};

} // namespace exercise
