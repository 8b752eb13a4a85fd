// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The experiment of drawing balls again and again: its shares settle on the
// exact values, its empty sections and its empty urn, its seed; and the two
// panels over it, "Урна и дерево вероятностей" and "Опыт", as a front end
// gets them through the exercise.

#include "exactprobability.h"
#include "experiment.h"
#include "experimentpanel.h"
#include "rules.h"
#include "urnpanel.h"
#include "workedurns.h"

#include <QTest>

#include <cmath>
#include <numeric>
#include <string>
#include <variant>
#include <vector>

using urn::UrnCounts;

// QTest::addColumn<UrnCounts>() and QFETCH need the type known to the meta-type system. The macro
// has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(UrnCounts)

class TestExperiment : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot named with _data before its namesake, then runs that test once for each
    // row. Renaming one without the other breaks the pair.
    void sharesSettle_data();
    void sharesSettle();
    void emptySection();
    void emptyUrn();
    void seedGivesTheDraws();
    void traceStaysSmall();
    void urnPanel_data();
    void urnPanel();
    void experimentPanel();
    void emptyUrnPanel();
    void revealedOnceTried_data();
    void revealedOnceTried();
};

namespace {

// Within 4 standard deviations of a share p after n draws; exactly p where
// the share cannot vary.
bool near(const exercise::Tally &tally, double p, double *deviations)
{
    // With no draws this is 0/0, a NaN, and each comparison below is then false, so an empty tally
    // never passes as near.
    const double share = double(tally.whites) / double(tally.draws);
    // The standard deviation of a share over n independent draws. For p = 11/36 and a million
    // draws it is about 0.00046, so the accepted band is about 0.0018 to either side.
    const double sd = std::sqrt(p * (1 - p) / double(tally.draws));
    *deviations = sd > 0 ? std::abs(share - p) / sd : 0;
    // With p at 0 or 1 the deviation is 0 and a division by it would mean nothing, so the share
    // must match exactly. A failure that reports 0 standard deviations comes from this case.
    return sd > 0 ? *deviations < 4 : share == p;
}

// The text is taken as a view. Callers may pass a temporary string as long as handle() is called
// in the same expression, since the temporary lives until that expression ends.
exercise::Event typed(const char *box, std::string_view text)
{
    return {
        .window = "Form1", .control = box, .kind = exercise::EventKind::TextChanged, .text = text
    };
}

// The kind is left at Event's default, as it is for the Form1 and CheckYourself buttons pressed
// further down.
exercise::Event pressed(const char *control)
{
    return { .window = exercise::kExperimentPanel, .control = control };
}

// Goes through the boxes one key at a time, so the exercise passes through five partly typed urns
// before it holds the wanted one. The operations answered on the way are dropped.
void typeCounts(exercise::Exercise &ex, const UrnCounts &counts)
{
    const auto values = urntest::countsInBoxOrder(counts);
    // The names must stand in the order of countsInBoxOrder(): white then black, section by
    // section. For { 2, 1, 1, 3, 0, 4 } Text1 gets "2" and Text6 gets "4".
    const char *boxes[] = { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6" };
    for (int i = 0; i < 6; ++i)
        ex.handle(typed(boxes[i], std::to_string(int(values[i]))));
}

// Picks the operations of one type that are aimed at one control, as copies and in the order they
// were issued. T has to be an alternative of the Operation variant and have a control member.
template <typename T>
std::vector<T> all(const exercise::Operations &operations, const std::string &control)
{
    std::vector<T> found;
    for (const exercise::Operation &operation : operations) {
        // get_if gives null for another alternative, so the control is compared only when the
        // operation really is a T.
        if (const T *op = std::get_if<T>(&operation); op && op->control == control)
            found.push_back(*op);
    }
    return found;
}

// The last text wins, as it would on the screen. "(none)" means the control was not written to at
// all, which the tests tell apart from a control set to an empty text.
std::string textOf(const exercise::Operations &operations, const std::string &control)
{
    const auto found = all<exercise::SetText>(operations, control);
    return found.empty() ? std::string("(none)") : found.back().text;
}

int announcements(const exercise::Operations &operations)
{
    int count = 0;
    for (const exercise::Operation &operation : operations)
        count += std::holds_alternative<exercise::Announce>(operation);
    return count;
}

// "вынуто N, белых K" of a status line: K.
long whitesIn(const std::string &status)
{
    // The status must contain this key with a digit after it: std::stol throws on an empty string.
    const std::string key = "белых ";
    const std::size_t at = status.find(key);
    std::string digits;
    // Walks over bytes, not characters. The no-break space between thousands is two bytes in
    // UTF-8, neither of them a digit, so both are skipped: "белых 2 917, " gives "2917". The comma
    // ends the number, so digits further along the line stay out of it.
    for (std::size_t i = at + key.size(); i < status.size() && status[i] != ','; ++i) {
        if (status[i] >= '0' && status[i] <= '9')
            digits += status[i];
    }
    return std::stol(digits);
}

} // namespace

void TestExperiment::sharesSettle_data()
{
    QTest::addColumn<UrnCounts>("counts");
    for (const urntest::WorkedUrn &worked : urntest::kWorkedUrns) {
        const auto balls = urntest::countsInBoxOrder(worked.counts);
        // An urn without balls makes no draws, so the check for a million of them would fail. The
        // sum starts from 0.0 to be kept as a double; an int start would make accumulate cut each
        // partial sum to a whole number.
        if (std::accumulate(balls.begin(), balls.end(), 0.0) > 0) // the empty urn: emptyUrn()
            QTest::newRow(worked.name) << worked.counts;
    }
    // The two experiments settle on different values here: with partitions 1/3 · (1 + 0 + 0) =
    // 1/3, without them 1/2.
    QTest::newRow("(1,0) (0,0) (0,1), an empty section") << UrnCounts { 1, 0, 0, 0, 0, 1 };
    // Two thirds of the partitioned draws find no ball: the share is 1/3 · 3/4 = 1/4, against 3/4
    // without partitions.
    QTest::newRow("(3,1) (0,0) (0,0), one section full") << UrnCounts { 3, 1, 0, 0, 0, 0 };
    // With partitions 1/3 · (0 + 1 + 1/2) = 1/2; without them 10 white balls of 28, or 5/14.
    QTest::newRow("(0,9) (1,0) (9,9)") << UrnCounts { 0, 9, 1, 0, 9, 9 };
}

// 10^6 draws of each experiment: each share within 4 standard deviations of
// the value it settles on, Р(А) with the partitions, all the white balls
// over all the balls without them.
void TestExperiment::sharesSettle()
{
    QFETCH(UrnCounts, counts);
    // The seed is fixed, so a row gives the same outcome at each run. With a seed that changed, a
    // band of 4 deviations would now and then fail by chance.
    exercise::UrnExperiment experiment(counts, 20260103);
    experiment.draw(1'000'000);
    // One call of draw() advances both experiments by the full number. A partitioned draw that
    // hits an empty section counts as a draw too, or the rows with empty sections would fall short
    // here.
    QCOMPARE(experiment.partitioned().draws, 1'000'000);
    QCOMPARE(experiment.pooled().draws, 1'000'000);
    double deviations = 0;
    QVERIFY2(near(experiment.partitioned(), urn::totalFraction(counts).value(), &deviations),
        qPrintable(QStringLiteral("with partitions: %1 standard deviations").arg(deviations)));
    QVERIFY2(near(experiment.pooled(), urn::pooledFraction(counts).value(), &deviations),
        qPrintable(QStringLiteral("without: %1 standard deviations").arg(deviations)));
}

// A draw that picks the empty section brings out no ball and is not white;
// the urn without partitions never draws from it.
void TestExperiment::emptySection()
{
    // Section 0 holds only white balls, section 1 none and section 2 only black ones, so the
    // section's index alone tells what colour must come out.
    exercise::UrnExperiment experiment(UrnCounts { 2, 0, 0, 0, 0, 3 }, 5);
    int empty = 0;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        // A copy taken before the draw, so that the step in the whites can be measured after it.
        const exercise::Tally before = experiment.partitioned();
        experiment.draw(1);
        const exercise::Draw &draw = *experiment.lastDraw();
        const int section = draw.partitioned.section;
        QVERIFY(section >= 0 && section < 3);
        // A negative ball index stands for "no ball". It must appear exactly when the empty
        // section is picked.
        QCOMPARE(draw.partitioned.ball < 0, section == 1);
        QCOMPARE(draw.partitionedWhite, section == 0);
        QCOMPARE(experiment.partitioned().whites - before.whites, draw.partitionedWhite ? 1 : 0);
        QVERIFY(draw.pooled.section != 1);
        QCOMPARE(draw.pooledWhite, draw.pooled.section == 0);
        empty += section == 1;
    }
    // The number of hits on the empty section is expected at 10000 with a deviation of sqrt(30000
    // · 2/9), about 81.6, so counts from 9674 to 10326 pass.
    const double sd = std::sqrt(kDraws * (1.0 / 3) * (2.0 / 3));
    QVERIFY2(std::abs(empty - kDraws / 3.0) < 4 * sd, qPrintable(QString::number(empty)));
}

