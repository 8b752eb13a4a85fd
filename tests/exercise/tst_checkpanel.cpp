// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Проверь себя" as a front end meets it through the exercise: answers
// typed, checked and hinted for the counts in the window's boxes, and
// another urn typed into them.

#include "checkhints.h"
#include "operationsof.h"
#include "paneldriver.h"
#include "panels.h"
#include "randomdraws.h"
#include "rules.h"
#include "workedurns.h"

#include <QElapsedTimer>
#include <QTest>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TestCheckPanel : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void typingIntoTheWindowClearsTheVerdicts();
    void hintsStepByStep();
    void anotherUrn();
    void theWindowsOwnResultsAreRight();
    void showAnswers();
    void wrongFieldsMarkedInvalid();
    void longTextCut_data();
    void longTextCut();
};

namespace {

using paneltest::kBoxes;
using paneltest::qt;
using paneltest::textOf;

constexpr const char *kPanel = "CheckYourself";
constexpr std::array<const char *, 5> kFields { "Answer1", "Answer2", "Answer3", "Answer4",
    "Answer5" };
constexpr std::array<const char *, 5> kVerdicts { "Verdict1", "Verdict2", "Verdict3", "Verdict4",
    "Verdict5" };

std::vector<std::string> hintItems(const exercise::Operations &operations)
{
    std::vector<std::string> items;
    for (const exercise::Operation &operation : operations) {
        if (const auto *list = std::get_if<exercise::SetList>(&operation)) {
            items.clear();
            for (const exercise::ListItem &item : list->items)
                items.push_back(item.text);
        }
    }
    return items;
}

std::string announcement(const exercise::Operations &operations)
{
    for (const exercise::Operation &operation : operations) {
        if (const auto *announce = std::get_if<exercise::Announce>(&operation))
            return announce->text;
    }
    return {};
}

struct PanelDriver : paneltest::PanelDriver {
    explicit PanelDriver(std::uint64_t seed = 1)
        : paneltest::PanelDriver(kPanel, kFields, {}, seed)
    {
    }
};

} // namespace

void TestCheckPanel::check_data()
{
    QTest::addColumn<int>("urn");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("verdicts");
    QTest::addColumn<QString>("status");
    // (2,1) (1,3) (0,4): 2/3, 1/4, 0, 11/36, 3/11
    QTest::newRow("mixed") << 1 << QStringList { "4/6", "0,3", "abc", "", "28 %" }
                           << QStringList { "Верно; дробь можно сократить: 4/6 = 2/3",
                                  "Неверно: нужно хотя бы два знака после запятой",
                                  "Не понял. Можно: целое число, дробь 1/4, десятичную дробь "
                                  "0,25 или 25 %",
                                  "", "Неверно: 3/11 ≈ 27 %" }
                           << "Верно 1 из 4; неверно: Р(А|Н2), без перегородок; не понял: Р(А|Н3)";
    // (1,2) (3,4) (5,6): 1/3, 3/7, 5/11, 281/693, 3/7
    QTest::newRow("all answered") << 2 << QStringList { "1/3", "0.428571", "0,46", "0,405", "3/7" }
                                  << QStringList { "Верно", "Верно: 3/7 ≈ 0.428571",
                                         "Неверно: 5/11 ≈ 0,45", "Верно: 281/693 ≈ 0,405", "Верно" }
                                  << "Верно 4 из 5; неверно: Р(А|Н3)";
    QTest::newRow("nothing answered")
        << 2 << QStringList { "", " ", "", "", "" } << QStringList { "", "", "", "", "" }
        << "Нет ответов: впишите хотя бы один";
}

void TestCheckPanel::check()
{
    QFETCH(int, urn);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, verdicts);
    QFETCH(QString, status);
    PanelDriver driver;
    driver.typeUrn(urntest::kWorkedUrns[urn].counts);
    for (std::size_t i = 0; i < kFields.size(); ++i)
        driver.answer(i, answers[qsizetype(i)].toStdString());
    const exercise::Operations checked = driver.press("Check");
    // A verdict left empty is not written: it was empty.
    for (std::size_t i = 0; i < kVerdicts.size(); ++i)
        QCOMPARE(qt(textOf(checked, kPanel, kVerdicts[i]).value_or("")), verdicts[qsizetype(i)]);
    QCOMPARE(qt(textOf(checked, kPanel, "Status").value_or("(none)")), status);
}

