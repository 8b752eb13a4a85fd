// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the calculation core: the count a box's text stands for, the
// captions after the boxes, the formulas and their result texts on worked
// examples, the exact fractions and the working shown beside the results,
// and every urn of counts 0 to 9 against exact fractions.
//
// initTestCase() takes the C locale from the environment, as the window does
// through Qt; CTest runs the program once more under a comma locale.

#include "announcement.h"
#include "captions.h"
#include "decimalexpansion.h"
#include "exactprobability.h"
#include "fraction.h"
#include "fractionwords.h"
#include "probability.h"
#include "urncounts.h"
#include "workedurns.h"
#include "working.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <utility>

using urn::UrnCounts;

// Checks the urn calculations in two ways: tables of worked values run through the functions, and
// sweeps over whole ranges of counts compared with integer arithmetic done in the test. The sweeps
// hand their results to ExactComparison, for texts made from doubles, and to FractionComparison,
// for exact fractions; both take the expected digits from DecimalExpansion, gather figures and a
// few described faults, and leave it to the test to fail on a fault count above zero. The data
// tables carry an UrnCounts inside a QVariant, which needs the metatype declared here, ahead of
// the first addColumn and QFETCH that use it.
Q_DECLARE_METATYPE(UrnCounts)

namespace {

// The view points into the array's own buffer, so the array has to live, unchanged, as long as the
// view does; workedExamples() keeps the separator's array as a local beside its view for the whole
// slot. The size is passed along, so a NUL byte is part of the text and not its end.
std::string_view utf8View(const QByteArray &bytes)
{
    return { bytes.constData(), static_cast<std::size_t>(bytes.size()) };
}

// The size is given because a string_view need not end in a NUL. Ill-formed UTF-8 becomes U+FFFD,
// so broken bytes in a result show up as a difference in QCOMPARE.
QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

struct Separator {
    const char *name;
    const char *text;
};

// A comma and a point, as in most regional settings, and the Arabic decimal
// separator U+066B, two bytes in UTF-8.
constexpr std::array<Separator, 3> kSeparators { { { "comma", "," }, { "point", "." },
    { "arabic", "\u066B" } } };

// Writes the two numbers as they are, without reducing them, so that comparing the strings checks
// for lowest terms as well as for the value. A whole value keeps its denominator, "1/1", unlike in
// urn::fractionText().
QString fractionString(std::int64_t numerator, std::int64_t denominator)
{
    return QStringLiteral("%1/%2").arg(numerator).arg(denominator);
}

QString fractionString(const urn::Fraction &fraction)
{
    return fractionString(fraction.numerator(), fraction.denominator());
}

// How far off the double a formula computes may be, in halves of its unit
// in the last place. Section and pooled: one correctly rounded quotient of
// two exact integers. Total: the rounded weight 1/3, a product and a
// quotient per term, then two sums of positive terms: under 5 ulps.
constexpr int kQuotientErrorHalfUlps = 1;
constexpr int kTotalErrorHalfUlps = 10;

// The exact expansions have to be cut at the same digit as the program's result texts: 1/3 is
// expected as 0,333333333333333, with fifteen threes. With fourteen or sixteen here that text
// would count as a difference.
constexpr int kSignificantDigits = 15;

// Compares the result texts of many urns with their exact fractions and keeps
// the figures. A text that differs is accepted only when the double's error
// bound can carry it across the rounding midpoint and the text is then the
// other neighbour of the exact value.
class ExactComparison {
public:
    // what() names the compared value; it is called only for a difference.
    template <typename What>
    void compare(const std::string &text, std::int64_t numerator, std::int64_t denominator,
        int errorHalfUlps, std::string_view separator, const What &what)
    {
        ++compared_;
        const DecimalExpansion exact(numerator, denominator, kSignificantDigits);
        // Counted before the early return below, so a tie is in the figures whether its text
        // matched or not. A tie is where the rule of nearest(), half up, would part from half to
        // even.
        if (exact.isTie())
            ++ties_;
        const std::string expected = exact.nearest(separator);
        if (text == expected)
            return;
        // Both conditions are needed. Nearness alone would excuse a wholly wrong text, and the
        // other neighbour alone would excuse a wrong rounding far from a midpoint. Example: 12/17
        // = 0,705882352941176470…, so nearest() ends in 176 and the cut part is 0,4706 of the last
        // digit, about 2,9e-17 below the midpoint. Half an ulp there is about 5,6e-17, so a
        // correctly rounded quotient may lie beyond the midpoint, and a text ending in 177 is
        // accepted.
        if (exact.isWithinHalfUlpsOfMidpoint(errorHalfUlps)
            && text == exact.otherNeighbour(separator)) {
            // Reduced first, so that 2/4 and 1/2 are one entry of the set. The second member of
            // insert()'s result is true just for a new entry, so the three examples kept are of
            // three different fractions.
            const std::int64_t common = std::gcd(numerator, denominator);
            const bool newFraction
                = acceptedFractions_.insert({ numerator / common, denominator / common }).second;
            if (newFraction && acceptedExamples_.size() < 3)
                acceptedExamples_ << describe(what(), text, expected, numerator, denominator);
            ++accepted_;
            return;
        }
        // Descriptions stop at ten, but the count goes on, so a formula that is wrong throughout
        // does not flood the log. Tests must therefore judge by faultCount() and not by the length
        // of faults().
        if (faults_.size() < 10)
            faults_ << describe(what(), text, expected, numerator, denominator);
        ++faultCount_;
    }

    int compared() const { return compared_; }
    int accepted() const { return accepted_; }
    int acceptedFractions() const { return static_cast<int>(acceptedFractions_.size()); }
    int ties() const { return ties_; }
    int faultCount() const { return faultCount_; }
    const QStringList &acceptedExamples() const { return acceptedExamples_; }
    const QStringList &faults() const { return faults_; }

private:
    static QString describe(const QString &what, const std::string &text,
        const std::string &expected, std::int64_t numerator, std::int64_t denominator)
    {
        return QStringLiteral("%1 = %2/%3: gives %4, exact rounding %5")
            .arg(what)
            .arg(numerator)
            .arg(denominator)
            .arg(toQString(text), toQString(expected));
    }