void TestExperiment::emptyUrn()
{
    // Drawing from an empty urn is a call without effect, not an error: the tallies stay at zero,
    // there is no last draw, and the trace gets no point.
    exercise::UrnExperiment experiment(UrnCounts {}, 5);
    QVERIFY(!experiment.canDraw());
    experiment.draw(100);
    QCOMPARE(experiment.partitioned().draws, 0);
    QCOMPARE(experiment.pooled().draws, 0);
    QVERIFY(!experiment.lastDraw());
    QVERIFY(experiment.trace().empty());
}

void TestExperiment::seedGivesTheDraws()
{
    const UrnCounts counts { 1, 2, 3, 4, 5, 6 };
    // The first two share a seed and must agree in section and ball at each step, in both
    // experiments. The third shows that the seed matters at all, since a generator that ignored it
    // would pass the equality checks.
    exercise::UrnExperiment first(counts, 42);
    exercise::UrnExperiment again(counts, 42);
    exercise::UrnExperiment other(counts, 43);
    int differences = 0;
    for (int i = 0; i < 200; ++i) {
        first.draw(1);
        again.draw(1);
        other.draw(1);
        const exercise::Draw &a = *first.lastDraw();
        const exercise::Draw &b = *again.lastDraw();
        const exercise::Draw &c = *other.lastDraw();
        QCOMPARE(a.partitioned.section, b.partitioned.section);
        QCOMPARE(a.partitioned.ball, b.partitioned.ball);
        QCOMPARE(a.pooled.section, b.pooled.section);
        QCOMPARE(a.pooled.ball, b.pooled.ball);
        differences += a.partitioned.section != c.partitioned.section;
    }
    // Two independent picks among three sections differ with probability 2/3, which makes about
    // 133 of 200 with a deviation near 6.7. The limit of 50 lies some 12 deviations below, so
    // chance cannot reasonably reach it.
    QVERIFY(differences > 50); // about 2/3 of the 200
}

