// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check of a learner's answer against an exact value, and the hints
// that lead to each result, with the urns worked out by hand.

#include "answercheck.h"
#include "checkhints.h"
#include "exactprobability.h"
#include "workedurns.h"
#include "working.h"

#include <QTest>

#include <cstdint>
#include <span>
#include <string>

// Qt Test cases that feed learner answers to checkAnswer and compare both verdict and message,
// then check what hintSteps and exactAnswer give for the same urns. Slots ending in _data fill a
// table, and the slot with the matching name runs once per row and fetches its columns. Expected
// roundings come from places(), a separate integer long division, so the checker is not measured
// against its own arithmetic. Two slots have no table: they walk through every urn of a small
// range and report the first counterexample. Nothing is shared between slots apart from the
// helpers and constants in the unnamed namespaces.
class TestAnswerCheck : public QObject {
    Q_OBJECT
private slots:
    void verdicts_data();
    void verdicts();
    void roundingRule_data();
    void roundingRule();
    void notations_data();
    void notations();
    void unclearWhereTwoAnswersRoundAlike();
    void hintEndsWithTheWorking_data();
    void hintEndsWithTheWorking();
    void hintSteps_data();
    void hintSteps();
    void noHintGivesTheResultEarly();
};

namespace {

// Plain int copies of the verdicts, because the tables hold the verdict in an int column. Unclear
// has no entry here: it is compared directly in the test that walks over the urns.
enum VerdictColumn {
    Right = int(exercise::Verdict::Right),
    Wrong = int(exercise::Verdict::Wrong),
    NotUnderstood = int(exercise::Verdict::NotUnderstood)
};

// Decodes the UTF-8 of the checker's strings, so that comparisons are made on QString and failures
// print readable Cyrillic.
QString qt(const std::string &text)
{
    return QString::fromStdString(text);
}

// Adds one row in the column order answer, numerator, denominator, separator, verdict, text. Both
// verdicts_data() and notations_data() must declare exactly these columns in this order. The
// qint64 casts matter: Qt Test compares a value's type with its column's, and std::int64_t may be
// a different type of the same width.
void addVerdict(const char *row, const char *answer, std::int64_t numerator,
    std::int64_t denominator, const char *separator, VerdictColumn verdict, const char *text)
{
    QTest::newRow(row) << QString::fromUtf8(answer) << qint64(numerator) << qint64(denominator)
                       << QString::fromUtf8(separator) << int(verdict) << QString::fromUtf8(text);
}

// The message for a comma separator. The row that tests a point spells out its own text, since the
// decimal example in the message follows the separator.
constexpr const char *kNotUnderstood
    = "Не понял. Можно: целое число, дробь 1/4, десятичную дробь 0,25 или 25 %";
// Used as a denominator with kLargest - 1 above it. Neighbouring integers have no common factor,
// so that fraction is already in lowest terms at the very end of the signed range.
constexpr std::int64_t kLargest = INT64_MAX;

} // namespace

