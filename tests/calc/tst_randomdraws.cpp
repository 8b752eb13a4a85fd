// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The generator of the random draws: xoshiro256** and SplitMix64 against
// their authors' reference outputs, and below() without bias, both for small
// bounds (a chi-square test of the counts) and for a bound just above two
// thirds of 2^64, where taking the remainder alone would make the lower half
// of the range come out twice as often as the upper half.

#include "randomdraws.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

class TestRandomDraws : public QObject {
    Q_OBJECT
private slots:
    void xoshiroReference();
    void splitMixReference();
    void seededThroughSplitMix();
    void belowIsUniform_data();
    void belowIsUniform();
    void belowRejectsTheBiasedRemainder();
};

void TestRandomDraws::xoshiroReference()
{
    // From the state {1, 2, 3, 4}, as the reference implementation gives.
    urn::RandomDraws draws = urn::RandomDraws::fromState({ 1, 2, 3, 4 });
    const std::uint64_t expected[] = { 11520u, 0u, 1509978240u, 1215971899390074240u,
        1216172134540287360u, 607988272756665600u };
    for (const std::uint64_t value : expected)
        QCOMPARE(draws.next(), value);
}

void TestRandomDraws::splitMixReference()
{
    urn::SplitMix64 mix(1234567);
    const std::uint64_t expected[] = { 6457827717110365317u, 3203168211198807973u,
        9817491932198370423u, 4593380528125082431u, 16408922859458223821u };
    for (const std::uint64_t value : expected)
        QCOMPARE(mix.next(), value);
}

void TestRandomDraws::seededThroughSplitMix()
{
    urn::SplitMix64 mix(1234567);
    std::array<std::uint64_t, 4> state {};
    for (std::uint64_t &word : state)
        word = mix.next();
    urn::RandomDraws seeded(1234567);
    urn::RandomDraws fromState = urn::RandomDraws::fromState(state);
    for (int i = 0; i < 100; ++i)
        QCOMPARE(seeded.next(), fromState.next());
    QVERIFY(urn::RandomDraws(1).next() != urn::RandomDraws(2).next());
}

void TestRandomDraws::belowIsUniform_data()
{
    QTest::addColumn<int>("bound");
    // The bounds the experiment uses: three sections, up to 18 balls in one,
    // 54 in the urn.
    for (const int bound : { 2, 3, 7, 18, 54 })
        QTest::addRow("below(%d)", bound) << bound;
}

// Pearson's chi-square of the counts of each value against the equal share,
// below the upper 0.01 % point of its distribution (Wilson and Hilferty's
// approximation of the quantile).
void TestRandomDraws::belowIsUniform()
{
    QFETCH(int, bound);
    constexpr int kPerValue = 20000;
    const std::int64_t draws = std::int64_t(kPerValue) * bound;
    urn::RandomDraws random(20260103);
    std::vector<std::int64_t> counts(std::size_t(bound), 0);
    for (std::int64_t i = 0; i < draws; ++i) {
        const std::uint64_t value = random.below(std::uint64_t(bound));
        QVERIFY(value < std::uint64_t(bound));
        ++counts[value];
    }
    double chiSquare = 0;
    for (const std::int64_t count : counts)
        chiSquare += double(count - kPerValue) * double(count - kPerValue) / kPerValue;
    const double df = bound - 1;
    const double z = 3.719; // the standard normal's upper 0.01 % point
    const double h = 2.0 / (9.0 * df);
    const double limit = df * std::pow(1.0 - h + z * std::sqrt(h), 3.0);
    QVERIFY2(chiSquare < limit,
        qPrintable(
            QStringLiteral("chi-square %1 over %2 (df %3)").arg(chiSquare).arg(limit).arg(df)));
}

void TestRandomDraws::belowRejectsTheBiasedRemainder()
{
    // bound ≈ 2/3 of 2^64: a plain remainder puts 2/3 of the draws into the
    // lower half [0, bound / 2), the unbiased mapping 1/2.
    const std::uint64_t bound = std::uint64_t(-1) / 3 * 2;
    constexpr int kDraws = 100000;
    urn::RandomDraws random(7);
    int lower = 0;
    for (int i = 0; i < kDraws; ++i) {
        const std::uint64_t value = random.below(bound);
        QVERIFY(value < bound);
        lower += value < bound / 2;
    }
    const double share = double(lower) / kDraws;
    const double deviation = std::sqrt(0.25 / kDraws);
    QVERIFY2(std::abs(share - 0.5) < 4 * deviation, qPrintable(QString::number(share)));
}

QTEST_GUILESS_MAIN(TestRandomDraws)
#include "tst_randomdraws.moc"
