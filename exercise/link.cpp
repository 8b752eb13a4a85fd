// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace exercise {

namespace {

    constexpr std::string_view kUrnKey = "urn=";
    constexpr std::string_view kSeedKey = "&seed=";

    bool isDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    // "W1-B1-W2-B2-W3-B3", exactly: six digits and five dashes.
    std::optional<std::array<int, 6>> parseCounts(std::string_view text)
    {
        std::array<int, 6> counts {};
        if (text.size() != 2 * counts.size() - 1)
            return std::nullopt;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (!isDigit(text[2 * i]) || (i + 1 < counts.size() && text[2 * i + 1] != '-'))
                return std::nullopt;
            counts[i] = text[2 * i] - '0';
        }
        return counts;
    }

    int digitOf(double count)
    {
        return count >= 0 && count <= 9 ? static_cast<int>(std::floor(count)) : 0;
    }

} // namespace

bool fragmentTooLong(std::string_view address)
{
    const std::size_t hash = address.find('#');
    return hash != std::string_view::npos && address.size() - hash > kLongestLinkFragment;
}

std::optional<UrnLink> parseLink(std::string_view address)
{
    const std::size_t hash = address.find('#');
    if (hash == std::string_view::npos || fragmentTooLong(address))
        return std::nullopt;
    std::string_view fragment = address.substr(hash + 1);
    if (!fragment.starts_with(kUrnKey))
        return std::nullopt;
    fragment.remove_prefix(kUrnKey.size());
    UrnLink link;
    const std::size_t seedAt = fragment.find(kSeedKey);
    if (seedAt != std::string_view::npos) {
        link.seed = parseDecimal(fragment.substr(seedAt + kSeedKey.size()));
        if (!link.seed)
            return std::nullopt;
        fragment = fragment.substr(0, seedAt);
    }
    const std::optional<std::array<int, 6>> counts = parseCounts(fragment);
    if (!counts)
        return std::nullopt;
    link.counts = *counts;
    return link;
}

std::optional<std::uint64_t> parseDecimal(std::string_view text)
{
    if (text.empty() || !isDigit(text.front()))
        return std::nullopt;
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string linkFragment(const UrnLink &link)
{
    std::string fragment = "#urn=";
    for (std::size_t i = 0; i < link.counts.size(); ++i) {
        if (i > 0)
            fragment += '-';
        fragment += static_cast<char>('0' + link.counts[i]);
    }
    if (link.seed) {
        fragment += kSeedKey;
        fragment += std::to_string(*link.seed);
    }
    return fragment;
}

UrnLink linkTo(const urn::UrnCounts &c, std::optional<std::uint64_t> seed)
{
    return { { digitOf(c.White1), digitOf(c.Black1), digitOf(c.White2), digitOf(c.Black2),
                 digitOf(c.White3), digitOf(c.Black3) },
        seed };
}

std::string_view addressWithoutFragment(std::string_view address)
{
    return address.substr(0, address.find('#'));
}

} // namespace exercise
