// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "urncounts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A link to an urn: the address fragment "#urn=W1-B1-W2-B2-W3-B3", section
// 1's white and black count, then section 2's and 3's, each one digit, and
// the experiment's seed after it as "&seed=S" (decimal, 64 bits) if given.
namespace exercise {

struct UrnLink {
    std::array<int, 6> counts {}; // in the order of the fragment
    std::optional<std::uint64_t> seed;
};

// The link in a whole address ("…#urn=…") or a fragment ("#urn=…"); nothing
// for any other text, which a front end then ignores.
std::optional<UrnLink> parseLink(std::string_view address);

// The longest fragment that parseLink() reads, in bytes: a link with the
// largest seed is 42. A longer one (a pasted page) is refused unread.
inline constexpr std::size_t kLongestLinkFragment = 64;

// Whether the address's fragment, from its "#", is longer than that.
bool fragmentTooLong(std::string_view address);

// "#urn=…&seed=…", or "#urn=…" without a seed.
std::string linkFragment(const UrnLink &link);

// The link to the urn of these counts (each 0 to 9).
UrnLink linkTo(const urn::UrnCounts &counts, std::optional<std::uint64_t> seed);

// A whole number in decimal digits alone (no sign, no spaces), within 64
// bits, as a link's seed is written.
std::optional<std::uint64_t> parseDecimal(std::string_view text);

// The address before its fragment: what a link to an urn is added to.
std::string_view addressWithoutFragment(std::string_view address);

} // namespace exercise
