// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exact conversions of exactdecimal.h give what std::to_chars and
// std::from_chars give where the C++ library has them: every double the
// urns produce, doubles of random bit patterns, and the edges of the
// formats and of the range.

#include "exactdecimal.h"
#include "probability.h"
#include "urncounts.h"

#include <QTest>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

// Runs each conversion twice, once by the code under test and once by the standard library, and
// requires the same answer. The slots choose the inputs; sameText compares doubles turned into
// text and sameValue compares digits turned into doubles, both printing a difference before they
// return false, so that QVERIFY ends the slot at the first one. A slot ending in _data fills the
// table whose rows drive the slot of the same name. Random inputs come from fixed seeds, so a
// failing run can be repeated.
class TestExactDecimal : public QObject {
    Q_OBJECT
private slots:
    void everyUrnValue();
    void randomBitPatterns_data();
    void randomBitPatterns();
    void edges();
    void digitRuns();
    void digitRunEdges_data();
    void digitRunEdges();
};

namespace {

// With a precision given, the general form follows printf's %g: trailing zeros go, and the
// exponent form is used below 1e-4 or once the exponent reaches the precision.
std::string oracleText(double value, int precision)
{
    std::array<char, 512> buffer {};
    const auto [end, error] = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, precision);
    if (error != std::errc {})
        return "(to_chars failed)";
    // to_chars writes no terminating zero, so the end it returns bounds the text.
    return std::string(buffer.data(), end);
}

// from_chars leaves value as it was when it finds no number, so an empty run gives 0.
double oracleValue(const std::string &digits)
{
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A plain run of digits is 0 or at least 1, so out of range can only mean too large, which is
    // infinity here.
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<double>::infinity();
    return value;
}

// Fails with the double's bits and both texts at the first difference.
bool sameText(double value, int precision)
{
    const std::string mine = urn::generalText(value, precision);
    const std::string oracle = oracleText(value, precision);
    if (mine == oracle)
        return true;
    qWarning("%016llx at precision %d: %s, expected %s",
        static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)), precision,
        mine.c_str(), oracle.c_str());
    return false;
}

bool sameValue(const std::string &digits)
{
    const double mine = urn::digitRunValue(digits);
    const double oracle = oracleValue(digits);
    // Comparing bits instead of using == also tells 0.0 from -0.0.
    if (std::bit_cast<std::uint64_t>(mine) == std::bit_cast<std::uint64_t>(oracle))
        return true;
    qWarning("%s: %.17g, expected %.17g", digits.c_str(), mine, oracle);
    return false;
}

} // namespace

void TestExactDecimal::everyUrnValue()
{
    // Every result of every urn of counts 0 to 9: the sections' and the
    // pooled values come from fewer pairs, the total from the three terms.
    std::set<double> values;
    // Three white counts of 9 make 27 and six counts of 9 make 54; all starts at white because the
    // whites are part of it.
    for (int white = 0; white <= 27; ++white) {
        for (int all = white; all <= 54; ++all)
            values.insert(urn::PooledProbability({ double(white), double(all - white) }));
    }
    const int kCounts = 10;
    for (int pair = 0; pair < kCounts * kCounts * kCounts * kCounts * kCounts * kCounts;
         pair += 1) {
        // The decimal digits of pair are the six counts, lowest first: 123 gives 3, 2, 1, 0, 0, 0.
        int rest = pair;
        std::array<double, 6> c {};
        for (double &count : c) {
            count = rest % kCounts;
            rest /= kCounts;
        }
        const urn::UrnCounts counts { c[0], c[1], c[2], c[3], c[4], c[5] };
        values.insert(urn::SectionProbability(c[0], c[1]));
        values.insert(urn::TotalProbability(counts));
        values.insert(urn::PooledProbability(counts));
    }
    for (const double value : values) {
        QVERIFY(sameText(value, 15));
        // This separator takes two bytes in UTF-8, so the point gives way to a longer string,
        // while a text without a point, such as 1, must stay as it is.
        QCOMPARE(urn::ResultText(value, "٫"), [&] {
            std::string text = oracleText(value, 15);
            if (const auto point = text.find('.'); point != std::string::npos)
                text.replace(point, 1, "٫");
            return text;
        }());
    }
    qInfo("figure: %zu distinct result values formatted as to_chars does", values.size());
}

void TestExactDecimal::randomBitPatterns_data()
{
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("count");
    // The count applies to each of the two loops of the test, so this row makes 800000
    // comparisons.
    QTest::newRow("15 digits, as the results") << 15 << 400000;
    for (const int precision : { 1, 2, 6, 16, 17 })
        QTest::addRow("%d digits", precision) << precision << 40000;
}

void TestExactDecimal::randomBitPatterns()
{
    QFETCH(int, precision);
    QFETCH(int, count);
    std::mt19937_64 random(20260101 + std::uint64_t(precision));
    // About one pattern in 2048 has all its exponent bits set, so infinities and NaNs come up too,
    // some 195 times in 400000.
    for (int i = 0; i < count; ++i) {
        // Every exponent is as likely as every other: random bits overall.
        QVERIFY(sameText(std::bit_cast<double>(random()), precision));
    }
    // Values of ordinary size, where fixed and exponent forms meet.
    std::uniform_real_distribution<double> exponent(-6, 17);
    for (int i = 0; i < count; ++i)
        QVERIFY(sameText(std::pow(10.0, exponent(random)), precision));
}

