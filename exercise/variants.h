// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "urncounts.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A class set: urns drawn from a seed, the same on every build, and each
// one's answers as the teacher's sheet gives them.
namespace exercise {

inline constexpr int kMinVariants = 1;
inline constexpr int kMaxVariants = 40;

// The six counts in the link's order: section 1's white and black, then 2, 3.
using VariantCounts = std::array<int, 6>;

// count urns (kMinVariants to kMaxVariants), each count a digit, no section
// empty, no two alike.
std::vector<VariantCounts> makeVariants(int count, std::uint64_t seed);

urn::UrnCounts urnCountsOf(const VariantCounts &counts);

// One answer as the sheet writes it: the exact fraction in lowest terms,
// then the decimal as the window's box shows it, "=" when that is the value
// itself, "≈" when the box cuts it: "2/3 ≈ 0,666666", "1/2 = 0,5", "1".
struct Answer {
    const char *name; // "Р(А|Н1)"
    std::string text;
};
std::vector<Answer> answersOf(const VariantCounts &counts, std::string_view decimalSeparator);

// "Вариант K: Р(А|Н1) = …, Р(А|Н2) = …, Р(А|Н3) = …, Р(А) = …, без перегородок = …"
std::string answerLine(int number, const VariantCounts &counts, std::string_view decimalSeparator);

// "Вариант K"
std::string variantTitle(int number);

} // namespace exercise
