// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "randomdraws.h"
#include "urncounts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Drawing balls from the learner's urn again and again, with each ball put
// back: the share of white balls settles on Р(А). Each draw picks one of the
// three sections with probability 1/3, then one of its balls, each equally
// likely; a section without balls brings out no ball, and that draw counts
// as not white, as the total probability formula counts that section with
// Р(А|Н) = 0. Beside it, in the same count, the same balls without the
// partitions: one of all the balls, each equally likely.
namespace exercise {

// Where a ball lies: its section (0 to 2) and its place among the section's
// balls, the white ones first. ball < 0: the section is empty, no ball.
struct BallPlace {
    int section = 0;
    int ball = -1;
};

struct Draw {
    BallPlace partitioned; // picked section, then a ball of it
    BallPlace pooled; // one of all the balls, named by where it lies
    bool partitionedWhite = false;
    bool pooledWhite = false;
};

struct Tally {
    std::int64_t draws = 0;
    std::int64_t whites = 0;
};

// The two running shares after a number of draws (whites of each).
struct SharePoint {
    std::int64_t draws = 0;
    std::int64_t partitionedWhites = 0;
    std::int64_t pooledWhites = 0;
};

class UrnExperiment {
public:
    // The counts are whole numbers of balls, as the input boxes give them.
    UrnExperiment(const urn::UrnCounts &counts, std::uint64_t seed);

    // Whether there is any ball to draw.
    bool canDraw() const noexcept { return m_total > 0; }

    // Draws count more balls from each urn; none when the urn is empty.
    void draw(std::int64_t count);

    const Tally &partitioned() const noexcept { return m_partitioned; }
    const Tally &pooled() const noexcept { return m_pooled; }
    const std::optional<Draw> &lastDraw() const noexcept { return m_last; }
    // The white balls of the partitioned draws by the section they came
    // from: they sum to partitioned().whites.
    const std::array<std::int64_t, 3> &whitesBySection() const noexcept
    {
        return m_whitesBySection;
    }

    // The running shares at 1, 2, … 10 draws, then at counts some 12 %
    // apart (about 20 a decade), so that a plot of them over any number of
    // draws has a bounded number of points; the last draw's point is not in
    // it unless it falls on one of those counts.
    const std::vector<SharePoint> &trace() const noexcept { return m_trace; }

    std::uint64_t seed() const noexcept { return m_seed; }
    // The whites and blacks of each section, as drawn from.
    const std::array<int, 6> &balls() const noexcept { return m_balls; }
    // Whether these counts are the ones the experiment draws from.
    bool drawsFrom(const urn::UrnCounts &counts) const noexcept;

private:
    BallPlace placeOf(int index) const noexcept; // index among all balls

    std::array<int, 6> m_balls {}; // white 1, black 1, white 2, …
    int m_total = 0;
    int m_totalWhite = 0;
    std::uint64_t m_seed;
    urn::RandomDraws m_random;
    Tally m_partitioned;
    Tally m_pooled;
    std::array<std::int64_t, 3> m_whitesBySection {};
    std::optional<Draw> m_last;
    std::vector<SharePoint> m_trace;
    std::int64_t m_nextSample = 1;
};

// The six counts as whole numbers of balls, in the order of the input
// boxes: white and black of section 1, then 2, then 3.
std::array<int, 6> wholeBalls(const urn::UrnCounts &counts) noexcept;

} // namespace exercise