    // A compared text ends in one of three ways: equal, accepted or a fault. accepted_ and
    // faultCount_ thus never overlap, while ties_ cuts across all three. accepted_ counts texts,
    // and acceptedFractions_ the distinct values behind them.
    int compared_ = 0;
    int accepted_ = 0;
    int ties_ = 0;
    int faultCount_ = 0;
    std::set<std::pair<std::int64_t, std::int64_t>> acceptedFractions_; // in lowest terms
    QStringList acceptedExamples_;
    QStringList faults_;
};

// Compares the program's exact fractions with the test's own for many urns:
// equal values, lowest terms, the decimal in the working the correct
// rounding of the value, and the double result of the formula within its
// rounding error of the value.
class FractionComparison {
public:
    explicit FractionComparison(int errorHalfUlps)
        : errorHalfUlps_(errorHalfUlps)
    {
    }

    // what() names the compared value; it is called only for a fault.
    template <typename What>
    void compare(const urn::Fraction &fraction, std::int64_t numerator, std::int64_t denominator,
        double result, std::string_view separator, const What &what)
    {
        ++compared_;
        // Both are non-negative, so the distance of their bit patterns is
        // the number of doubles from one to the other.
        const std::int64_t ulps = std::abs(
            std::bit_cast<std::int64_t>(fraction.value()) - std::bit_cast<std::int64_t>(result));
        maxUlps_ = std::max(maxUlps_, ulps);

        QStringList found;
        // Cross-multiplied, so that no division rounds anything. In the urn sweep a denominator is
        // at most 3 * 18 * 18 * 18 = 17496, and the products of two such numbers, about 306
        // million, are far inside 64 bits.
        if (fraction.numerator() * denominator != numerator * fraction.denominator())
            found << QStringLiteral("not equal to %1").arg(fractionString(numerator, denominator));
        // gcd() ignores the sign, so the denominator's sign needs its own test. As gcd(0, n) is n,
        // zero passes only as 0/1: 0/7 would be reported here.
        if (std::gcd(fraction.numerator(), fraction.denominator()) != 1
            || fraction.denominator() <= 0)
            found << QStringLiteral("not in lowest terms");
        // Counted in halves to stay with integers. The bound of 1 for a quotient gives 2 * ulps <=
        // 2, so one ulp apart is allowed; the bound of 10 for P(A) gives 2 * ulps <= 11, so five
        // ulps pass and six are a fault.
        if (2 * ulps > errorHalfUlps_ + 1) // the value itself is rounded by half an ulp
            found << QStringLiteral("%1 ulps from the double result").arg(ulps);
        // This decimal comes from the fraction and not from a double, so no nearness to a midpoint
        // excuses a difference: 12/17 must end in 176 here, although ExactComparison accepts 177
        // in a result text.
        const std::string decimal
            = urn::roundedDecimal(fraction, kSignificantDigits, separator).text;
        const std::string expected
            = DecimalExpansion(numerator, denominator, kSignificantDigits).nearest(separator);
        if (decimal != expected)
            found << QStringLiteral("decimal %1, exact rounding %2")
                         .arg(toQString(decimal), toQString(expected));
        if (found.isEmpty())
            return;
        // All that is wrong with one fraction goes into a single description and counts as a
        // single fault. what() is called here alone, so a fraction that agrees costs no string for
        // its name.
        if (faults_.size() < 10)
            faults_ << QStringLiteral("%1 = %2: %3")
                           .arg(what(), fractionString(fraction), found.join(QStringLiteral(", ")));
        ++faultCount_;
    }

    int compared() const { return compared_; }
    std::int64_t maxUlps() const { return maxUlps_; }
    int faultCount() const { return faultCount_; }
    const QStringList &faults() const { return faults_; }

private:
    int errorHalfUlps_;
    int compared_ = 0;
    std::int64_t maxUlps_ = 0;
    int faultCount_ = 0;
    QStringList faults_;
};

} // namespace

// Qt Test calls initTestCase() first and then the other slots in the order declared here. A slot
// whose name ends in _data fills the table for the slot of the same name without that ending,
// which then runs once for each row. The class has no fields; what carries over from one slot to
// the next is the C locale that initTestCase() sets for the process.
class CalcTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void environmentLocaleIsInEffect();

    void countFromText_data();
    void countFromText();
    void captions_data();
    void captions();

    void workedExamples_data();
    void workedExamples();

    void totalFollowsOrderOfOperations_data();
    void totalFollowsOrderOfOperations();

    void fractionArithmetic();
    void roundedDecimal_data();
    void roundedDecimal();
    void roundedToPlaces_data();
    void roundedToPlaces();
    void workedFractions_data();
    void workedFractions();
    void fractionWords_data();
    void fractionWords();
    void resultAnnouncement_data();
    void resultAnnouncement();

    void decimalExpansion_data();
    void decimalExpansion();
    void everySectionAgainstExactFraction();
    void everyUrnAgainstExactFractions();
    void everyUrnsFractionsInWords();
};

// setlocale() returns null when the environment names a locale that the system does not have.
// Failing at this point stops the whole run, so that the other slots do not pass under the plain
// "C" locale unnoticed.
void CalcTest::initTestCase()
{
    // The window runs under the C locale of the environment (Qt sets it at
    // start-up); the result texts must not depend on it.
    QVERIFY(std::setlocale(LC_ALL, "") != nullptr);
}

void CalcTest::environmentLocaleIsInEffect()
{
    // Proves that a run meant to be under a comma locale really is.
    const QByteArray expected = qgetenv("URN_TEST_C_DECIMAL_POINT");
    // An unset variable also reads as empty. Such a run is reported as skipped and not as passed,
    // so the log shows whether the locale was really checked.
    if (expected.isEmpty())
        QSKIP("no C locale decimal point expected in this run");
    // localeconv() describes the locale that initTestCase() has set. A C program starts in the "C"
    // locale, whose decimal point is ".", so without that earlier call a run under a comma locale
    // would fail here.
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), expected);
}

