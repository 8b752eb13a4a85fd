// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A small seeded generator (SplitMix64) whose sequence is the same with
// every compiler and library, so that a seed names one session everywhere.
class SessionRandom {
public:
    explicit SessionRandom(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // A number in [0, bound), bound > 0.
    int below(int bound) { return int(next() % std::uint64_t(bound)); }

    // A number in [low, high].
    int between(int low, int high) { return low + below(high - low + 1); }

    // True with the given chance in percent.
    bool percent(int chance) { return below(100) < chance; }

    // One of the choices, each as likely as its weight (a member `weight`
    // above zero), from a single draw.
    template <typename Choice, std::size_t N>
    const Choice &weighted(const std::array<Choice, N> &choices)
    {
        int total = 0;
        for (const Choice &choice : choices)
            total += choice.weight;
        int pick = below(total);
        for (const Choice &choice : choices) {
            if (pick < choice.weight)
                return choice;
            pick -= choice.weight;
        }
        return choices.front();
    }

private:
    std::uint64_t m_state;
};
