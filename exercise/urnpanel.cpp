// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "urnpanel.h"

#include "bayes.h"
#include "exactprobability.h"
#include "experiment.h"
#include "experimentpanel.h"
#include "fraction.h"
#include "pieces.h"
#include "rules.h"
#include "urnpicture.h"

#include <array>

namespace exercise {

namespace {

    // kElements declares the tree's elements under these names and addTree() addresses its
    // operations by them; a name changed in one place alone would leave an operation without its
    // element.
    constexpr const char *kTree = "Tree";
    constexpr const char *kTreePicture = "TreePicture";
    constexpr const char *kTreeTotal = "TreeTotal";

    // The heading's name is a plain literal because no operation here addresses it; drawn() and
    // addTree() fill the other four elements through their constants.
    constexpr PanelElement kElements[] = {
        { kUrnPicture, ElementKind::Picture },
        { "TreeHeading", ElementKind::Heading, "Дерево вероятностей" },
        { kTreePicture, ElementKind::Picture },
        { kTree, ElementKind::List, "", "Дерево вероятностей" },
        // Rewritten at every count, but not said aloud at every key.
        { kTreeTotal, ElementKind::Paragraph },
    };
    constexpr PanelDescription kDescription { kUrnPanel, "Урна и дерево вероятностей", kElements };

    // This text stays the same for all counts: the numbers themselves are read from the list,
    // which is built from the same branches.
    constexpr const char *kTreePictureText
        = "Дерево вероятностей рисунком: те же ветви и числа, что в списке";

    // Kept as an exact fraction, so that a product is exact too: 1/3 · 1/4 gives 1/12, with no
    // rounding on the way to the leaf.
    const urn::Fraction kThird(1, 3);

    constexpr const char *kHidden = "?";

    // One section's branches: its number, its fractions and products as
    // the tree writes them, "?" while its Р(А|Н) is not revealed.
    struct Branch {
        // Counted from 1, as in Н1; treeDrawing() takes 1 off to get the row.
        int number;
        // Set from the counts alone, so an empty section is told as empty even while its answer is
        // still hidden.
        bool empty;
        std::string whiteFraction, blackFraction, whiteLeaf, blackLeaf;
    };

    // The one source of the list, the sum and the drawing: as all three take their texts from
    // here, they hide and show the same numbers.
    std::array<Branch, 3> branches(const urn::UrnCounts &counts, const RevealedAnswers &revealed)
    {
        // White and black alternate, section after section: section i has its white balls at 2 * i
        // and its black ones at 2 * i + 1.
        const std::array<int, 6> balls = wholeBalls(counts);
        std::array<Branch, 3> result;
        for (int i = 0; i < 3; ++i) {
            const int white = balls[2 * i];
            const int black = balls[2 * i + 1];
            Branch &branch = result[std::size_t(i)];
            // All four texts start hidden, and an unrevealed section leaves the loop with them, so
            // no fraction of it is even computed.
            branch = { i + 1, white + black == 0, kHidden, kHidden, kHidden, kHidden };
            // Relies on the first three entries of kQuestions being the questions of sections 1, 2
            // and 3, in that order.
            if (!revealed.isRevealed(kQuestions[std::size_t(i)]))
                continue;
            // The first argument is the colour asked about, so swapping the two gives the black
            // share. With 2 white and 1 black the fractions are 2/3 and 1/3, and the leaves 2/9
            // and 1/9.
            const urn::Fraction whiteFraction = urn::sectionFraction(white, black);
            const urn::Fraction blackFraction = urn::sectionFraction(black, white);
            branch.whiteFraction = urn::fractionText(whiteFraction);
            branch.blackFraction = urn::fractionText(blackFraction);
            branch.whiteLeaf = urn::fractionText(kThird * whiteFraction);
            branch.blackLeaf = urn::fractionText(kThird * blackFraction);
        }
        return result;
    }

