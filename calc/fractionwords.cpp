// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fractionwords.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace urn {

namespace {

    enum class Gender { Masculine, Feminine };

    // Indexed by the number itself up to 19, since the teens are single words.
    constexpr std::array<std::string_view, 20> kUnits { "ноль", "один", "два", "три", "четыре",
        "пять", "шесть", "семь", "восемь", "девять", "десять", "одиннадцать", "двенадцать",
        "тринадцать", "четырнадцать", "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать",
        "девятнадцать" };
    // Indexed by the tens digit. Entries 0 and 1 are blank because numbers below 20 come whole
    // from kUnits.
    constexpr std::array<std::string_view, 10> kTens { "", "", "двадцать", "тридцать", "сорок",
        "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто" };
    constexpr std::array<std::string_view, 10> kHundreds { "", "сто", "двести", "триста",
        "четыреста", "пятьсот", "шестьсот", "семьсот", "восемьсот", "девятьсот" };

    // The stems of the ordinals, to which "ая" or "ых" is added.
    constexpr std::array<std::string_view, 20> kUnitOrdinals { "", "перв", "втор", "треть",
        "четверт", "пят", "шест", "седьм", "восьм", "девят", "десят", "одиннадцат", "двенадцат",
        "тринадцат", "четырнадцат", "пятнадцат", "шестнадцат", "семнадцат", "восемнадцат",
        "девятнадцат" };
    constexpr std::array<std::string_view, 10> kTenOrdinals { "", "", "двадцат", "тридцат",
        "сороков", "пятидесят", "шестидесят", "семидесят", "восьмидесят", "девяност" };
    constexpr std::array<std::string_view, 10> kHundredOrdinals { "", "сот", "двухсот", "трехсот",
        "четырехсот", "пятисот", "шестисот", "семисот", "восьмисот", "девятисот" };

    // Skipping empty words lets callers pass table entries for absent digits, such as
    // kHundreds[0], without leaving a double space.
    void append(std::string &text, std::string_view word)
    {
        if (word.empty())
            return;
        if (!text.empty())
            text += ' ';
        text += word;
    }

    // 1 to 999, "одна" and "две" in the feminine.
    void appendBelowThousand(std::string &text, std::int64_t number, Gender gender)
    {
        append(text, kHundreds[std::size_t(number / 100)]);
        const std::int64_t rest = number % 100;
        if (rest >= 20) {
            append(text, kTens[std::size_t(rest / 10)]);
            if (rest % 10 == 0)
                return;
        } else if (rest == 0) {
            return;
        }
        // Below 20 the whole rest is one word, so 112 ends in "двенадцать"; from 20 up only the
        // last digit is left, the tens being written already.
        const std::int64_t last = rest >= 20 ? rest % 10 : rest;
        if (gender == Gender::Feminine && last == 1)
            append(text, "одна");
        else if (gender == Gender::Feminine && last == 2)
            append(text, "две");
        else
            append(text, kUnits[std::size_t(last)]);
    }

    // "тысяча", "две тысячи", "пять тысяч" and so on; nothing for none.
    void appendThousands(std::string &text, std::int64_t thousands)
    {
        if (thousands == 0)
            return;
        // A single thousand is said without its number. Larger counts are feminine to agree with
        // "тысяча", whatever gender the caller wants for the rest of the number.
        if (thousands > 1)
            appendBelowThousand(text, thousands, Gender::Feminine);
        const std::int64_t last = thousands % 10;
        // 11 to 14 take "тысяч" despite their last digit: 21 gives "двадцать одна тысяча", but 11
        // gives "одиннадцать тысяч".
        const bool teen = thousands % 100 >= 11 && thousands % 100 <= 14;
        if (thousands == 1 || (last == 1 && !teen))
            append(text, "тысяча");
        else if (last >= 2 && last <= 4 && !teen)
            append(text, "тысячи");
        else
            append(text, "тысяч");
    }

    std::string cardinal(std::int64_t number, Gender gender)
    {
        // Zero needs its own case, as the helpers below write nothing for it.
        if (number == 0)
            return std::string(kUnits[0]);
        std::string text;
        appendThousands(text, number / 1000);
        if (number % 1000 != 0)
            appendBelowThousand(text, number % 1000, gender);
        return text;
    }

    // "третья" or "третьих", "тысяча девяносто четвертых": the number in
    // cardinals but for its last word, which becomes the ordinal.
    std::string ordinal(std::int64_t number, bool singular)
    {
        std::string text;
        appendThousands(text, number / 1000);
        const std::int64_t hundreds = number % 1000 / 100;
        const std::int64_t rest = number % 100;
        std::string_view stem;
        // With no tens or units the hundreds are the last word and take the ordinal form: 300
        // becomes "трехсотых", while 301 keeps the cardinal "триста" before its ordinal.
        if (rest == 0) {
            stem = kHundredOrdinals[std::size_t(hundreds)];
        } else {
            append(text, kHundreds[std::size_t(hundreds)]);
            if (rest < 20) {
                stem = kUnitOrdinals[std::size_t(rest)];
            } else if (rest % 10 == 0) {
                stem = kTenOrdinals[std::size_t(rest / 10)];
            } else {
                // Only the unit is declined here. For 3094 the text is "три тысячи", then
                // "девяносто", and the stem "четверт" is left for the ending.
                append(text, kTens[std::size_t(rest / 10)]);
                stem = kUnitOrdinals[std::size_t(rest % 10)];
            }
        }
        // "третья", not "третьая".
        const bool soft = stem == kUnitOrdinals[3];
        append(text, stem);
        text += singular ? (soft ? "я" : "ая") : (soft ? "их" : "ых");
        return text;
    }

} // namespace

std::string fractionWords(const Fraction &fraction)
{
    const std::int64_t numerator = fraction.numerator();
    // Handled before the ordinal, since a denominator of 1 would otherwise be read out as
    // "первая".
    if (fraction.isWhole())
        return cardinal(numerator, Gender::Masculine);
    // Одна вторая, две вторых, двадцать одна сотая, одиннадцать сотых.
    const bool singular = numerator % 10 == 1 && numerator % 100 != 11;
    // The numerator is feminine, like the ordinal after it. 21/100 gives "двадцать одна" and the
    // singular "сотая"; 11/36 takes the plural "тридцать шестых".
    return cardinal(numerator, Gender::Feminine) + " " + ordinal(fraction.denominator(), singular);
}

} // namespace urn