void TestCheckPanel::typingIntoTheWindowClearsTheVerdicts()
{
    PanelDriver driver;
    driver.typeUrn(urntest::kWorkedUrns[1].counts);
    driver.answer(0, "2/3");
    driver.press("Check");
    const exercise::Operations typed = driver.exercise.handle({ .window = "Form1",
        .control = "Text1",
        .kind = exercise::EventKind::TextChanged,
        .text = "5" });
    QCOMPARE(textOf(typed, kPanel, "Verdict1"), std::optional<std::string>(""));
    QCOMPARE(textOf(typed, kPanel, "Status"), std::optional<std::string>(""));
    // The answer stays, and now answers for 5 white and 1 black.
    QCOMPARE(qt(textOf(driver.press("Check"), kPanel, "Verdict1").value_or("")), "Неверно");
}

// One step a press for the field with the focus, or else the first one not
// answered right; after the last step, a word that there are no more; a
// right answer moves the hint on to the next field.
void TestCheckPanel::hintsStepByStep()
{
    PanelDriver driver;
    const urn::UrnCounts &counts = urntest::kWorkedUrns[4].counts; // (0,0) (3,0) (0,0)
    driver.typeUrn(counts);
    std::vector<std::string> first = exercise::hintSteps(exercise::Question::Section1, counts, ",");
    for (std::size_t press = 1; press <= first.size(); ++press) {
        const exercise::Operations hinted = driver.press("Hint");
        QCOMPARE(hintItems(hinted), std::vector<std::string>(first.begin(), first.begin() + press));
        QCOMPARE(qt(announcement(hinted)), qt(first[press - 1]));
    }
    first.push_back("Для Р(А|Н1) подсказок больше нет.");
    for (int press = 0; press < 2; ++press) {
        const exercise::Operations hinted = driver.press("Hint");
        // The same list again is no change, though said again.
        QCOMPARE(hintItems(hinted), press == 0 ? first : std::vector<std::string> {});
        QCOMPARE(qt(announcement(hinted)), "Для Р(А|Н1) подсказок больше нет.");
    }
    driver.answer(0, "0");
    driver.answer(1, "2/3"); // wrong: 1
    const std::vector<std::string> second
        = exercise::hintSteps(exercise::Question::Section2, counts, ",");
    QCOMPARE(hintItems(driver.press("Hint")), std::vector<std::string> { second.front() });

    // The field with the focus, though an earlier one is not right.
    driver.exercise.handle(
        { .window = kPanel, .control = "Answer4", .kind = exercise::EventKind::Focused });
    const std::vector<std::string> total
        = exercise::hintSteps(exercise::Question::Total, counts, ",");
    QCOMPARE(hintItems(driver.press("Hint")), std::vector<std::string> { total.front() });
    // Once it is right, the first field that is not.
    driver.answer(3, "1/3");
    QCOMPARE(hintItems(driver.press("Hint")), std::vector<std::string> { second.front() });

    const std::array<const char *, 5> right { "0", "1", "0", "1/3", "1" };
    for (std::size_t i = 0; i < right.size(); ++i)
        driver.answer(i, right[i]);
    QCOMPARE(qt(announcement(driver.press("Hint"))), "Все ответы верны, подсказка не нужна");
}