    // Gives "белый: 2/3; 1/3 · 2/3 = 2/9" once revealed and "белый: ?; 1/3 · ? = ?" before. The
    // note on an empty section goes between the fraction and the product.
    std::string leafText(const char *colour, const Branch &branch, const std::string &fraction,
        const std::string &leaf)
    {
        std::string text = std::string(colour) + ": " + fraction;
        if (branch.empty)
            text += " — секция пуста, шара нет";
        return text + "; 1/3 · " + fraction + " = " + leaf;
    }

} // namespace

// The tree is a flat list whose nesting lies in each item's depth: 0 for the start, 1 for a
// section, 2 for its leaves. An item belongs to the nearest shallower one before it, so the order
// of the pushes matters.
std::vector<ListItem> probabilityTree(const urn::UrnCounts &counts, const RevealedAnswers &revealed)
{
    std::vector<ListItem> items { { 0, "Начало: секция выбирается наугад" } };
    for (const Branch &branch : branches(counts, revealed)) {
        const std::string number = std::to_string(branch.number);
        items.push_back({ 1, "Н" + number + ": 1/3 — секция " + number });
        std::string white = leafText("белый", branch, branch.whiteFraction, branch.whiteLeaf);
        // The share needs both conditions: Bayes' shares revealed, and a text to show, as
        // bayesShareText() can give an empty one. It goes to the white leaf only, since Р(А) is
        // the sum of the white leaves.
        if (const std::string share = bayesShareText(branch.number, counts);
            revealed.isBayesRevealed() && !share.empty())
            white += "; доля в Р(А): " + share;
        items.push_back({ 2, std::move(white) });
        items.push_back({ 2, leafText("черный", branch, branch.blackFraction, branch.blackLeaf) });
    }
    return items;
}

std::string treeTotal(const urn::UrnCounts &counts, const RevealedAnswers &revealed)
{
    std::string text = "Р(А) = ";
    // Empty before the first term and " + " from then on, so the sign stands only between terms.
    const char *plus = "";
    for (const Branch &branch : branches(counts, revealed)) {
        text += plus + branch.whiteLeaf;
        plus = " + ";
    }
    // The total is revealed apart from its terms, so the line may read "2/9 + ? + ? = ?" or have
    // the sum known and the terms still hidden.
    return text + " = "
        + (revealed.isRevealed(Question::Total) ? urn::fractionText(urn::totalFraction(counts))
                                                : kHidden);
}

// Three columns from left to right: the start, the sections, the leaves. The positions don't
// depend on the counts, so typing changes the texts but never moves the tree.
Drawing treeDrawing(const urn::UrnCounts &counts, const RevealedAnswers &revealed)
{
    // Leaves 32 apart, each Нi midway between its two.
    constexpr double kLeafStep = 32;
    constexpr double kTop = 6;
    constexpr double kStartX = 14, kHypothesisX = 118, kLeafX = 226;
    // The height of Н2 as well: 6 + 3 * 32 = 102, which makes the middle branch horizontal.
    const double middle = kTop + 3 * kLeafStep;
    Drawing drawing { 360, kTop + 6 * kLeafStep + 4, {} };
    auto text = [&drawing](double x, double y, const char *role, std::string value) {
        addShape(drawing, ShapeKind::Text, { x, y }, role, std::move(value));
    };
    auto branchLine = [&drawing](double x1, double y1, double x2, double y2) {
        addShape(drawing, ShapeKind::Line, { x1, y1, x2, y2 }, "tree-branch");
    };
    addShape(drawing, ShapeKind::Circle, { kStartX, middle, 4 }, "tree-node");
    for (const Branch &branch : branches(counts, revealed)) {
        const int i = branch.number - 1;
        // The rows of Н1, Н2 and Н3 come out at 38, 102 and 166, two leaf steps apart.
        const double y = kTop + (2 * i + 1) * kLeafStep;
        branchLine(kStartX + 4, middle, kHypothesisX - 2, y);
        text((kStartX + kHypothesisX) / 2 - 8, (middle + y) / 2 - 5, "tree-fraction", "1/3");
        text(kHypothesisX, y + 5, "tree-label", "Н" + std::to_string(branch.number));
        // The fraction and the leaf are references into this turn's branch, so the array must not
        // outlive the loop's body.
        const struct {
            const char *name;
            const std::string &fraction, &leaf;
        } leaves[] = { { "белый", branch.whiteFraction, branch.whiteLeaf },
            { "черный", branch.blackFraction, branch.blackLeaf } };
        for (int j = 0; j < 2; ++j) {
            // Half a step above and below the section's row: for Н1 at 38 the leaves are at 22 and
            // 54.
            const double leafY = y + (j == 0 ? -0.5 : 0.5) * kLeafStep;
            branchLine(kHypothesisX + 24, y, kLeafX - 4, leafY);
            // The fraction is set above the upper line and below the lower one, which keeps both
            // texts out of the wedge between the lines.
            text((kHypothesisX + 24 + kLeafX) / 2 - 10, (y + leafY) / 2 + (j == 0 ? -5 : 13),
                "tree-fraction", leaves[j].fraction);
            text(kLeafX, leafY + 5, j == 0 ? "tree-white" : "tree-label", leaves[j].name);
            text(kLeafX + 54, leafY + 5, "tree-fraction", "= " + leaves[j].leaf);
        }
        // Falls between the two leaves' texts: for Н1 the white leaf is written at 27, the share
        // at 41 and the black leaf at 59.
        if (const std::string share = bayesShareText(branch.number, counts);
            revealed.isBayesRevealed() && !share.empty())
            text(kLeafX, y - 0.5 * kLeafStep + 19, "tree-fraction", share);
        if (branch.empty)
            text(kHypothesisX - 4, y + 20, "urn-empty", "пусто");
    }
    return drawing;
}

// Only a reference is kept, so the experiment panel must outlive this one.
UrnPanel::UrnPanel(const ExperimentPanel &experiment)
    : m_experiment(experiment)
{
}

const PanelDescription &UrnPanel::description() const
{
    return kDescription;
}

Operations UrnPanel::attached(const Exercise &exercise)
{
    return drawn(exercise);
}

Operations UrnPanel::handle(const Event &, Exercise &)
{
    return {}; // nothing here takes events
}

// New counts change the urn's picture as well as the tree, so everything is sent again.
Operations UrnPanel::countsChanged(const Exercise &exercise)
{
    return drawn(exercise);
}

// The urn's picture doesn't depend on what is revealed, so the tree alone is sent.
Operations UrnPanel::revealedChanged(const Exercise &exercise)
{
    Operations operations;
    addTree(operations, exercise);
    return operations;
}

// Picture, list and sum go out together from the same counts and answers; sending one without the
// others would let them disagree.
void UrnPanel::addTree(Operations &operations, const Exercise &exercise)
{
    const urn::UrnCounts &counts = exercise.counts();
    const RevealedAnswers &revealed = exercise.revealed();
    addPicture(
        operations, kUrnPanel, kTreePicture, kTreePictureText, treeDrawing(counts, revealed));
    operations.emplace_back(SetList { kUrnPanel, kTree, probabilityTree(counts, revealed) });
    addText(operations, kUrnPanel, kTreeTotal, treeTotal(counts, revealed));
}

Operations UrnPanel::drawn(const Exercise &exercise) const
{
    const urn::UrnCounts &counts = exercise.counts();
    const std::array<int, 6> balls = wholeBalls(counts);
    // Asked for with the present counts; without a draw to mark, the picture and its description
    // both leave the last draw out.
    const std::optional<Draw> last = m_experiment.lastDrawFrom(counts);
    // Added one by one: a list of them would be copied, drawings and all.
    Operations operations;
    addPicture(
        operations, kUrnPanel, kUrnPicture, urnDescription(balls, last), urnDrawing(balls, last));
    addTree(operations, exercise);
    return operations;
}

} // namespace exercise