// Each row pairs an answer as typed with the exact value it is held against. The message is part
// of the expectation, so any change of wording in the checker must be repeated here.
void TestAnswerCheck::verdicts_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("text");

    // Exact forms.
    addVerdict("fraction", "2/3", 2, 3, ",", Right, "Верно");
    addVerdict("spaces around and inside", "  2 / 3\t", 2, 3, ",", Right, "Верно");
    addVerdict("whole one", "1", 1, 1, ",", Right, "Верно");
    addVerdict("whole zero", "0", 0, 1, ",", Right, "Верно");
    addVerdict("exact decimal", "0,5", 1, 2, ",", Right, "Верно");
    addVerdict("exact decimal with a point", "0.5", 1, 2, ",", Right, "Верно");
    addVerdict("exact decimal with trailing zeros", "0,500", 1, 2, ",", Right, "Верно");
    addVerdict("no whole part", ",25", 1, 4, ",", Right, "Верно");
    addVerdict("exact percentage", "50 %", 1, 2, ",", Right, "Верно");
    addVerdict("all of it in percent", "100%", 1, 1, ",", Right, "Верно");
    addVerdict("one with places", "1,00", 1, 1, ",", Right, "Верно");
    addVerdict("minus zero", "-0", 0, 1, ",", Right, "Верно");

    // Equal but reducible.
    addVerdict("reducible", "4/6", 2, 3, ",", Right, "Верно; дробь можно сократить: 4/6 = 2/3");
    // Leading zeros and inner spaces vanish from the message: it shows 4/6, not the text as typed.
    addVerdict("reducible with spaces and zeros", " 04 /  06 ", 2, 3, ",", Right,
        "Верно; дробь можно сократить: 4/6 = 2/3");
    addVerdict(
        "reducible to one", "3/3", 1, 1, ",", Right, "Верно; дробь можно сократить: 3/3 = 1");
    addVerdict(
        "reducible to zero", "0/5", 0, 1, ",", Right, "Верно; дробь можно сократить: 0/5 = 0");

    // Rounded or cut to two places or more.
    addVerdict("rounded to hundredths", "0,67", 2, 3, ",", Right, "Верно: 2/3 ≈ 0,67");
    // 2/3 is 0,666…, so two places cut give 0,66 and rounded give 0,67. Only the rounded form is
    // right; the message then shows the rounding to as many places as were typed.
    addVerdict("cut to hundredths", "0,66", 2, 3, ",", Wrong, "Неверно: 2/3 ≈ 0,67");
    // A point is accepted although the separator is a comma, and the message repeats the decimal
    // as the learner wrote it.
    addVerdict("point in a comma locale", "0.67", 2, 3, ",", Right, "Верно: 2/3 ≈ 0.67");
    addVerdict(
        "cut as the window's box", "0,388888", 7, 18, ",", Wrong, "Неверно: 7/18 ≈ 0,388889");
    addVerdict("rounded to six places", "0,388889", 7, 18, ",", Right, "Верно: 7/18 ≈ 0,388889");
    // 1/8 is 0,125, exactly halfway between 0,12 and 0,13, so this row fixes the direction of a
    // tie.
    addVerdict("half rounded up", "0,13", 1, 8, ",", Right, "Верно: 1/8 ≈ 0,13");
    // 0,999 carries into the whole part and becomes 1,00. It is still only a rounding, so the
    // message has ≈, unlike 1,00 against an exact 1.
    addVerdict(
        "rounded up into the whole", "1,00", 999, 1000, ",", Right, "Верно: 999/1000 ≈ 1,00");
    // Places are counted in the value, not in the percentage: 67 % is 0,67 and already has the two
    // that are needed.
    addVerdict("percentage", "67 %", 2, 3, ",", Right, "Верно: 2/3 ≈ 67 %");
    addVerdict("percentage with places", "66,7%", 2, 3, ",", Right, "Верно: 2/3 ≈ 66,7%");
    addVerdict("percentage cut", "66,6 %", 2, 3, ",", Wrong, "Неверно: 2/3 ≈ 66,7 %");
    addVerdict("percentage after a no-break space", "38,9\u00A0%", 7, 18, ",", Right,
        "Верно: 7/18 ≈ 38,9\u00A0%");

    // Too few places, or neither rounded nor cut.
    addVerdict(
        "tenths only", "0,7", 2, 3, ",", Wrong, "Неверно: нужно хотя бы два знака после запятой");
    // The separator argument chooses the word for point or comma in the advice, even though the
    // answer itself was typed with a comma.
    addVerdict(
        "tenths cut", "0,6", 2, 3, ".", Wrong, "Неверно: нужно хотя бы два знака после точки");
    // 2/3 does round to 1, but a whole number gets a plain refusal without the advice about
    // places.
    addVerdict("whole number rounded", "1", 2, 3, ",", Wrong, "Неверно");
    // Two units off in the last digit, so the message does not reveal the correct rounding.
    addVerdict("neither rounded nor cut", "0,65", 2, 3, ",", Wrong, "Неверно");
    // To three places 2/3 is 0,667, so 0,670 passes only as 0,67 with a needless zero, and the
    // message says so.
    addVerdict("rounded at two, a zero after", "0,670", 2, 3, ",", Right,
        "Верно: 2/3 ≈ 0,670, ноль в конце ничего не добавляет");
    addVerdict("rounded at two, zeros after", "0,6700", 2, 3, ",", Right,
        "Верно: 2/3 ≈ 0,6700, нули в конце ничего не добавляют");
    // Without its zero this is 0,7, a rounding to one place. Added zeros do not make up for the
    // missing second place.
    addVerdict("rounded at one, a zero after", "0,70", 2, 3, ",", Wrong, "Неверно");
    // More digits than a 64-bit integer or a double can hold. One unit off in the last place still
    // gets the rounding shown, while the next row, two units off, gets the bare refusal.
    addVerdict("near one half", "0,5000000000000000000000000000001", 1, 2, ",", Wrong,
        "Неверно: 1/2 ≈ 0,5000000000000000000000000000000");
    addVerdict(
        "far from one half", "0,5000000000000000000000000000002", 1, 2, ",", Wrong, "Неверно");
    // Cut-like answers to a whole value get no ≈ text: the value has no rounding to show, only
    // itself.
    addVerdict("cut of one", "0,99", 1, 1, ",", Wrong, "Неверно");
    addVerdict("above zero", "0,01", 0, 1, ",", Wrong, "Неверно");
    addVerdict("another fraction", "3/4", 2, 3, ",", Wrong, "Неверно");
    addVerdict("percentage of a wrong value", "70 %", 2, 3, ",", Wrong, "Неверно");

    // Impossible probabilities.
    addVerdict(
        "negative fraction", "-2/3", 2, 3, ",", Wrong, "Неверно: вероятность не бывает меньше 0");
    // The sign here is the typographic minus, not the hyphen of the row above; both must be read
    // as negative.
    addVerdict("negative decimal with a minus sign", "−0,67", 2, 3, ",", Wrong,
        "Неверно: вероятность не бывает меньше 0");
    // Without a percent sign 67 is the number 67, so it is refused for being above 1 and not as a
    // bad rounding of 2/3.
    addVerdict(
        "percent without %", "67", 2, 3, ",", Wrong, "Неверно: вероятность не бывает больше 1");
    addVerdict("above one", "3/2", 2, 3, ",", Wrong, "Неверно: вероятность не бывает больше 1");

    // Numbers far beyond 64 bits, and values at the end of the range.
    addVerdict("huge reducible", "200000000000000000000000000000/300000000000000000000000000000", 2,
        3, ",", Right,
        "Верно; дробь можно сократить: "
        "200000000000000000000000000000/300000000000000000000000000000 = 2/3");
    addVerdict("huge denominator", "1/99999999999999999999999999999", 1, 3, ",", Wrong, "Неверно");
    addVerdict("huge numerator", "99999999999999999999999999999/3", 1, 3, ",", Wrong,
        "Неверно: вероятность не бывает больше 1");
    addVerdict("huge whole number", "99999999999999999999999999999", 1, 3, ",", Wrong,
        "Неверно: вероятность не бывает больше 1");
    addVerdict("largest value exactly", "9223372036854775806/9223372036854775807", kLargest - 1,
        kLargest, ",", Right, "Верно");
    // Both parts are twice the 64-bit values and no longer fit a signed 64-bit integer, yet they
    // must reduce exactly to the pair above.
    addVerdict("largest value doubled", "18446744073709551612/18446744073709551614", kLargest - 1,
        kLargest, ",", Right,
        "Верно; дробь можно сократить: 18446744073709551612/18446744073709551614 = "
        "9223372036854775806/9223372036854775807");
    // The value is 1 minus about 1,08e-19, that is eighteen nines followed by 89… To nineteen
    // places it rounds to nineteen nines, and the cut form in the next row ends in 8.
    addVerdict("largest value rounded", "0,9999999999999999999", kLargest - 1, kLargest, ",", Right,
        "Верно: 9223372036854775806/9223372036854775807 ≈ 0,9999999999999999999");
    addVerdict("largest value cut", "0,9999999999999999998", kLargest - 1, kLargest, ",", Wrong,
        "Неверно: 9223372036854775806/9223372036854775807 ≈ 0,9999999999999999999");

    // Not numbers of the accepted forms.
    addVerdict("letters", "abc", 2, 3, ",", NotUnderstood, kNotUnderstood);
    // Division by zero can be read but has no value, so it is Wrong with a reason, not
    // NotUnderstood.
    addVerdict("zero denominator", "1/0", 2, 3, ",", Wrong, "Неверно: на ноль делить нельзя");
    addVerdict("zero denominator written long", "1/000", 2, 3, ",", Wrong,
        "Неверно: на ноль делить нельзя");
    // 0/0 has a message of its own, and it is not taken for 0 even when the exact value is 0.
    addVerdict("zero over zero", "0/0", 0, 1, ",", Wrong, "Неверно: 0/0 — не число");
    addVerdict("zero over zero in a sum", "1/3 + 0/0", 1, 3, ",", Wrong, "Неверно: 0/0 — не число");
    addVerdict("zero denominator in a product", "2 · 1/0", 2, 3, ",", Wrong,
        "Неверно: на ноль делить нельзя");
    addVerdict("two slashes", "2//3", 2, 3, ",", NotUnderstood, kNotUnderstood);
    addVerdict("empty fraction part", "0,", 2, 3, ",", NotUnderstood, kNotUnderstood);
    addVerdict("no numerator", "/3", 2, 3, ",", NotUnderstood, kNotUnderstood);
    addVerdict("two numbers", "2 3", 2, 3, ",", NotUnderstood, kNotUnderstood);
    addVerdict("space before the separator", "0 ,67", 2, 3, ",", NotUnderstood, kNotUnderstood);
    // A decimal over a number is read as a quotient: 1,5/2 is 0,75, which is a number but not 2/3.
    addVerdict("decimal over a number", "1,5/2", 2, 3, ",", Wrong, "Неверно");
    // The percent sign applies to the whole fraction, so this is 2/300.
    addVerdict("fraction in percent", "2/3 %", 2, 3, ",", Wrong, "Неверно");
    addVerdict("spaces only", "   ", 2, 3, ",", NotUnderstood, kNotUnderstood);
    addVerdict("sign only", "-", 2, 3, ",", NotUnderstood, kNotUnderstood);
    addVerdict("forms with a point", "x", 2, 3, ".", NotUnderstood,
        "Не понял. Можно: целое число, дробь 1/4, десятичную дробь 0.25 или 25 %");
}

