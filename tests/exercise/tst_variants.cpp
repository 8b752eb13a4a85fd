// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's class set: the urns a seed gives, their answers as the
// sheet writes them, and the page that composes the sheet.

#include "rules.h"
#include "teacherpanel.h"
#include "variants.h"
#include "workedurns.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <variant>

class TestVariants : public QObject {
    Q_OBJECT
private slots:
    void classSet_data();
    void classSet();
    void answerLines_data();
    void answerLines();
    void sheet();
    void refusedFields_data();
    void refusedFields();
};

namespace {

exercise::Event typed(const char *field, const char *text)
{
    return { .window = exercise::kTeacherPanel,
        .control = field,
        .kind = exercise::EventKind::TextChanged,
        .text = text };
}

const exercise::Event kCompose { .window = exercise::kTeacherPanel, .control = "compose" };

} // namespace

void TestVariants::classSet_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("one") << 1 << quint64(0);
    QTest::newRow("a class") << 25 << quint64(20260901);
    QTest::newRow("the most") << 40 << quint64(18446744073709551615u);
}

// Digits, no empty section, all different, the same again from the same
// seed and another set from the next seed.
void TestVariants::classSet()
{
    QFETCH(int, count);
    QFETCH(quint64, seed);
    const auto variants = exercise::makeVariants(count, seed);
    QCOMPARE(int(variants.size()), count);
    for (const exercise::VariantCounts &counts : variants) {
        for (int i = 0; i < 6; ++i)
            QVERIFY(counts[i] >= 0 && counts[i] <= 9);
        for (int section = 0; section < 3; ++section)
            QVERIFY(counts[2 * section] + counts[2 * section + 1] > 0);
    }
    QCOMPARE(std::set(variants.begin(), variants.end()).size(), variants.size());
    QCOMPARE(exercise::makeVariants(count, seed), variants);
    QVERIFY(exercise::makeVariants(count, seed + 1) != variants);
}

void TestVariants::answerLines_data()
{
    QTest::addColumn<int>("urn");
    for (int i = 0; i < int(std::size(urntest::kWorkedUrns)); ++i)
        QTest::newRow(urntest::kWorkedUrns[i].name) << i;
}

// Each answer: the urn's fraction worked by hand, then what its box shows,
// "≈" where the working says the value is rounded.
void TestVariants::answerLines()
{
    QFETCH(int, urn);
    const urntest::WorkedUrn &worked = urntest::kWorkedUrns[urn];
    const auto order = urntest::countsInBoxOrder(worked.counts);
    exercise::VariantCounts counts {};
    for (int i = 0; i < 6; ++i)
        counts[i] = int(order[i]);
    const char *names[] = { "Р(А|Н1)", "Р(А|Н2)", "Р(А|Н3)", "Р(А)", "без перегородок" };
    const std::string shown[] = { worked.sections[0], worked.sections[1], worked.sections[2],
        worked.totalBox, worked.pooledBox };
    std::string expected = "Вариант 7:";
    for (int i = 0; i < 5; ++i) {
        std::string fraction = worked.fractions[i];
        if (fraction.ends_with("/1"))
            fraction.resize(fraction.size() - 2);
        std::string answer = fraction;
        if (fraction != shown[i]) {
            const bool rounded = std::string(worked.workings[i]).find("≈") != std::string::npos;
            answer += (rounded ? " ≈ " : " = ") + shown[i];
        }
        expected += std::string(i == 0 ? " " : ", ") + names[i] + " = " + answer;
    }
    QCOMPARE(exercise::answerLine(7, counts, ","), expected);
}

// The page's sheet: a picture for each variant asked, the others hidden,
// and the answers in the same order, each variant's link with its counts.
void TestVariants::sheet()
{
    exercise::Exercise ex;
    ex.start({ .address = "https://example.org/z/teacher.html", .seed = 77 });
    ex.attach(exercise::kTeacherPanel);
    ex.handle(typed("count", "12"));
    ex.handle(typed("seed", "4096"));
    const exercise::Operations operations = ex.handle(kCompose);
    const auto variants = exercise::makeVariants(12, 4096);
    int pictures = 0, hidden = 0;
    for (const exercise::Operation &operation : operations) {
        if (const auto *picture = std::get_if<exercise::SetPicture>(&operation)) {
            const auto &counts = variants.at(std::size_t(pictures));
            ++pictures;
            QCOMPARE(picture->control, "variant" + std::to_string(pictures));
            const std::string link = "https://example.org/z/teacher.html#urn="
                + std::to_string(counts[0]) + "-" + std::to_string(counts[1]) + "-"
                + std::to_string(counts[2]) + "-" + std::to_string(counts[3]) + "-"
                + std::to_string(counts[4]) + "-" + std::to_string(counts[5]);
            QVERIFY(picture->accessibleName.starts_with("Вариант " + std::to_string(pictures)));
            QVERIFY(picture->accessibleName.ends_with(link));
            const auto &shapes = picture->drawing.shapes;
            const auto balls = std::count_if(shapes.begin(), shapes.end(),
                [](const exercise::Shape &s) { return s.kind == exercise::ShapeKind::Circle; });
            int total = 0;
            for (int count : counts)
                total += count;
            QCOMPARE(int(balls), total);
        }
        if (const auto *shown = std::get_if<exercise::SetShown>(&operation); shown && !shown->shown)
            ++hidden;
        if (const auto *list = std::get_if<exercise::SetList>(&operation)) {
            QCOMPARE(list->items.size(), std::size_t(12));
            for (std::size_t i = 0; i < 12; ++i)
                QCOMPARE(list->items[i].text, exercise::answerLine(int(i) + 1, variants[i], ","));
        }
    }
    QCOMPARE(pictures, 12);
    QCOMPARE(hidden, exercise::kMaxVariants - 12);
}

void TestVariants::refusedFields_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QString>("status");
    const QString badCount = "Число вариантов — целое число от 1 до 40.";
    const QString badSeed = "Зерно — целое неотрицательное число, не больше 18446744073709551615.";
    QTest::newRow("no variants") << "0"
                                 << "1" << badCount;
    QTest::newRow("too many") << "41"
                              << "1" << badCount;
    QTest::newRow("a fraction") << "2,5"
                                << "1" << badCount;
    QTest::newRow("empty count") << ""
                                 << "1" << badCount;
    QTest::newRow("negative seed") << "5"
                                   << "-1" << badSeed;
    QTest::newRow("seed too large") << "5"
                                    << "18446744073709551616" << badSeed;
    QTest::newRow("a word") << "5"
                            << "сорок" << badSeed;
    QTest::newRow("spaces around") << " 5 "
                                   << " 9 "
                                   << "Составлено вариантов: 5, зерно 9.";
}

// Nothing else changes when a field is refused: only the status says why.
void TestVariants::refusedFields()
{
    QFETCH(QString, count);
    QFETCH(QString, seed);
    QFETCH(QString, status);
    exercise::Exercise ex;
    ex.start();
    ex.attach(exercise::kTeacherPanel);
    const std::string countText = count.toStdString(), seedText = seed.toStdString();
    ex.handle(typed("count", countText.c_str()));
    ex.handle(typed("seed", seedText.c_str()));
    const exercise::Operations operations = ex.handle(kCompose);
    const auto &last = std::get<exercise::SetText>(operations.back());
    QCOMPARE(QString::fromStdString(last.text), status);
    if (!status.startsWith("Составлено"))
        QCOMPARE(operations.size(), std::size_t(1));
}

QTEST_APPLESS_MAIN(TestVariants)
#include "tst_variants.moc"