void TestExactDecimal::edges()
{
    constexpr double kMax = std::numeric_limits<double>::max();
    // At 15 digits 999999999999999.5 carries into a new digit and becomes 1e+15. The neighbour
    // below 1e-4 rounds to 0.0001 at 15 digits, but at 17 it needs the exponent form,
    // 9.9999999999999991e-05.
    const std::vector<double> values {
        0.0,
        -0.0,
        1.0,
        -1.0,
        0.5,
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(),
        std::nextafter(std::numeric_limits<double>::min(), 0.0),
        kMax,
        -kMax,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        -std::numeric_limits<double>::quiet_NaN(),
        1e-4,
        std::nextafter(1e-4, 0.0),
        1e-5,
        999999999999999.0,
        999999999999999.5,
        1e15,
        9999999999999995.0,
        0.1,
        1.0 / 3.0,
        2.0 / 3.0,
        9007199254740993.0,
        std::ldexp(1.0, 1023),
        std::ldexp(1.0, -1074),
    };
    for (const double value : values) {
        // Beyond 17 digits the exact binary value shows: 0.1 at 20 digits is
        // 0.10000000000000000555.
        for (int precision = 1; precision <= 20; ++precision)
            QVERIFY(sameText(value, precision));
    }
    // Every power of two, and the neighbours of every power of ten.
    for (int exponent = -1074; exponent <= 1023; ++exponent)
        QVERIFY(sameText(std::ldexp(1.0, exponent), 15));
    for (int exponent = -323; exponent <= 308; ++exponent) {
        // Parsing gives the double nearest to the power, which std::pow need not; 1e-323 is the
        // smallest power of ten that does not round to zero.
        const double power = oracleValue("1e" + std::to_string(exponent));
        for (const double value :
            { power, std::nextafter(power, 0.0), std::nextafter(power, kMax) })
            QVERIFY(sameText(value, 15));
    }
}

void TestExactDecimal::digitRuns()
{
    std::mt19937_64 random(20260102);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 340);
    for (int i = 0; i < 100000; ++i) {
        // The first 50000 runs take the lengths 1 to 25 in turn, 2000 of each, around the 16
        // digits where doubles stop being exact; the rest go up to 340 digits, past the largest
        // double.
        std::string digits(std::size_t(i < 50000 ? 1 + i % 25 : length(random)), '0');
        for (char &c : digits)
            c = char('0' + digit(random));
        QVERIFY(sameValue(digits));
    }
}

void TestExactDecimal::digitRunEdges_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("zeros") << QByteArray("0000");
    // 401 digits, yet the value is 7: length alone must not decide that a run is too large.
    QTest::newRow("leading zeros") << QByteArray(400, '0').append("7");
    // The neighbouring doubles end in 992 and 994; the tie goes to 992, whose significand is even.
    QTest::newRow("2^53 + 1, a tie to even") << QByteArray("9007199254740993");
    QTest::newRow("2^53 + 3, a tie up") << QByteArray("9007199254740995");
    QTest::newRow("just above a tie") << QByteArray("90071992547409930000000001");
    QTest::newRow("largest double")
        << QByteArray::number(std::numeric_limits<double>::max(), 'f', 0);
    // 2^1024 - 2^970 lies halfway between the largest double and 2^1024:
    // it rounds to even, beyond the range; one less rounds to the largest.
    const QByteArray halfway = "179769313486231580793728971405303415079934132710037826936173"
                               "778980444968292764750946649017977587207096330286416692887910"
                               "946555547851940402630657488671505820681908902000708383676273"
                               "854845817711531764475730270069855571366959622842914819860834"
                               "936475292719074168444365510704342711559699508093042880177904"
                               "174497792";
    QTest::newRow("halfway past the largest") << halfway;
    // halfway has 309 digits, so index 308 is the last one, and turning its 2 into 1 makes the
    // number one less.
    QTest::newRow("just below halfway") << QByteArray(halfway).replace(308, 1, "1");
    // As many digits as the largest double has, but a greater value, so the result is infinity.
    QTest::newRow("309 nines") << QByteArray(309, '9');
    QTest::newRow("310 digits") << QByteArray("1").append(QByteArray(309, '0'));
    QTest::newRow("a long run") << QByteArray(5000, '9');
}

void TestExactDecimal::digitRunEdges()
{
    QFETCH(QByteArray, digits);
    QVERIFY(sameValue(digits.toStdString()));
    // The x ends the run of digits, and the count must be that of the digits before it; for the
    // empty row the text is just x and the count 0.
    QVERIFY(std::bit_cast<std::uint64_t>(urn::CountFromText(digits.toStdString() + "x"))
        == std::bit_cast<std::uint64_t>(oracleValue(digits.toStdString())));
}

QTEST_APPLESS_MAIN(TestExactDecimal)
#include "tst_exactdecimal.moc"