// New digits in the six boxes through the window's rules, the same for the
// same seed; the answers and verdicts cleared.
void TestCheckPanel::anotherUrn()
{
    std::vector<std::string> drawn[2];
    for (std::vector<std::string> &draws : drawn) {
        PanelDriver driver(20260103);
        urntest::Shown screen;
        screen(driver.answer(0, "1/2"));
        screen(driver.press("Check"));
        for (int urn = 0; urn < 20; ++urn) {
            const exercise::Operations operations = screen(driver.press("NewUrn"));
            std::string digits;
            for (const char *box : kBoxes) {
                const std::optional<std::string> text = screen.text("Form1", box);
                QVERIFY(text && text->size() == 1 && (*text)[0] >= '0' && (*text)[0] <= '9');
                digits += *text;
            }
            for (std::size_t section = 0; section < 3; ++section)
                QVERIFY2(digits.substr(2 * section, 2) != "00", digits.c_str());
            const urn::UrnCounts &counts = driver.exercise.counts();
            QCOMPARE(urntest::countsInBoxOrder(counts)[0], double(digits[0] - '0'));
            QCOMPARE(urntest::countsInBoxOrder(counts)[5], double(digits[5] - '0'));
            QVERIFY(screen.text("Form1", "Label18").has_value()); // its caption
            for (std::size_t i = 0; i < kFields.size(); ++i)
                QCOMPARE(screen.text(kPanel, kFields[i]).value_or(""), std::string());
            if (urn == 0)
                QCOMPARE(screen.text(kPanel, "Verdict1"), std::optional<std::string>(""));
            // The window's results of the old urn are gone, as before any
            // "Расчет".
            for (const char *box : { "Text7", "Text8", "Text9", "Text10", "Text14" }) {
                QCOMPARE(screen.text("Form1", box), std::optional<std::string>(""));
                QCOMPARE(screen.description("Form1", box),
                    std::optional<std::string>(
                        exercise::controlNamed(exercise::mainWindow(), box)->toolTip));
            }
            draws.push_back(digits);
        }
    }
    QCOMPARE(drawn[0], drawn[1]);
    PanelDriver otherSeed(20260104);
    const exercise::Operations operations = otherSeed.press("NewUrn");
    std::string other;
    for (const char *box : kBoxes)
        other += textOf(operations, "Form1", box).value_or("");
    QVERIFY(other != drawn[0].front());
}

// What the window's result boxes show (15 significant digits, cut to the
// box's width) is right exactly where it is the value rounded half up to its
// places; a cut one is wrong, and says how the value rounds, in either
// decimal separator. The rounding here is worked out on its own, in 128 bits.
void TestCheckPanel::theWindowsOwnResultsAreRight()
{
    __extension__ typedef unsigned __int128 Wide;
    constexpr std::array<const char *, 5> kResultBoxes { "Text7", "Text8", "Text9", "Text10",
        "Text14" };
    urn::RandomDraws random(7);
    int cut = 0;
    for (int urn = 0; urn < 500; ++urn) {
        PanelDriver driver;
        urn::UrnCounts counts;
        for (double urn::UrnCounts::*count :
            { &urn::UrnCounts::White1, &urn::UrnCounts::Black1, &urn::UrnCounts::White2,
                &urn::UrnCounts::Black2, &urn::UrnCounts::White3, &urn::UrnCounts::Black3 })
            counts.*count = double(random.below(10));
        driver.typeUrn(counts);
        const std::string_view separator = urn % 2 == 0 ? "," : ".";
        exercise::Operations results;
        for (const char *button : { "Command1", "Command2", "Command4" }) {
            const exercise::Operations some = driver.exercise.handle(
                { .window = "Form1", .control = button, .decimalSeparator = separator });
            results.insert(results.end(), some.begin(), some.end());
        }
        std::array<bool, 5> rounded {};
        for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
            const std::string text = textOf(results, "Form1", kResultBoxes[i]).value_or("");
            driver.answer(i, text);
            const urn::Fraction value = exercise::exactAnswer(exercise::kQuestions[i], counts);
            const std::size_t at = text.find(separator);
            std::string places = at == std::string::npos ? "" : text.substr(at + 1);
            // Rounded, or rounded to two places or more and zeros after.
            for (bool zeroAfter = true; !rounded[i] && zeroAfter;) {
                Wide power = 1;
                for (std::size_t place = 0; place < places.size(); ++place)
                    power *= 10;
                const Wide typed = Wide(std::stoull(text.substr(0, at))) * power
                    + (places.empty() ? 0 : Wide(std::stoull(places)));
                const auto q = Wide(value.denominator());
                rounded[i] = typed == (2 * Wide(value.numerator()) * power + q) / (2 * q);
                zeroAfter = places.size() > 2 && places.back() == '0';
                if (zeroAfter)
                    places.pop_back();
            }
        }
        const exercise::Operations checked = driver.exercise.handle(
            { .window = kPanel, .control = "Check", .decimalSeparator = separator });
        for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
            const std::string verdict = textOf(checked, kPanel, kVerdicts[i]).value_or("");
            const bool right = verdict.starts_with("Верно") || verdict.starts_with("Уточните");
            QVERIFY2(right == rounded[i], verdict.c_str());
            const bool saysHow
                = verdict.starts_with("Неверно: ") && verdict.find(" ≈ ") != std::string::npos;
            QVERIFY2(right || saysHow, verdict.c_str());
            cut += !rounded[i];
        }
    }
    QVERIFY(cut > 0);
    qInfo("figure: %d of 2500 results as the window shows them are cut, not rounded", cut);
}

