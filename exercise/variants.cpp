// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variants.h"

#include "description.h"
#include "exactprobability.h"
#include "fraction.h"
#include "probability.h"
#include "randomdraws.h"
#include "rules.h"
#include "unicodetext.h"

#include <algorithm>

namespace exercise {

namespace {

    // Each answer: its name on the sheet, the box of the window that shows
    // it, its exact value and the value the window computes.
    struct AnswerRule {
        const char *name;
        const char *box;
        urn::Fraction (*exact)(const urn::UrnCounts &counts);
        double (*value)(const urn::UrnCounts &counts);
    };

    template <double urn::UrnCounts::*white, double urn::UrnCounts::*black>
    constexpr AnswerRule sectionAnswer(const char *name, const char *box)
    {
        return { name, box,
            [](const urn::UrnCounts &c) { return urn::sectionFraction(c.*white, c.*black); },
            [](const urn::UrnCounts &c) { return urn::SectionProbability(c.*white, c.*black); } };
    }

    using urn::UrnCounts;
    constexpr AnswerRule kAnswers[] = {
        sectionAnswer<&UrnCounts::White1, &UrnCounts::Black1>("Р(А|Н1)", "Text7"),
        sectionAnswer<&UrnCounts::White2, &UrnCounts::Black2>("Р(А|Н2)", "Text8"),
        sectionAnswer<&UrnCounts::White3, &UrnCounts::Black3>("Р(А|Н3)", "Text9"),
        { "Р(А)", "Text10", urn::totalFraction, urn::TotalProbability },
        { "без перегородок", "Text14", urn::pooledFraction, urn::PooledProbability },
    };

    // More digits than any of the window's boxes holds.
    constexpr int kAllDigits = 40;

} // namespace

std::vector<VariantCounts> makeVariants(int count, std::uint64_t seed)
{
    count = std::clamp(count, kMinVariants, kMaxVariants);
    urn::RandomDraws draws(seed);
    std::vector<VariantCounts> variants;
    while (int(variants.size()) < count) {
        VariantCounts counts {};
        for (std::size_t section = 0; section < 3; ++section) {
            do {
                counts[2 * section] = int(draws.below(10));
                counts[2 * section + 1] = int(draws.below(10));
            } while (counts[2 * section] + counts[2 * section + 1] == 0);
        }
        if (std::find(variants.begin(), variants.end(), counts) == variants.end())
            variants.push_back(counts);
    }
    return variants;
}

urn::UrnCounts urnCountsOf(const VariantCounts &c)
{
    return { double(c[0]), double(c[1]), double(c[2]), double(c[3]), double(c[4]), double(c[5]) };
}

std::vector<Answer> answersOf(const VariantCounts &counts, std::string_view decimalSeparator)
{
    const urn::UrnCounts urnCounts = urnCountsOf(counts);
    std::vector<Answer> answers;
    for (const AnswerRule &rule : kAnswers) {
        const urn::Fraction exact = rule.exact(urnCounts);
        const std::string shown
            = cutToLength(urn::ResultText(rule.value(urnCounts), decimalSeparator),
                controlNamed(mainWindow(), rule.box)->maxLength);
        std::string text = urn::fractionText(exact);
        if (text != shown) {
            const urn::RoundedDecimal decimal
                = urn::roundedDecimal(exact, kAllDigits, decimalSeparator);
            text += decimal.isExact && decimal.text == shown ? " = " : " ≈ ";
            text += shown;
        }
        answers.push_back({ rule.name, std::move(text) });
    }
    return answers;
}

std::string answerLine(int number, const VariantCounts &counts, std::string_view decimalSeparator)
{
    std::string line = variantTitle(number) + ":";
    const char *separator = " ";
    for (const Answer &answer : answersOf(counts, decimalSeparator)) {
        line += separator;
        line += answer.name;
        line += " = ";
        line += answer.text;
        separator = ", ";
    }
    return line;
}

std::string variantTitle(int number)
{
    return "Вариант " + std::to_string(number);
}

} // namespace exercise
