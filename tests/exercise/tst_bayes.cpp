// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Формула Байеса": Р(Нk|А) exact for urns worked out by hand, the hints
// with the learner's numbers, the panel as a front end meets it through the
// exercise (checked, hinted, shown, disabled when Р(А) = 0), what the tree
// and "Опыт" show of it once revealed, and the experiment's white balls by
// section against Bayes' formula over a million draws.

#include "answercheck.h"
#include "bayes.h"
#include "experiment.h"
#include "fraction.h"
#include "operationsof.h"
#include "paneldriver.h"
#include "rules.h"
#include "teacherpanel.h"
#include "variants.h"
#include "workedurns.h"

#include <QRegularExpression>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using urntest::allOf;

// QTest::addColumn and QFETCH carry a row's values in a QVariant, which takes a type of our own
// only once it is declared a metatype. The macro has to stand at global scope and before the first
// data function that uses the type.
Q_DECLARE_METATYPE(urn::UrnCounts)

class TestBayes : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared, and pairs a slot with its table by
    // name: exactAnswers_data() fills the rows that exactAnswers() is called for, one call a row.
    // Renaming one of a pair without the other breaks the link.
    void exactAnswers_data();
    void exactAnswers();
    void everyUrnSumsToOneOrHasNoAnswer();
    void hintSteps_data();
    void hintSteps();
    void verdicts_data();
    void verdicts();
    void statusAndReveal();
    void hintsStepByStep();
    void noWhiteBallDisablesTheFields();
    void showAnswers();
    void experimentLine();
    void sectionsOfTheWhiteBalls_data();
    void sectionsOfTheWhiteBalls();
    void teachersCheckbox();
};

namespace {

using paneltest::qt;
using paneltest::textOf;

constexpr const char *kPanel = "BayesPanel";
// Index 0, 1, 2 stands for section 1, 2, 3, here and in kVerdicts, so the two arrays must stay in
// step: the field at an index is judged in the verdict at the same index.
constexpr std::array<const char *, 3> kFields { "Answer1", "Answer2", "Answer3" };
constexpr std::array<const char *, 3> kVerdicts { "Verdict1", "Verdict2", "Verdict3" };
// Marks a table cell where no answer may exist. It is not a fraction, so exactAnswers() tests for
// it before the cell reaches fractionFrom().
constexpr const char *kNoAnswer = "none";

// The text must hold a slash. Without one, npos + 1 wraps to 0 and the whole text would be read as
// the denominator too, which is why the tables write zero as "0/1" and one as "1/1".
urn::Fraction fractionFrom(const char *text)
{
    const std::string value(text);
    const std::size_t slash = value.find('/');
    return { std::stoll(value.substr(0, slash)), std::stoll(value.substr(slash + 1)) };
}

// Tells two cases apart that the tests rely on: nullopt means that the operations leave this list
// alone, an engaged but empty vector means that they clear it. Items come back as text only.
std::optional<std::vector<std::string>> listOf(
    const exercise::Operations &operations, std::string_view window, std::string_view control)
{
    std::optional<std::vector<std::string>> items;
    for (const exercise::Operation &operation : operations) {
        if (const auto *list = std::get_if<exercise::SetList>(&operation);
            list && list->window == window && list->control == control) {
            // emplace() drops what an earlier operation put there, so when a list is set twice the
            // last one counts, as it would on the screen.
            items.emplace();
            for (const exercise::ListItem &item : list->items)
                items->push_back(item.text);
        }
    }
    return items;
}

// Whether the three fields were enabled or disabled, if the operations say.
std::optional<bool> fieldsEnabled(const exercise::Operations &operations)
{
    // Counts the SetEnabled operations of this panel whatever control they name. A definite answer
    // takes exactly three that agree; with none, nullopt says that nothing was told. If the panel
    // came to enable a button as well, told would be 4 and this would return nullopt.
    std::optional<bool> enabled;
    int told = 0;
    for (const exercise::Operation &operation : operations) {
        if (const auto *set = std::get_if<exercise::SetEnabled>(&operation);
            set && set->window == kPanel) {
            if (told > 0 && enabled != set->enabled)
                return std::nullopt; // the fields told apart: never meant
            enabled = set->enabled;
            ++told;
        }
    }
    return told == 0 || told == 3 ? enabled : std::nullopt;
}

std::vector<std::string> announcements(const exercise::Operations &operations)
{
    std::vector<std::string> said;
    for (const exercise::Operation &operation : operations) {
        if (const auto *announce = std::get_if<exercise::Announce>(&operation))
            said.push_back(announce->text);
    }
    return said;
}

// Puts each shape's text on a line of its own, so that a search for "Р(Н3|А) = 0\n" finds the
// value 0 but not one that merely begins with 0. The last picture of the control counts. An empty
// result can mean that no such picture was among the operations.
std::string drawingTexts(const exercise::Operations &operations, std::string_view control)
{
    std::string texts;
    for (const exercise::Operation &operation : operations) {
        if (const auto *picture = std::get_if<exercise::SetPicture>(&operation);
            picture && picture->control == control) {
            texts.clear();
            for (const exercise::Shape &shape : picture->drawing.shapes)
                texts += shape.text + '\n';
        }
    }
    return texts;
}

// Ties the shared driver to this panel and its three fields, and names the two other windows whose
// operations the tests read: the tree in "UrnPanel" and the draws in "ExperimentPanel". The seed
// matters only to tests that draw balls.
struct PanelDriver : paneltest::PanelDriver {
    explicit PanelDriver(std::uint64_t seed = 1)
        : paneltest::PanelDriver(kPanel, kFields, { "UrnPanel", "ExperimentPanel" }, seed)
    {
    }
};

// Counts go white, black, section by section. The chances of white are 2/3, 1/4 and 0, that is 8,
// 3 and 0 twelfths, so the shares are 8, 3 and 0 of 11. Section 3 does hold balls, four black
// ones, so its zero is an ordinary 0/4.
const urn::UrnCounts kEmptyThird { 2, 1, 1, 3, 0, 4 }; // Р(Нk|А) = 8/11, 3/11, 0
// Sections 1 and 3 hold no ball at all, where white / (white + black) would be 0/0. Their chance
// of white counts as 0, and the hints word this case differently from a section of black balls
// only.
const urn::UrnCounts kEmptySections { 0, 0, 3, 0, 0, 0 }; // 0, 1, 0

} // namespace

