// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "working.h"

#include "exactprobability.h"
#include "fraction.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace urn {

namespace {

    // Builds the lines of working as text: each public function writes its formula with the counts
    // filled in and passes an exact Fraction to resultText, which appends the value and, unless it
    // is whole, its decimal. The counts arrive as doubles but go through countText, so they print
    // as integers. An empty section or an empty urn is put into words instead of a division, and
    // totalWorking adds that explanation at its end through emptySectionsNote.
    constexpr int kSignificantDigits = 15; // as in the result texts

    std::string countText(double count)
    {
        // std::to_string on the double itself would print "2.000000". The cast drops any fraction,
        // which loses nothing for whole counts.
        return std::to_string(static_cast<std::int64_t>(count));
    }

    // "2 + 1 + 0"
    std::string sumText(std::initializer_list<double> counts)
    {
        std::string text;
        for (const double count : counts) {
            if (!text.empty())
                text += " + ";
            text += countText(count);
        }
        return text;
    }

    // " = 2/3 ≈ 0,666666666666667", " = 1/2 = 0,5" or " = 1".
    std::string resultText(const Fraction &value, std::string_view decimalSeparator)
    {
        std::string text = " = " + fractionText(value);
        if (value.isWhole())
            return text;
        const RoundedDecimal decimal = roundedDecimal(value, kSignificantDigits, decimalSeparator);
        text += decimal.isExact ? " = " : " ≈ ";
        text += decimal.text;
        return text;
    }

    // " (секции 1 и 3 пусты, поэтому Р(А|Н1) = Р(А|Н3) = 0)": why a term
    // of the sum is 0 without a division; empty when no section is empty.
    std::string emptySectionsNote(const UrnCounts &c)
    {
        std::vector<std::string> empty;
        for (const auto &[number, white, black] : { std::tuple { "1", c.White1, c.Black1 },
                 std::tuple { "2", c.White2, c.Black2 }, std::tuple { "3", c.White3, c.Black3 } }) {
            // Only a section without balls counts as empty. One with black balls alone also has
            // the value 0, but by a real division, so it needs no note.
            if (white == 0 && black == 0)
                empty.emplace_back(number);
        }
        if (empty.empty())
            return {};
        std::string numbers = empty.front();
        std::string values = "Р(А|Н" + empty.front() + ")";
        for (std::size_t i = 1; i < empty.size(); ++i) {
            // The last number is joined by "и" and earlier ones by a comma: with all three
            // sections empty this gives "1, 2 и 3", with two of them "1 и 3".
            numbers += (i + 1 == empty.size() ? " и " : ", ") + empty[i];
            values += " = Р(А|Н" + empty[i] + ")";
        }
        const bool one = empty.size() == 1;
        return std::string(one ? " (секция " : " (секции ") + numbers + (one ? " пуста" : " пусты")
            + ", поэтому " + values + " = 0)";
    }

} // namespace

std::string sectionWorking(
    int section, double white, double black, std::string_view decimalSeparator)
{
    const std::string number = std::to_string(section);
    const std::string name = "Р(А|Н" + number + ")";
    if (white == 0 && black == 0)
        return name + " = 0 (секция " + number + " пуста)";
    return name + " = " + countText(white) + " / (" + sumText({ white, black }) + ")"
        + resultText(sectionFraction(white, black), decimalSeparator);
}

std::string totalWorking(const UrnCounts &c, std::string_view decimalSeparator)
{
    // The formula, then the learner's fractions with the common weight 1/3
    // taken out, their sum, and the product.
    const std::array<Fraction, 3> terms { sectionFraction(c.White1, c.Black1),
        sectionFraction(c.White2, c.Black2), sectionFraction(c.White3, c.Black3) };
    std::string text = "Р(А) = Р(Н1)·Р(А|Н1) + Р(Н2)·Р(А|Н2) + Р(Н3)·Р(А|Н3) = 1/3 · (";
    Fraction sum;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0)
            text += " + ";
        text += fractionText(terms[i]);
        sum = sum + terms[i];
    }
    // The final value comes from totalFraction and the counts, not from the sum built above. The
    // terms and the 1/3 written here must therefore keep matching what totalFraction computes, or
    // the line would contradict itself.
    text += ") = 1/3 · " + fractionText(sum) + resultText(totalFraction(c), decimalSeparator);
    return text + emptySectionsNote(c);
}

std::string pooledWorking(const UrnCounts &c, std::string_view decimalSeparator)
{
    const std::string name = "Р(А) без перегородок";
    const double all = c.White1 + c.Black1 + c.White2 + c.Black2 + c.White3 + c.Black3;
    // Counts are not negative, so the total is 0 only when every box is 0. One empty section does
    // not matter here: 2+1, 1+3 and 0+0 give 3/7.
    if (all == 0)
        return name + " = 0 (урна пуста)";
    return name + " = (" + sumText({ c.White1, c.White2, c.White3 }) + ") / ("
        + sumText({ c.White1, c.Black1, c.White2, c.Black2, c.White3, c.Black3 }) + ")"
        + resultText(pooledFraction(c), decimalSeparator);
}

} // namespace urn
