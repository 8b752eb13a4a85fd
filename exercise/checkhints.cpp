// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checkhints.h"

#include "exactprobability.h"
#include "working.h"

#include <cstdint>

namespace exercise {

namespace {

    struct Section {
        int number;
        double white;
        double black;
    };

    std::array<Section, 3> sections(const urn::UrnCounts &c)
    {
        return { Section { 1, c.White1, c.Black1 }, Section { 2, c.White2, c.Black2 },
            Section { 3, c.White3, c.Black3 } };
    }

    std::string count(double value)
    {
        return std::to_string(static_cast<std::int64_t>(value));
    }

    std::string sectionName(int number)
    {
        return "Р(А|Н" + std::to_string(number) + ")";
    }

    bool isEmpty(const Section &section)
    {
        return section.white == 0 && section.black == 0;
    }

    std::string withWorking(std::string working)
    {
        return std::string(urn::kWorkingHeading) + " " + working;
    }

    // "2/4 = 1/2" for a fraction not in lowest terms, else "1/2".
    std::string fractionAsTyped(double part, double all, const urn::Fraction &value)
    {
        const std::string typed = count(part) + "/" + count(all);
        const std::string reduced = urn::fractionText(value);
        return typed == reduced ? typed : typed + " = " + reduced;
    }

    std::vector<std::string> sectionSteps(const Section &s, std::string_view separator)
    {
        const std::string name = sectionName(s.number);
        const std::string number = std::to_string(s.number);
        const std::string working = urn::sectionWorking(s.number, s.white, s.black, separator);
        if (isEmpty(s)) {
            return { name + ": секция " + number + " пуста, в ней нет ни одного шара, поэтому "
                    + name + " = 0.",
                withWorking(working) };
        }
        return {
            name + ": в секции " + number + " белых шаров " + count(s.white) + ", а всего шаров "
                + count(s.white) + " + " + count(s.black) + " = " + count(s.white + s.black) + ".",
            name + " = белые / все шары секции = "
                + fractionAsTyped(
                    s.white, s.white + s.black, urn::sectionFraction(s.white, s.black))
                + ".",
            withWorking(working),
        };
    }

    std::vector<std::string> totalSteps(const urn::UrnCounts &counts, std::string_view separator)
    {
        std::string terms;
        std::string sum;
        std::string empty;
        urn::Fraction total;
        for (const Section &s : sections(counts)) {
            const urn::Fraction value = urn::sectionFraction(s.white, s.black);
            const std::string plus = s.number == 1 ? "" : " + ";
            terms += plus + "1/3 · " + urn::fractionText(value);
            sum += plus + urn::fractionText(value);
            total = total + value;
            if (isEmpty(s)) {
                empty += std::string(empty.empty() ? "" : "; ") + "секция "
                    + std::to_string(s.number) + " пуста, поэтому " + sectionName(s.number)
                    + " = 0";
            }
        }
        return {
            "Р(А): каждая секция выбирается с вероятностью 1/3, то есть Р(Н1) = Р(Н2) = Р(Н3) = "
            "1/3.",
            "Р(А) по формуле полной вероятности: "
            "Р(А) = Р(Н1)·Р(А|Н1) + Р(Н2)·Р(А|Н2) + Р(Н3)·Р(А|Н3).",
            "Р(А) с вашими числами: " + terms + (empty.empty() ? "" : " (" + empty + ")") + ".",
            "Р(А) = 1/3 · (" + sum + ") = 1/3 · " + urn::fractionText(total) + " = "
                + urn::fractionText(urn::totalFraction(counts)) + ".",
            withWorking(urn::totalWorking(counts, separator)),
        };
    }

    std::vector<std::string> pooledSteps(const urn::UrnCounts &c, std::string_view separator)
    {
        const std::string name = "Р(А) без перегородок";
        const std::string working = withWorking(urn::pooledWorking(c, separator));
        const double white = c.White1 + c.White2 + c.White3;
        const double all = white + c.Black1 + c.Black2 + c.Black3;
        if (all == 0) {
            return { name + ": все шары в одной урне, но урна пуста, поэтому " + name + " = 0.",
                working };
        }
        return {
            name + ": все шары теперь в одной урне; белых " + count(c.White1) + " + "
                + count(c.White2) + " + " + count(c.White3) + " = " + count(white)
                + ", а всего шаров " + count(all) + ".",
            name + " = белые / все шары = " + fractionAsTyped(white, all, urn::pooledFraction(c))
                + ".",
            working,
        };
    }

} // namespace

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