// Worked out by hand: Р(Нk|А) = Р(А|Нk) / (Р(А|Н1) + Р(А|Н2) + Р(А|Н3)).
void TestBayes::exactAnswers_data()
{
    QTest::addColumn<urn::UrnCounts>("counts");
    QTest::addColumn<QStringList>("answers");
    // For example (1,2) (3,4) (5,6): the chances of white are 1/3, 3/7 and 5/11, over the common
    // denominator 77/231, 99/231 and 105/231. They add up to 281/231, and dividing each by that
    // sum leaves 77/281, 99/281 and 105/281.
    const struct {
        const char *urn;
        std::array<const char *, 3> answers;
    } kByHand[] = {
        { "(1,1) (1,1) (1,1)", { "1/3", "1/3", "1/3" } },
        { "(2,1) (1,3) (0,4)", { "8/11", "3/11", "0/1" } },
        { "(1,2) (3,4) (5,6)", { "77/281", "99/281", "105/281" } },
        { "(9,0) (9,0) (9,0)", { "1/3", "1/3", "1/3" } },
        { "(0,0) (3,0) (0,0)", { "0/1", "1/1", "0/1" } },
        { "(1,9) (0,9) (0,9)", { "1/1", "0/1", "0/1" } },
        { "(8,9) (4,9) (5,9)", { "1456/3513", "952/3513", "1105/3513" } },
        { "all zero", { kNoAnswer, kNoAnswer, kNoAnswer } },
    };
    // Joins the two tables by the urn's name: the counts come from kWorkedUrns, the answers from
    // kByHand. A name found on one side only adds no row, so the spelling must be the same in
    // both.
    for (const urntest::WorkedUrn &worked : urntest::kWorkedUrns) {
        for (const auto &byHand : kByHand) {
            if (std::string_view(byHand.urn) == worked.name) {
                QTest::newRow(worked.name)
                    << worked.counts
                    << QStringList { byHand.answers[0], byHand.answers[1], byHand.answers[2] };
            }
        }
    }
    // Two urns outside the shared table. Here sections 1 and 2 have only black balls and section 3
    // is empty, so the sum to divide by is 0 and no section has an answer. In the next row one
    // white ball anywhere is enough to give all three.
    QTest::newRow("black balls only")
        << urn::UrnCounts { 0, 3, 0, 2, 0, 0 } << QStringList { kNoAnswer, kNoAnswer, kNoAnswer };
    QTest::newRow("white balls in section 3 only")
        << urn::UrnCounts { 0, 0, 0, 5, 1, 0 } << QStringList { "0/1", "0/1", "1/1" };
}

void TestBayes::exactAnswers()
{
    QFETCH(urn::UrnCounts, counts);
    QFETCH(QStringList, answers);
    for (int section = 1; section <= 3; ++section) {
        const std::optional<urn::Fraction> answer = exercise::bayesAnswer(section, counts);
        const QString expected = answers[section - 1];
        if (expected == kNoAnswer) {
            QVERIFY(!answer);
            continue;
        }
        QVERIFY(answer);
        QCOMPARE(*answer, fractionFrom(expected.toUtf8().constData()));
    }
    // No answer exactly when a sentence says why.
    QCOMPARE(exercise::bayesUnanswerable(counts).empty(), answers[0] != kNoAnswer);
}