void CalcTest::countFromText_data()
{
    // Bytes and not a QString, because several rows hold ill-formed UTF-8, which would be replaced
    // on its way through a QString and never reach CountFromText().
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("count");

    for (int digit = 0; digit <= 9; ++digit)
        QTest::addRow("digit %d", digit) << QByteArray::number(digit) << double(digit);

    QTest::newRow("empty") << QByteArray() << 0.0;
    QTest::newRow("latin letter") << QByteArray("a") << 0.0;
    QTest::newRow("capital O") << QByteArray("O") << 0.0;
    QTest::newRow("cyrillic letter") << QByteArray("Ж") << 0.0;
    QTest::newRow("minus") << QByteArray("-") << 0.0;
    QTest::newRow("plus") << QByteArray("+") << 0.0;
    QTest::newRow("point") << QByteArray(".") << 0.0;
    QTest::newRow("comma") << QByteArray(",") << 0.0;
    QTest::newRow("blank") << QByteArray(" ") << 0.0;
    QTest::newRow("tab") << QByteArray("\t") << 0.0;
    // The length is given because the one-argument constructor stops at the first NUL; the row
    // would then repeat "empty".
    QTest::newRow("nul byte") << QByteArray("\0", 1) << 0.0;
    QTest::newRow("arabic-indic three") << QByteArray("٣") << 0.0;
    QTest::newRow("fullwidth three") << QByteArray("３") << 0.0;
    QTest::newRow("superscript two") << QByteArray("²") << 0.0;
    QTest::newRow("emoji") << QByteArray("😀") << 0.0;
    QTest::newRow("combining acute alone") << QByteArray("\u0301") << 0.0;
    // On screen this is one accented character, but the text still begins with an ASCII digit and
    // counts as 1. The captions go another way: captions_data() expects the plural for the same
    // text.
    QTest::newRow("1 with combining acute") << QByteArray("1\u0301") << 1.0;
    QTest::newRow("invalid byte ff") << QByteArray("\xff") << 0.0;
    QTest::newRow("lone continuation byte") << QByteArray("\x80") << 0.0;
    QTest::newRow("truncated two-byte sequence") << QByteArray("\xd0") << 0.0;
    QTest::newRow("truncated three-byte sequence") << QByteArray("\xe2\x82") << 0.0;
    QTest::newRow("digit then invalid byte") << QByteArray("7\xff") << 7.0;
    // These rows fix the rule for longer texts: the digits at the very start count, up to the
    // first byte that is not one. So "12a" is 12 and "1 2" is 1, while a sign, a point or a blank
    // in front leaves no digits at the start and gives 0. Leading zeros change nothing: "007" is
    // 7.
    QTest::newRow("-1") << QByteArray("-1") << 0.0;
    QTest::newRow("+1") << QByteArray("+1") << 0.0;
    QTest::newRow(".5") << QByteArray(".5") << 0.0;
    QTest::newRow("12a") << QByteArray("12a") << 12.0;
    QTest::newRow("a1") << QByteArray("a1") << 0.0;
    QTest::newRow("blank 1") << QByteArray(" 1") << 0.0;
    QTest::newRow("1 blank 2") << QByteArray("1 2") << 1.0;
    QTest::newRow("007") << QByteArray("007") << 7.0;
    QTest::newRow("99") << QByteArray("99") << 99.0;
}

void CalcTest::countFromText()
{
    QFETCH(QByteArray, text);
    QFETCH(double, count);
    QCOMPARE(urn::CountFromText(utf8View(text)), count);
}

void CalcTest::captions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("white");
    QTest::addColumn<QString>("black");

    const QString whiteOne = QStringLiteral("белый");
    const QString whiteMany = QStringLiteral("белых");
    const QString blackOne = QStringLiteral("черный шар");
    const QString blackFew = QStringLiteral("черных шара");
    const QString blackMany = QStringLiteral("черных шаров");

    // The index is the digit. Russian takes one form after 1, another after 2 to 4 and a third
    // after 0 and 5 to 9. The word for white has just two forms in these captions, so the loop
    // below only asks whether the digit is 1.
    const std::array<QString, 10> blackForDigit { blackMany, blackOne, blackFew, blackFew, blackFew,
        blackMany, blackMany, blackMany, blackMany, blackMany };
    for (int digit = 0; digit <= 9; ++digit)
        QTest::addRow("digit %d", digit)
            << QByteArray::number(digit) << (digit == 1 ? whiteOne : whiteMany)
            << blackForDigit[digit];

    // Everything else reads as the plural of an empty box.
    const std::pair<const char *, QByteArray> others[] = {
        { "empty", QByteArray() },
        { "latin letter", "a" },
        { "latin capital l", "l" },
        { "cyrillic letter", "Ж" },
        { "11", "11" },
        { "blank 1", " 1" },
        { "1 blank", "1 " },
        { "01", "01" },
        { "2 blank", "2 " },
        { "arabic-indic one", "١" },
        { "arabic-indic three", "٣" },
        { "fullwidth one", "１" },
        { "fullwidth three", "３" },
        { "superscript two", "²" },
        { "emoji", "😀" },
        { "1 with combining acute", "1\u0301" },
        { "invalid byte ff", "\xff" },
        { "lone continuation byte", "\x80" },
        { "truncated two-byte sequence", "\xd0" },
        { "1 then invalid byte", "1\xff" },
    };
    // A caption goes by the whole text and not by the count in it: "1 " and "1\xff" begin with a 1
    // and still take the plural. Replacing the comparison by one on CountFromText() would break
    // these rows.
    for (const auto &[name, text] : others)
        QTest::newRow(name) << text << whiteMany << blackMany;
}

void CalcTest::captions()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, white);
    QFETCH(QString, black);
    QCOMPARE(toQString(urn::WhiteCaption(utf8View(text))), white);
    QCOMPARE(toQString(urn::BlackCaption(utf8View(text))), black);
}

void CalcTest::workedExamples_data()
{
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<UrnCounts>("counts");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("pooled");
    QTest::addColumn<QString>("totalBox");
    QTest::addColumn<QString>("pooledBox");

    for (const Separator &separator : kSeparators) {
        const QString sep = QString::fromUtf8(separator.text);
        // Replaces each comma, which suits a text that is a single number. The workings in
        // workedFractions_data() hold other commas too and need a pattern instead. The lambda
        // refers to sep, so it is used only within this turn of the loop.
        const auto withSeparator = [&sep](const char *text) {
            return QString::fromUtf8(text).replace(QLatin1Char(','), sep);
        };
        for (const urntest::WorkedUrn &example : urntest::kWorkedUrns) {
            QStringList sections;
            for (const char *section : example.sections)
                sections << withSeparator(section);
            QTest::addRow("%s, %s", example.name, separator.name)
                << QByteArray(separator.text) << example.counts << sections
                << withSeparator(example.total) << withSeparator(example.pooled)
                << withSeparator(example.totalBox) << withSeparator(example.pooledBox);
        }
    }
}

