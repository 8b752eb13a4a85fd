// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "checkhints.h"

#include <bitset>
#include <utility>

// Which of the five results the panels beside the window may show: a value
// is revealed once the learner has tried it (checked it right in "Проверь
// себя", or pressed the window's "Расчет" that computes it) or asked for
// all of them ("Показать ответы"), and hidden again when the urn changes.
// Until then a panel shows "?" where the value would stand. The shares of
// "Формула Байеса" (Р(Нk|А)) are revealed together, by its own check or its
// "Показать ответы", and hidden with the rest.
namespace exercise {

class RevealedAnswers {
public:
    bool isRevealed(Question question) const { return m_revealed.test(std::size_t(question)); }

    // Whether it was hidden.
    bool reveal(Question question)
    {
        const bool hidden = !isRevealed(question);
        m_revealed.set(std::size_t(question));
        return hidden;
    }
    bool isBayesRevealed() const { return m_bayes; }
    // Whether they were hidden.
    bool revealBayes() { return !std::exchange(m_bayes, true); }

    bool hideAll()
    {
        const bool any = m_revealed.any() || m_bayes;
        m_revealed.reset();
        m_bayes = false;
        return any;
    }

private:
    std::bitset<kQuestions.size()> m_revealed;
    bool m_bayes = false;
};

} // namespace exercise