// Goes through every urn with counts from 0 to 9. The sum is taken in exact fractions, so it must
// be 1 and not merely close to it. Plain ifs around QFAIL build a message only when something is
// wrong, not on each of the million rounds.
void TestBayes::everyUrnSumsToOneOrHasNoAnswer()
{
    for (int digits = 0; digits < 1000000; ++digits) {
        // The six decimal digits of the number are the six counts, the lowest digit first: 12
        // gives c[0] = 2 and c[1] = 1, the urn (2,1) (0,0) (0,0). Even indexes are therefore white
        // balls and odd ones black.
        int rest = digits;
        std::array<double, 6> c {};
        for (double &count : c) {
            count = rest % 10;
            rest /= 10;
        }
        const urn::UrnCounts counts { c[0], c[1], c[2], c[3], c[4], c[5] };
        const bool anyWhite = c[0] + c[2] + c[4] > 0;
        urn::Fraction sum;
        for (int section = 1; section <= 3; ++section) {
            const std::optional<urn::Fraction> answer = exercise::bayesAnswer(section, counts);
            if (answer.has_value() != anyWhite)
                QFAIL(qPrintable(
                    QStringLiteral("urn %1: an answer only with a white ball").arg(digits)));
            if (answer) {
                // A section with no white ball cannot be where it came from.
                if ((answer->numerator() == 0) != (c[2 * std::size_t(section) - 2] == 0))
                    QFAIL(
                        qPrintable(QStringLiteral("urn %1: section %2").arg(digits).arg(section)));
                sum = sum + *answer;
            }
        }
        if (anyWhite && sum != urn::Fraction(1, 1))
            QFAIL(qPrintable(QStringLiteral("urn %1: the three sum to %2")
                                 .arg(digits)
                                 .arg(qt(urn::fractionText(sum)))));
    }
}

void TestBayes::hintSteps_data()
{
    QTest::addColumn<urn::UrnCounts>("counts");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("steps");
    // The closing step, the same for each section. It ends both the full list and the short one
    // for an empty section, but is not given when Р(А) = 0.
    const QString sum = "Проверка: Р(Н1|А) + Р(Н2|А) + Р(Н3|А) = 1, ведь белый шар вынут из "
                        "какой-то одной секции.";
    // The full list of four steps. Р(А) = 1/3 · (2/3 + 1/4 + 0) = 11/36, and (2/9) · (36/11) =
    // 72/99 = 8/11. Only a result that is not a whole number gets "≈" and a decimal; the rows
    // ending in 0 or 1 stop at the exact value.
    QTest::newRow("section 1 of (2,1) (1,3) (0,4)")
        << kEmptyThird << 1 << ","
        << QStringList {
               "Р(Н1) · Р(А|Н1) = 1/3 · 2/3 = 2/9: столько от Р(А) дают белые шары секции 1.",
               "Р(Н1|А) = Р(Н1) · Р(А|Н1) / Р(А), а по формуле полной вероятности Р(А) = 11/36: "
               "Р(Н1|А) = (2/9) / (11/36).",
               "Р(Н1|А) = (2/9) / (11/36) = (2/9) · (36/11) = 8/11 ≈ 0,727.",
               sum,
           };
    QTest::newRow("black balls only, with a point")
        << kEmptyThird << 3 << "."
        << QStringList {
               "Р(Н3) · Р(А|Н3) = 1/3 · 0 = 0: столько от Р(А) дают белые шары секции 3.",
               "Р(Н3|А) = Р(Н3) · Р(А|Н3) / Р(А), а по формуле полной вероятности Р(А) = 11/36: "
               "Р(Н3|А) = 0 / (11/36).",
               "Р(Н3|А) = 0 / (11/36) = 0 · (36/11) = 0.",
               sum,
           };
    // An empty section has no fraction to work through, so one sentence with the reason takes the
    // place of the three calculating steps, and two steps remain. hintsStepByStep() counts on this
    // length.
    QTest::newRow("an empty section")
        << kEmptySections << 1 << ","
        << QStringList {
               "Р(Н1|А): секция 1 пуста, в ней нет ни одного шара, и белый шар из нее не вынуть: "
               "Р(А|Н1) = 0, Р(Н1) · Р(А|Н1) = 0, поэтому Р(Н1|А) = 0.",
               sum,
           };
    // Dividing by 1/3 is written as multiplying by 3, not by 3/1, and a fraction that is whole or
    // zero gets no brackets.
    QTest::newRow("the only white section")
        << kEmptySections << 2 << ","
        << QStringList {
               "Р(Н2) · Р(А|Н2) = 1/3 · 1 = 1/3: столько от Р(А) дают белые шары секции 2.",
               "Р(Н2|А) = Р(Н2) · Р(А|Н2) / Р(А), а по формуле полной вероятности Р(А) = 1/3: "
               "Р(Н2|А) = (1/3) / (1/3).",
               "Р(Н2|А) = (1/3) / (1/3) = (1/3) · 3 = 1.",
               sum,
           };
    QTest::newRow("Р(А) = 0") << urn::UrnCounts {} << 1 << "," << QStringList {};
}