void CalcTest::workedExamples()
{
    QFETCH(QByteArray, separator);
    QFETCH(UrnCounts, counts);
    QFETCH(QStringList, sections);
    QFETCH(QString, total);
    QFETCH(QString, pooled);
    QFETCH(QString, totalBox);
    QFETCH(QString, pooledBox);

    const std::string_view sep = utf8View(separator);
    QCOMPARE(toQString(urn::ResultText(urn::SectionProbability(counts.White1, counts.Black1), sep)),
        sections[0]);
    QCOMPARE(toQString(urn::ResultText(urn::SectionProbability(counts.White2, counts.Black2), sep)),
        sections[1]);
    QCOMPARE(toQString(urn::ResultText(urn::SectionProbability(counts.White3, counts.Black3), sep)),
        sections[2]);

    const QString totalText = toQString(urn::ResultText(urn::TotalProbability(counts), sep));
    const QString pooledText = toQString(urn::ResultText(urn::PooledProbability(counts), sep));
    QCOMPARE(totalText, total);
    QCOMPARE(pooledText, pooled);
    // The P(A) and pooled boxes keep the first 8 characters of the text.
    QCOMPARE(totalText.left(8), totalBox);
    // The text is cut and not rounded: 0,705882352941177 becomes 0,705882. The cut is made on the
    // QString, where U+066B is one unit; on the UTF-8 bytes, where it is two, the Arabic row would
    // lose a digit.
    QCOMPARE(pooledText.left(8), pooledBox);
}

// Urns whose P(A) text depends on the order of the double operations: the
// weight 1/3 rounded to a double, times the white count, divided by the
// section's total, the terms added from the left. Dividing first, dividing
// the sum by 3, multiplying the sum by the weight or adding from the right
// each give the other last digit, which is also the exact fraction's (5/9,
// 49/90, 169/252). Worked out in IEEE double arithmetic in that order.
void CalcTest::totalFollowsOrderOfOperations_data()
{
    QTest::addColumn<UrnCounts>("counts");
    QTest::addColumn<QString>("total");

    QTest::newRow("(1,0) (1,3) (5,7)") << UrnCounts { 1, 0, 1, 3, 5, 7 } << "0,555555555555555";
    QTest::newRow("(1,0) (3,7) (1,2)") << UrnCounts { 1, 0, 3, 7, 1, 2 } << "0,544444444444445";
    // 169/252 is 0,670634920634920634…, which rounds to a text ending in 921. The double lands
    // below the midpoint and gives the digits ending in 920, whose last zero is dropped, so that
    // fourteen decimals are left.
    QTest::newRow("(1,0) (7,5) (3,4)") << UrnCounts { 1, 0, 7, 5, 3, 4 } << "0,67063492063492";
}

void CalcTest::totalFollowsOrderOfOperations()
{
    QFETCH(UrnCounts, counts);
    QFETCH(QString, total);
    QCOMPARE(toQString(urn::ResultText(urn::TotalProbability(counts), ",")), total);
}

void CalcTest::fractionArithmetic()
{
    using urn::Fraction;
    QCOMPARE(fractionString(Fraction(6, 8)), QStringLiteral("3/4"));
    QCOMPARE(fractionString(Fraction(0, 7)), QStringLiteral("0/1"));
    QCOMPARE(fractionString(Fraction(9, 9)), QStringLiteral("1/1"));
    QCOMPARE(fractionString(Fraction()), QStringLiteral("0/1"));
    // The sum over a common denominator still has to be reduced, 3/6 to 1/2, and so does the
    // product below, 6/12 to 1/2.
    QCOMPARE(fractionString(Fraction(1, 6) + Fraction(1, 3)), QStringLiteral("1/2"));
    QCOMPARE(fractionString(Fraction(2, 3) * Fraction(3, 4)), QStringLiteral("1/2"));
    // The shape of P(A) with an empty section: the weight times 0/1 adds nothing, and the sum must
    // still come out in lowest terms.
    QCOMPARE(
        fractionString(Fraction(1, 3) * Fraction(0, 1) + Fraction(1, 3)), QStringLiteral("1/3"));
    QVERIFY(Fraction(2, 4) == Fraction(1, 2));
    QVERIFY(!(Fraction(1, 3) == Fraction(1, 2)));

    // Written as in the working: a whole value as the whole number.
    QCOMPARE(toQString(urn::fractionText(Fraction(11, 36))), QStringLiteral("11/36"));
    QCOMPARE(toQString(urn::fractionText(Fraction(4, 4))), QStringLiteral("1"));
    QCOMPARE(toQString(urn::fractionText(Fraction(0, 3))), QStringLiteral("0"));
}