// Runs the checker on the current row. The text is compared first, so a mismatch prints the
// message, which tells more than a verdict number. notations() calls this too, so the fetched
// names must exist in both tables.
void TestAnswerCheck::verdicts()
{
    QFETCH(QString, answer);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(QString, separator);
    QFETCH(int, verdict);
    QFETCH(QString, text);
    const exercise::AnswerCheck check = exercise::checkAnswer(
        answer.toStdString(), urn::Fraction(numerator, denominator), separator.toStdString());
    QCOMPARE(qt(check.text), text);
    QCOMPARE(int(check.verdict), verdict);
}

namespace {

// p/q's digits to n places, cut and rounded half up, as "0,667": long
// division by hand, for values from 0 to 1.
struct Places {
    // The two are equal when the part left over is below half a unit of the last place, as for
    // 1/3.
    std::string cut, rounded;
};
// Works on a digit string without a comma, which is put in at the end. For 2/3 and n = 2 the
// digits are 0, 6, 6 with remainder 2; twice 2 is at least 3, so 066 becomes 067 and the results
// are 0,66 and 0,67. Ten times the remainder must fit 64 bits, so q has to stay well below the end
// of the range.
Places places(std::int64_t p, std::int64_t q, int n)
{
    std::string digits = std::to_string(p / q);
    std::int64_t remainder = p % q;
    for (int i = 0; i < n; ++i) {
        // The remainder is below q here, so the quotient after multiplying by ten is a single
        // digit, 0 to 9.
        remainder *= 10;
        digits += char('0' + remainder / q);
        remainder %= q;
    }
    std::string rounded = digits;
    // Compares what is left with one half in integers, so ties are exact. 1/8 to two places leaves
    // remainder 4 of 8, and twice 4 equals 8: 0,12 goes up to 0,13.
    if (2 * remainder >= q) {
        int i = int(rounded.size()) - 1;
        // Trailing nines turn into zeros and pass the carry to the left: 999/1000 to two places
        // goes from 099 to 100, that is 1,00.
        for (; i >= 0 && rounded[std::size_t(i)] == '9'; --i)
            rounded[std::size_t(i)] = '0';
        // If every digit was a nine, the carry needs a new leading 1.
        if (i < 0)
            rounded.insert(rounded.begin(), '1');
        else
            ++rounded[std::size_t(i)];
    }
    // Counts n places from the end, so the comma stays right even if rounding made the string
    // longer.
    const auto withComma
        = [n](std::string text) { return text.insert(text.size() - std::size_t(n), ","); };
    return { withComma(digits), withComma(rounded) };
}

// The same digits with the last one a unit more or less, as "0,668".
std::string lastDigitMoved(std::string text, int by)
{
    // Works on the digits alone, so that a carry can pass from the places into the whole part.
    std::string digits = text;
    digits.erase(digits.find(','), 1);
    long long carry = by;
    // Carries or borrows leftwards until nothing is left: 0,70 moved down is 0,69, and 1,00 moved
    // down is 0,99. A borrow beyond the first digit is dropped, so 0,00 moved down gives 9,99,
    // which the caller's test for a leading "0," filters out.
    for (std::size_t i = digits.size(); i-- > 0 && carry != 0;) {
        int digit = digits[i] - '0' + int(carry);
        carry = digit < 0 ? -1 : (digit > 9 ? 1 : 0);
        digits[i] = char('0' + (digit + 10) % 10);
    }
    // Puts the comma back by the number of places that text had.
    return digits.insert(digits.size() - (text.size() - text.find(',') - 1), ",");
}

} // namespace