void TestBayes::hintSteps()
{
    QFETCH(urn::UrnCounts, counts);
    QFETCH(int, section);
    QFETCH(QString, separator);
    QFETCH(QStringList, steps);
    QStringList got;
    for (const std::string &step :
        exercise::bayesHintSteps(section, counts, separator.toStdString()))
        got << qt(step);
    QCOMPARE(got, steps);
}

// The panel hands each answer to the checker of "Проверь себя" with the
// value worked out by hand.
void TestBayes::verdicts_data()
{
    // "field" is an index from 0, so field 0 asks about section 1. "answer" is what the learner
    // types, "value" the exact fraction it should be judged against, and "word" the beginning of
    // the expected verdict.
    QTest::addColumn<urn::UrnCounts>("counts");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("word");
    QTest::newRow("fraction") << kEmptyThird << 0 << "8/11"
                              << "8/11"
                              << "Верно";
    QTest::newRow("fraction to reduce") << kEmptyThird << 0 << "16/22"
                                        << "8/11"
                                        << "Верно";
    // 3/11 = 0,272727…, so 0,2727 is the value rounded to the four places given, and 27,27 % in
    // the next row is the same number.
    QTest::newRow("decimal") << kEmptyThird << 1 << "0,2727"
                             << "3/11"
                             << "Верно";
    QTest::newRow("percent") << kEmptyThird << 1 << "27,27 %"
                             << "3/11"
                             << "Верно";
    QTest::newRow("empty section's zero") << kEmptySections << 0 << "0"
                                          << "0/1"
                                          << "Верно";
    QTest::newRow("certain") << kEmptySections << 1 << "1"
                             << "1/1"
                             << "Верно";
    // This row and the next type results from halfway through the calculation: 2/3 is the chance
    // of white in section 1, and 2/9 is that times 1/3, not yet divided by Р(А) = 11/36. Neither
    // may pass for 8/11.
    QTest::newRow("Р(А|Нk) instead") << kEmptyThird << 0 << "2/3"
                                     << "8/11"
                                     << "Неверно";
    QTest::newRow("Р(Нk)·Р(А|Нk) instead") << kEmptyThird << 0 << "2/9"
                                           << "8/11"
                                           << "Неверно";
    QTest::newRow("above one") << kEmptyThird << 2 << "3/2"
                               << "0/1"
                               << "Неверно";
    QTest::newRow("not a number") << kEmptyThird << 2 << "треть"
                                  << "0/1"
                                  << "Не понял";
}

void TestBayes::verdicts()
{
    QFETCH(urn::UrnCounts, counts);
    QFETCH(int, field);
    QFETCH(QString, answer);
    QFETCH(QString, value);
    QFETCH(QString, word);
    PanelDriver driver;
    driver.typeUrn(counts);
    driver.answer(std::size_t(field), answer.toStdString());
    const exercise::Operations checked = driver.press("Check");
    const std::optional<std::string> verdict
        = textOf(checked, kPanel, kVerdicts[std::size_t(field)]);
    QVERIFY(verdict);
    QVERIFY2(qt(*verdict).startsWith(word), verdict->c_str());
    // Asking the checker directly and comparing the whole text shows that the panel passed on the
    // right value for this field and the comma as separator. A mix-up of sections could still give
    // the right first word.
    QCOMPARE(qt(*verdict),
        qt(exercise::checkAnswer(
            answer.toStdString(), fractionFrom(value.toUtf8().constData()), ",")
                .text));
    // The other fields were left empty: no verdict beside them, as before.
    for (std::size_t other = 0; other < kVerdicts.size(); ++other) {
        // textOf() gives nullopt for a verdict that was not written and "" for one written empty.
        // Both leave the place blank, so value_or("") accepts either.
        if (other != std::size_t(field))
            QCOMPARE(textOf(checked, kPanel, kVerdicts[other]).value_or(""), std::string());
    }
    // The total counts the fields filled in, not all three: one answer gives "из 1" whether it is
    // right, wrong or not understood.
    QCOMPARE(textOf(checked, kPanel, "Status"), word == "Верно" ? "Верно 1 из 1" : "Верно 0 из 1");
}