// Worked out by hand.
void CalcTest::roundedDecimal_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exact");

    QTest::newRow("0") << qint64(0) << qint64(1) << 15 << "0" << true;
    QTest::newRow("1") << qint64(1) << qint64(1) << 15 << "1" << true;
    QTest::newRow("7") << qint64(7) << qint64(1) << 15 << "7" << true;
    QTest::newRow("1/2") << qint64(1) << qint64(2) << 15 << "0,5" << true;
    QTest::newRow("1/3") << qint64(1) << qint64(3) << 15 << "0,333333333333333" << false;
    QTest::newRow("2/3 rounds up") << qint64(2) << qint64(3) << 15 << "0,666666666666667" << false;
    QTest::newRow("1/30: leading zeros are not significant")
        << qint64(1) << qint64(30) << 15 << "0,0333333333333333" << false;
    // 1/16384 is 2^-14. Its fourteen decimals begin with four zeros, which do not count, so ten
    // significant digits remain. They fit into fifteen, nothing is cut off, and the result is
    // marked exact.
    QTest::newRow("1/16384 ends after 14 decimals")
        << qint64(1) << qint64(16384) << 15 << "0,00006103515625" << true;
    QTest::newRow("281/693") << qint64(281) << qint64(693) << 15 << "0,405483405483405" << false;
    QTest::newRow("12/17, the double's text is 0,705882352941177")
        << qint64(12) << qint64(17) << 15 << "0,705882352941176" << false;
    QTest::newRow("12/7") << qint64(12) << qint64(7) << 3 << "1,71" << false;
    // 0,125 cut to two significant digits is 0,12 with exactly a half left over. Half up gives
    // 0,13, where half to even would stay at 0,12.
    QTest::newRow("1/8 to 2 digits: half up") << qint64(1) << qint64(8) << 2 << "0,13" << false;
    // 201/2000 = 0,1005 keeps the digits 1 and 0 and drops 05, so the text is 0,10 without its
    // zero. It looks like an exact tenth, and only the flag tells that it is not.
    QTest::newRow("201/2000 to 2 digits: the trailing zero dropped")
        << qint64(201) << qint64(2000) << 2 << "0,1" << false;
    // The digits 99 are kept and the 9 cut off rounds them up to 100, so the carry adds a place in
    // front, and the zeros it leaves must go.
    QTest::newRow("999/1000 to 2 digits carries to 1")
        << qint64(999) << qint64(1000) << 2 << "1" << false;
    QTest::newRow("19/2 to 1 digit carries to 10") << qint64(19) << qint64(2) << 1 << "10" << false;
}

void CalcTest::roundedDecimal()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QFETCH(bool, exact);

    const urn::RoundedDecimal decimal
        = urn::roundedDecimal(urn::Fraction(numerator, denominator), digits, ",");
    QCOMPARE(toQString(decimal.text), text);
    QCOMPARE(decimal.isExact, exact);
    // The same value again with a separator of two bytes. The digits must stay as they were and
    // the separator must go in whole: a function that handled it as one char would give broken
    // UTF-8 here.
    QCOMPARE(toQString(
                 urn::roundedDecimal(urn::Fraction(numerator, denominator), digits, "\u066B").text),
        QString(text).replace(QLatin1Char(','), QChar(0x066B)));
}

// To three places, as the teacher's answers give them; worked out by hand.
void CalcTest::roundedToPlaces_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exact");

    QTest::newRow("1") << qint64(1) << qint64(1) << "1" << true;
    QTest::newRow("1/2 exact, no trailing zeros") << qint64(1) << qint64(2) << "0,5" << true;
    QTest::newRow("1/8 exact in three places") << qint64(1) << qint64(8) << "0,125" << true;
    QTest::newRow("68/135 = 0,50370… rounds up") << qint64(68) << qint64(135) << "0,504" << false;
    QTest::newRow("1/3 rounds down") << qint64(1) << qint64(3) << "0,333" << false;
    QTest::newRow("1/16 = 0,0625: half up") << qint64(1) << qint64(16) << "0,063" << false;
    QTest::newRow("1/2000 = 0,0005: half up") << qint64(1) << qint64(2000) << "0,001" << false;
    // 1/2001 = 0,00049975… is just under half a thousandth and gives three zeros, written as "0".
    // The false flag is what sets it apart from a true zero. 1/2000 in the row above is exactly
    // that half and goes up to 0,001.
    QTest::newRow("1/2001 rounds to 0") << qint64(1) << qint64(2001) << "0" << false;
    QTest::newRow("1999/2000 carries to 1") << qint64(1999) << qint64(2000) << "1" << false;
    QTest::newRow("301/1000: the zero inside kept")
        << qint64(301) << qint64(1000) << "0,301" << true;
}

void CalcTest::roundedToPlaces()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(QString, text);
    QFETCH(bool, exact);

    const urn::RoundedDecimal decimal
        = urn::roundedToPlaces(urn::Fraction(numerator, denominator), 3, ",");
    QCOMPARE(toQString(decimal.text), text);
    QCOMPARE(decimal.isExact, exact);
}

void CalcTest::workedFractions_data()
{
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<UrnCounts>("counts");
    QTest::addColumn<QStringList>("fractions"); // P(A|H1), P(A|H2), P(A|H3), P(A), pooled
    QTest::addColumn<QStringList>("workings"); // the same order

    for (const Separator &separator : kSeparators) {
        for (const urntest::WorkedUrn &example : urntest::kWorkedUrns) {
            QStringList fractions;
            for (const char *fraction : example.fractions)
                fractions << QString::fromUtf8(fraction);
            // The workings are stored with decimal commas and rewritten for each separator. The
            // pattern captures the digit on either side and puts both back: "0,5" becomes "0.5"
            // for the point, while a comma before a blank is left alone.
            QStringList workings;
            for (const char *working : example.workings)
                workings << QString::fromUtf8(working);
            // Only a comma between digits is a decimal one.
            workings.replaceInStrings(QRegularExpression(QStringLiteral("(\\d),(\\d)")),
                QStringLiteral("\\1") + QString::fromUtf8(separator.text) + QStringLiteral("\\2"));
            QTest::addRow("%s, %s", example.name, separator.name)
                << QByteArray(separator.text) << example.counts << fractions << workings;
        }
    }
}

void CalcTest::workedFractions()
{
    QFETCH(QByteArray, separator);
    QFETCH(UrnCounts, counts);
    QFETCH(QStringList, fractions);
    QFETCH(QStringList, workings);

    const std::string_view sep = utf8View(separator);
    // Pairs the six counts by section, in the order of the first three entries of fractions and
    // workings; the entries at 3 and 4 are for P(A) and the pooled probability and are compared
    // after the loop.
    const std::array<std::pair<double, double>, 3> sections { { { counts.White1, counts.Black1 },
        { counts.White2, counts.Black2 }, { counts.White3, counts.Black3 } } };
    for (int i = 0; i < 3; ++i) {
        const auto [white, black] = sections[static_cast<std::size_t>(i)];
        QCOMPARE(fractionString(urn::sectionFraction(white, black)), fractions[i]);
        // sectionWorking() takes the section's number from 1, as the texts name it, while the
        // lists are indexed from 0.
        QCOMPARE(toQString(urn::sectionWorking(i + 1, white, black, sep)), workings[i]);
    }
    QCOMPARE(fractionString(urn::totalFraction(counts)), fractions[3]);
    QCOMPARE(toQString(urn::totalWorking(counts, sep)), workings[3]);
    QCOMPARE(fractionString(urn::pooledFraction(counts)), fractions[4]);
    QCOMPARE(toQString(urn::pooledWorking(counts, sep)), workings[4]);
}