// The running shares are kept at every count to 10, then some 12 % apart:
// few points for a plot, whatever the number of draws, and each is the
// share at its count.
void TestExperiment::traceStaysSmall()
{
    const UrnCounts counts { 2, 1, 1, 3, 0, 4 };
    exercise::UrnExperiment stepped(counts, 9);
    // Entry i holds the tallies after draw i + 1. It is the full record that the thinned trace is
    // compared with, hence the index point.draws - 1 below.
    std::vector<exercise::SharePoint> seen;
    for (int i = 0; i < 2000; ++i) {
        stepped.draw(1);
        seen.push_back(
            { stepped.partitioned().draws, stepped.partitioned().whites, stepped.pooled().whites });
    }
    for (const exercise::SharePoint &point : stepped.trace()) {
        const exercise::SharePoint &at = seen[std::size_t(point.draws - 1)];
        QCOMPARE(point.partitionedWhites, at.partitionedWhites);
        QCOMPARE(point.pooledWhites, at.pooledWhites);
    }
    exercise::UrnExperiment many(counts, 9);
    // A million draws in batches of 10000. The trace has to pick up its counts inside a batch as
    // well: the checks below want the counts 1 to 10, all of which fall within the first press.
    for (int press = 0; press < 100; ++press)
        many.draw(10000);
    const std::vector<exercise::SharePoint> &trace = many.trace();
    // Ten points up to 10, then steps of 12 % up to a million: ln(100000) / ln(1.12) is about 102,
    // so some 112 in all.
    QVERIFY2(trace.size() < 120, qPrintable(QString::number(trace.size())));
    for (std::size_t i = 0; i < 10; ++i)
        QCOMPARE(trace[i].draws, std::int64_t(i + 1));
    // The limit of 1.13 leaves room for rounding to whole counts. After 10 only 11 fits, since 12
    // is above 11.3.
    for (std::size_t i = 10; i < trace.size(); ++i)
        QVERIFY(trace[i].draws > trace[i - 1].draws && trace[i].draws <= trace[i - 1].draws * 1.13);
    // The last point must lie at 884956 draws or later, so the trace has no gap at its end wider
    // than its usual step.
    QVERIFY(trace.back().draws * 1.13 >= 1'000'000);
}