// Builds rows for each value at each length: the rounding, the same with ≈ before it, the cut
// form, the last digit moved by one, and a zero added. The separator is left out as it is the same
// for all rows.
void TestAnswerCheck::roundingRule_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("text");
    // 2/3 rounds up at every length and 1/3 down, 1/7 changes between the two along its period,
    // 11/36 repeats only after two places, and 0 and 1 are whole.
    const std::pair<std::int64_t, std::int64_t> values[]
        = { { 2, 3 }, { 1, 3 }, { 11, 36 }, { 1, 7 }, { 0, 1 }, { 1, 1 } };
    for (const auto &[p, q] : values) {
        const std::string fraction = urn::fractionText(urn::Fraction(p, q));
        // Starts at two because shorter roundings are refused with other advice, which
        // verdicts_data() covers.
        for (int n = 2; n <= 20; ++n) {
            const Places at = places(p, q, n);
            const std::string name = fraction + " at " + std::to_string(n);
            // For 0 and 1 the decimal is the value itself, as 1,00 is 1, so the message carries no
            // ≈ part, whether right or wrong.
            const bool whole = q == 1;
            const QString rightText = whole
                ? QString("Верно")
                : QString::fromStdString("Верно: " + fraction + " ≈ " + at.rounded);
            const QString wrongText = whole
                ? QString("Неверно")
                : QString::fromStdString("Неверно: " + fraction + " ≈ " + at.rounded);
            QTest::newRow((name + ", rounded").c_str())
                << QString::fromStdString(at.rounded) << qint64(p) << qint64(q) << int(Right)
                << rightText;
            // The learner's ≈ is not repeated: the expected text is the same as for the bare
            // decimal.
            QTest::newRow((name + ", rounded, ≈ before").c_str())
                << QString::fromStdString("≈ " + at.rounded) << qint64(p) << qint64(q) << int(Right)
                << rightText;
            // Where cutting and rounding agree, as in 0,33, a cut row would contradict the rounded
            // one.
            if (at.cut != at.rounded)
                QTest::newRow((name + ", cut").c_str())
                    << QString::fromStdString(at.cut) << qint64(p) << qint64(q) << int(Wrong)
                    << wrongText;
            for (const int by : { 1, -1 }) {
                // 1/7 to seven places is 0,1428571; moved down it is 0,1428570, which is the
                // six-place rounding with a zero added and therefore right. Such rows must not be
                // expected to be wrong.
                const std::string moved = lastDigitMoved(at.rounded, by);
                // Within 0 to 1, and not a rounding with a zero after it.
                if (moved.starts_with("0,") && !moved.ends_with('0'))
                    QTest::newRow((name + ", last digit " + (by > 0 ? "up" : "down")).c_str())
                        << QString::fromStdString(moved) << qint64(p) << qint64(q) << int(Wrong)
                        << wrongText;
            }
            // None of these fractions has a 0 as its next rounded digit, so the added zero is a
            // needless one each time. For 0 and 1 a longer row of zeros is simply exact.
            if (!whole)
                QTest::newRow((name + ", a zero after").c_str())
                    << QString::fromStdString(at.rounded + "0") << qint64(p) << qint64(q)
                    << int(Right)
                    << QString::fromStdString("Верно: " + fraction + " ≈ " + at.rounded
                           + "0, ноль в конце ничего не добавляет");
        }
    }
}

