// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fraction.h"
#include "urncounts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A class set: urns drawn from a seed, the same on every build, of one
// level of difficulty, and each one's answers as the teacher's sheet gives
// them.
namespace exercise {

inline constexpr int kMinVariants = 1;
inline constexpr int kMaxVariants = 40;

// The six counts in the link's order: section 1's white and black, then 2, 3.
using VariantCounts = std::array<int, 6>;

// The levels as the teacher chooses them, easiest first.
inline constexpr const char *kLevelNames[] = { "простая", "средняя", "любая" };

// How hard a sheet's sums are: every answer's denominator in lowest terms at
// most largestDenominator (0: any).
struct Level {
    const char *key; // in the sheet's address: "simple"
    const char *name; // as the teacher chooses it: "простая"
    std::int64_t largestDenominator;
};
std::span<const Level> levels();
const Level &anyLevel();
// By its key or its name; nothing for another text.
const Level *levelNamed(std::string_view keyOrName);

// count urns (kMinVariants to kMaxVariants) of the level, each count a
// digit, no section empty, no two alike. The level holds for every answer,
// the urn without partitions among them, whether the sheet asks it or not,
// so that leaving that question out keeps the urns.
std::vector<VariantCounts> makeVariants(
    int count, std::uint64_t seed, const Level &level = anyLevel());

urn::UrnCounts urnCountsOf(const VariantCounts &counts);

// One answer of the sheet: its symbol as the table's column and as the
// slip's blank name it, and its exact value.
struct AnswerColumn {
    const char *name; // "Р(А|Н1)"
    const char *blank; // "Р(А|Н1) ="
    urn::Fraction (*exact)(const urn::UrnCounts &counts);
    bool withoutPartitions; // asked only when the sheet asks that question
};
std::span<const AnswerColumn> answerColumns();

// The columns a sheet has: all, or all but the urn without partitions.
std::vector<const AnswerColumn *> sheetColumns(bool withoutPartitions);

// The decimal places of the sheet's answers, and the rule of their rounding
// and of the check that takes the learner's decimals, as stated above them.
inline constexpr int kAnswerPlaces = 3;
inline constexpr const char *kRoundingRule
    = "Десятичные дроби округлены до тысячных: цифра 5 и больше за третьим знаком "
      "округляет вверх. «Проверь себя» засчитывает точную дробь, а десятичную — "
      "округленную по правилам, не меньше двух знаков после запятой; с отброшенными знаками "
      "она неверна.";

// One answer as the sheet writes it: the exact fraction in lowest terms, then
// the decimal rounded half up to kAnswerPlaces, "=" when that is the value
// itself, "≈" with every place written when it is rounded: "2/3 ≈ 0,667",
// "83/105 ≈ 0,790", "1/2 = 0,5", "1".
std::string answerText(const urn::Fraction &value, std::string_view decimalSeparator);

// The largest denominator among all the urn's answers.
std::int64_t largestDenominator(const VariantCounts &counts);

// "Вариант K"
std::string variantTitle(int number);

} // namespace exercise
