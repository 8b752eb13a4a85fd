// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "checkhints.h"
#include "panels.h"
#include "randomdraws.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// "Проверь себя": the learner types the five results for the counts in the
// window's boxes, has them checked (answercheck.h), asks for hints one step
// a press (checkhints.h), or has another urn typed into the boxes.
namespace exercise {

inline constexpr const char *kCheckPanel = "CheckYourself";

class CheckPanel final : public PanelRules {
public:
    const PanelDescription &description() const override;
    Operations attached(const Exercise &exercise) override;
    Operations handle(const Event &event, Exercise &exercise) override;
    Operations countsChanged(const Exercise &exercise) override;

    // For a record kept of the learner's work (scorm.h): the answers as
    // typed now, how many times they were checked, and the answers typed
    // back in when the learner returns.
    const std::array<std::string, kQuestions.size()> &answers() const { return m_answers; }
    unsigned checks() const { return m_checks; }
    Operations typeAnswers(const std::array<std::string, kQuestions.size()> &answers);

private:
    Operations check(Exercise &exercise);
    Operations showAnswers(Exercise &exercise);
    Operations hint(const Exercise &exercise);
    Operations newUrn(Exercise &exercise);
    // Verdicts, the status line and the hints, which answer for counts
    // that are no longer the window's.
    Operations clearResults();
    SetList hintList(const Exercise &exercise) const;
    bool isRight(Question question, const Exercise &exercise) const;
    // Marks a field invalid, or no longer, where that changes.
    void markInvalid(Operations &operations, std::size_t row, bool invalid);
    urn::RandomDraws &draws(const Exercise &exercise);

    std::array<std::string, kQuestions.size()> m_answers;
    std::array<std::string, kQuestions.size()> m_verdicts;
    std::array<bool, kQuestions.size()> m_invalid {}; // its verdict is "Неверно…"
    std::string m_status;
    // The hint shown: for which question, and how many of its steps.
    std::optional<Question> m_hintQuestion;
    std::size_t m_hintSteps = 0; // one more than the steps: none is left
    std::optional<Question> m_focused; // the field last given the focus
    bool m_hintsShown = false; // the list holds a hint or a word that none is needed
    std::optional<urn::RandomDraws> m_draws;
    std::uint64_t m_drawsSeed = 0;
    bool m_typingNewUrn = false;
    unsigned m_checks = 0;
};

} // namespace exercise