// A decimal of two to twenty places is right when it is the value rounded
// half up to its places, and wrong when cut or one off in its last digit.
void TestAnswerCheck::roundingRule()
{
    // Fetches by itself instead of calling verdicts(), because this table has no separator column.
    QFETCH(QString, answer);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(int, verdict);
    QFETCH(QString, text);
    const exercise::AnswerCheck check
        = exercise::checkAnswer(answer.toStdString(), urn::Fraction(numerator, denominator), ",");
    QCOMPARE(qt(check.text), text);
    QCOMPARE(int(check.verdict), verdict);
}

// Declares the same columns as verdicts_data(), since notations() runs the same body.
void TestAnswerCheck::notations_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("text");
    // The answer doubles as the row's name, so an answer used with two values needs addVerdict()
    // and a name of its own for the second.
    const auto add
        = [](const char *answer, std::int64_t p, std::int64_t q, VerdictColumn verdict,
              const char *text) { addVerdict(answer, answer, p, q, ",", verdict, text); };
    // Periodic decimals.
    add("0,(3)", 1, 3, Right, "Верно");
    add("0,(6)", 2, 3, Right, "Верно");
    // 11/36 is 0,30555…: two digits before the period, then 5 repeating.
    add("0,30(5)", 11, 36, Right, "Верно");
    add("0.(142857)", 1, 7, Right, "Верно");
    // Nine repeating is exactly 1, not a value just below it.
    add("0,(9)", 1, 1, Right, "Верно");
    addVerdict("periodic of another value", "0,(3)", 2, 3, ",", Wrong, "Неверно");
    add("0,3(0)", 3, 10, Right, "Верно");
    // 0,30 with 6 repeating is 0,30666…, or 23/75. A period is compared exactly, so being close to
    // 11/36 does not help.
    add("0,30(6)", 11, 36, Wrong, "Неверно");
    add("0,(3", 1, 3, NotUnderstood, kNotUnderstood);
    add("0,()", 1, 3, NotUnderstood, kNotUnderstood);
    // Other fraction bars and signs.
    add("2:3", 2, 3, Right, "Верно");
    add("2 ÷ 3", 2, 3, Right, "Верно");
    // Whatever sign divides the parts, the message writes the fraction with a slash.
    add("4:6", 2, 3, Right, "Верно; дробь можно сократить: 4/6 = 2/3");
    add("3:2", 2, 3, Wrong, "Неверно: вероятность не бывает больше 1");
    add("+2/3", 2, 3, Right, "Верно");
    // The plus sign stays in the repeated decimal.
    add("+0,67", 2, 3, Right, "Верно: 2/3 ≈ +0,67");
    add("2⁄3", 2, 3, Right, "Верно");
    add("2∕3", 2, 3, Right, "Верно");
    add("⅔", 2, 3, Right, "Верно");
    add("½", 1, 2, Right, "Верно");
    add("⅓", 2, 3, Wrong, "Неверно");
    // Roundings marked as such.
    add("≈0,67", 2, 3, Right, "Верно: 2/3 ≈ 0,67");
    add("~0,67", 2, 3, Right, "Верно: 2/3 ≈ 0,67");
    // Marking the answer as approximate does not excuse cutting it.
    add("≈ 0,66", 2, 3, Wrong, "Неверно: 2/3 ≈ 0,67");
    // One place is enough here because 0,5 equals the value, so no rounding has to be judged.
    add("≈0,5", 1, 2, Right, "Верно");
    // Unfinished: the value's first digits, which go on.
    add("0,333…", 1, 3, Right, "Верно");
    add("0,6666…", 2, 3, Right, "Верно");
    add("0,666...", 2, 3, Right, "Верно");
    add("0,3055…", 11, 36, Right, "Верно");
    // With dots after them the digits must be the value's own first ones. 2/3 begins 0,666, so the
    // rounded 0,667, right without the dots, is wrong with them.
    add("0,667…", 2, 3, Wrong, "Неверно");
    add("0,6…", 2, 3, Wrong, "Неверно: нужно хотя бы два знака после запятой");
    // Again places count in the value: 66,6…% is 0,666…, which shows three.
    add("66,6…%", 2, 3, Right, "Верно");
    // A period already says how the digits go on, so dots after it are not accepted.
    add("0,(6)…", 2, 3, NotUnderstood, kNotUnderstood);
    // Percentages with a fraction.
    add("66 2/3 %", 2, 3, Right, "Верно");
    add("66 2/3%", 2, 3, Right, "Верно");
    add("66⅔ %", 2, 3, Right, "Верно");
    // Read correctly as 1/3, and so wrong for 2/3.
    add("33 1/3 %", 2, 3, Wrong, "Неверно");
    add("66,(6) %", 2, 3, Right, "Верно");
    // 30 5/9 is 275/9, and a hundredth of that is 275/900 = 11/36.
    add("30 5/9 %", 11, 36, Right, "Верно");
    // Sums, differences and products of fractions.
    add("2/9+1/12+0", 11, 36, Right, "Верно; доведите до одной дроби: 11/36");
    // In 36ths this is 8 + 3 + 6 = 17.
    add("2/9 + 1/12 + 1/6", 17, 36, Right, "Верно; доведите до одной дроби: 17/36");
    // The whole formula of total probability typed as it stands: 2/9 + 1/12 + 0 = 11/36. It is
    // right, with a request to finish it as one fraction.
    add("1/3 · 2/3 + 1/3 · 1/4 + 1/3 · 0", 11, 36, Right, "Верно; доведите до одной дроби: 11/36");
    add("1/3*(2/3+1/4+0)", 11, 36, Right, "Верно; доведите до одной дроби: 11/36");
    add("1/3 × 11/12", 11, 36, Right, "Верно; доведите до одной дроби: 11/36");
    add("1 - 1/3", 2, 3, Right, "Верно; доведите до одной дроби: 2/3");
    add("1 − 2/3", 2, 3, Wrong, "Неверно");
    add("2/9+1/6", 11, 36, Wrong, "Неверно");
    // The range check applies to the result: the sum is -1/3, though each term is a proper
    // probability.
    add("1/3 - 2/3", 0, 1, Wrong, "Неверно: вероятность не бывает меньше 0");
    add("1/2 + 2/3", 1, 1, Wrong, "Неверно: вероятность не бывает больше 1");
    add("0,5 + 1/6", 2, 3, Right, "Верно; доведите до одной дроби: 2/3");
    add("2/9+", 2, 9, NotUnderstood, kNotUnderstood);
    // Nesting this deep is refused although the value inside is right; the single pair of brackets
    // in the product above is accepted.
    add("((((((((((((((((((1/3))))))))))))))))))", 1, 3, NotUnderstood, kNotUnderstood);
    // Digits of other scripts.
    add("٢/٣", 2, 3, Right, "Верно");
    // The message keeps the learner's digits and separator instead of turning them into Latin
    // ones.
    add("٠٫٦٧", 2, 3, Right, "Верно: 2/3 ≈ ٠٫٦٧");
    add("０,６７", 2, 3, Right, "Верно: 2/3 ≈ ０,６７");
    add("２／３", 2, 3, Right, "Верно");
    add("۲/۳", 2, 3, Right, "Верно");
    add("२/३", 2, 3, Right, "Верно");
    add("６７％", 2, 3, Right, "Верно: 2/3 ≈ ６７％");
    // Read as 3/3, so it is Wrong and not NotUnderstood: the digits themselves are accepted.
    add("٣/٣", 2, 3, Wrong, "Неверно");
}

