// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variants.h"

#include "exactprobability.h"
#include "randomdraws.h"

#include <algorithm>

namespace exercise {

namespace {

    // Taking the two members as template arguments makes a plain function for each section, with
    // the signature that AnswerColumn::exact points to; so the three sections fit in one constant
    // table beside the total and the pooled answer.
    template <double urn::UrnCounts::*white, double urn::UrnCounts::*black>
    urn::Fraction sectionAnswer(const urn::UrnCounts &c)
    {
        return urn::sectionFraction(c.*white, c.*black);
    }

    using urn::UrnCounts;
    // The sheet's answers, a row each: its table's columns and its slips'
    // blanks in this order.
    constexpr AnswerColumn kColumns[] = {
        { "Р(А|Н1)", "Р(А|Н1) =", sectionAnswer<&UrnCounts::White1, &UrnCounts::Black1>, false },
        { "Р(А|Н2)", "Р(А|Н2) =", sectionAnswer<&UrnCounts::White2, &UrnCounts::Black2>, false },
        { "Р(А|Н3)", "Р(А|Н3) =", sectionAnswer<&UrnCounts::White3, &UrnCounts::Black3>, false },
        { "Р(А)", "Р(А) =", urn::totalFraction, false },
        { "Без перегородок", "Без перегородок:", urn::pooledFraction, true },
    };

    // The order matters: anyLevel() takes the last row, so the level without a limit must stay
    // there.
    constexpr Level kLevels[] = {
        { "simple", kLevelNames[0], 30 },
        { "medium", kLevelNames[1], 200 },
        { "any", kLevelNames[2], 0 },
    };

} // namespace

std::span<const Level> levels()
{
    return kLevels;
}

const Level &anyLevel()
{
    return kLevels[std::size(kLevels) - 1];
}

// Compares the whole text exactly, with the key or the name. The pointer leads into the constant
// table, so the caller doesn't own it; null means no such level.
const Level *levelNamed(std::string_view keyOrName)
{
    for (const Level &level : kLevels) {
        if (keyOrName == level.key || keyOrName == level.name)
            return &level;
    }
    return nullptr;
}

std::span<const AnswerColumn> answerColumns()
{
    return kColumns;
}

// The pointers lead into kColumns and stay valid for the whole run; the table's order is kept.
std::vector<const AnswerColumn *> sheetColumns(bool withoutPartitions)
{
    std::vector<const AnswerColumn *> columns;
    for (const AnswerColumn &column : kColumns) {
        if (withoutPartitions || !column.withoutPartitions)
            columns.push_back(&column);
    }
    return columns;
}

// Goes through all columns, the urn without partitions included. For 2 and 1, 1 and 3, 0 and 1 the
// answers are 2/3, 1/4, 0, 11/36 and 3/8, so the result is 36: too hard for "simple", within
// "medium".
std::int64_t largestDenominator(const VariantCounts &counts)
{
    const urn::UrnCounts urnCounts = urnCountsOf(counts);
    std::int64_t largest = 1;
    for (const AnswerColumn &column : kColumns)
        largest = std::max(largest, column.exact(urnCounts).denominator());
    return largest;
}

std::vector<VariantCounts> makeVariants(int count, std::uint64_t seed, const Level &level)
{
    // A count out of range is brought to the nearest limit: 0 gives one variant, 100 gives 40.
    count = std::clamp(count, kMinVariants, kMaxVariants);
    urn::RandomDraws draws(seed);
    std::vector<VariantCounts> variants;
    // Draws until enough urns fit. Rejected urns use up numbers of the sequence too, so any change
    // to the order or number of draws changes the variants a seed gives. The count only decides
    // where to stop: a shorter set is the beginning of a longer one.
    while (int(variants.size()) < count) {
        VariantCounts counts {};
        for (std::size_t section = 0; section < 3; ++section) {
            // Both counts are drawn again when both are 0, so no section is empty; one colour
            // alone may still be missing.
            do {
                counts[2 * section] = int(draws.below(10));
                counts[2 * section + 1] = int(draws.below(10));
            } while (counts[2 * section] + counts[2 * section + 1] == 0);
        }
        const bool ofLevel = level.largestDenominator == 0
            || largestDenominator(counts) <= level.largestDenominator;
        if (ofLevel && std::find(variants.begin(), variants.end(), counts) == variants.end())
            variants.push_back(counts);
    }
    return variants;
}

urn::UrnCounts urnCountsOf(const VariantCounts &c)
{
    return { double(c[0]), double(c[1]), double(c[2]), double(c[3]), double(c[4]), double(c[5]) };
}

std::string answerText(const urn::Fraction &value, std::string_view decimalSeparator)
{
    std::string text = urn::fractionText(value);
    urn::RoundedDecimal decimal = urn::roundedToPlaces(value, kAnswerPlaces, decimalSeparator);
    // A whole number reads the same both ways and is written once: "1", not "1 = 1".
    if (decimal.text == text)
        return text;
    if (!decimal.isExact) {
        // Rounded: all its places written, "0,790", so that it reads as
        // rounded to them.
        std::size_t point = decimal.text.find(decimalSeparator);
        // A rounded value may come out whole and have no separator; it gets one here, so that "1"
        // can become "1,000".
        if (point == std::string::npos) {
            point = decimal.text.size();
            decimal.text += decimalSeparator;
        }
        // Counts the places already there: "0,79" has 2, so one zero is added. There must be no
        // more than kAnswerPlaces of them, or the unsigned subtraction below would wrap.
        const std::size_t places = decimal.text.size() - point - decimalSeparator.size();
        decimal.text.append(std::size_t(kAnswerPlaces) - places, '0');
    }
    return text + (decimal.isExact ? " = " : " ≈ ") + decimal.text;
}

std::string variantTitle(int number)
{
    return "Вариант " + std::to_string(number);
}

} // namespace exercise
