// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// The program's one source of random numbers: xoshiro256** seeded through
// SplitMix64, written out so that every build draws the same sequence from
// the same seed (the standard library's distributions differ between
// implementations). Ranges are mapped by hand, without bias.
namespace urn {

// SplitMix64: turns a seed into well-mixed state words.
class SplitMix64 {
public:
    explicit constexpr SplitMix64(std::uint64_t seed) noexcept
        : m_state(seed)
    {
    }

    constexpr std::uint64_t next() noexcept
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state;
};

// xoshiro256** 1.0 (Blackman and Vigna).
class RandomDraws {
public:
    explicit constexpr RandomDraws(std::uint64_t seed) noexcept
    {
        SplitMix64 mix(seed);
        for (std::uint64_t &word : m_state)
            word = mix.next();
    }

    // The state as given, for the generator's reference outputs.
    static constexpr RandomDraws fromState(const std::array<std::uint64_t, 4> &state) noexcept
    {
        RandomDraws draws(0);
        draws.m_state = state;
        return draws;
    }

    constexpr std::uint64_t next() noexcept
    {
        const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotl(m_state[3], 45);
        return result;
    }

    // A whole number from 0 to bound - 1, each equally likely; bound > 0.
    // Draws that would favour the low numbers are drawn again.
    constexpr std::uint64_t below(std::uint64_t bound) noexcept
    {
        const std::uint64_t limit = -bound % bound; // 2^64 mod bound
        for (;;) {
            const std::uint64_t value = next();
            if (value >= limit)
                return value % bound;
        }
    }

private:
    static constexpr std::uint64_t rotl(std::uint64_t x, int k) noexcept
    {
        return (x << k) | (x >> (64 - k));
    }

    std::array<std::uint64_t, 4> m_state {};
};

} // namespace urn