void TestBayes::statusAndReveal()
{
    PanelDriver driver;
    driver.typeUrn(kEmptyThird);
    QCOMPARE(textOf(driver.press("Check"), kPanel, "Status"), "Нет ответов: впишите хотя бы один");
    // 8/11 and 0 are right, and 0,5 is wrong for 3/11 ≈ 0,27. Two right answers of three must
    // reveal nothing, so the tree is not sent again.
    driver.answer(0, "8/11");
    driver.answer(1, "0,5");
    driver.answer(2, "0");
    exercise::Operations checked = driver.press("Check");
    QCOMPARE(textOf(checked, kPanel, "Status"), "Верно 2 из 3");
    QVERIFY(!driver.exercise.bayesRevealed());
    QVERIFY(!listOf(checked, "UrnPanel", "Tree"));

    // Typing clears that field's verdict only.
    const exercise::Operations typed = driver.answer(1, "3/11");
    QCOMPARE(textOf(typed, kPanel, "Verdict2"), std::string());
    QVERIFY(!textOf(typed, kPanel, "Verdict1"));

    // All three right: the tree and "Опыт" show Р(Нk|А), and no more: the
    // sections' fractions stay hidden until they are tried themselves.
    checked = driver.press("Check");
    QCOMPARE(textOf(checked, kPanel, "Status"),
        "Верно 3 из 3: ответы теперь и в дереве вероятностей, и в опыте");
    QVERIFY(driver.exercise.bayesRevealed());
    const std::optional<std::vector<std::string>> tree = listOf(checked, "UrnPanel", "Tree");
    QVERIFY(tree);
    // The tree is a flat list in which the white leaves of sections 1, 2 and 3 stand at 2, 5 and 8
    // and the first black leaf at 3. The question marks must stay: solving this panel adds the
    // share in Р(А) but does not give away the fractions before it.
    QCOMPARE(qt(tree->at(2)), "белый: ?; 1/3 · ? = ?; доля в Р(А): Р(Н1|А) = 8/11");
    QCOMPARE(qt(tree->at(5)), "белый: ?; 1/3 · ? = ?; доля в Р(А): Р(Н2|А) = 3/11");
    QCOMPARE(qt(tree->at(8)), "белый: ?; 1/3 · ? = ?; доля в Р(А): Р(Н3|А) = 0");
    QCOMPARE(qt(tree->at(3)), "черный: ?; 1/3 · ? = ?"); // black leaves have none
    const std::string picture = drawingTexts(checked, "TreePicture");
    for (const char *share : { "Р(Н1|А) = 8/11\n", "Р(Н2|А) = 3/11\n", "Р(Н3|А) = 0\n" })
        QVERIFY2(picture.find(share) != std::string::npos, share);
    // With no draws yet there is nothing to divide by, so the sentence has the counts but no
    // estimates. It is among the operations of the check because the reveal redraws the experiment
    // too.
    QCOMPARE(textOf(checked, "ExperimentPanel", "WhiteSources"),
        "Из 0 белых шаров: из секции 1 — 0, из секции 2 — 0, из секции 3 — 0.");
    // Revealed once: checking again redraws nothing else.
    QVERIFY(!listOf(driver.press("Check"), "UrnPanel", "Tree"));

    // A new count hides them again and clears the verdicts, not the answers.
    const urn::UrnCounts other { 2, 1, 1, 3, 1, 4 };
    // The extra white ball in section 3 changes all three shares; the first goes from 8/11 to
    // 40/67. What was revealed would now be wrong, so it has to be hidden again. The typed answers
    // are not written at all, hence nullopt for "Answer1" below.
    const exercise::Operations retyped = driver.typeUrn(other);
    QVERIFY(!driver.exercise.bayesRevealed());
    const std::optional<std::vector<std::string>> hidden = listOf(retyped, "UrnPanel", "Tree");
    QVERIFY(hidden);
    QCOMPARE(qt(hidden->at(2)), "белый: ?; 1/3 · ? = ?");
    QVERIFY(drawingTexts(retyped, "TreePicture").find("Р(Н1|А)") == std::string::npos);
    QCOMPARE(textOf(retyped, kPanel, "Verdict1"), std::string());
    QCOMPARE(textOf(retyped, kPanel, "Status"), std::string());
    QVERIFY(!textOf(retyped, kPanel, "Answer1"));
}

void TestBayes::hintsStepByStep()
{
    PanelDriver driver;
    driver.typeUrn(kEmptySections);
    exercise::Operations hinted = driver.press("Hint");
    std::optional<std::vector<std::string>> items = listOf(hinted, kPanel, "Hints");
    QVERIFY(items);
    QCOMPARE(items->size(), 1u);
    QVERIFY(qt(items->front()).startsWith("Р(Н1|А): секция 1 пуста"));
    // Only the newest step is announced, not the whole list. After the first press the two are the
    // same, which is what makes this comparison possible.
    QCOMPARE(announcements(hinted), *items);
    items = listOf(driver.press("Hint"), kPanel, "Hints");
    QCOMPARE(items->size(), 2u);
    // The last step stays; no step is added beyond it: the list is as it was.
    QCOMPARE(listOf(driver.press("Hint"), kPanel, "Hints"), std::nullopt);

    // Section 1 answered right: the hints go on to section 2, from its start.
    driver.answer(0, "0");
    // "Check" has not been pressed: the hint judges the text in the field by itself. Moving to
    // another section starts its list afresh, so one item is expected and not three.
    items = listOf(driver.press("Hint"), kPanel, "Hints");
    QCOMPARE(items->size(), 1u);
    QCOMPARE(qt(items->front()),
        "Р(Н2) · Р(А|Н2) = 1/3 · 1 = 1/3: столько от Р(А) дают белые шары секции 2.");
    // The field with the focus, though an earlier one is not right.
    driver.exercise.handle(
        { .window = kPanel, .control = "Answer3", .kind = exercise::EventKind::Focused });
    items = listOf(driver.press("Hint"), kPanel, "Hints");
    QCOMPARE(items->size(), 1u);
    QVERIFY(qt(items->front()).startsWith("Р(Н3|А): секция 3 пуста"));
    // Once it is right, the first field that is not.
    driver.answer(2, "0");
    // Focus is still on the third field, but a right answer there takes away its priority. The
    // search then starts from the first field: section 1 is right, so section 2 is next, again
    // from its first step.
    items = listOf(driver.press("Hint"), kPanel, "Hints");
    QCOMPARE(items->size(), 1u);
    QVERIFY(qt(items->front()).startsWith("Р(Н2) · Р(А|Н2)"));
    driver.answer(1, "1");
    driver.answer(2, "0/5");
    hinted = driver.press("Hint");
    QCOMPARE(listOf(hinted, kPanel, "Hints"),
        std::vector<std::string> { "Все ответы верны, подсказка не нужна" });
    QCOMPARE(
        announcements(hinted), std::vector<std::string> { "Все ответы верны, подсказка не нужна" });
    // Hints need no reveal: only a check or the answers shown reveal.
    QVERIFY(!driver.exercise.bayesRevealed());

    // A count changed: the hints answered for other counts.
    driver.press("Hint");
    // An empty vector is expected here, not nullopt: the new counts must send an operation that
    // clears the list. Leaving it alone would keep a sentence on the screen that belongs to the
    // old urn.
    QCOMPARE(listOf(driver.typeUrn(kEmptyThird), kPanel, "Hints"), std::vector<std::string> {});
}