// What learners write beside the plain forms.
void TestAnswerCheck::notations()
{
    // QFETCH reads the row of the test now running, so the shared body sees the rows of
    // notations_data().
    verdicts();
}

// Every urn whose Р(А) and whose value without partitions differ but round
// alike to two places: that decimal in either field asks for more.
void TestAnswerCheck::unclearWhereTwoAnswersRoundAlike()
{
    // Counted for the figure printed at the end; only alike also decides the outcome.
    int alike = 0;
    int urns = 0;
    int emptyFree = 0;
    int alikeEmptyFree = 0;
    urn::UrnCounts counts;
    // The boxes in the order in which digits are dealt out below, so that one loop can set all
    // six.
    double *boxes[] = { &counts.White1, &counts.Black1, &counts.White2, &counts.Black2,
        &counts.White3, &counts.Black3 };
    // The six decimal digits of code are the six counts, lowest digit first: 12 means two white
    // and one black ball in section 1 and nothing elsewhere.
    for (int code = 0; code < 1000000; ++code) {
        for (int i = 0, rest = code; i < 6; ++i, rest /= 10)
            *boxes[i] = rest % 10;
        ++urns;
        const bool noEmptySection = counts.White1 + counts.Black1 > 0
            && counts.White2 + counts.Black2 > 0 && counts.White3 + counts.Black3 > 0;
        emptyFree += noEmptySection;
        const urn::Fraction total = urn::totalFraction(counts);
        const urn::Fraction pooled = urn::pooledFraction(counts);
        const std::string rounded = places(total.numerator(), total.denominator(), 2).rounded;
        // Skips urns whose two answers are equal or can already be told apart. With (2,1) (1,3)
        // (0,4) they are 11/36 and 3/11, or 0,31 and 0,27, so that urn is passed over.
        if (total == pooled
            || rounded != places(pooled.numerator(), pooled.denominator(), 2).rounded)
            continue;
        ++alike;
        alikeEmptyFree += noEmptySection;
        // In either field, but where the decimal is that field's value itself.
        const exercise::OtherAnswer others[] = { { pooled, "без перегородок" } };
        const exercise::OtherAnswer totalOnly[] = { { total, "Р(А)" } };
        // Pairs each field's value with the other answer and the name the message must give it.
        // The spans point into the arrays just above, which live until the end of this pass.
        const struct {
            urn::Fraction value;
            std::span<const exercise::OtherAnswer> others;
            const char *name;
        } fields[] = { { total, others, "без перегородок" }, { pooled, totalOnly, "Р(А)" } };
        for (const auto &field : fields) {
            const Places at = places(field.value.numerator(), field.value.denominator(), 2);
            // True when the value is itself a decimal of two places, such as 1/4: its twenty
            // digits are 0,25 and then eighteen zeros. The typed decimal is then exact, and there
            // is nothing to ask.
            if (places(field.value.numerator(), field.value.denominator(), 20).cut
                == at.cut + std::string(18, '0'))
                continue;
            // The same typed decimal serves both fields, as both values round to it.
            const exercise::AnswerCheck check
                = exercise::checkAnswer(rounded, field.value, ",", field.others);
            QVERIFY2(check.verdict == exercise::Verdict::Unclear, check.text.c_str());
            QCOMPARE(qt(check.text),
                QString("Уточните: так же округляется и другой ответ задачи (%1); впишите еще "
                        "один знак после запятой или дробь")
                    .arg(QString::fromUtf8(field.name)));
        }
        // Three places, or the fraction, tell them apart.
        const std::string finer = places(total.numerator(), total.denominator(), 3).rounded;
        // Some pairs agree even to three places, and those are left out. Only the field of the
        // total is tried here.
        if (finer != places(pooled.numerator(), pooled.denominator(), 3).rounded)
            QCOMPARE(int(exercise::checkAnswer(finer, total, ",", others).verdict), Right);
        // A fraction names the value exactly, so it is accepted however close the other answer is.
        QCOMPARE(int(exercise::checkAnswer(urn::fractionText(total), total, ",", others).verdict),
            Right);
    }
    qInfo("figure: %d of %d urns (%d of %d without an empty section) have Р(А) and the value "
          "without partitions different but alike to two places",
        alike, urns, alikeEmptyFree, emptyFree);
    // Without this the test would pass even if no urn ever reached the checks above.
    QVERIFY(alike > 0);
}

