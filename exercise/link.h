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

// A fragment that begins as a link, read as far as it goes: its counts if
// they read, its seed if it reads; seedBroken when "&seed=" or anything else
// follows the counts and is not a seed.
struct LinkReading {
    bool isLink = false; // the fragment begins with "urn="
    std::optional<std::array<int, 6>> counts;
    std::optional<std::uint64_t> seed;
    bool seedBroken = false;
};
LinkReading readLink(std::string_view address);

// What was wrong with a link, in one line beginning "Ссылка", and what the
// page did instead; "" for a link that reads, or for no link at all.
std::string linkRemark(const LinkReading &reading);

// "#urn=…&seed=…", or "#urn=…" without a seed.
std::string linkFragment(const UrnLink &link);

// The link to the urn of these counts (each 0 to 9).
UrnLink linkTo(const urn::UrnCounts &counts, std::optional<std::uint64_t> seed);

// A whole number in decimal digits alone (no sign, no spaces), within 64
// bits, as a link's seed is written.
std::optional<std::uint64_t> parseDecimal(std::string_view text);

// The address before its fragment: what a link to an urn is added to.
std::string_view addressWithoutFragment(std::string_view address);

// An address of a file on this computer ("file:…"), which opens nowhere else.
bool isFileAddress(std::string_view address);

// "Числа шаров: 2-1-0-0-3-4": the counts to type by hand, which work
// anywhere.
std::string countsLine(const std::array<int, 6> &counts);

// Said of a link to a file: it opens only where the file lies; and what
// works on another computer.
inline constexpr const char *kOnlyOnThisComputer
    = "Эта ссылка ведет к файлу на диске и откроется только на этом компьютере. На другом "
      "ученик введет числа шаров или откроет свой файл задачи по ссылке после имени файла.";
inline constexpr const char *kInOwnFile = "Ссылка для своего файла задачи: ";

// The address as a reader takes it in: the spaces and the characters beyond
// ASCII that it writes as "%XX" written out ("file:///home/Учитель/…"), the
// rest as it is; the address itself when they do not make whole characters
// that show.
std::string readableAddress(std::string_view address);

// The last part of the address's path, as written in it ("zadacha2.html"):
// what a link is added to in a copy of the same file elsewhere.
std::string_view fileNameOf(std::string_view address);

} // namespace exercise