void TestBayes::noWhiteBallDisablesTheFields()
{
    // Set up without the driver so that the operations of the very first attach can be looked at.
    exercise::Exercise exercise;
    exercise.start({ .seed = 1 });
    // The page starts with an empty urn: the fields start disabled.
    const exercise::Operations attached = exercise.attach(kPanel);
    QCOMPARE(fieldsEnabled(attached), false);
    // There are two sentences, and the counts decide between them: this one for an urn with no
    // balls at all, and the one with "белого" below for an urn that has only black ones.
    QCOMPARE(textOf(attached, kPanel, "Unanswerable"),
        "В урне нет ни одного шара: белый шар вынуть нельзя, и у вопроса нет ответа.");
    PanelDriver driver;
    exercise::Operations typed = driver.typeUrn({ 0, 3, 0, 0, 0, 0 });
    QCOMPARE(fieldsEnabled(typed), std::nullopt); // still none white: not told again
    // Each button must answer with the reason instead of doing its work. "ShowAnswers" in
    // particular must not reveal, as there is nothing to show in the tree.
    for (const char *button : { "Check", "Hint", "ShowAnswers" }) {
        const exercise::Operations pressed = driver.press(button);
        QCOMPARE(textOf(pressed, kPanel, "Status"),
            "В урне нет ни одного белого шара: белый шар вынуть нельзя, и у вопроса нет ответа.");
        QVERIFY(!listOf(pressed, "UrnPanel", "Tree"));
    }
    QVERIFY(!driver.exercise.bayesRevealed());

    // One white ball: the question has an answer, the sentence goes.
    typed = driver.typeUrn({ 0, 3, 1, 0, 0, 0 });
    // With a white ball in section 2 all three fields open, those of sections 1 and 3 included,
    // because their answer is now 0 and no longer missing.
    QCOMPARE(fieldsEnabled(typed), true);
    QCOMPARE(textOf(typed, kPanel, "Unanswerable"), std::string());
    std::optional<bool> shown;
    for (const exercise::Operation &operation : typed) {
        if (const auto *set = std::get_if<exercise::SetShown>(&operation);
            set && set->window == kPanel && set->control == "Unanswerable")
            shown = set->shown;
    }
    QCOMPARE(shown, false);
    QCOMPARE(textOf(typed, kPanel, "Status"), std::string()); // the sentence pressed out is gone
    // And away again.
    QCOMPARE(fieldsEnabled(driver.typeUrn({ 0, 3, 0, 0, 0, 0 })), false);
}

void TestBayes::showAnswers()
{
    PanelDriver driver;
    driver.typeUrn({ 1, 2, 3, 4, 5, 6 });
    // 1/3 is the chance of white in section 1, a wrong answer here. It makes visible that showing
    // the answers writes beside the field and does not replace what was typed.
    driver.answer(0, "1/3");
    const exercise::Operations shown = driver.press("ShowAnswers");
    QCOMPARE(textOf(shown, kPanel, "Verdict1"), "Ответ: Р(Н1|А) = 77/281 ≈ 0,274");
    QCOMPARE(textOf(shown, kPanel, "Verdict2"), "Ответ: Р(Н2|А) = 99/281 ≈ 0,352");
    QCOMPARE(textOf(shown, kPanel, "Verdict3"), "Ответ: Р(Н3|А) = 105/281 ≈ 0,374");
    QCOMPARE(textOf(shown, kPanel, "Status"),
        "Ответы показаны рядом с полями, в дереве вероятностей и в опыте");
    QVERIFY(!textOf(shown, kPanel, "Answer1")); // the learner's own text stays
    QVERIFY(driver.exercise.bayesRevealed());
    QVERIFY(listOf(shown, "UrnPanel", "Tree"));
    // What is shown is drawn again as it is when the panel is drawn anew.
    const exercise::Operations again = driver.exercise.attach(kPanel);
    // Attaching sends the panel's whole state, so "Answer1" is among the operations this time,
    // unlike after the button, which sends only what changed.
    QCOMPARE(textOf(again, kPanel, "Verdict1"), "Ответ: Р(Н1|А) = 77/281 ≈ 0,274");
    QCOMPARE(textOf(again, kPanel, "Answer1"), "1/3");
    QCOMPARE(fieldsEnabled(again), true);
}

