// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's class set: the urns a seed gives, their answers as the
// sheet writes them, and the page that composes the sheet.

#include "exactprobability.h"
#include "operationsof.h"
#include "rules.h"
#include "teacherpanel.h"
#include "variants.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <variant>

// Checks the class set from the numbers up to the page. The sets of makeVariants and the texts of
// answerText are tested on their own first; the page tests then use both to work out what the
// teacher's panel should show. Those tests start an Exercise, attach the panel, type into its
// fields or follow an address, and read the operations returned. An urntest::Shown gathers the
// operations of several calls where the state of the page matters, not just the last answer.
class TestVariants : public QObject {
    Q_OBJECT
private slots:
    void classSet_data();
    void classSet();
    void answerTexts_data();
    void answerTexts();
    void sheet_data();
    void sheet();
    void sheetAddress();
    void refusedFields_data();
    void refusedFields();
};

namespace {

// A change of text in one of the teacher panel's fields: "count", "seed", "level" or
// "withoutPartitions". The last is a tick, sent as "1" when set and as an empty text when not.
exercise::Event typed(const char *field, const char *text)
{
    return { .window = exercise::kTeacherPanel,
        .control = field,
        .kind = exercise::EventKind::TextChanged,
        .text = text };
}

// The kind is left at the Event's default, and there is no text: the fields must have been typed
// before this is sent.
const exercise::Event kCompose { .window = exercise::kTeacherPanel, .control = "compose" };

} // namespace

void TestVariants::classSet_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("largest"); // 0: any denominator
    QTest::newRow("one") << 1 << quint64(0) << "любая" << 0;
    QTest::newRow("a class") << 25 << quint64(20260901) << "любая" << 0;
    // The largest seed also tries the step to the next one in classSet, where seed + 1 wraps round
    // to 0.
    QTest::newRow("the most") << 40 << quint64(18446744073709551615u) << "любая" << 0;
    // The bounded levels are tried at the full 40 variants, where it is hardest to find enough
    // different urns with small denominators.
    for (const quint64 seed : { quint64(1), quint64(20260901), quint64(18446744073709551615u) }) {
        const std::string simple = "simple, seed " + std::to_string(seed);
        const std::string medium = "medium, seed " + std::to_string(seed);
        QTest::newRow(simple.c_str()) << 40 << seed << "простая" << 30;
        QTest::newRow(medium.c_str()) << 40 << seed << "средняя" << 200;
    }
}

// Digits, no empty section, all different, every answer's denominator within
// the level, the same again from the same seed and another set from the next
// seed.
void TestVariants::classSet()
{
    QFETCH(int, count);
    QFETCH(quint64, seed);
    QFETCH(QString, level);
    QFETCH(int, largest);
    const exercise::Level *chosen = exercise::levelNamed(level.toStdString());
    // levelNamed returns a pointer, null for a name it does not know, so this must stand before
    // the first use of `chosen`.
    QVERIFY(chosen);
    QCOMPARE(chosen->largestDenominator, std::int64_t(largest));
    const auto variants = exercise::makeVariants(count, seed, *chosen);
    QCOMPARE(int(variants.size()), count);
    std::int64_t seen = 0;
    for (const exercise::VariantCounts &counts : variants) {
        // One digit for each count keeps the urn's written form, such as 2-1-1-3-0-4, at a fixed
        // length.
        for (int i = 0; i < 6; ++i)
            QVERIFY(counts[i] >= 0 && counts[i] <= 9);
        // An empty section would leave its fraction with a zero denominator.
        for (int section = 0; section < 3; ++section)
            QVERIFY(counts[2 * section] + counts[2 * section + 1] > 0);
        // Worked out afresh from the fractions, not from the level's own test.
        const urn::UrnCounts urn = exercise::urnCountsOf(counts);
        for (const exercise::AnswerColumn &column : exercise::answerColumns()) {
            const std::int64_t denominator = column.exact(urn).denominator();
            // Keeps the largest denominator met in the whole set, for the check after the loop.
            seen = std::max(seen, denominator);
            if (largest > 0)
                QVERIFY2(denominator <= largest, column.name);
        }
    }
    // A sheet of any level reaches past the medium one's bound.
    if (largest == 0 && count == 40)
        QVERIFY(seen > 200);
    // A std::set drops equal elements, so the sizes agree only if no urn occurs twice.
    QCOMPARE(std::set(variants.begin(), variants.end()).size(), variants.size());
    QCOMPARE(exercise::makeVariants(count, seed, *chosen), variants);
    // The seed is unsigned, so adding 1 to the largest one is well defined and gives seed 0.
    QVERIFY(exercise::makeVariants(count, seed + 1, *chosen) != variants);
}