void TestExperiment::urnPanel_data()
{
    // The column names are the ones QFETCH asks for in urnPanel(). An entry of the tree column is
    // the item's depth, a space and its text.
    QTest::addColumn<UrnCounts>("counts");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("total");
    // The total is 8/36 + 3/36 + 0 = 11/36. The zero term of section 3 is still written out.
    QTest::newRow("(2,1) (1,3) (0,4)")
        << UrnCounts { 2, 1, 1, 3, 0, 4 }
        << "Урна с перегородками. Секция 1: 2 белых, 1 черный; секция 2: 1 белый, 3 черных; "
           "секция 3: 0 белых, 4 черных. Без перегородок: 3 белых, 8 черных."
        << QStringList { "0 Начало: секция выбирается наугад", "1 Н1: 1/3 — секция 1",
               "2 белый: 2/3; 1/3 · 2/3 = 2/9", "2 черный: 1/3; 1/3 · 1/3 = 1/9",
               "1 Н2: 1/3 — секция 2", "2 белый: 1/4; 1/3 · 1/4 = 1/12",
               "2 черный: 3/4; 1/3 · 3/4 = 1/4", "1 Н3: 1/3 — секция 3", "2 белый: 0; 1/3 · 0 = 0",
               "2 черный: 1; 1/3 · 1 = 1/3" }
        << "Р(А) = 2/9 + 1/12 + 0 = 11/36";
    // The empty section keeps its branch of 1/3, but both of its leaves are 0: no ball comes out,
    // neither white nor black. The leaves of this tree therefore add up to 2/3, not to 1.
    QTest::newRow("(1,0) (0,0) (0,2), an empty section")
        << UrnCounts { 1, 0, 0, 0, 0, 2 }
        << "Урна с перегородками. Секция 1: 1 белый, 0 черных; секция 2: 0 белых, 0 черных, "
           "пусто; секция 3: 0 белых, 2 черных. Без перегородок: 1 белый, 2 черных."
        << QStringList { "0 Начало: секция выбирается наугад", "1 Н1: 1/3 — секция 1",
               "2 белый: 1; 1/3 · 1 = 1/3", "2 черный: 0; 1/3 · 0 = 0", "1 Н2: 1/3 — секция 2",
               "2 белый: 0 — секция пуста, шара нет; 1/3 · 0 = 0",
               "2 черный: 0 — секция пуста, шара нет; 1/3 · 0 = 0", "1 Н3: 1/3 — секция 3",
               "2 белый: 0; 1/3 · 0 = 0", "2 черный: 1; 1/3 · 1 = 1/3" }
        << "Р(А) = 1/3 + 0 + 0 = 1/3";
    // Over the common denominator 693 the terms are 77, 99 and 105, together 281.
    QTest::newRow("(1,2) (3,4) (5,6)")
        << UrnCounts { 1, 2, 3, 4, 5, 6 }
        << "Урна с перегородками. Секция 1: 1 белый, 2 черных; секция 2: 3 белых, 4 черных; "
           "секция 3: 5 белых, 6 черных. Без перегородок: 9 белых, 12 черных."
        << QStringList { "0 Начало: секция выбирается наугад", "1 Н1: 1/3 — секция 1",
               "2 белый: 1/3; 1/3 · 1/3 = 1/9", "2 черный: 2/3; 1/3 · 2/3 = 2/9",
               "1 Н2: 1/3 — секция 2", "2 белый: 3/7; 1/3 · 3/7 = 1/7",
               "2 черный: 4/7; 1/3 · 4/7 = 4/21", "1 Н3: 1/3 — секция 3",
               "2 белый: 5/11; 1/3 · 5/11 = 5/33", "2 черный: 6/11; 1/3 · 6/11 = 2/11" }
        << "Р(А) = 1/9 + 1/7 + 5/33 = 281/693";
}