// Rows hold an index into kWorkedUrns, so an urn added to that table is tested without a change
// here.
void TestAnswerCheck::hintEndsWithTheWorking_data()
{
    QTest::addColumn<int>("urn");
    for (int i = 0; i < int(std::size(urntest::kWorkedUrns)); ++i)
        QTest::newRow(urntest::kWorkedUrns[i].name) << i;
}

// Each hint ends with the window's working of its result, and the worked
// value is the hand-made one.
void TestAnswerCheck::hintEndsWithTheWorking()
{
    QFETCH(int, urn);
    const urntest::WorkedUrn &worked = urntest::kWorkedUrns[urn];
    // The workings and fractions of a worked urn are read by the same index as kQuestions, so all
    // three must keep one order.
    for (std::size_t i = 0; i < exercise::kQuestions.size(); ++i) {
        const exercise::Question question = exercise::kQuestions[i];
        const std::vector<std::string> steps = exercise::hintSteps(question, worked.counts, ",");
        // At least one step has to come before the working, or the hint would open with the
        // answer.
        QVERIFY(steps.size() >= 2);
        QCOMPARE(
            qt(steps.back()), qt(std::string(urn::kWorkingHeading) + " " + worked.workings[i]));
        const urn::Fraction value = exercise::exactAnswer(question, worked.counts);
        // Both parts are written out even over a denominator of 1, and the fractions in the table
        // must follow that form.
        QCOMPARE(qt(std::to_string(value.numerator()) + "/" + std::to_string(value.denominator())),
            QString::fromUtf8(worked.fractions[i]));
    }
}

// The full wording of the steps for chosen urns. The urn numbers 1, 4 and 7 are positions in
// kWorkedUrns, with the counts noted as (white, black) per section, so reordering that table
// breaks these rows.
void TestAnswerCheck::hintSteps_data()
{
    using exercise::Question;
    QTest::addColumn<int>("urn");
    QTest::addColumn<int>("question");
    QTest::addColumn<QStringList>("steps"); // all but the working
    const auto add = [](const char *row, int urn, Question question, QStringList steps) {
        QTest::newRow(row) << urn << int(question) << steps;
    };
    // (2,1) (1,3) (0,4)
    add("section with balls", 1, Question::Section1,
        { "Р(А|Н1): в секции 1 белых шаров 2, а всего шаров 2 + 1 = 3.",
            "Р(А|Н1) = белые / все шары секции: дробь из этих двух чисел, сократите ее, если "
            "можно." });
    // No white balls still leads to the fraction 0/4 without saying that it is 0; only an empty
    // section gets a different explanation.
    add("section without white balls", 1, Question::Section3,
        { "Р(А|Н3): в секции 3 белых шаров 0, а всего шаров 0 + 4 = 4.",
            "Р(А|Н3) = белые / все шары секции: дробь из этих двух чисел, сократите ее, если "
            "можно." });
    // The steps stop one multiplication short: 2/3 + 1/4 = 11/12 is given, but the product 11/36
    // is left to the learner.
    add("total", 1, Question::Total,
        { "Р(А): каждая секция выбирается с вероятностью 1/3, то есть Р(Н1) = Р(Н2) = Р(Н3) = 1/3.",
            "Р(А) по формуле полной вероятности: Р(А) = Р(Н1)·Р(А|Н1) + Р(Н2)·Р(А|Н2) + "
            "Р(Н3)·Р(А|Н3).",
            "Р(А) с вашими числами: 1/3 · 2/3 + 1/3 · 1/4 + 1/3 · 0.",
            "Р(А) = 1/3 · (2/3 + 1/4 + 0) = 1/3 · 11/12: осталось умножить." });
    // The steps name 3 white balls out of 11 but do not join them into 3/11.
    add("pooled", 1, Question::Pooled,
        { "Р(А) без перегородок: все шары теперь в одной урне; белых 2 + 1 + 0 = 3, а всего "
          "шаров 11.",
            "Р(А) без перегородок = белые / все шары урны: дробь из этих двух чисел, сократите ее, "
            "если можно." });
    // (0,0) (3,0) (0,0)
    add("empty section", 4, Question::Section1,
        { "Р(А|Н1): секция 1 пуста, в ней нет ни одного шара, так что белый шар из нее не "
          "вынуть." });
    add("reducible section", 4, Question::Section2,
        { "Р(А|Н2): в секции 2 белых шаров 3, а всего шаров 3 + 0 = 3.",
            "Р(А|Н2) = белые / все шары секции: дробь из этих двух чисел, сократите ее, если "
            "можно." });
    // An empty section counts as 0 in the sum while keeping its 1/3 chance of being chosen, and
    // the reason stands in brackets after the numbers.
    add("total with empty sections", 4, Question::Total,
        { "Р(А): каждая секция выбирается с вероятностью 1/3, то есть Р(Н1) = Р(Н2) = Р(Н3) = 1/3.",
            "Р(А) по формуле полной вероятности: Р(А) = Р(Н1)·Р(А|Н1) + Р(Н2)·Р(А|Н2) + "
            "Р(Н3)·Р(А|Н3).",
            "Р(А) с вашими числами: 1/3 · 0 + 1/3 · 1 + 1/3 · 0 (секция 1 пуста, поэтому "
            "Р(А|Н1) = 0; секция 3 пуста, поэтому Р(А|Н3) = 0).",
            "Р(А) = 1/3 · (0 + 1 + 0) = 1/3 · 1: осталось умножить." });
    // all zero
    add("empty urn", 7, Question::Pooled,
        { "Р(А) без перегородок: все шары в одной урне, но урна пуста, так что белый шар из "
          "нее не вынуть." });
}

