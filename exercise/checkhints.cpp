// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checkhints.h"

#include "exactprobability.h"
#include "filledtext.h"
#include "working.h"

#include <cstdint>
#include <utility>

namespace exercise {

namespace {

    // The hints' texts: {0} … {9} are the learner's numbers (filledtext.h).
    constexpr std::string_view kSectionCounts
        = "Р(А|Н{0}): в секции {0} белых шаров {1}, а всего шаров {1} + {2} = {3}.";
    // Leaves the division to the learner; the fraction itself comes only with the working in the
    // next step.
    constexpr std::string_view kSectionFraction = "Р(А|Н{0}) = белые / все шары секции: дробь из "
                                                  "этих двух чисел, сократите ее, если можно.";
    constexpr std::string_view kSectionEmpty = "Р(А|Н{0}): секция {0} пуста, в ней нет ни одного "
                                               "шара, так что белый шар из нее не вынуть.";
    constexpr std::string_view kTotalChoice
        = "Р(А): каждая секция выбирается с вероятностью 1/3, то есть Р(Н1) = Р(Н2) = Р(Н3) = 1/3.";
    constexpr std::string_view kTotalFormula
        = "Р(А) по формуле полной вероятности: "
          "Р(А) = Р(Н1)·Р(А|Н1) + Р(Н2)·Р(А|Н2) + Р(Н3)·Р(А|Н3).";
    // {3} is the note on empty sections with its own leading space and brackets, or nothing, so
    // the full stop follows the numbers directly.
    constexpr std::string_view kTotalNumbers
        = "Р(А) с вашими числами: 1/3 · {0} + 1/3 · {1} + 1/3 · {2}{3}.";
    constexpr std::string_view kTotalEmptyNote = "секция {0} пуста, поэтому Р(А|Н{0}) = 0";
    // Takes the common factor 1/3 out and gives the sum in the brackets as one fraction, leaving
    // only the multiplication by 1/3.
    constexpr std::string_view kTotalSum
        = "Р(А) = 1/3 · ({0} + {1} + {2}) = 1/3 · {3}: осталось умножить.";
    constexpr std::string_view kPooledCounts
        = "Р(А) без перегородок: все шары теперь в одной "
          "урне; белых {0} + {1} + {2} = {3}, а всего шаров {4}.";
    constexpr std::string_view kPooledFraction = "Р(А) без перегородок = белые / все шары урны: "
                                                 "дробь из этих двух чисел, сократите ее, если "
                                                 "можно.";
    constexpr std::string_view kPooledEmpty = "Р(А) без перегородок: все шары в одной урне, но "
                                              "урна пуста, так что белый шар из нее не вынуть.";

    // One section's balls, with its number counted from 1, so that the steps below need not pick
    // among the six counts.
    struct Section {
        int number;
        double white;
        double black;
    };

    // The order matters: section n must stand at index n - 1, since a Question is cast straight to
    // an index into this array. Its three section enumerators therefore need the values 0, 1 and
    // 2.
    std::array<Section, 3> sections(const urn::UrnCounts &c)
    {
        return { Section { 1, c.White1, c.Black1 }, Section { 2, c.White2, c.Black2 },
            Section { 3, c.White3, c.Black3 } };
    }

    // Goes through an integer because std::to_string of a double would print 3 as "3.000000". Any
    // fractional part would be cut off, so the counts must be whole.
    std::string count(double value)
    {
        return std::to_string(static_cast<std::int64_t>(value));
    }

    bool isEmpty(const Section &section)
    {
        return section.white == 0 && section.black == 0;
    }

    std::string withWorking(const std::string &working)
    {
        return filledText("{0} {1}", { urn::kWorkingHeading, working });
    }