// The urn's picture and its text alternative, the tree's list and Р(А),
// drawn when the panel is first drawn and again at every count typed.
void TestExperiment::urnPanel()
{
    QFETCH(UrnCounts, counts);
    QFETCH(QString, description);
    QFETCH(QStringList, tree);
    QFETCH(QString, total);
    exercise::Exercise ex;
    ex.start({ .seed = 1 });
    QCOMPARE(all<exercise::SetPicture>(ex.attach(exercise::kUrnPanel), exercise::kUrnPicture)
                 .front()
                 .accessibleName,
        std::string("Урна с перегородками. Секция 1: 0 белых, 0 черных, пусто; секция 2: 0 белых, "
                    "0 черных, пусто; секция 3: 0 белых, 0 черных, пусто. Без перегородок: 0 "
                    "белых, 0 черных."));
    typeCounts(ex, counts);
    // The last key alone redraws everything: one that changes the urn.
    ex.handle(typed("Text6", counts.Black3 == 9 ? "8" : "9"));
    // The key before this one put a different count in the box, so typing the row's own value is a
    // real change. In the first row Text6 goes 4, 9, 4.
    const auto box = counts.Black3 == 0 ? "0" : std::to_string(int(counts.Black3));
    const exercise::Operations operations = ex.handle(typed("Text6", box));
    const auto pictures = all<exercise::SetPicture>(operations, exercise::kUrnPicture);
    QCOMPARE(pictures.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(pictures.front().accessibleName), description);
    int balls = 0;
    for (const exercise::Shape &shape : pictures.front().drawing.shapes)
        balls += shape.role == "urn-ball-white" || shape.role == "urn-ball-black";
    // Each ball is drawn twice, once in the partitioned urn and once in the urn without
    // partitions: 11 balls in the first row make 22 shapes.
    const auto values = urntest::countsInBoxOrder(counts);
    QCOMPARE(
        double(balls), 2 * (values[0] + values[1] + values[2] + values[3] + values[4] + values[5]));

    // The tree's values once shown: all of them, asked for.
    const exercise::Operations revealed
        = ex.handle({ .window = "CheckYourself", .control = "ShowAnswers" });
    const auto lists = all<exercise::SetList>(revealed, "Tree");
    QCOMPARE(lists.size(), std::size_t(1));
    QStringList items;
    // Depth and text are joined into one string, so a single comparison covers an item's wording,
    // its level and its place in the list.
    for (const exercise::ListItem &item : lists.front().items)
        items << QString::number(item.depth) + ' ' + QString::fromStdString(item.text);
    QCOMPARE(items, tree);
    QCOMPARE(QString::fromStdString(textOf(revealed, "TreeTotal")), total);
}