void TestVariants::answerTexts_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    // A whole number is written alone, with neither fraction sign nor decimal.
    QTest::newRow("whole") << qint64(1) << qint64(1) << ","
                           << "1";
    QTest::newRow("zero") << qint64(0) << qint64(1) << ","
                          << "0";
    // "=" is for a decimal that ends within three places, and its trailing zeros are dropped: 0,5
    // and not 0,500. Anything longer gets "≈".
    QTest::newRow("exact in places") << qint64(1) << qint64(2) << ","
                                     << "1/2 = 0,5";
    QTest::newRow("exact in three places") << qint64(3) << qint64(8) << ","
                                           << "3/8 = 0,375";
    // 0.6666… goes up to 0,667; cutting it would give 0,666.
    QTest::newRow("rounded up") << qint64(2) << qint64(3) << ","
                                << "2/3 ≈ 0,667";
    // 68/135 is 0.5037037…, so the third place goes up from 3 to 4.
    QTest::newRow("the cut value was 0,503703") << qint64(68) << qint64(135) << ","
                                                << "68/135 ≈ 0,504";
    // 1/16 is exactly 0.0625. The half goes up to 0,063, where rounding to even would give 0,062.
    QTest::newRow("half up") << qint64(1) << qint64(16) << ","
                             << "1/16 ≈ 0,063";
    QTest::newRow("rounded down") << qint64(487) << qint64(1485) << ","
                                  << "487/1485 ≈ 0,328";
    // The separator comes from the caller; the other rows use the comma.
    QTest::newRow("a point") << qint64(5) << qint64(8) << "."
                             << "5/8 = 0.625";
}

// Worked out by hand: the fraction, then the decimal to three places.
void TestVariants::answerTexts()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(exercise::answerText(
                 urn::Fraction(numerator, denominator), separator.toStdString())),
        text);
}

namespace {

using urntest::allOf;

// Writes the counts as the link does, for example 2-1-1-3-0-4, with a hyphen before each count but
// the first. It is kept apart from the program's own writing of links so that the two can be
// compared.
std::string digitsOf(const exercise::VariantCounts &counts)
{
    std::string digits;
    for (int count : counts)
        digits += (digits.empty() ? "" : "-") + std::to_string(count);
    return digits;
}

} // namespace

void TestVariants::sheet_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("withoutPartitions");
    // The two rows vary two things at once: where the page lies, and whether the question without
    // partitions is asked.
    QTest::newRow("site") << "https://example.org/z/index.html" << true;
    // The path holds a percent-encoded "У ч", so the link and its readable text must differ.
    QTest::newRow("file, without the urn without partitions")
        << "file:///home/%D0%A3%20%D1%87/zadacha2.html" << false;
}

