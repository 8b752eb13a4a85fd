// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answercheck.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

namespace exercise {

namespace {

    // Wide enough for a remainder below 2^63 times ten, plus a digit.
    __extension__ typedef unsigned __int128 Wide;

    constexpr std::string_view kRight = "Верно";
    constexpr std::string_view kWrong = "Неверно";
    constexpr std::string_view kReducible = "; дробь можно сократить: ";
    constexpr std::string_view kNegative = ": вероятность не бывает меньше 0";
    constexpr std::string_view kAboveOne = ": вероятность не бывает больше 1";
    constexpr std::string_view kFewPlaces = ": нужно хотя бы два знака после ";
    // The decimal places from which a rounded or cut decimal counts.
    constexpr std::size_t kLeastPlaces = 2;

    // A decimal as typed, percentages already divided by 100: its whole
    // part without leading zeros ("0" for none) and the places typed.
    struct TypedDecimal {
        bool negative = false;
        std::string whole;
        std::string places;
    };

    // "a/b" as typed, both without leading zeros; b is not 0.
    struct TypedFraction {
        bool negative = false;
        std::string numerator;
        std::string denominator;
    };

    using TypedAnswer = std::variant<std::monostate, TypedDecimal, TypedFraction>;

    bool isDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    // Digits without their leading zeros; "0" for zero or none.
    std::string withoutLeadingZeros(std::string_view digits)
    {
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
    }

    bool isZero(std::string_view digits)
    {
        return digits.find_first_not_of('0') == std::string_view::npos;
    }

    // Compares two whole numbers written without leading zeros.
    int compareNumbers(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return a.size() < b.size() ? -1 : 1;
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }

    // A whole number over a divisor above 0: quotient and remainder.
    std::pair<std::string, std::uint64_t> divide(std::string_view digits, std::uint64_t divisor)
    {
        std::string quotient;
        Wide remainder = 0;
        for (const char digit : digits) {
            remainder = remainder * 10 + Wide(digit - '0');
            quotient += char('0' + int(remainder / divisor));
            remainder %= divisor;
        }
        return { withoutLeadingZeros(quotient), std::uint64_t(remainder) };
    }

    std::string multiply(std::string_view digits, std::uint64_t factor)
    {
        std::string product(digits.size(), '0');
        Wide carry = 0;
        for (std::size_t i = digits.size(); i-- > 0;) {
            const Wide place = Wide(digits[i] - '0') * factor + carry;
            product[i] = char('0' + int(place % 10));
            carry = place / 10;
        }
        std::string high;
        for (; carry != 0; carry /= 10)
            high.insert(high.begin(), char('0' + int(carry % 10)));
        return withoutLeadingZeros(high + product);
    }

    // Reads an answer: spaces around and around "/" and "%" are allowed, a
    // leading minus too; a decimal has digits after its separator.
    class AnswerReader {
    public:
        explicit AnswerReader(std::string_view text)
            : m_text(text)
        {
        }

        TypedAnswer read()
        {
            skipSpaces();
            const bool negative = take("-") || take("−");
            skipSpaces();
            const std::string_view whole = digits();
            // A decimal's separator follows its whole part at once (which
            // may be left out: ",5"), and digits follow the separator.
            std::optional<std::string_view> places;
            if (take(",") || take(".")) {
                places = digits();
                if (places->empty())
                    return {};
            }
            skipSpaces();
            if (!places && take("/"))
                return readDenominator(negative, whole);
            if (whole.empty() && !places)
                return {};
            const bool percent = take("%");
            skipSpaces();
            if (!atEnd())
                return {};
            const std::string typedPlaces(places.value_or(std::string_view {}));
            if (!percent)
                return TypedDecimal { negative, withoutLeadingZeros(whole), typedPlaces };
            // 66,7 % is 0,667: two digits move from the whole part.
            const std::string shifted = "00" + std::string(whole);
            const std::size_t split = shifted.size() - 2;
            return TypedDecimal { negative, withoutLeadingZeros(shifted.substr(0, split)),
                shifted.substr(split) + typedPlaces };
        }

    private:
        TypedAnswer readDenominator(bool negative, std::string_view numerator)
        {
            skipSpaces();
            const std::string_view denominator = digits();
            skipSpaces();
            if (numerator.empty() || denominator.empty() || isZero(denominator) || !atEnd())
                return {};
            return TypedFraction { negative, withoutLeadingZeros(numerator),
                withoutLeadingZeros(denominator) };
        }

        std::string_view rest() const { return m_text.substr(m_position); }
        bool atEnd() const { return m_position == m_text.size(); }

        bool take(std::string_view token)
        {
            if (!rest().starts_with(token))
                return false;
            m_position += token.size();
            return true;
        }

        // Spaces, tabs and the no-break and thin spaces that number
        // formatting puts before "%".
        void skipSpaces()
        {
            while (take(" ") || take("\t") || take("\u00A0") || take("\u202F") || take("\u2009")) {
            }
        }

        std::string_view digits()
        {
            const std::size_t start = m_position;
            while (!atEnd() && isDigit(m_text[m_position]))
                ++m_position;
            return m_text.substr(start, m_position - start);
        }

        std::string_view m_text;
        std::size_t m_position = 0;
    };

    // The value to a number of places: cut, and rounded half up.
    struct ValuePlaces {
        TypedDecimal cut;
        TypedDecimal rounded;
        bool exact = false; // nothing follows the places
    };