void TestExperiment::experimentPanel()
{
    // Section 2 is empty. Р(А) = 1/3 · (2/3 + 0 + 1/4) = 11/36, and without partitions it is 3
    // white balls of 7.
    const UrnCounts counts { 2, 1, 0, 0, 1, 3 };
    exercise::Exercise ex;
    ex.start({ .seed = 77 });
    typeCounts(ex, counts);
    // Both values have to be calculated before the panel is attached, or its limit lines would
    // show "?" in their place.
    ex.handle({ .window = "Form1", .control = "Command2" }); // Р(А) calculated
    ex.handle({ .window = "Form1", .control = "Command4" }); // and without partitions
    const exercise::Operations attached = ex.attach(exercise::kExperimentPanel);
    QCOMPARE(textOf(attached, "Seed"), std::string("Зерно: 77"));
    QCOMPARE(textOf(attached, "Partitioned"), std::string("С перегородками: вынуто 0, белых 0"));
    QCOMPARE(textOf(attached, "Pooled"), std::string("Без перегородок: вынуто 0, белых 0"));
    QCOMPARE(textOf(attached, "PartitionedLimit"),
        std::string("Доля приближается к Р(А) = 11/36 ≈ 0,306"));
    QCOMPARE(textOf(attached, "PooledLimit"),
        std::string("Доля приближается к 3/7 ≈ 0,429: белые шары урны среди всех ее шаров"));
    // An empty section: the rule for it is in view.
    const auto shown = all<exercise::SetShown>(attached, "EmptyRule");
    QVERIFY(shown.size() == 1 && shown.front().shown);

    // A separate experiment with the same counts and seed predicts what the panel must report. It
    // is not advanced after this, because the check after "Заново" compares with the same first
    // 10000 draws.
    exercise::UrnExperiment expected(counts, 77);
    expected.draw(10000);
    const exercise::Operations drawn = ex.handle(pressed("Draw10000"));
    const std::string partitioned = textOf(drawn, "Partitioned");
    const std::string pooled = textOf(drawn, "Pooled");
    QVERIFY2(partitioned.starts_with("С перегородками: вынуто 10\u00A0000, белых "),
        partitioned.c_str());
    QVERIFY2(partitioned.ends_with(" (оценка)"), partitioned.c_str());
    QCOMPARE(whitesIn(partitioned), long(expected.partitioned().whites));
    QVERIFY2(pooled.starts_with("Без перегородок: вынуто 10\u00A0000, белых "), pooled.c_str());
    QCOMPARE(whitesIn(pooled), long(expected.pooled().whites));
    // The two status lines say the shares; nothing else is announced, and
    // the seed's line, unchanged, is left alone.
    QCOMPARE(announcements(drawn), 0);
    QCOMPARE(textOf(drawn, "Seed"), std::string("(none)"));
    QVERIFY(textOf(drawn, "LastDraw").starts_with("Последний опыт: секция "));
    // The draw also renews the urn's picture, whose text alternative now ends with the last draw.
    // This holds although the test has not attached the urn panel.
    const auto urnPictures = all<exercise::SetPicture>(drawn, exercise::kUrnPicture);
    QCOMPARE(urnPictures.size(), std::size_t(1));
    QVERIFY(
        urnPictures.front().accessibleName.find(" Последний опыт: секция ") != std::string::npos);
    const auto plots = all<exercise::SetPicture>(drawn, "Plot");
    QCOMPARE(plots.size(), std::size_t(1));
    // Together with the press above this makes a million draws, and Draw1 then adds one more
    // before the plot is looked at.
    for (int press = 0; press < 99; ++press)
        ex.handle(pressed("Draw10000"));
    std::size_t points = 0;
    const auto after = all<exercise::SetPicture>(ex.handle(pressed("Draw1")), "Plot");
    for (const exercise::Shape &shape : after.front().drawing.shapes) {
        // Coordinates are x and y in turn, so half their number is the number of points. The
        // longest polyline is the one measured.
        if (shape.kind == exercise::ShapeKind::Polyline)
            points = std::max(points, shape.coordinates.size() / 2);
    }
    QVERIFY2(points > 10 && points < 130, qPrintable(QString::number(points)));

    // "Заново" and a new count start again from the seed.
    const exercise::Operations again = ex.handle(pressed("Restart"));
    QCOMPARE(textOf(again, "Partitioned"), std::string("С перегородками: вынуто 0, белых 0"));
    QCOMPARE(whitesIn(textOf(ex.handle(pressed("Draw10000")), "Partitioned")),
        long(expected.partitioned().whites));
    // The new count discards the 10000 draws just made and also gives section 2 its first balls,
    // so the rule for an empty section must go out of view.
    const exercise::Operations retyped = ex.handle(typed("Text3", "4"));
    QCOMPARE(textOf(retyped, "Partitioned"), std::string("С перегородками: вынуто 0, белых 0"));
    // With nothing drawn since, a count typed leaves the status lines be.
    QCOMPARE(textOf(ex.handle(typed("Text3", "5")), "Partitioned"), std::string("(none)"));
    QVERIFY(!all<exercise::SetShown>(retyped, "EmptyRule").front().shown);
}