// "Показать ответы" says all five in the status line.
void TestCheckPanel::showAnswers()
{
    PanelDriver driver;
    driver.typeUrn(urntest::kWorkedUrns[1].counts);
    QCOMPARE(qt(textOf(driver.press("ShowAnswers"), kPanel, "Status").value_or("")),
        "Ответы показаны в дереве, в опыте и на графике: Р(А|Н1) = 2/3, Р(А|Н2) = 1/4, "
        "Р(А|Н3) = 0, Р(А) = 11/36, без перегородок = 3/11");
}

std::vector<std::string> invalidFields(const exercise::Operations &operations)
{
    std::vector<std::string> fields;
    for (const exercise::Operation &operation : operations) {
        if (const auto *set = std::get_if<exercise::SetInvalid>(&operation))
            fields.push_back(set->control + (set->invalid ? " invalid" : " valid"));
    }
    return fields;
}

// A field whose verdict is "Неверно…" is marked for assistive technology
// until its text or the urn changes; "Не понял" and "Уточните" are not.
void TestCheckPanel::wrongFieldsMarkedInvalid()
{
    PanelDriver driver;
    driver.typeUrn(urntest::kWorkedUrns[1].counts); // 2/3, 1/4, 0, 11/36, 3/11
    driver.answer(0, "0,66");
    driver.answer(1, "abc");
    driver.answer(2, "1/2");
    QCOMPARE(invalidFields(driver.press("Check")),
        (std::vector<std::string> { "Answer1 invalid", "Answer3 invalid" }));
    QCOMPARE(invalidFields(driver.answer(0, "0,67")), std::vector<std::string> { "Answer1 valid" });
    QCOMPARE(invalidFields(driver.press("Check")), std::vector<std::string> {});
    QCOMPARE(invalidFields(driver.press("NewUrn")), std::vector<std::string> { "Answer3 valid" });
}

void TestCheckPanel::longTextCut_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("kept"); // UTF-16 units
    const QString limit(exercise::kLongestFieldText, '1');
    QTest::newRow("one unit more") << kPanel << 3 << limit + "2" << exercise::kLongestFieldText;
    QTest::newRow("10 000 units") << kPanel << 3 << QString(10000, '7')
                                  << exercise::kLongestFieldText;
    // A character of two units is kept whole or not at all.
    QTest::newRow("a pair across the limit")
        << kPanel << 3 << limit.left(exercise::kLongestFieldText - 1) + QString::fromUtf8("😀") + "1"
        << exercise::kLongestFieldText - 1;
    QTest::newRow("10 MB") << kPanel << 3 << QString(10 * 1024 * 1024, '3')
                           << exercise::kLongestFieldText;
    // "Формула Байеса"'s fields take the same.
    QTest::newRow("Bayes, 10 MB") << "BayesPanel" << 2 << QString(10 * 1024 * 1024, '3')
                                  << exercise::kLongestFieldText;
}

// A text longer than a field takes is cut to its limit, the field shows
// what is kept and the status line says so; the panel works on.
void TestCheckPanel::longTextCut()
{
    QFETCH(QString, panel);
    QFETCH(int, field);
    QFETCH(QString, pasted);
    QFETCH(int, kept);
    const std::string name = panel.toStdString();
    paneltest::PanelDriver driver(name.c_str(), kFields, {}, 1);
    driver.typeUrn({ 2, 1, 1, 3, 0, 4 });
    const char *control = kFields[std::size_t(field)];
    const char *verdict = kVerdicts[std::size_t(field)];
    QElapsedTimer timer;
    timer.start();
    const exercise::Operations operations = driver.answer(std::size_t(field), pasted.toStdString());
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    const std::optional<std::string> text = textOf(operations, name, control);
    QVERIFY(text);
    QCOMPARE(qt(*text), pasted.left(kept));
    QCOMPARE(qt(textOf(operations, name, "Status").value_or("")),
        QString("В поле помещается не больше %1 знаков: вставленный текст обрезан.")
            .arg(exercise::kLongestFieldText));
    QVERIFY(textOf(driver.press("Check"), name, verdict)->starts_with("Неверно"));
    // A text that fits is the field's as it is.
    QCOMPARE(textOf(driver.answer(std::size_t(field), "1/2"), name, control), std::nullopt);
}

QTEST_APPLESS_MAIN(TestCheckPanel)
#include "tst_checkpanel.moc"
