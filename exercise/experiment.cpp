// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment.h"

#include <algorithm>

namespace exercise {

// Simulates draws with replacement from the urn's three sections and, in step with them, from the
// same balls pooled together. The counts are first cut to six whole numbers, white before black
// for each section, and the constructor totals them. draw() then turns random numbers into balls
// and adds them to running tallies. Both kinds of draw share one generator, so the order of the
// calls to it decides what a seed gives.
std::array<int, 6> wholeBalls(const urn::UrnCounts &counts) noexcept
{
    const double values[] = { counts.White1, counts.Black1, counts.White2, counts.Black2,
        counts.White3, counts.Black3 };
    std::array<int, 6> balls {};
    // Clamped before the cast, so that it fits an int: -3 gives 0 and 2.7 gives 2. The cap keeps
    // the sum of all six at 6,000,000 or less.
    for (std::size_t i = 0; i < balls.size(); ++i)
        balls[i] = static_cast<int>(std::clamp(values[i], 0.0, 1e6));
    return balls;
}

UrnExperiment::UrnExperiment(const urn::UrnCounts &counts, std::uint64_t seed)
    : m_balls(wholeBalls(counts))
    , m_seed(seed)
    , m_random(seed)
{
    for (std::size_t i = 0; i < m_balls.size(); ++i) {
        m_total += m_balls[i];
        if (i % 2 == 0)
            m_totalWhite += m_balls[i];
    }
}

bool UrnExperiment::drawsFrom(const urn::UrnCounts &counts) const noexcept
{
    return wholeBalls(counts) == m_balls;
}

BallPlace UrnExperiment::placeOf(int index) const noexcept
{
    for (int section = 0; section < 2; ++section) {
        const int inSection = m_balls[2 * section] + m_balls[2 * section + 1];
        // With 5 balls in section 0 and 4 in section 1, index 7 is past the first, becomes 2, and
        // is ball 2 of section 1.
        if (index < inSection)
            return { section, index };
        index -= inSection;
    }
    return { 2, index };
}

void UrnExperiment::draw(std::int64_t count)
{
    if (!canDraw() || count <= 0)
        return;
    Draw draw;
    for (std::int64_t i = 0; i < count; ++i) {
        const int section = static_cast<int>(m_random.below(3));
        const int white = m_balls[2 * section];
        const int inSection = white + m_balls[2 * section + 1];
        draw.partitioned = { section, -1 };
        draw.partitionedWhite = false;
        // An empty section takes no second number from the generator; ball stays -1 and the draw
        // still counts, as not white.
        if (inSection > 0) {
            draw.partitioned.ball = static_cast<int>(m_random.below(unsigned(inSection)));
            draw.partitionedWhite = draw.partitioned.ball < white;
        }
        draw.pooled = placeOf(static_cast<int>(m_random.below(unsigned(m_total))));
        draw.pooledWhite = draw.pooled.ball < m_balls[2 * draw.pooled.section];

        ++m_partitioned.draws;
        m_partitioned.whites += draw.partitionedWhite;
        m_whitesBySection[std::size_t(section)] += draw.partitionedWhite;
        ++m_pooled.draws;
        m_pooled.whites += draw.pooledWhite;
        // After 16 draws the next point is at 16 + 16 / 8 = 18.
        if (m_partitioned.draws == m_nextSample) {
            m_trace.push_back({ m_partitioned.draws, m_partitioned.whites, m_pooled.whites });
            // Every count up to 10, then each about 12 % beyond the last.
            m_nextSample += m_nextSample < 10 ? 1 : std::max<std::int64_t>(1, m_nextSample / 8);
        }
    }
    m_last = draw;
}

} // namespace exercise