// Read as a Russian reader says them; the forms checked in a grammar.
void CalcTest::fractionWords_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<QString>("words");

    // A whole value is read as a plain number without a denominator; its "один" is masculine,
    // unlike the feminine "одна" that begins 1/2.
    QTest::newRow("0") << qint64(0) << qint64(1) << "ноль";
    QTest::newRow("1") << qint64(1) << qint64(1) << "один";
    QTest::newRow("1/2") << qint64(1) << qint64(2) << "одна вторая";
    QTest::newRow("1/3: the soft stem") << qint64(1) << qint64(3) << "одна третья";
    QTest::newRow("2/3") << qint64(2) << qint64(3) << "две третьих";
    QTest::newRow("5/14") << qint64(5) << qint64(14) << "пять четырнадцатых";
    // The numerator's ending picks the form of the denominator: after a final 1 it is singular, as
    // in 21/40, and otherwise a genitive plural, as in 22/45. 11 ends in 1 but is read as one
    // word, "одиннадцать", and takes the plural, so a test of the last digit alone would fail this
    // row.
    QTest::newRow("11/36: 11 takes the plural")
        << qint64(11) << qint64(36) << "одиннадцать тридцать шестых";
    QTest::newRow("3/20") << qint64(3) << qint64(20) << "три двадцатых";
    QTest::newRow("21/40") << qint64(21) << qint64(40) << "двадцать одна сороковая";
    QTest::newRow("22/45") << qint64(22) << qint64(45) << "двадцать две сорок пятых";
    QTest::newRow("1/100") << qint64(1) << qint64(100) << "одна сотая";
    QTest::newRow("7/300") << qint64(7) << qint64(300) << "семь трехсотых";
    QTest::newRow("281/693") << qint64(281) << qint64(693)
                             << "двести восемьдесят одна шестьсот девяносто третья";
    QTest::newRow("1171/3094") << qint64(1171) << qint64(3094)
                               << "тысяча сто семьдесят одна три тысячи девяносто четвертая";
    QTest::newRow("1001/2040") << qint64(1001) << qint64(2040)
                               << "тысяча одна две тысячи сороковая";
    // Only the last word of a compound denominator is an ordinal: 12243 keeps "двенадцать тысяч
    // двести сорок" as a cardinal and ends in "третьих". In the numerator the count of thousands
    // is read as a number of its own, "одиннадцать тысяч", before the feminine "две".
    QTest::newRow("11002/12243") << qint64(11002) << qint64(12243)
                                 << "одиннадцать тысяч две двенадцать тысяч двести сорок третьих";
    QTest::newRow("5001/21001") << qint64(5001) << qint64(21001)
                                << "пять тысяч одна двадцать одна тысяча первая";
}

void CalcTest::fractionWords()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(QString, words);

    QCOMPARE(toQString(urn::fractionWords(urn::Fraction(numerator, denominator))), words);
}

void CalcTest::resultAnnouncement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("announcement");

    // The bar of the name is spoken as "при". The fraction follows in words, and then the box's
    // text, so that a listener can match both with the screen.
    QTest::newRow("the bar in words")
        << "Р(А|Н2), секция 2" << qint64(2) << qint64(3) << "0,666666666666667"
        << "Р(А при Н2), секция 2: две третьих, в поле "
           "0,666666666666667";
    // For a whole value the words and the box would say the same thing twice, so the text of the
    // box is given alone.
    QTest::newRow("a whole value once")
        << "Р(А), полная вероятность" << qint64(1) << qint64(1) << "1"
        << "Р(А), полная вероятность: 1";
    // The shown text has a point and six decimals here. It must come back unchanged, which proves
    // that the announcement quotes the box and does not compute the decimal from 3/11 again.
    QTest::newRow("the box's text as it is")
        << "Вероятность без перегородок" << qint64(3) << qint64(11) << "0.272727"
        << "Вероятность без перегородок: три одиннадцатых, в поле 0.272727";
}

void CalcTest::resultAnnouncement()
{
    QFETCH(QString, name);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(QString, shown);
    QFETCH(QString, announcement);

    const QByteArray nameUtf8 = name.toUtf8();
    const QByteArray shownUtf8 = shown.toUtf8();
    QCOMPARE(toQString(urn::resultAnnouncement(
                 utf8View(nameUtf8), urn::Fraction(numerator, denominator), utf8View(shownUtf8))),
        announcement);
}

// The oracle itself, on values worked out by hand.
void CalcTest::decimalExpansion_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("nearest");
    QTest::addColumn<QString>("otherNeighbour");
    QTest::addColumn<bool>("tie");
    // The least number of half-ulps within which the value lies of the
    // rounding midpoint; -1 where not checked.
    QTest::addColumn<int>("halfUlpsToMidpoint");

    QTest::newRow("0") << qint64(0) << qint64(7) << 15 << "0"
                       << "0" << false << -1;
    // A whole 1 uses one of its fifteen digits before the separator, so a step in the last place
    // is 1e-14. With nothing cut off, nearest() rounds down, and the other neighbour is one step
    // up.
    QTest::newRow("1") << qint64(9) << qint64(9) << 15 << "1"
                       << "1,00000000000001" << false << -1;
    QTest::newRow("2") << qint64(18) << qint64(9) << 15 << "2"
                       << "2,00000000000001" << false << -1;
    QTest::newRow("1/2") << qint64(5) << qint64(10) << 15 << "0,5"
                         << "0,500000000000001" << false << -1;
    QTest::newRow("1/3") << qint64(1) << qint64(3) << 15 << "0,333333333333333"
                         << "0,333333333333334" << false << 7;
    // Fifteen digits leave 0,6667 of the last one, about 1,667e-16 above the midpoint. Half an ulp
    // between 0,5 and 1 is 2^-54, about 5,55e-17, so the distance is 3,002 halves and the least
    // whole number that covers it is 4. For 1/3 the distance is the same but the ulp is half as
    // large: 6,005 halves, hence 7.
    QTest::newRow("2/3") << qint64(2) << qint64(3) << 15 << "0,666666666666667"
                         << "0,666666666666666" << false << 4;
    QTest::newRow("1/30") << qint64(1) << qint64(30) << 15 << "0,0333333333333333"
                          << "0,0333333333333334" << false << 5;
    QTest::newRow("281/693") << qint64(281) << qint64(693) << 15 << "0,405483405483405"
                             << "0,405483405483406" << false << 1;
    // Fifteen nines are kept and 0,99 of the last digit is cut off. Rounding up carries through
    // all the digits to 1, while the other neighbour is the fifteen nines as they stand.
    QTest::newRow("1 - 10^-17 carries to 1")
        << qint64(99999999999999999) << qint64(100000000000000000) << 15 << "1"
        << "0,999999999999999" << false << -1;
    QTest::newRow("1/8 to 2 digits is a tie") << qint64(1) << qint64(8) << 2 << "0,13"
                                              << "0,12" << true << 0;
}

