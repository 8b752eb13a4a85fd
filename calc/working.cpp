// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "working.h"

#include "exactprobability.h"
#include "fraction.h"

#include <cstdint>
#include <initializer_list>

namespace urn {

namespace {

    constexpr int kSignificantDigits = 15; // as in the result texts

    std::string countText(double count)
    {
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
    std::string text = "Р(А) =";
    const char *plus = " ";
    for (const Fraction &term : { sectionFraction(c.White1, c.Black1),
             sectionFraction(c.White2, c.Black2), sectionFraction(c.White3, c.Black3) }) {
        text += plus;
        text += "1/3 · " + fractionText(term);
        plus = " + ";
    }
    return text + resultText(totalFraction(c), decimalSeparator);
}

std::string pooledWorking(const UrnCounts &c, std::string_view decimalSeparator)
{
    const std::string name = "Р(А) без перегородок";
    const double all = c.White1 + c.Black1 + c.White2 + c.Black2 + c.White3 + c.Black3;
    if (all == 0)
        return name + " = 0 (урна пуста)";
    return name + " = (" + sumText({ c.White1, c.White2, c.White3 }) + ") / ("
        + sumText({ c.White1, c.Black1, c.White2, c.Black2, c.White3, c.Black3 }) + ")"
        + resultText(pooledFraction(c), decimalSeparator);
}

} // namespace urn