void TestExperiment::emptyUrnPanel()
{
    exercise::Exercise ex;
    ex.start({ .seed = 3 });
    const exercise::Operations attached = ex.attach(exercise::kExperimentPanel);
    QCOMPARE(textOf(attached, "LastDraw"),
        std::string(
            "В урне нет ни одного шара: вынимать нечего. Впишите число шаров в окне задачи."));
    const exercise::Operations operations = ex.handle(pressed("Draw100"));
    // A refused draw leaves the tallies as they were, so the status line is not written again and
    // the announcement is the only answer.
    QCOMPARE(textOf(operations, "Partitioned"), std::string("(none)"));
    QCOMPARE(announcements(operations), 1);
    // The announcement must come last: std::get throws if the final operation is of another type.
    QVERIFY(std::get<exercise::Announce>(operations.back()).text
        == "В урне нет ни одного шара: вынимать нечего.");
}

void TestExperiment::revealedOnceTried_data()
{
    QTest::addColumn<QStringList>("tries"); // window/control, or window/field=text
    QTest::addColumn<QString>("whiteLeafOfSection1");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("partitionedLimit");
    QTest::addColumn<QString>("pooledLimit");
    QTest::addColumn<int>("exactLines");
    // The leading 2 is the item's depth, put in front as in the test itself.
    const QString hiddenLeaf = "2 белый: ?; 1/3 · ? = ?";
    const QString shownLeaf = "2 белый: 2/3; 1/3 · 2/3 = 2/9";
    const QString hiddenTotal = "Р(А) = ? + ? + ? = ?";
    const QString hiddenLimit = "Доля приближается к Р(А) = ?";
    const QString shownLimit = "Доля приближается к Р(А) = 11/36 ≈ 0,306";
    const QString hiddenPooled = "Доля приближается к ?: белые шары урны среди всех ее шаров";
    const QString shownPooled
        = "Доля приближается к 3/11 ≈ 0,273: белые шары урны среди всех ее шаров";
    // (2,1) (1,3) (0,4): 2/3, 1/4, 0, 11/36, 3/11
    QTest::newRow("nothing tried")
        << QStringList {} << hiddenLeaf << hiddenTotal << hiddenLimit << hiddenPooled << 0;
    QTest::newRow("a wrong answer checked")
        << QStringList { "CheckYourself/Answer4=1/4", "CheckYourself/Check" } << hiddenLeaf
        << hiddenTotal << hiddenLimit << hiddenPooled << 0;
    // Only the sum is known now: its terms stay hidden, while the limit with partitions and its
    // line in the plot appear.
    QTest::newRow("Р(А) checked right")
        << QStringList { "CheckYourself/Answer4=11/36", "CheckYourself/Check" } << hiddenLeaf
        << "Р(А) = ? + ? + ? = 11/36" << shownLimit << hiddenPooled << 1;
    // 0,67 is accepted for 2/3. It opens that section's leaf and its term 2/9, but not the sum.
    QTest::newRow("Р(А|Н1) checked right")
        << QStringList { "CheckYourself/Answer1=0,67", "CheckYourself/Check" } << shownLeaf
        << "Р(А) = 2/9 + ? + ? = ?" << hiddenLimit << hiddenPooled << 0;
    // All three terms are in view, yet the sum stays "?" until it is tried itself.
    QTest::newRow("the sections calculated")
        << QStringList { "Form1/Command1" } << shownLeaf << "Р(А) = 2/9 + 1/12 + 0 = ?"
        << hiddenLimit << hiddenPooled << 0;
    QTest::newRow("without partitions calculated")
        << QStringList { "Form1/Command4" } << hiddenLeaf << hiddenTotal << hiddenLimit
        << shownPooled << 1;
    QTest::newRow("all shown") << QStringList { "CheckYourself/ShowAnswers" } << shownLeaf
                               << "Р(А) = 2/9 + 1/12 + 0 = 11/36" << shownLimit << shownPooled << 2;
    // Going to 3 and back to 2 ends at the same urn, but the change in between has already hidden
    // the values again.
    QTest::newRow("all shown, then a count typed again")
        << QStringList { "CheckYourself/ShowAnswers", "Form1/Text1=3", "Form1/Text1=2" }
        << hiddenLeaf << hiddenTotal << hiddenLimit << hiddenPooled << 0;
    QTest::newRow("all shown, then another urn")
        << QStringList { "CheckYourself/ShowAnswers", "CheckYourself/NewUrn", "Form1/Text1=2",
               "Form1/Text2=1", "Form1/Text3=1", "Form1/Text4=3", "Form1/Text5=0", "Form1/Text6=4" }
        << hiddenLeaf << hiddenTotal << hiddenLimit << hiddenPooled << 0;
    // Typing the text already there does not change the urn, so nothing is hidden.
    QTest::newRow("the same count typed again keeps them")
        << QStringList { "CheckYourself/ShowAnswers", "Form1/Text1=2" } << shownLeaf
        << "Р(А) = 2/9 + 1/12 + 0 = 11/36" << shownLimit << shownPooled << 2;
}