// The page's sheet: a slip for each variant asked, the others hidden, with
// the task, the blanks and the link; the answers table in the same order;
// the sheet's identity on each slip and over the table, and in the address.
void TestVariants::sheet()
{
    QFETCH(QString, address);
    QFETCH(bool, withoutPartitions);
    const std::string page = address.toStdString();
    exercise::Exercise ex;
    urntest::Shown screen;
    // This seed is not the one typed below, so a sheet made from it would not match the variants
    // expected.
    ex.start({ .address = page, .seed = 77 });
    screen(ex.attach(exercise::kTeacherPanel));
    screen(ex.handle(typed("count", "12")));
    screen(ex.handle(typed("seed", "4096")));
    // The level is typed by its Russian name and looked up below as "medium"; both must lead to
    // the same level.
    screen(ex.handle(typed("level", "средняя")));
    screen(ex.handle(typed("withoutPartitions", withoutPartitions ? "1" : "")));
    // `operations` holds just what composing returned, while `screen` also has what attaching and
    // typing set.
    const exercise::Operations operations = screen(ex.handle(kCompose));
    const exercise::Level &medium = *exercise::levelNamed("medium");
    const auto variants = exercise::makeVariants(12, 4096, medium);
    // Three conditional probabilities and Р(А), and a fifth answer if the urn without partitions
    // is asked about.
    const std::size_t answers = withoutPartitions ? 5 : 4;
    const std::string identity = withoutPartitions
        ? "Зерно 4096, вариантов 12, сложность средняя"
        : "Зерно 4096, вариантов 12, сложность средняя, без вопроса об урне без перегородок";

    const auto slips = allOf<exercise::SetSlip>(operations);
    QCOMPARE(slips.size(), std::size_t(12));
    // Slips must come in the order of the variants: slip i is the control "variant" with i + 1,
    // and shows variants[i].
    for (std::size_t i = 0; i < slips.size(); ++i) {
        const exercise::SetSlip &slip = slips[i];
        const std::string number = std::to_string(i + 1);
        QCOMPARE(slip.control, "variant" + number);
        QCOMPARE(slip.title, "Вариант " + number);
        const std::string fragment = "#urn=" + digitsOf(variants[i]);
        // The link keeps the address as given, percent signs included, so that it can still be
        // opened.
        QCOMPARE(slip.link, page + fragment);
        // Its text as a reader takes it in: spaces and Cyrillic written out.
        QCOMPARE(slip.linkText,
            (page.starts_with("file:") ? std::string("file:///home/У ч/zadacha2.html") : page)
                + fragment);
        QVERIFY(slip.pictureName.starts_with("Вариант " + number + ". Секция 1 — белых: "));
        QVERIFY(slip.pictureName.ends_with(slip.linkText));
        QCOMPARE(slip.notes.front(), "Числа шаров: " + digitsOf(variants[i]));
        // A file's address is of no use on another machine, so a second note says so and ends with
        // the file's name and the fragment.
        if (page.starts_with("file:")) {
            QCOMPARE(slip.notes.size(), std::size_t(2));
            QVERIFY(slip.notes[1].find("только на этом компьютере") != std::string::npos);
            QVERIFY(slip.notes[1].ends_with(": zadacha2.html" + fragment));
        } else {
            QCOMPARE(slip.notes.size(), std::size_t(1));
        }
        // Two blanks for the name and the class stand before the answers.
        QCOMPARE(slip.blanks.size(), 2 + answers);
        QCOMPARE(slip.blanks[0], std::string("Фамилия, имя:"));
        QCOMPARE(slip.blanks[1], std::string("Класс:"));
        QCOMPARE(slip.blanks[2], std::string("Р(А|Н1) ="));
        QCOMPARE(
            slip.blanks.back(), std::string(withoutPartitions ? "Без перегородок:" : "Р(А) ="));
        QCOMPARE(slip.task.find("убрать перегородки") != std::string::npos, withoutPartitions);
        QCOMPARE(slip.sheet, identity);
        // Each ball is drawn as one circle, so the circles must number the sum of the six counts.
        // Another circle in the picture would break this count.
        const auto &shapes = slip.drawing.shapes;
        const auto balls = std::count_if(shapes.begin(), shapes.end(),
            [](const exercise::Shape &s) { return s.kind == exercise::ShapeKind::Circle; });
        int total = 0;
        for (int count : variants[i])
            total += count;
        QCOMPARE(int(balls), total);
    }
    int hidden = 0;
    // Visibility is read from `screen`, because a slip may have been hidden before the sheet was
    // composed.
    for (const auto &shown : screen.allOf<exercise::SetShown>())
        hidden += shown.shown ? 0 : 1;
    QCOMPARE(hidden, exercise::kMaxVariants - 12);

    const auto tables = allOf<exercise::SetTable>(operations);
    QCOMPARE(tables.size(), std::size_t(1));
    const exercise::SetTable &table = tables.front();
    QCOMPARE(table.heading, identity);
    // The first column is the variant's number, so the answers start at column 1 and Р(А), the
    // fourth of them, is in column 4 with or without the last question.
    QCOMPARE(table.columns.size(), 1 + answers);
    QCOMPARE(table.columns[4], std::string("Р(А)"));
    QCOMPARE(table.rows.size(), std::size_t(12));
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        QCOMPARE(table.rows[i].size(), 1 + answers);
        QCOMPARE(table.rows[i][0], std::to_string(i + 1));
        const urn::UrnCounts urn = exercise::urnCountsOf(variants[i]);
        // The expected text is worked out from the variant's counts, which ties the row to the
        // slip with the same number.
        QCOMPARE(table.rows[i][4], exercise::answerText(urn::totalFraction(urn), ","));
    }
    const auto addresses = allOf<exercise::SetAddress>(operations);
    QCOMPARE(addresses.size(), std::size_t(1));
    // The address names the level in Latin letters whatever was typed, and "pooled" appears just
    // when that question is left out.
    QCOMPARE(addresses.front().fragment,
        std::string(withoutPartitions ? "#count=12&seed=4096&level=medium"
                                      : "#count=12&seed=4096&level=medium&pooled=no"));
}