void TestBayes::experimentLine()
{
    PanelDriver driver(20260105);
    driver.typeUrn(kEmptySections);
    exercise::Operations drawn = driver.press("Draw10000", "ExperimentPanel");
    std::optional<std::string> line = textOf(drawn, "ExperimentPanel", "WhiteSources");
    QVERIFY(line);
    // Every white ball is from section 2; about a third of the draws.
    const QString text = qt(*line);
    // \1 repeats whatever number the first group matched, so the balls from section 2 must be
    // exactly as many as all the white ones, without the test knowing how many were drawn. The
    // pattern runs to the end of the line, so it also shows that no exact values appear before the
    // reveal.
    const QRegularExpression pattern("^Из (\\d+) белых шаров: из секции 1 — 0, из секции 2 — "
                                     "\\1, из секции 3 — 0\\. Доли \\(оценки\\): "
                                     "Р\\(Н1\\|А\\) ≈ 0; Р\\(Н2\\|А\\) ≈ 1; Р\\(Н3\\|А\\) ≈ 0\\.$");
    QVERIFY2(pattern.match(text).hasMatch(), qPrintable(text));
    driver.press("ShowAnswers");
    // Once the answers are revealed, the line gives each estimate with its exact value in
    // brackets. One more draw is enough to read the line again.
    drawn = driver.press("Draw1", "ExperimentPanel");
    line = textOf(drawn, "ExperimentPanel", "WhiteSources");
    QVERIFY2(qt(*line).endsWith(" (точно 1); Р(Н3|А) ≈ 0 (точно 0)."), line->c_str());

    // One white ball drawn: "из 1 белого шара".
    PanelDriver one(7);
    // Nine white balls and no black ones in each section make the first draw white whatever the
    // seed, so the singular wording is sure to be reached.
    one.typeUrn({ 9, 0, 9, 0, 9, 0 });
    line = textOf(one.press("Draw1", "ExperimentPanel"), "ExperimentPanel", "WhiteSources");
    QVERIFY2(qt(*line).startsWith("Из 1 белого шара: из секции "), line->c_str());
    // "Заново" forgets the draws.
    line = textOf(one.press("Restart", "ExperimentPanel"), "ExperimentPanel", "WhiteSources");
    QCOMPARE(line, "Из 0 белых шаров: из секции 1 — 0, из секции 2 — 0, из секции 3 — 0.");
}

void TestBayes::sectionsOfTheWhiteBalls_data()
{
    QTest::addColumn<urn::UrnCounts>("counts");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("(2,1) (1,3) (0,4)") << kEmptyThird << quint64(1);
    QTest::newRow("(1,2) (3,4) (5,6)") << urn::UrnCounts { 1, 2, 3, 4, 5, 6 } << quint64(2026);
    QTest::newRow("(8,9) (4,9) (5,9)") << urn::UrnCounts { 8, 9, 4, 9, 5, 9 } << quint64(99);
    // 18446744073709551615 is 2^64 - 1, the largest value a quint64 holds. The column has that
    // type so that the seed arrives whole.
    QTest::newRow("(9,1) (1,9) (5,5), largest seed")
        << urn::UrnCounts { 9, 1, 1, 9, 5, 5 } << quint64(18446744073709551615u);
    QTest::newRow("empty sections") << kEmptySections << quint64(3);
}