// The tree, the experiment's values and the plot's lines show a value only
// once it was tried, until the urn changes; what the panels say is the
// state's alone, as a panel drawn afresh shows.
void TestExperiment::revealedOnceTried()
{
    QFETCH(QStringList, tries);
    QFETCH(QString, whiteLeafOfSection1);
    QFETCH(QString, total);
    QFETCH(QString, partitionedLimit);
    QFETCH(QString, pooledLimit);
    QFETCH(int, exactLines);
    exercise::Exercise ex;
    ex.start({ .seed = 5 });
    ex.attach(exercise::kUrnPanel);
    ex.attach(exercise::kExperimentPanel);
    typeCounts(ex, { 2, 1, 1, 3, 0, 4 });
    for (const QString &step : tries) {
        const std::string window = step.section('/', 0, 0).toStdString();
        // Takes all that follows the first slash, because an answer can contain one.
        // "CheckYourself/Answer4=11/36" gives "Answer4=11/36" here, then the control "Answer4" and
        // the text "11/36".
        const QString rest = step.section('/', 1);
        const std::string control = rest.section('=', 0, 0).toStdString();
        const std::string text = rest.section('=', 1).toStdString();
        const bool typing = rest.contains('=');
        ex.handle({ .window = window,
            .control = control,
            .kind = typing ? exercise::EventKind::TextChanged : exercise::EventKind::Pressed,
            .text = text });
    }
    // Both panels are attached a second time, so the checks read what the state gives when drawn
    // from nothing, not what the steps happened to update.
    const exercise::Operations urnPanel = ex.attach(exercise::kUrnPanel);
    const exercise::Operations experimentPanel = ex.attach(exercise::kExperimentPanel);
    // auto makes a copy of the items, which is needed because the vector they come from is gone
    // after this statement.
    const auto tree = all<exercise::SetList>(urnPanel, "Tree").front().items;
    // Item 0 is the root, item 1 the branch Н1 and item 2 its white leaf.
    QCOMPARE(QString::number(tree[2].depth) + ' ' + QString::fromStdString(tree[2].text),
        whiteLeafOfSection1);
    QCOMPARE(QString::fromStdString(textOf(urnPanel, "TreeTotal")), total);
    QCOMPARE(QString::fromStdString(textOf(experimentPanel, "PartitionedLimit")), partitionedLimit);
    QCOMPARE(QString::fromStdString(textOf(experimentPanel, "PooledLimit")), pooledLimit);
    const auto plot = all<exercise::SetPicture>(experimentPanel, "Plot").front();
    // One line for each limit in view. The order of the conditions matters: the first coordinate
    // is read only for a Line whose role matches.
    int lines = 0;
    for (const exercise::Shape &shape : plot.drawing.shapes)
        lines += shape.kind == exercise::ShapeKind::Line && shape.role.starts_with("plot-exact")
            && shape.coordinates[0] != 200; // the legend's own strokes stay
    QCOMPARE(lines, exactLines);
    // The picture's text and its leaves say no more than the list.
    const auto treePicture = all<exercise::SetPicture>(urnPanel, "TreePicture").front();
    // The tree's picture is drawn apart from its list, so a value hidden in the list could still
    // be readable there. Both must show 2/9 or neither.
    bool leafShown = false;
    for (const exercise::Shape &shape : treePicture.drawing.shapes)
        leafShown = leafShown || shape.text == "= 2/9";
    QCOMPARE(leafShown, whiteLeafOfSection1.contains("2/9"));
    // The urn itself is never hidden.
    QVERIFY(all<exercise::SetPicture>(urnPanel, exercise::kUrnPicture)
                .front()
                .accessibleName.starts_with("Урна с перегородками. Секция 1: 2 белых, 1 черный"));
}

// Runs the tests under a QCoreApplication, without a display. The moc file is included because the
// Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestExperiment)
#include "tst_experiment.moc"