// The sheet's address fills the form and gives the same sheet; its parts
// are read alone, and a count it gets wrong is refused as typed.
void TestVariants::sheetAddress()
{
    // Gives a fresh exercise an address fragment to follow and returns the operations. No field is
    // typed and nothing is pressed, so a sheet among them comes from the fragment alone.
    const auto composed = [](const char *fragment) {
        exercise::Exercise ex;
        ex.start({ .address = "https://example.org/z/index.html", .seed = 1 });
        ex.attach(exercise::kTeacherPanel);
        return ex.follow(fragment, 2);
    };
    const exercise::Operations followed = composed("#count=7&seed=31&level=simple&pooled=no");
    exercise::Exercise typedOut;
    typedOut.start({ .address = "https://example.org/z/index.html", .seed = 1 });
    typedOut.attach(exercise::kTeacherPanel);
    typedOut.handle(typed("count", "7"));
    typedOut.handle(typed("seed", "31"));
    typedOut.handle(typed("level", "простая"));
    typedOut.handle(typed("withoutPartitions", ""));
    const exercise::Operations pressed = typedOut.handle(kCompose);
    // The same four settings reached both ways must give the same answers table, row by row.
    QCOMPARE(allOf<exercise::SetTable>(followed).front().rows,
        allOf<exercise::SetTable>(pressed).front().rows);
    QCOMPARE(allOf<exercise::SetSlip>(followed).size(), std::size_t(7));
    QCOMPARE(allOf<exercise::SetAddress>(followed).back().fragment,
        std::string("#count=7&seed=31&level=simple&pooled=no"));
    // The form's fields are the first texts set, in the order count, seed, level, question.
    // Setting another text before them would shift these indices.
    const auto fields = allOf<exercise::SetText>(followed);
    QCOMPARE(fields[0].text, std::string("7"));
    QCOMPARE(fields[1].text, std::string("31"));
    QCOMPARE(fields[2].text, std::string("простая"));
    // "pooled=no" clears the tick, which is an empty text.
    QCOMPARE(fields[3].text, std::string(""));

    // Not a sheet's address: nothing composed.
    QVERIFY(allOf<exercise::SetSlip>(composed("#teacher")).empty());
    // 99 is past the limit of 40. It is not brought down to 40: no slip is made, and the focus
    // goes to the field at fault.
    const auto refused = composed("#count=99&seed=5&level=any");
    QVERIFY(allOf<exercise::SetSlip>(refused).empty());
    QCOMPARE(allOf<exercise::Focus>(refused).front().control, std::string("count"));
}