void TestAnswerCheck::hintSteps()
{
    QFETCH(int, urn);
    QFETCH(int, question);
    QFETCH(QStringList, steps);
    const urntest::WorkedUrn &worked = urntest::kWorkedUrns[urn];
    std::vector<std::string> made
        = exercise::hintSteps(exercise::Question(question), worked.counts, ",");
    // Must come before pop_back(), which is undefined on an empty vector.
    QVERIFY(!made.empty());
    made.pop_back(); // the working, held to the window's above
    QStringList madeSteps;
    for (const std::string &step : made)
        madeSteps << qt(step);
    QCOMPARE(madeSteps, steps);
}

// Over every urn of digits 0 to 3 in each box: no step before the last
// writes the field's own value as its result ("Р(А|Н1) = 2/3." or "… = 1/3
// · 11/12 = 11/36"), nor a decimal of it.
void TestAnswerCheck::noHintGivesTheResultEarly()
{
    // Indexed by the number of the question, so the order has to match the values of Question.
    constexpr const char *kNames[]
        = { "Р(А|Н1)", "Р(А|Н2)", "Р(А|Н3)", "Р(А)", "Р(А) без перегородок" };
    urn::UrnCounts counts;
    double *boxes[] = { &counts.White1, &counts.Black1, &counts.White2, &counts.Black2,
        &counts.White3, &counts.Black3 };
    // Six boxes with four possible counts each make 4 to the power 6, or 4096 urns, read as digits
    // in base 4.
    for (int code = 0; code < 4096; ++code) {
        for (int i = 0, rest = code; i < 6; ++i, rest /= 4)
            *boxes[i] = rest % 4;
        for (const exercise::Question question : exercise::kQuestions) {
            const urn::Fraction value = exercise::exactAnswer(question, counts);
            std::vector<std::string> steps = exercise::hintSteps(question, counts, ",");
            // The last step is the working, which is meant to state the result.
            steps.pop_back();
            const std::string result = "= " + urn::fractionText(value);
            const std::string name = kNames[int(question)];
            for (const std::string &step : steps) {
                // A decimal of the value would be written after ≈, so the sign is banned from the
                // earlier steps altogether.
                QVERIFY2(step.find("≈") == std::string::npos, step.c_str());
                // Looks at every place where the value follows an equals sign, since one step may
                // hold several equations.
                for (std::size_t at = step.find(result); at != std::string::npos;
                     at = step.find(result, at + 1)) {
                    // Tells a finished result from a factor. If the value is 1/3, then "= 1/3 ·
                    // 11/12" goes on with a product and is allowed, while "= 1/3." ends there. A
                    // digit following, as in 1/36, is no end either.
                    const std::string after = step.substr(at + result.size(), 2);
                    const bool ends = after.empty() || after[0] == '.' || after[0] == ','
                        || after[0] == ';' || after[0] == ')' || after == " (";
                    // Whose value: the name the equation starts with.
                    const std::size_t named = step.rfind("Р(", at);
                    // For the urn (0,0) (3,0) (0,0) the total is 1/3, and its first step ends with
                    // "Р(Н3) = 1/3." The nearest name before that is Р(Н3) and not Р(А), so the
                    // step gives nothing away. The added space makes sure that the whole name is
                    // matched.
                    const bool own = named != std::string::npos
                        && step.compare(named, name.size() + 1, name + " ") == 0;
                    QVERIFY2(!(ends && own), step.c_str());
                }
            }
        }
    }
}

// No application object is created, as the tests only handle strings and numbers. The moc output
// is included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(TestAnswerCheck)
#include "tst_answercheck.moc"
