// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bayes.h"

#include "exactprobability.h"
#include "filledtext.h"
#include "shareplot.h"

#include <array>
#include <cstdint>

namespace exercise {

namespace {

    // The hints' texts: {0} … {9} are the learner's numbers (filledtext.h).
    constexpr std::string_view kNumerator
        = "Р(Н{0}) · Р(А|Н{0}) = 1/3 · {1} = {2}: столько от Р(А) дают белые шары секции {0}.";
    // {2} and {3} repeat the product and Р(А) as operands, in brackets when they are fractions,
    // while {1} is the bare Р(А) ending the sentence before.
    constexpr std::string_view kDivision = "Р(Н{0}|А) = Р(Н{0}) · Р(А|Н{0}) / Р(А), а по формуле "
                                           "полной вероятности Р(А) = {1}: Р(Н{0}|А) = {2} / {3}.";
    // {3} is Р(А) turned upside down, so the division becomes a multiplication. With 2 white and 1
    // black, 1 white and 1 black, and an empty section 3, section 1 reads (2/9) / (7/18) = (2/9) ·
    // (18/7) = 4/7.
    constexpr std::string_view kQuotient = "Р(Н{0}|А) = {1} / {2} = {1} · {3} = {4}.";
    constexpr std::string_view kEmptySection
        = "Р(Н{0}|А): секция {0} пуста, в ней нет ни одного шара, и белый шар из нее не вынуть: "
          "Р(А|Н{0}) = 0, Р(Н{0}) · Р(А|Н{0}) = 0, поэтому Р(Н{0}|А) = 0.";
    // Closes the steps of an empty section as well as those of a filled one.
    constexpr std::string_view kSum = "Проверка: Р(Н1|А) + Р(Н2|А) + Р(Н3|А) = 1, ведь белый шар "
                                      "вынут из какой-то одной секции.";
    constexpr std::string_view kNoWhite
        = "В урне нет ни одного белого шара: белый шар вынуть нельзя, и у вопроса нет ответа.";
    // Used when all six counts are zero; an urn that holds only black balls gets kNoWhite instead.
    constexpr std::string_view kNoBall
        = "В урне нет ни одного шара: белый шар вынуть нельзя, и у вопроса нет ответа.";

    // A section's white and black balls, section 1 to 3.
    std::array<double, 2> sectionBalls(int section, const urn::UrnCounts &c)
    {
        const std::array<double, 6> counts { c.White1, c.Black1, c.White2, c.Black2, c.White3,
            c.Black3 };
        const auto first = std::size_t(2 * (section - 1));
        return { counts[first], counts[first + 1] };
    }

    // A fraction as an operand of "/" or "·": "(2/9)", a whole one bare.
    std::string operand(const urn::Fraction &value)
    {
        const std::string text = urn::fractionText(value);
        return value.isWhole() ? text : "(" + text + ")";
    }

    // "из 21 белого шара", "из 5 белых шаров".
    std::string_view whiteBallsAfterFrom(std::int64_t count)
    {
        return count % 10 == 1 && count % 100 != 11 ? " белого шара" : " белых шаров";
    }

} // namespace

std::string bayesAnswerName(int section)
{
    return filledText("Р(Н{0}|А)", { std::to_string(section) });
}

std::optional<urn::Fraction> bayesAnswer(int section, const urn::UrnCounts &counts)
{
    return urn::sectionGivenWhiteFraction(counts, section);
}

// A total with a nonzero numerator means that some section holds a white ball, so there is no
// reason to give. Otherwise the sum of all counts tells an empty urn from one with black balls
// only; as counts are not negative, it is zero only when each of them is.
std::string bayesUnanswerable(const urn::UrnCounts &c)
{
    if (urn::totalFraction(c).numerator() != 0)
        return {};
    const bool noBall = c.White1 + c.Black1 + c.White2 + c.Black2 + c.White3 + c.Black3 == 0;
    return std::string(noBall ? kNoBall : kNoWhite);
}

// Gives four steps for a section with balls and two for an empty one, so callers must use the
// vector's size rather than a fixed number. All values are worked out as exact fractions from the
// counts, and only the last fraction is also shown as a decimal.
std::vector<std::string> bayesHintSteps(
    int section, const urn::UrnCounts &counts, std::string_view decimalSeparator)
{
    const std::optional<urn::Fraction> answer = bayesAnswer(section, counts);
    // This return must come before the inverse below: with Р(А) = 0 its denominator would be zero.
    if (!answer)
        return {};
    const std::string number = std::to_string(section);
    const auto [white, black] = sectionBalls(section, counts);
    // An empty section can still have an answer, 0, when another section holds a white ball. It
    // gets a sentence of its own instead of a fraction over zero balls.
    if (white + black == 0)
        return { filledText(kEmptySection, { number }), std::string(kSum) };
    const urn::Fraction likelihood = urn::sectionFraction(white, black);
    // Each section is chosen with probability 1/3, so 2 white and 1 black give 1/3 · 2/3 = 2/9,
    // the leaf's probability in the tree.
    const urn::Fraction leaf = urn::Fraction(1, 3) * likelihood;
    const urn::Fraction total = urn::totalFraction(counts);
    const urn::Fraction inverse(total.denominator(), total.numerator());
    return {
        filledText(kNumerator, { number, urn::fractionText(likelihood), urn::fractionText(leaf) }),
        filledText(kDivision, { number, urn::fractionText(total), operand(leaf), operand(total) }),
        filledText(kQuotient,
            { number, operand(leaf), operand(total), operand(inverse),
                exactAndDecimal(*answer, decimalSeparator) }),
        std::string(kSum),
    };
}

std::string bayesShareText(int section, const urn::UrnCounts &counts)
{
    const std::optional<urn::Fraction> answer = bayesAnswer(section, counts);
    if (!answer)
        return {};
    return filledText("Р(Н{0}|А) = {1}", { std::to_string(section), urn::fractionText(*answer) });
}

// The shares are counted from the experiment's draws, while the exact values come from the counts.
// These are added only when revealed is set, so the text does not give the answers away earlier.
std::string whiteSourcesText(const UrnExperiment &experiment, const urn::UrnCounts &counts,
    bool revealed, std::string_view decimalSeparator)
{
    const std::array<std::int64_t, 3> &whites = experiment.whitesBySection();
    const std::int64_t all = experiment.partitioned().whites;
    std::string text
        = filledText("Из {0}{1}: из секции 1 — {2}, из секции 2 — {3}, из секции 3 — {4}.",
            { countText(all), whiteBallsAfterFrom(all), countText(whites[0]), countText(whites[1]),
                countText(whites[2]) });
    // With no white ball drawn yet there are no shares to estimate, and the fractions below would
    // have a zero denominator.
    if (all == 0)
        return text;
    text += " Доли (оценки):";
    for (int section = 1; section <= kBayesSections; ++section) {
        const urn::RoundedDecimal share = urn::roundedDecimal(
            urn::Fraction(whites[std::size_t(section - 1)], all), 3, decimalSeparator);
        // An estimate of Р(Нk|А), however exact the share itself.
        text += filledText(" Р(Н{0}|А) ≈ {1}", { std::to_string(section), share.text });
        // The exact value can be missing even when revealed, so both conditions are needed before
        // it is dereferenced.
        if (const std::optional<urn::Fraction> exact = bayesAnswer(section, counts);
            revealed && exact)
            text += filledText(" (точно {0})", { exactAndDecimal(*exact, decimalSeparator) });
        text += section < kBayesSections ? ";" : ".";
    }
    return text;
}

} // namespace exercise