// Given K white balls, each came from section k with probability Р(Нk|А),
// so nk is binomial: within four standard deviations of K · Р(Нk|А).
void TestBayes::sectionsOfTheWhiteBalls()
{
    QFETCH(urn::UrnCounts, counts);
    QFETCH(quint64, seed);
    exercise::UrnExperiment experiment(counts, seed);
    experiment.draw(1000000);
    const std::int64_t whites = experiment.partitioned().whites;
    const std::array<std::int64_t, 3> &bySection = experiment.whitesBySection();
    // Each white ball must be counted for exactly one section. If one were lost or counted twice,
    // the shares below would have no common total.
    QCOMPARE(bySection[0] + bySection[1] + bySection[2], whites);
    for (int section = 1; section <= 3; ++section) {
        // The answer is used without asking whether there is one, so each row of the table needs
        // at least one white ball.
        const double p = exercise::bayesAnswer(section, counts)->value();
        const double expected = double(whites) * p;
        // For (2,1) (1,3) (0,4) about 305 556 of the million draws are white, and 8/11 of them is
        // 222 222. The deviation is √(305 556 · 8/11 · 3/11) ≈ 246, so about 985 either way is
        // allowed. With p = 0 or 1 it is 0, and the count must match exactly; that is why the
        // comparison is <= and not <.
        const double deviation = std::sqrt(double(whites) * p * (1 - p));
        const auto n = double(bySection[std::size_t(section - 1)]);
        QVERIFY2(std::abs(n - expected) <= 4 * deviation,
            qPrintable(QStringLiteral("section %1: %2 of %3, expected %4 ± %5")
                           .arg(section)
                           .arg(n)
                           .arg(whites)
                           .arg(expected)
                           .arg(4 * deviation)));
    }
}

// Ticked and composed, every slip asks the question with its three blanks,
// the table has the three answers after the others, and the address says
// so; unticked, the sheet is as it was.
void TestBayes::teachersCheckbox()
{
    exercise::Exercise teacher;
    teacher.start({ .seed = 20260105 });
    const exercise::Operations attached = teacher.attach(exercise::kTeacherPanel);
    QCOMPARE(textOf(attached, exercise::kTeacherPanel, "bayes"), std::string());
    // The table before the box is ticked is the yardstick for the rest of the test: ticking may
    // only add to it, and unticking must bring its rows back.
    const std::vector<exercise::SetTable> plainTables = allOf<exercise::SetTable>(attached);
    QCOMPARE(plainTables.size(), std::size_t(1));
    const exercise::SetTable &plain = plainTables.front();
    // Ticking and composing are two events, and the sheet is read from the second. "1" stands for
    // ticked and an empty text for unticked, the same values that attaching reports for the box.
    const auto tickAndCompose = [&teacher](const char *text) {
        teacher.handle({ .window = exercise::kTeacherPanel,
            .control = "bayes",
            .kind = exercise::EventKind::TextChanged,
            .text = text });
        return teacher.handle({ .window = exercise::kTeacherPanel, .control = "compose" });
    };
    const exercise::Operations ticked = tickAndCompose("1");
    const std::vector<exercise::SetTable> tables = allOf<exercise::SetTable>(ticked);
    QCOMPARE(tables.size(), std::size_t(1));
    const exercise::SetTable &table = tables.front();
    std::vector<std::string> columns = plain.columns;
    columns.insert(columns.end(), { "Р(Н1|А)", "Р(Н2|А)", "Р(Н3|А)" });
    QVERIFY(table.columns == columns);
    QVERIFY(table.heading.ends_with(", с формулой Байеса"));
    // Makes the same ten variants on its own. The seed must be the one given to start(), or the
    // rows would belong to other urns.
    const std::vector<exercise::VariantCounts> variants = exercise::makeVariants(10, 20260105);
    QCOMPARE(table.rows.size(), variants.size());
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const std::vector<std::string> &row = table.rows[i];
        QVERIFY(std::equal(plain.rows[i].begin(), plain.rows[i].end(), row.begin()));
        const urn::UrnCounts counts = exercise::urnCountsOf(variants[i]);
        for (int section = 1; section <= 3; ++section) {
            const std::optional<urn::Fraction> share = exercise::bayesAnswer(section, counts);
            // The three new cells follow the old ones, so section 1 stands right after the last
            // plain cell. A variant without white balls has no answer and shows a dash.
            QCOMPARE(row[plain.rows[i].size() + std::size_t(section - 1)],
                share ? exercise::answerText(*share, ",") : std::string("—"));
        }
    }
    const std::vector<exercise::SetSlip> slips = allOf<exercise::SetSlip>(ticked);
    QCOMPARE(slips.size(), std::size_t(10));
    for (const exercise::SetSlip &slip : slips) {
        QVERIFY(slip.task.ends_with(exercise::kBayesQuestion));
        // Only the last blank is looked at: it must be that of section 3, so nothing may be put
        // after the three.
        QCOMPARE(slip.blanks.back(), std::string("Р(Н3|А) ="));
    }
    QVERIFY(allOf<exercise::SetAddress>(ticked).back().fragment.ends_with("&bayes=yes"));
    // Drawn anew, the box says it is ticked.
    QCOMPARE(
        textOf(teacher.attach(exercise::kTeacherPanel), exercise::kTeacherPanel, "bayes"), "1");
    const exercise::Operations unticked = tickAndCompose("");
    QVERIFY(allOf<exercise::SetTable>(unticked).front().rows == plain.rows);
    QVERIFY(!allOf<exercise::SetSlip>(unticked).front().task.ends_with(exercise::kBayesQuestion));
}

// Provides main() without creating an application object, so no test here may depend on one or on
// its event loop. The .moc file is included because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_APPLESS_MAIN(TestBayes)

#include "tst_bayes.moc"