void CalcTest::decimalExpansion()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(int, digits);
    QFETCH(QString, nearest);
    QFETCH(QString, otherNeighbour);
    QFETCH(bool, tie);
    QFETCH(int, halfUlpsToMidpoint);

    const DecimalExpansion exact(numerator, denominator, digits);
    QCOMPARE(toQString(exact.nearest(",")), nearest);
    // Zero has no first significant digit, so there is no place for the fifteenth one and no step
    // to a neighbour. The column is not compared for that row.
    if (numerator != 0)
        QCOMPARE(toQString(exact.otherNeighbour(",")), otherNeighbour);
    QCOMPARE(exact.isTie(), tie);
    // Asking twice pins the least number: the value lies within n halves and not within n - 1. At
    // 0, a tie, there is nothing smaller to ask for.
    if (halfUlpsToMidpoint >= 0) {
        QVERIFY(exact.isWithinHalfUlpsOfMidpoint(halfUlpsToMidpoint));
        if (halfUlpsToMidpoint > 0)
            QVERIFY(!exact.isWithinHalfUlpsOfMidpoint(halfUlpsToMidpoint - 1));
    }
}

void CalcTest::everySectionAgainstExactFraction()
{
    ExactComparison comparison;
    FractionComparison fractions(kQuotientErrorHalfUlps);
    for (const Separator &separator : kSeparators) {
        for (int white = 0; white <= 9; ++white) {
            for (int black = 0; black <= 9; ++black) {
                // An empty section has no balls to divide by. Passing 1 in place of 0 makes the
                // expected value 0/1, so the formulas are held to a probability of 0 for it.
                const int all = white + black;
                const auto what
                    = [=] { return QStringLiteral("P(A|H) of (%1,%2)").arg(white).arg(black); };
                const double result = urn::SectionProbability(white, black);
                comparison.compare(urn::ResultText(result, separator.text), white,
                    all == 0 ? 1 : all, kQuotientErrorHalfUlps, separator.text, what);
                fractions.compare(urn::sectionFraction(white, black), white, all == 0 ? 1 : all,
                    result, separator.text, what);
            }
        }
    }
    // QCOMPARE leaves the slot when it fails, so the faults and figures are written out before it;
    // in the other order a failure would show only a bare count.
    for (const QString &fault : fractions.faults())
        qWarning("%s", qPrintable(fault));
    qInfo("section fractions compared: %d, at most %lld ulps from the double, faults: %d",
        fractions.compared(), static_cast<long long>(fractions.maxUlps()), fractions.faultCount());
    QCOMPARE(fractions.faultCount(), 0);
    for (const QString &example : comparison.acceptedExamples())
        qInfo("accepted near a midpoint: %s", qPrintable(example));
    for (const QString &fault : comparison.faults())
        qWarning("%s", qPrintable(fault));
    qInfo("section texts compared: %d, accepted near a midpoint: %d (%d fractions), ties: %d, "
          "faults: %d",
        comparison.compared(), comparison.accepted(), comparison.acceptedFractions(),
        comparison.ties(), comparison.faultCount());
    QCOMPARE(comparison.faultCount(), 0);
}