    ValuePlaces valueToPlaces(const urn::Fraction &value, std::size_t placeCount)
    {
        const auto denominator = std::uint64_t(value.denominator());
        ValuePlaces result;
        result.cut.whole = std::to_string(value.numerator() / value.denominator());
        Wide remainder = std::uint64_t(value.numerator() % value.denominator());
        for (std::size_t i = 0; i < placeCount; ++i) {
            remainder *= 10;
            result.cut.places += char('0' + int(remainder / denominator));
            remainder %= denominator;
        }
        result.exact = remainder == 0;
        result.rounded = result.cut;
        if (2 * remainder >= denominator && remainder != 0) {
            // Add one to the last place and carry into the whole part.
            std::string digits = result.cut.whole + result.cut.places;
            auto digit = digits.rbegin();
            for (; digit != digits.rend() && *digit == '9'; ++digit)
                *digit = '0';
            if (digit == digits.rend())
                digits.insert(digits.begin(), '1');
            else
                ++*digit;
            result.rounded.whole = digits.substr(0, digits.size() - placeCount);
            result.rounded.places = digits.substr(digits.size() - placeCount);
        }
        return result;
    }

    bool sameDigits(const TypedDecimal &a, const TypedDecimal &b)
    {
        return a.whole == b.whole && a.places == b.places;
    }

    std::string withRemark(std::string_view verdict, std::string_view remark)
    {
        return std::string(verdict) + std::string(remark);
    }

    // "Неверно", with why where it is plain: below 0 or above 1.
    AnswerCheck wrong(bool negative, bool aboveOne)
    {
        if (negative)
            return { Verdict::Wrong, withRemark(kWrong, kNegative) };
        if (aboveOne)
            return { Verdict::Wrong, withRemark(kWrong, kAboveOne) };
        return { Verdict::Wrong, std::string(kWrong) };
    }

    AnswerCheck checkFraction(const TypedFraction &typed, const urn::Fraction &value)
    {
        // a/b = p/q with p/q in lowest terms exactly when b = q·m and a = p·m.
        const auto [multiple, remainder]
            = divide(typed.denominator, std::uint64_t(value.denominator()));
        const bool equal = remainder == 0
            && typed.numerator == multiply(multiple, std::uint64_t(value.numerator()))
            && (!typed.negative || typed.numerator == "0");
        if (!equal) {
            return wrong(typed.negative && typed.numerator != "0",
                compareNumbers(typed.numerator, typed.denominator) > 0);
        }
        if (multiple == "1")
            return { Verdict::Right, std::string(kRight) };
        return { Verdict::Right,
            withRemark(kRight, kReducible) + typed.numerator + '/' + typed.denominator + " = "
                + urn::fractionText(value) };
    }

    std::string_view separatorName(std::string_view decimalSeparator)
    {
        if (decimalSeparator == ".")
            return "точки";
        if (decimalSeparator == ",")
            return "запятой";
        return "разделителя";
    }

    AnswerCheck checkDecimal(const TypedDecimal &typed, std::string_view answer,
        const urn::Fraction &value, std::string_view decimalSeparator)
    {
        const bool zero = typed.whole == "0" && isZero(typed.places);
        const ValuePlaces places = valueToPlaces(value, typed.places.size());
        if ((!typed.negative || zero) && places.exact && sameDigits(typed, places.cut))
            return { Verdict::Right, std::string(kRight) };
        const bool aboveOne
            = compareNumbers(typed.whole, "1") > 0 || (typed.whole == "1" && !isZero(typed.places));
        // A whole number that is the value rounded is a wrong idea, not
        // too few places.
        const bool nearValue = !typed.places.empty()
            && (sameDigits(typed, places.cut) || sameDigits(typed, places.rounded));
        if (typed.negative || aboveOne || !nearValue)
            return wrong(typed.negative && !zero, aboveOne);
        if (typed.places.size() < kLeastPlaces) {
            return { Verdict::Wrong,
                withRemark(kWrong, kFewPlaces) + std::string(separatorName(decimalSeparator)) };
        }
        return { Verdict::Right,
            std::string(kRight) + ": " + urn::fractionText(value) + " ≈ " + std::string(answer) };
    }

    // The answer without the spaces around it, as the remarks quote it.
    std::string_view trimmed(std::string_view text)
    {
        constexpr std::string_view spaces = " \t";
        const std::size_t first = text.find_first_not_of(spaces);
        if (first == std::string_view::npos)
            return {};
        return text.substr(first, text.find_last_not_of(spaces) - first + 1);
    }

} // namespace

AnswerCheck checkAnswer(
    std::string_view answer, const urn::Fraction &value, std::string_view decimalSeparator)
{
    const TypedAnswer typed = AnswerReader(answer).read();
    if (const auto *fraction = std::get_if<TypedFraction>(&typed))
        return checkFraction(*fraction, value);
    if (const auto *decimal = std::get_if<TypedDecimal>(&typed))
        return checkDecimal(*decimal, trimmed(answer), value, decimalSeparator);
    const std::string separator(decimalSeparator);
    return { Verdict::NotUnderstood,
        "Не понял. Можно: целое число, дробь 1/4, десятичную дробь 0" + separator + "25 или 25 %" };
}

} // namespace exercise