    // A section with 3 white and 2 black balls gets three steps: the counts, "3 + 2 = 5", then how
    // to form the fraction, then the full working. An empty one gets two, the reason and the
    // working, as there is no fraction to form.
    std::vector<std::string> sectionSteps(const Section &s, std::string_view separator)
    {
        const std::string number = std::to_string(s.number);
        std::string working
            = withWorking(urn::sectionWorking(s.number, s.white, s.black, separator));
        if (isEmpty(s))
            return { filledText(kSectionEmpty, { number }), std::move(working) };
        return {
            filledText(kSectionCounts,
                { number, count(s.white), count(s.black), count(s.white + s.black) }),
            filledText(kSectionFraction, { number }),
            std::move(working),
        };
    }

    // Collects the three section fractions, their sum and the note on empty sections in one pass,
    // then builds the five steps from them. With sections of 2 white and 1 black, 1 white and 1
    // black, and no balls, the terms are 2/3, 1/2 and 0, and the sum is 7/6: "1/3 · 7/6".
    std::vector<std::string> totalSteps(const urn::UrnCounts &counts, std::string_view separator)
    {
        std::array<std::string, 3> terms;
        std::string emptyNote;
        urn::Fraction sum;
        for (const Section &s : sections(counts)) {
            const urn::Fraction value = urn::sectionFraction(s.white, s.black);
            terms[std::size_t(s.number - 1)] = urn::fractionText(value);
            sum = sum + value;
            if (isEmpty(s)) {
                // The first empty section opens the bracket and later ones follow a semicolon, so
                // two empty sections share one bracket, closed after the loop.
                emptyNote += emptyNote.empty() ? " (" : "; ";
                emptyNote += filledText(kTotalEmptyNote, { std::to_string(s.number) });
            }
        }
        if (!emptyNote.empty())
            emptyNote += ')';
        return {
            std::string(kTotalChoice),
            std::string(kTotalFormula),
            filledText(kTotalNumbers, { terms[0], terms[1], terms[2], emptyNote }),
            filledText(kTotalSum, { terms[0], terms[1], terms[2], urn::fractionText(sum) }),
            withWorking(urn::totalWorking(counts, separator)),
        };
    }

    // Here the balls are added before dividing, not the sections' fractions. The same sections as
    // 2 white and 1 black, 1 white and 1 black, and none give 3 white of 5, so 3/5, where the
    // total with partitions is 1/3 · 7/6 = 7/18.
    std::vector<std::string> pooledSteps(const urn::UrnCounts &c, std::string_view separator)
    {
        std::string working = withWorking(urn::pooledWorking(c, separator));
        const double white = c.White1 + c.White2 + c.White3;
        const double all = white + c.Black1 + c.Black2 + c.Black3;
        // The sum covers both colours, so an urn of black balls only still gets the ordinary
        // steps, with 0 white.
        if (all == 0)
            return { std::string(kPooledEmpty), std::move(working) };
        return {
            filledText(kPooledCounts,
                { count(c.White1), count(c.White2), count(c.White3), count(white), count(all) }),
            std::string(kPooledFraction),
            std::move(working),
        };
    }

} // namespace

// Gives the exact value for each question, from the same counts that hintSteps() explains. Pooled
// breaks out to the final return, so every path returns a value.
urn::Fraction exactAnswer(Question question, const urn::UrnCounts &counts)
{
    switch (question) {
    case Question::Section1:
    case Question::Section2:
    case Question::Section3: {
        const Section s = sections(counts)[std::size_t(question)];
        return urn::sectionFraction(s.white, s.black);
    }
    case Question::Total:
        return urn::totalFraction(counts);
    case Question::Pooled:
        break;
    }
    return urn::pooledFraction(counts);
}

// Chooses the steps as exactAnswer() chooses the value, so a new question needs a case in both.
// The last step is in each case the full working, and the number of steps varies with the question
// and with empty sections.
std::vector<std::string> hintSteps(
    Question question, const urn::UrnCounts &counts, std::string_view decimalSeparator)
{
    switch (question) {
    case Question::Section1:
    case Question::Section2:
    case Question::Section3:
        return sectionSteps(sections(counts)[std::size_t(question)], decimalSeparator);
    case Question::Total:
        return totalSteps(counts, decimalSeparator);
    case Question::Pooled:
        break;
    }
    return pooledSteps(counts, decimalSeparator);
}

} // namespace exercise