void CalcTest::everyUrnAgainstExactFractions()
{
    QElapsedTimer timer;
    timer.start();

    ExactComparison total;
    ExactComparison pooled;
    FractionComparison totalFractions(kTotalErrorHalfUlps);
    FractionComparison pooledFractions(kQuotientErrorHalfUlps);
    std::array<int, 6> n {}; // White1, Black1, White2, Black2, White3, Black3
    for (int urnIndex = 0; urnIndex < 1'000'000; ++urnIndex) {
        // The six decimal digits of the index are the six counts, filled from the last one
        // backwards: 101357 is the urn (1,0) (1,3) (5,7). Small indexes leave zeros in front, so a
        // million indexes give each combination of counts 0 to 9 exactly once.
        for (int i = 0, rest = urnIndex; i < 6; ++i, rest /= 10)
            n[static_cast<std::size_t>(5 - i)] = rest % 10;
        const UrnCounts counts { double(n[0]), double(n[1]), double(n[2]), double(n[3]),
            double(n[4]), double(n[5]) };
        // Each urn is tried with one separator, taken in turn, which keeps the sweep to a million
        // rounds. everySectionAgainstExactFraction() tries each pair of counts with all three.
        const char *separator
            = kSeparators[static_cast<std::size_t>(urnIndex) % kSeparators.size()].text;

        // P(A) = (w1/n1 + w2/n2 + w3/n3) / 3, an empty section adding 0:
        // over the common denominator 3 n1 n2 n3 (an empty section's n taken as 1).
        const std::int64_t w1 = n[0], w2 = n[2], w3 = n[4];
        // An empty section's total of 0 is raised to 1, so that it does not make the common
        // denominator 0. Its white count is 0 as well, so its term still adds nothing.
        const std::int64_t s1 = std::max(n[0] + n[1], 1), s2 = std::max(n[2] + n[3], 1),
                           s3 = std::max(n[4] + n[5], 1);
        // For (1,0) (1,3) (5,7) the totals are 1, 4 and 12: 1*4*12 + 1*1*12 + 5*1*4 = 80 over
        // 3*1*4*12 = 144, which is 5/9. The pair is passed on unreduced, since the comparisons
        // work with any equal fraction.
        const std::int64_t totalNumerator = w1 * s2 * s3 + w2 * s1 * s3 + w3 * s1 * s2;
        const std::int64_t totalDenominator = 3 * s1 * s2 * s3;

        const std::int64_t pooledWhite = w1 + w2 + w3;
        const std::int64_t pooledAll = n[0] + n[1] + n[2] + n[3] + n[4] + n[5];

        // Returns a second lambda that holds its own copies of the formula's name and the counts.
        // The text is put together only when a comparison calls it, which spares this loop
        // millions of strings.
        const auto naming = [&n](const char *formula) {
            return [formula, n] {
                return QStringLiteral("%1 of (%2,%3) (%4,%5) (%6,%7)")
                    .arg(QLatin1String(formula))
                    .arg(n[0])
                    .arg(n[1])
                    .arg(n[2])
                    .arg(n[3])
                    .arg(n[4])
                    .arg(n[5]);
            };
        };
        // Each double is computed once and used twice: as the source of the result text and as the
        // value that the exact fraction is measured against.
        const double totalResult = urn::TotalProbability(counts);
        const double pooledResult = urn::PooledProbability(counts);
        total.compare(urn::ResultText(totalResult, separator), totalNumerator, totalDenominator,
            kTotalErrorHalfUlps, separator, naming("P(A)"));
        pooled.compare(urn::ResultText(pooledResult, separator), pooledWhite,
            pooledAll == 0 ? 1 : pooledAll, kQuotientErrorHalfUlps, separator, naming("pooled"));
        totalFractions.compare(urn::totalFraction(counts), totalNumerator, totalDenominator,
            totalResult, separator, naming("P(A)"));
        pooledFractions.compare(urn::pooledFraction(counts), pooledWhite,
            pooledAll == 0 ? 1 : pooledAll, pooledResult, separator, naming("pooled"));
    }

    // The examples, faults and figures of all four comparisons are written out before the first
    // QCOMPARE below, so a fault in one of them does not hide what the others found.
    for (const QString &example : total.acceptedExamples() + pooled.acceptedExamples())
        qInfo("accepted near a midpoint: %s", qPrintable(example));
    for (const QString &fault : total.faults() + pooled.faults())
        qWarning("%s", qPrintable(fault));
    for (const ExactComparison *comparison : { &total, &pooled }) {
        qInfo("%s texts compared: %d, accepted near a midpoint: %d (%d fractions), ties: %d, "
              "faults: %d",
            comparison == &total ? "P(A)" : "pooled", comparison->compared(),
            comparison->accepted(), comparison->acceptedFractions(), comparison->ties(),
            comparison->faultCount());
    }
    for (const QString &fault : totalFractions.faults() + pooledFractions.faults())
        qWarning("%s", qPrintable(fault));
    for (const FractionComparison *comparison : { &totalFractions, &pooledFractions }) {
        qInfo("%s fractions compared: %d, at most %lld ulps from the double, faults: %d",
            comparison == &totalFractions ? "P(A)" : "pooled", comparison->compared(),
            static_cast<long long>(comparison->maxUlps()), comparison->faultCount());
    }
    qInfo("1000000 urns in %lld ms", static_cast<long long>(timer.elapsed()));
    QCOMPARE(total.faultCount(), 0);
    QCOMPARE(pooled.faultCount(), 0);
    QCOMPARE(totalFractions.faultCount(), 0);
    QCOMPARE(pooledFractions.faultCount(), 0);
}

// Every P(A) and pooled fraction of urns of counts 0 to 9 reads as words:
// no digit or sign left, no word missing, and the last word an ordinal
// (or, for a whole value, "ноль" or "один"). Their denominators stay
// within what fractionWords() writes.
void CalcTest::everyUrnsFractionsInWords()
{
    // Many urns share a fraction, so the distinct ones are gathered first and each is put into
    // words once. The pairs are in lowest terms, so equal values fall together.
    std::set<std::pair<std::int64_t, std::int64_t>> fractions;
    for (int urnIndex = 0; urnIndex < 1'000'000; ++urnIndex) {
        double n[6];
        for (int i = 0, rest = urnIndex; i < 6; ++i, rest /= 10)
            n[5 - i] = rest % 10;
        const UrnCounts counts { n[0], n[1], n[2], n[3], n[4], n[5] };
        for (const urn::Fraction &value :
            { urn::totalFraction(counts), urn::pooledFraction(counts) })
            fractions.insert({ value.numerator(), value.denominator() });
    }
    // The endings of an ordinal in the two forms that fractions take: feminine singular, "вторая"
    // and "третья", and genitive plural, "вторых" and "третьих".
    const QRegularExpression ordinalEnd(QStringLiteral("(ая|ья|ых|их)$"));
    int checked = 0;
    for (const auto &[numerator, denominator] : fractions) {
        const urn::Fraction value(numerator, denominator);
        const QString words = toQString(urn::fractionWords(value));
        const QString what = fractionString(value) + QStringLiteral(": ") + words;
        // Words joined by blanks betray an empty one among them by a double blank or by a blank at
        // either end.
        QVERIFY2(!words.isEmpty() && !words.contains(QStringLiteral("  "))
                && !words.startsWith(u' ') && !words.endsWith(u' '),
            qPrintable(what));
        // Only blanks and Cyrillic letters pass, so a digit, a slash, a minus or a Latin lookalike
        // letter is caught.
        for (const QChar c : words)
            QVERIFY2(c == u' ' || (c.isLetter() && c.script() == QChar::Script_Cyrillic),
                qPrintable(what));
        // The white balls are never more than all the balls, so these probabilities lie between 0
        // and 1, and a whole one can only be 0 or 1.
        if (value.isWhole())
            QVERIFY2(words == QStringLiteral("ноль") || words == QStringLiteral("один"),
                qPrintable(what));
        else // a whole number of thousands would end in "тысяча", "тысячи" or "тысяч"
            QVERIFY2(ordinalEnd.match(words).hasMatch()
                    && !words.section(u' ', -1).startsWith(QStringLiteral("тысяч")),
                qPrintable(what));
        ++checked;
    }
    qInfo("%d distinct fractions in words", checked);
}

// A core application is enough: nothing here makes a window, so the test runs without a display.
QTEST_GUILESS_MAIN(CalcTest)
#include "tst_calc.moc"
