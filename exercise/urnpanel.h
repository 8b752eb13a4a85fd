// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"
#include "panels.h"
#include "revealedanswers.h"
#include "urncounts.h"

#include <string>
#include <vector>

// "Урна и дерево вероятностей": the learner's urn drawn, redrawn with every
// count typed, and the total probability formula as the tree a school
// textbook draws: from the start three branches of 1/3 to Н1, Н2, Н3, from
// each a white and a black branch with the section's fractions, the
// products at the leaves, and Р(А) as the sum of the white leaves. The tree
// comes twice: drawn, and as a nested list, which is what a screen reader
// reads.
namespace exercise {

class ExperimentPanel;

inline constexpr const char *kUrnPanel = "UrnPanel";
inline constexpr const char *kUrnPicture = "UrnPicture";

class UrnPanel : public PanelRules {
public:
    // The experiment whose last draw the urn's picture marks.
    explicit UrnPanel(const ExperimentPanel &experiment);

    const PanelDescription &description() const override;
    Operations attached(const Exercise &exercise) override;
    Operations handle(const Event &event, Exercise &exercise) override;
    Operations countsChanged(const Exercise &exercise) override;
    Operations revealedChanged(const Exercise &exercise) override;

private:
    Operations drawn(const Exercise &exercise) const;
    static void addTree(Operations &operations, const Exercise &exercise);

    const ExperimentPanel &m_experiment;
};

// The tree's items: the start, each Нi with its 1/3, and under it the white
// and the black leaf with the section's fraction and the product. A
// section's fractions and products, and Р(А), only once revealed: "?"
// stands for them before. Once Bayes' shares are revealed, each white
// leaf's share of Р(А) too, Р(Нk|А) (bayes.h).
std::vector<ListItem> probabilityTree(
    const urn::UrnCounts &counts, const RevealedAnswers &revealed);
// "Р(А) = 2/9 + 1/12 + 0 = 11/36": the white leaves summed.
std::string treeTotal(const urn::UrnCounts &counts, const RevealedAnswers &revealed);
Drawing treeDrawing(const urn::UrnCounts &counts, const RevealedAnswers &revealed);

} // namespace exercise