void TestVariants::refusedFields_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("invalid"); // the field marked and focused, "" for none
    const QString badCount = "Число вариантов — целое число от 1 до 40.";
    const QString badSeed = "Зерно — целое неотрицательное число, не больше 18446744073709551615.";
    QTest::newRow("no variants") << "0"
                                 << "1" << badCount << "count";
    QTest::newRow("too many") << "41"
                              << "1" << badCount << "count";
    QTest::newRow("a fraction") << "2,5"
                                << "1" << badCount << "count";
    // An empty field is refused like a wrong number; no default takes its place.
    QTest::newRow("empty count") << ""
                                 << "1" << badCount << "count";
    QTest::newRow("negative seed") << "5"
                                   << "-1" << badSeed << "seed";
    // This is 2 to the 64th, one more than the largest seed. It must be refused and not wrap round
    // to 0.
    QTest::newRow("seed too large") << "5"
                                    << "18446744073709551616" << badSeed << "seed";
    QTest::newRow("a word") << "5"
                            << "сорок" << badSeed << "seed";
    // Spaces around a number are dropped, and the status shows the numbers as read.
    QTest::newRow("spaces around") << " 5 "
                                   << " 9 "
                                   << "Составлено вариантов: 5, зерно 9, сложность любая."
                                   << "";
}

// A field refused takes the old sheet away, is marked and gets the focus;
// the status says why. A good sheet marks neither field.
void TestVariants::refusedFields()
{
    QFETCH(QString, count);
    QFETCH(QString, seed);
    QFETCH(QString, status);
    QFETCH(QString, invalid);
    exercise::Exercise ex;
    urntest::Shown screen;
    ex.start();
    screen(ex.attach(exercise::kTeacherPanel));
    const std::string countText = count.toStdString(), seedText = seed.toStdString();
    screen(ex.handle(typed("count", countText.c_str())));
    screen(ex.handle(typed("seed", seedText.c_str())));
    const exercise::Operations operations = screen(ex.handle(kCompose));
    const auto texts = allOf<exercise::SetText>(operations);
    // The status is the last text that composing sets, after any other.
    QCOMPARE(QString::fromStdString(texts.back().text), status);
    // Joins the names of the fields marked invalid. Marking both would give "countseed" or the
    // reverse and fail, as would marking none when one is expected. Marks that are taken off add
    // nothing.
    std::string marked;
    for (const auto &mark : allOf<exercise::SetInvalid>(operations))
        marked += mark.invalid ? mark.control : "";
    QCOMPARE(QString::fromStdString(marked), invalid);
    const auto focused = allOf<exercise::Focus>(operations);
    QCOMPARE(focused.size(), std::size_t(invalid.isEmpty() ? 0 : 1));
    const auto slips = allOf<exercise::SetSlip>(operations);
    // Taken from `screen` again, so that something left showing by an earlier call is noticed.
    const auto shown = screen.allOf<exercise::SetShown>();
    const auto anyShown = std::any_of(
        shown.begin(), shown.end(), [](const exercise::SetShown &s) { return s.shown; });
    if (invalid.isEmpty()) {
        QCOMPARE(slips.size(), std::size_t(5));
        QVERIFY(anyShown);
    } else {
        QCOMPARE(focused.front().control, invalid.toStdString());
        QVERIFY(slips.empty());
        QVERIFY(!anyShown); // every slip, the answers' heading and table hidden
        // The table is still sent, with no rows, so that answers from an earlier sheet do not stay
        // on the page.
        QVERIFY(allOf<exercise::SetTable>(operations).front().rows.empty());
        // A refused sheet must not reach the address, or following that address would repeat the
        // refusal.
        QVERIFY(allOf<exercise::SetAddress>(operations).empty());
    }
}

// No application object is made: the tests drive the exercise directly and need no event loop or
// window.
QTEST_APPLESS_MAIN(TestVariants)
#include "tst_variants.moc"
