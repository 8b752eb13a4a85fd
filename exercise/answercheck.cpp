// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answercheck.h"

#include "decimalinteger.h"
#include "unicodetext.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace exercise {

namespace {

    using urn::DecimalInteger;

    // The remarks below carry their own leading punctuation, so a verdict and a remark are simply
    // joined. Those that end in a space expect the caller to append something: a fraction, or the
    // name of the separator.
    constexpr std::string_view kRight = "Верно";
    constexpr std::string_view kWrong = "Неверно";
    constexpr std::string_view kReducible = "; дробь можно сократить: ";
    constexpr std::string_view kNegative = ": вероятность не бывает меньше 0";
    constexpr std::string_view kAboveOne = ": вероятность не бывает больше 1";
    constexpr std::string_view kFewPlaces = ": нужно хотя бы два знака после ";
    constexpr std::string_view kByZero = ": на ноль делить нельзя";
    constexpr std::string_view kZeroByZero = ": 0/0 — не число";
    constexpr std::string_view kOneFraction = "; доведите до одной дроби: ";
    // The decimal places from which a rounded decimal counts.
    constexpr std::size_t kLeastPlaces = 2;
    // Brackets deeper than this are not a learner's.
    constexpr int kDeepestBrackets = 16;

    // An exact rational number; a zero denominator marks a division by zero.
    struct Rational {
        // The sign is kept apart from the size, and sums, products and sign changes clear it for a
        // zero, so that "-0" is not reported as a negative probability.
        bool negative = false;
        // Numerator and denominator are not reduced: 2/6 stays 2/6. Two values must therefore be
        // compared by cross-multiplying, never field by field.
        DecimalInteger numerator { 0 };
        DecimalInteger denominator { 1 };
    };

    // The casts to unsigned need a value that is not negative, which holds for a probability.
    Rational rational(const urn::Fraction &value)
    {
        return { false, DecimalInteger(std::uint64_t(value.numerator())),
            DecimalInteger(std::uint64_t(value.denominator())) };
    }

    // The exponent is a count of decimal places. It may be 0 for a whole number, where the callers
    // rely on getting 1.
    DecimalInteger powerOfTen(std::size_t exponent)
    {
        DecimalInteger power(1);
        power.multiplyByPower(10, int(exponent));
        return power;
    }

    // Brings both terms to the product of the denominators and works on sizes and signs apart. For
    // 1/3 - 1/2 the sizes are 2 and 3 over 6; the signs differ and the right one is larger, so the
    // result is -1/6.
    Rational sum(const Rational &a, const Rational &b, bool subtract)
    {
        const DecimalInteger left = a.numerator * b.denominator;
        const DecimalInteger right = b.numerator * a.denominator;
        // Subtracting turns the sign of the right term round, so that one comparison of signs
        // below serves both sums and differences.
        const bool rightNegative = b.negative != subtract;
        Rational result { a.negative, DecimalInteger(0), a.denominator * b.denominator };
        if (a.negative == rightNegative) {
            result.numerator = left + right;
        } else if (left >= right) {
            // The smaller size is taken from the larger in both branches, so the difference does
            // not go below zero; the sign follows the larger term.
            result.numerator = left - right;
        } else {
            result.numerator = right - left;
            result.negative = rightNegative;
        }
        // Terms that cancel, as in -1/2 + 1/2, come through the branch that keeps the sign of a,
        // so a zero has to lose it here.
        result.negative = result.negative && !result.numerator.isZero();
        return result;
    }

    // A quotient multiplies by the second value turned over: (2/3) / (4/5) = 10/12. The caller
    // must keep a zero divisor out, since it would end up as the denominator; term() does so.
    Rational product(const Rational &a, const Rational &b, bool divide)
    {
        Rational result { a.negative != b.negative,
            a.numerator * (divide ? b.denominator : b.numerator),
            a.denominator * (divide ? b.numerator : b.denominator) };
        result.negative = result.negative && !result.numerator.isZero();
        return result;
    }

    // Cross-multiplies, so 2/6 equals 1/3. With 0/0 both products are zero and any value would
    // seem equal, so callers that can meet a zero denominator test for it first.
    bool equal(const Rational &a, const urn::Fraction &value)
    {
        const Rational b = rational(value);
        return (!a.negative || a.numerator.isZero())
            && a.numerator * b.denominator == b.numerator * a.denominator;
    }

    // Strictly above: 1 itself, or 3/3, is a possible probability.
    bool aboveOne(const Rational &a)
    {
        return !a.negative && a.numerator > a.denominator;
    }

    // The answer in a small alphabet: ASCII digits for the digits of any
    // script, "," for either separator, "/" for every fraction bar, "*" for
    // every times sign, "~" for "≈", "E" for "…", " " for every space, a
    // vulgar fraction spelled out ("⅔" as " 2/3") and "X" for anything else.
    struct Symbol {
        char32_t character;
        // May be longer than one character. The vulgar fractions begin with a space so that "2⅔"
        // becomes "2 2/3" and is read as a whole and a fraction, not as 22/3.
        const char *spelled;
    };
    // Digits and the ASCII signs that stand for themselves are handled in spelled() before this
    // table is searched, so they need no entry. "." and ":" do need one, because they change.
    constexpr Symbol kSymbols[] = {
        { U'.', "," },
        { U'\u066B', "," }, // Arabic decimal separator
        { U'\uFF0C', "," },
        { U'\uFF0E', "," },
        { U':', "/" },
        { U'\u00F7', "/" }, // ÷
        { U'\u2044', "/" }, // fraction slash
        { U'\u2215', "/" }, // division slash
        { U'\u2236', "/" }, // ratio
        { U'\uFF0F', "/" },
        { U'\uFF1A', "/" },
        { U'\u00B7', "*" }, // middle dot
        { U'\u00D7', "*" }, // ×
        { U'\u2219', "*" },
        { U'\u22C5', "*" },
        { U'\uFF0A', "*" },
        { U'\u2212', "-" }, // minus sign
        { U'\u2013', "-" }, // en dash
        { U'\uFF0D', "-" },
        { U'\uFF0B', "+" },
        { U'\u066A', "%" }, // Arabic percent sign
        { U'\uFF05', "%" },
        { U'\u2248', "~" }, // ≈
        { U'\u223C', "~" },
        { U'\uFF5E', "~" },
        { U'\uFF08', "(" },
        { U'\uFF09', ")" },
        { U'\u2026', "E" }, // …
        { U'\t', " " },
        { U'\u00A0', " " },
        { U'\u2009', " " },
        { U'\u202F', " " },
        { U'\u3000', " " },
        { U'\u00BD', " 1/2" },
        { U'\u2153', " 1/3" },
        { U'\u2154', " 2/3" },
        { U'\u00BC', " 1/4" },
        { U'\u00BE', " 3/4" },
        { U'\u2155', " 1/5" },
        { U'\u2156', " 2/5" },
        { U'\u2157', " 3/5" },
        { U'\u2158', " 4/5" },
        { U'\u2159', " 1/6" },
        { U'\u215A', " 5/6" },
        { U'\u2150', " 1/7" },
        { U'\u215B', " 1/8" },
        { U'\u215C', " 3/8" },
        { U'\u215D', " 5/8" },
        { U'\u215E', " 7/8" },
        { U'\u2151', " 1/9" },
        { U'\u2152', " 1/10" },
        { U'\u2189', " 0/3" },
    };

    // Rewrites the answer from left to right, one code point at a time. The loop ends only if each
    // code point has a length of at least one, also for bytes that are not well formed.
    std::string spelled(std::string_view answer)
    {
        std::string text;
        while (!answer.empty()) {
            // Must come before the table, which would turn each of the three dots into a
            // separator: "0.333..." has to become "0,333E".
            if (answer.starts_with("...")) {
                text += 'E';
                answer.remove_prefix(3);
                continue;
            }
            const CodePoint point = firstCodePoint(answer);
            answer.remove_prefix(point.length);
            const char32_t c = point.character;
            // Digits of any script become ASCII here, which lets the reader compare plain
            // characters later on.
            if (const int digit = decimalDigitValue(c); point.wellFormed && digit >= 0) {
                text += char('0' + digit);
                continue;
            }
            // The limit of 0x80 protects the cast to char: without it U+012C would shrink to 0x2C
            // and pass for a comma. A typed letter E is not in this list, so it cannot be mistaken
            // for the mark of "…".
            if (point.wellFormed && c < 0x80
                && std::string_view(",/*+-%~() ").find(char(c)) != std::string_view::npos) {
                text += char(c);
                continue;
            }
            // The reader accepts "X" nowhere, so a single unknown character makes the whole answer
            // unreadable instead of being skipped.
            const char *replacement = "X";
            for (const Symbol &symbol : kSymbols) {
                if (point.wellFormed && symbol.character == c)
                    replacement = symbol.spelled;
            }
            text += replacement;
        }
        return text;
    }

    // A decimal as typed: the digits before and after the separator and
    // the period in brackets after them.
    struct TypedNumber {
        // Kept as text, not as numbers, because the count of places and the zeros at the end
        // matter for the verdict. The whole part is empty for ",5".
        std::string whole, places, period;
        bool separator = false;

        Rational value() const
        {
            // Without a period the digits are one integer over a power of ten: "0,67" is 67/100.
            // An empty whole part adds nothing to the digits.
            const DecimalInteger all = DecimalInteger::fromDigits(whole + places + period);
            Rational result { false, all, powerOfTen(places.size()) };
            if (!period.empty()) {
                // 0,30(5) = (3055 - 305) / (1000 - 100)
                result.numerator = all - DecimalInteger::fromDigits(whole + places);
                // As many nines as the period has digits, times the power of ten for the places
                // before it: "0,1(6)" gives 16 - 1 = 15 over 10 · 9 = 90, which is 1/6.
                result.denominator = powerOfTen(places.size())
                    * DecimalInteger::fromDigits(std::string(period.size(), '9'));
            }
            return result;
        }
    };

    // The forms an answer can take, each read whole.
    struct Reading {
        // None is what a failed reading returns, and checkAnswer turns it into the "not
        // understood" verdict.
        enum class Form { None, Number, Fraction, Mixed, Expression } form = Form::None;
        bool negative = false;
        bool approximate = false; // "≈" or "~" before it
        bool unfinished = false; // "…" after it
        bool percent = false;
        TypedNumber number; // Number
        std::string numerator, denominator; // Fraction and Mixed, without leading zeros
        std::string mixedWhole;
        // Holds the sign and the percentage already worked in, so "25 %" is 25/100 here while the
        // typed digits stay 25.
        Rational value; // every form; its denominator 0 for a division by zero
        bool zeroByZero = false;
    };

    // Keeps one zero when there is nothing else: "007" gives "7", "000" gives "0", and an empty
    // text gives "0" too.
    std::string withoutLeadingZeros(std::string_view digits)
    {
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
    }

    // A recursive descent reader over the text from spelled(), with one cursor that every step
    // moves forward. The operator count and the zero flags are not reset, so an object serves for
    // one read() only.
    class AnswerReader {
    public:
        explicit AnswerReader(std::string_view text)
            : m_text(text)
        {
        }

        Reading read()
        {
            Reading reading;
            skipSpaces();
            reading.approximate = take('~');
            skipSpaces();
            const std::size_t start = m_position;
            // The simple forms come first because "2/6" is also a valid quotient; read as a
            // fraction it gets the remark on reducing rather than the one on working out an
            // expression. A failed attempt has moved the cursor, so it is put back before the
            // second one.
            if (readSimple(reading) || (m_position = start, readExpression(reading)))
                return reading;
            // A fresh Reading, because the failed attempts may have left a form and digits in the
            // old one.
            return {};
        }

    private:
        // A number, a fraction or a whole and a fraction, with its sign,
        // "%" and "…".
        bool readSimple(Reading &reading)
        {
            // Takes at most one sign: after a "+" the "-" is not tried, so "+-5" fails at the
            // digits.
            reading.negative = !take('+') && take('-');
            skipSpaces();
            const std::optional<TypedNumber> number = decimal();
            if (!number)
                return false;
            const std::string &first = number->whole;
            // A decimal ends the simple form here. In "0,5/2" the bar is left over, the end test
            // fails and the text is read again as an expression.
            if (number->separator) {
                reading.form = Reading::Form::Number;
                reading.number = *number;
            } else {
                // "2 3/4": a whole and a fraction, written apart.
                skipSpaces();
                // The first run took all its digits, so a second run can only follow a space.
                // Without a bar after it, as in "1 000", the answer is refused.
                const std::string second(digits());
                if (!second.empty()) {
                    reading.mixedWhole = first;
                    skipSpaces();
                    if (!take('/'))
                        return false;
                    reading.form = Reading::Form::Mixed;
                    reading.numerator = second;
                } else if (take('/')) {
                    reading.form = Reading::Form::Fraction;
                    reading.numerator = first;
                } else {
                    reading.form = Reading::Form::Number;
                    reading.number = { first, {}, {}, false };
                }
                if (reading.form != Reading::Form::Number) {
                    skipSpaces();
                    reading.denominator = digits();
                    if (reading.denominator.empty())
                        return false;
                }
            }
            skipSpaces();
            // The "…" is looked for on both sides of the "%", so "33,3… %" and "33,3 %…" both
            // count. A fraction cannot have one: its "…" stays unread and fails the end test.
            reading.unfinished = reading.form == Reading::Form::Number && take('E');
            skipSpaces();
            reading.percent = take('%');
            skipSpaces();
            if (!reading.unfinished)
                reading.unfinished = reading.form == Reading::Form::Number && take('E');
            skipSpaces();
            // The whole text must be used up. A period already says how the digits go on, so
            // "0,(3)…" is refused.
            if (!atEnd() || (reading.unfinished && !reading.number.period.empty()))
                return false;
            valueOf(reading);
            return true;
        }

        static void valueOf(Reading &reading)
        {
            Rational &value = reading.value;
            if (reading.form == Reading::Form::Number) {
                value = reading.number.value();
            } else {
                // Stripped in the reading itself, because the remark on reducing quotes these
                // digits: "02/06" is shown as 2/6.
                reading.numerator = withoutLeadingZeros(reading.numerator);
                reading.denominator = withoutLeadingZeros(reading.denominator);
                value = { false, DecimalInteger::fromDigits(reading.numerator),
                    DecimalInteger::fromDigits(reading.denominator) };
                // Only a plain fraction is reported as 0/0. In "2 0/0" there is a whole part as
                // well, so it gets the general remark on dividing by zero.
                reading.zeroByZero = value.numerator.isZero() && value.denominator.isZero()
                    && reading.form == Reading::Form::Fraction;
                if (reading.form == Reading::Form::Mixed && !value.denominator.isZero())
                    value = sum(value,
                        { false, DecimalInteger::fromDigits(reading.mixedWhole),
                            DecimalInteger(1) },
                        false);
            }
            // Enlarging the denominator divides by 100 without rounding: 25 % becomes 25/100.
            if (reading.percent)
                value.denominator.multiply(100);
            // The sign comes last so that it covers the whole of a mixed number: "-2 3/4" is -(2 +
            // 3/4) = -11/4, not -2 + 3/4.
            value.negative = reading.negative && !value.numerator.isZero();
        }

        // Sums, differences, products and quotients of numbers, brackets
        // allowed: at least one sign between two numbers.
        bool readExpression(Reading &reading)
        {
            std::optional<Rational> value = expression(0);
            skipSpaces();
            // Without an operator the text is just a number in brackets, such as "(5)", which is
            // not taken as an expression.
            if (!value || !atEnd() || m_operators == 0)
                return false;
            reading.form = Reading::Form::Expression;
            reading.value = std::move(*value);
            reading.zeroByZero = m_zeroByZero;
            // A division by zero anywhere spoils the whole result, even inside brackets, so the
            // value is marked here however the rest worked out.
            if (m_byZero)
                reading.value.denominator = DecimalInteger(0);
            return true;
        }

        // Adds up terms from left to right, so 1 - 1/2 - 1/4 is 1/4. The depth is passed on
        // unchanged, since only brackets raise it. An operator with no term after it fails the
        // whole expression.
        std::optional<Rational> expression(int depth)
        {
            std::optional<Rational> value = term(depth);
            while (value) {
                skipSpaces();
                const bool plus = take('+');
                if (!plus && !take('-'))
                    return value;
                ++m_operators;
                const std::optional<Rational> next = term(depth);
                if (!next)
                    return std::nullopt;
                value = sum(*value, *next, !plus);
            }
            return value;
        }

        // Binds tighter than expression() and also goes from left to right: "1/3*2/3" is
        // ((1/3)·2)/3 = 2/9. A fraction inside an expression is just such a quotient.
        std::optional<Rational> term(int depth)
        {
            std::optional<Rational> value = signedPrimary(depth);
            while (value) {
                skipSpaces();
                const bool times = take('*');
                if (!times && !take('/'))
                    return value;
                ++m_operators;
                const std::optional<Rational> next = signedPrimary(depth);
                if (!next)
                    return std::nullopt;
                // A zero divisor never reaches product(). The value stays as it was and reading
                // goes on, so that a later typing error still makes the answer unreadable rather
                // than wrong.
                if (!times && next->numerator.isZero()) {
                    m_zeroByZero = m_zeroByZero || value->numerator.isZero();
                    m_byZero = true;
                    continue; // the rest is read, its value is not
                }
                value = product(*value, *next, !times);
            }
            return value;
        }

        std::optional<Rational> signedPrimary(int depth)
        {
            skipSpaces();
            bool negative = false;
            if (!take('+'))
                negative = take('-');
            skipSpaces();
            std::optional<Rational> value;
            if (take('(')) {
                // Each open bracket is one more round of calls, so the limit bounds the recursion
                // on a long input. Sixteen nested brackets are read, the seventeenth fails.
                if (depth >= kDeepestBrackets)
                    return std::nullopt;
                value = expression(depth + 1);
                skipSpaces();
                if (!take(')'))
                    return std::nullopt;
            } else if (const std::optional<TypedNumber> number = decimal()) {
                value = number->value();
            }
            // Turns the sign round instead of setting it, because the bracket may already be
            // negative: -(1/4 - 1/2) is positive.
            if (value && negative)
                value->negative = !value->negative && !value->numerator.isZero();
            return value;
        }

        // Digits, or digits after a separator (the whole part may be left
        // out: ",5"), with a period in brackets after them.
        std::optional<TypedNumber> decimal()
        {
            // The braces evaluate their parts from left to right, so the digits are read before
            // the separator is looked for. This order matters, since both move the cursor.
            TypedNumber number { std::string(digits()), {}, {}, take(',') };
            if (!number.separator)
                return number.whole.empty() ? std::nullopt : std::optional(number);
            number.places = digits();
            // The bracket must follow the digits directly, and after a separator it always means a
            // period, never a product.
            if (take('(')) {
                number.period = digits();
                if (number.period.empty() || !take(')'))
                    return std::nullopt;
            }
            // A separator needs digits or a period after it: "5," is refused, while "0,(3)" is
            // read with no places at all.
            if (number.places.empty() && number.period.empty())
                return std::nullopt;
            return number;
        }

        bool atEnd() const { return m_position == m_text.size(); }

        // Moves the cursor only on a match, so it can serve as a test in a condition, and a failed
        // test costs nothing.
        bool take(char symbol)
        {
            if (atEnd() || m_text[m_position] != symbol)
                return false;
            ++m_position;
            return true;
        }

        void skipSpaces()
        {
            while (take(' ')) { }
        }

        // Gives an empty view when no digit stands at the cursor; callers use that to tell that a
        // part is missing.
        std::string_view digits()
        {
            const std::size_t start = m_position;
            while (!atEnd() && m_text[m_position] >= '0' && m_text[m_position] <= '9')
                ++m_position;
            return m_text.substr(start, m_position - start);
        }

        // A view only: the text must outlive the reader. The Reading owns its strings and does not
        // depend on it.
        std::string_view m_text;
        std::size_t m_position = 0;
        int m_operators = 0;
        bool m_byZero = false;
        bool m_zeroByZero = false;
    };

    // The value's decimal digits to a number of places, rounded half up:
    // the whole part, then the places.
    std::pair<std::string, std::string> roundedPlaces(
        const urn::Fraction &value, std::size_t placeCount)
    {
        // The remainder times ten can pass 64 bits when the denominator is large.
        __extension__ typedef unsigned __int128 Wide;
        const auto denominator = std::uint64_t(value.denominator());
        // Long division on one string of digits. For 2/3 to two places the whole part is "0", the
        // remainders 2 and 2 give "066", and the last remainder rounds it to "067", split into "0"
        // and "67".
        std::string digits = std::to_string(value.numerator() / value.denominator());
        const std::size_t wholeSize = digits.size();
        Wide remainder = std::uint64_t(value.numerator() % value.denominator());
        for (std::size_t i = 0; i < placeCount; ++i) {
            remainder *= 10;
            digits += char('0' + int(remainder / denominator));
            remainder %= denominator;
        }
        std::size_t split = wholeSize;
        if (2 * remainder >= denominator) {
            // Add one to the last place and carry into the whole part.
            auto digit = digits.rbegin();
            // Trailing nines become zeros until a digit can take the one: 999/1000 to two places
            // goes from "099" to "100", which is split into "1" and "00".
            for (; digit != digits.rend() && *digit == '9'; ++digit)
                *digit = '0';
            // All digits were nines, so a new one goes in front, and the whole part is now a digit
            // longer.
            if (digit == digits.rend()) {
                digits.insert(digits.begin(), '1');
                ++split;
            } else {
                ++*digit;
            }
        }
        return { digits.substr(0, split), digits.substr(split) };
    }

    // A decimal typed: its digits as one integer over a power of ten, the
    // places counted on the probability (a percentage's two more).
    struct Scaled {
        // "66,7 %" is 667 with three places: one typed and two for the percentage. So it is tested
        // exactly like 0,667.
        DecimalInteger digits;
        std::size_t places;
    };

    // value·10^places rounds half up to digits: digits - 1/2 <= v·10^n < digits + 1/2.
    bool roundsTo(const Scaled &typed, const urn::Fraction &value)
    {
        const DecimalInteger p(std::uint64_t(value.numerator()));
        const DecimalInteger q(std::uint64_t(value.denominator()));
        // Both bounds are multiplied by twice the denominator, which leaves whole numbers and no
        // rounding error. For 2/3 and "0,67": 133·3 = 399 <= 400 < 135·3 = 405.
        DecimalInteger twice = p * powerOfTen(typed.places);
        twice.multiply(2);
        DecimalInteger doubled = typed.digits;
        doubled.multiply(2);
        DecimalInteger above = doubled;
        above.add(1);
        // For zero digits the lower bound would be below zero, where every probability meets it,
        // so it is not computed.
        const bool fromBelow = doubled.isZero() || (doubled - DecimalInteger(1)) * q <= twice;
        return fromBelow && twice < above * q;
    }

    // value·10^places is digits and more: digits <= v·10^n < digits + 1.
    bool cutsTo(const Scaled &typed, const urn::Fraction &value)
    {
        const DecimalInteger q(std::uint64_t(value.denominator()));
        const DecimalInteger scaled
            = DecimalInteger(std::uint64_t(value.numerator())) * powerOfTen(typed.places);
        DecimalInteger next = typed.digits;
        next.add(1);
        // For 2/3 and "0,66": 66·3 = 198 <= 200 < 67·3 = 201. "0,67" fails here although it is the
        // correct rounding.
        return typed.digits * q <= scaled && scaled < next * q;
    }

    // The words are in the genitive, to follow "после" in the remarks. Any other separator, such
    // as the Arabic one, gets the general word.
    std::string_view separatorName(std::string_view decimalSeparator)
    {
        if (decimalSeparator == ".")
            return "точки";
        if (decimalSeparator == ",")
            return "запятой";
        return "разделителя";
    }

    std::string withRemark(std::string_view verdict, std::string_view remark)
    {
        return std::string(verdict) + std::string(remark);
    }

    // "Неверно", with why where it is plain: below 0 or above 1.
    AnswerCheck wrong(const Rational &typed)
    {
        if (typed.negative)
            return { Verdict::Wrong, withRemark(kWrong, kNegative) };
        if (aboveOne(typed))
            return { Verdict::Wrong, withRemark(kWrong, kAboveOne) };
        return { Verdict::Wrong, std::string(kWrong) };
    }

    AnswerCheck byZero(const Reading &reading)
    {
        return { Verdict::Wrong, withRemark(kWrong, reading.zeroByZero ? kZeroByZero : kByZero) };
    }

    AnswerCheck checkFraction(const Reading &reading, const urn::Fraction &value)
    {
        if (reading.value.denominator.isZero())
            return byZero(reading);
        if (!equal(reading.value, value))
            return wrong(reading.value);
        // The values are already known to be equal, so an equal denominator means the same
        // fraction. Mixed numbers and percentages are right without a remark, whether reduced or
        // not.
        const bool lowest
            = reading.value.denominator == DecimalInteger(std::uint64_t(value.denominator()));
        if (lowest || reading.form != Reading::Form::Fraction || reading.percent)
            return { Verdict::Right, std::string(kRight) };
        return { Verdict::Right,
            withRemark(kRight, kReducible) + reading.numerator + '/' + reading.denominator + " = "
                + urn::fractionText(value) };
    }

    // The value rounded as the learner wrote it: "0,67", "66,7 %".
    std::string roundedText(const urn::Fraction &value, std::size_t places, bool percent,
        std::string_view decimalSeparator)
    {
        auto [whole, digits] = roundedPlaces(value, places);
        if (percent) {
            // The places are counted on the probability, so a percentage has at least two and
            // moves them before the separator: 2/3 to three places is "0" and "667", which becomes
            // "66" and "7", shown as "66,7 %".
            whole = withoutLeadingZeros(whole + digits.substr(0, 2));
            digits.erase(0, 2);
        }
        std::string text = whole;
        if (!digits.empty())
            text += std::string(decimalSeparator) + digits;
        return percent ? text + " %" : text;
    }

    // A decimal's verdict for each of its forms: exact, rounded, unfinished.
    class DecimalCheck {
    public:
        // Keeps references to the reading and the value, so the object must not outlive them;
        // checkAnswer uses it within a single expression.
        DecimalCheck(const Reading &reading, std::string_view quoted, const urn::Fraction &value,
            std::string_view decimalSeparator, std::span<const OtherAnswer> others)
            : m_reading(reading)
            , m_quoted(quoted)
            , m_value(value)
            , m_separator(decimalSeparator)
            , m_others(others)
        {
            const TypedNumber &number = reading.number;
            const std::size_t shift = reading.percent ? 2 : 0;
            // The period is left out here, which is harmless because verdict() settles periodic
            // decimals before it looks at these digits.
            m_typed = { DecimalInteger::fromDigits(number.whole + number.places),
                number.places.size() + shift };
            // Without the zeros after its last digit: 0,670 as 0,67.
            const std::size_t last = number.places.find_last_not_of('0');
            // With no places, or nothing but zeros in them, no last digit is found and none are
            // kept. For "670" the last one is at index 1, so two are kept and one zero is counted.
            const std::size_t kept = last == std::string::npos ? 0 : last + 1;
            m_zerosAfter = number.places.size() - kept;
            m_short = { DecimalInteger::fromDigits(number.whole + number.places.substr(0, kept)),
                kept + shift };
        }

        AnswerCheck verdict() const
        {
            const Rational &typed = m_reading.value;
            // A periodic decimal is an exact number, so no rounding is allowed: for 2/3 "0,(6)" is
            // right and "0,6(7)" is wrong.
            if (!m_reading.number.period.empty())
                return equal(typed, m_value) ? right() : wrong(typed);
            // Comes before the rounding tests, because "…" says that the digits were cut off:
            // "0,67…" is wrong for 2/3 although "0,67" is right.
            if (m_reading.unfinished)
                return unfinished();
            // An exact decimal needs neither two places nor a comparison with the other answers:
            // "0,5" is right for 1/2.
            if (equal(typed, m_value))
                return right();
            // Must precede the tests on digits, which do not see the sign: "-0,67" would otherwise
            // round to 2/3.
            if (typed.negative || aboveOne(typed))
                return wrong(typed);
            // The places of a percentage include its two extra ones, so "67 %" has enough of them
            // for 2/3.
            if (m_typed.places >= kLeastPlaces && roundsTo(m_typed, m_value))
                return rounded(m_typed, {});
            // Taken at its word, "0,670" is a wrong rounding of 2/3 to three places. Without the
            // zero it is the correct "0,67", so it counts, with a remark.
            if (m_zerosAfter > 0 && m_short.places >= kLeastPlaces && roundsTo(m_short, m_value))
                return rounded(m_short,
                    m_zerosAfter == 1 ? ", ноль в конце ничего не добавляет"
                                      : ", нули в конце ничего не добавляют");
            // A whole number is not treated as a near miss; otherwise "1" would count as 2/3
            // rounded to no places.
            if (m_typed.places == 0)
                return wrong(typed);
            // Close enough to deserve an explanation: for 2/3 that is "0,66" cut off, "0,7"
            // rounded too far, or "0,68" one off. "0,65" is none of these and gets the plain
            // verdict.
            const bool near
                = cutsTo(m_typed, m_value) || roundsTo(m_typed, m_value) || oneOff(m_typed);
            // A whole value needs no rounding, so an "≈" line would make no sense for "0,99"
            // against 1.
            if (!near || m_value.isWhole())
                return wrong(typed);
            if (m_typed.places < kLeastPlaces)
                return fewPlaces();
            return { Verdict::Wrong,
                std::string(kWrong) + ": " + urn::fractionText(m_value) + " ≈ "
                    + roundedText(m_value, m_typed.places, m_reading.percent, m_separator) };
        }

    private:
        static AnswerCheck right() { return { Verdict::Right, std::string(kRight) }; }

        AnswerCheck fewPlaces() const
        {
            return { Verdict::Wrong,
                withRemark(kWrong, kFewPlaces) + std::string(separatorName(m_separator)) };
        }

        // "0,333…": the value's first digits, which go on.
        AnswerCheck unfinished() const
        {
            // The digits carry no sign, so a negative answer has to be caught separately here.
            if (!cutsTo(m_typed, m_value) || m_reading.value.negative)
                return wrong(m_reading.value);
            if (m_typed.places < kLeastPlaces)
                return fewPlaces();
            if (const OtherAnswer *other = alike(m_typed, cutsTo))
                return unclear(*other);
            return right();
        }

        // Takes the digits that passed the test, with or without the zeros at the end, and looks
        // for other answers with those same digits. The text shown is still the learner's own.
        AnswerCheck rounded(const Scaled &typed, std::string_view remark) const
        {
            if (const OtherAnswer *other = alike(typed, roundsTo))
                return unclear(*other);
            return { Verdict::Right,
                std::string(kRight) + ": " + urn::fractionText(m_value) + " ≈ "
                    + std::string(m_quoted) + std::string(remark) };
        }

        // The typed digits one off the value's rounding, either way.
        bool oneOff(const Scaled &typed) const
        {
            Scaled above = typed;
            above.digits.add(1);
            if (roundsTo(above, m_value))
                return true;
            // There is nothing below zero digits, and the subtraction must not go under zero.
            if (typed.digits.isZero())
                return false;
            return roundsTo({ typed.digits - DecimalInteger(1), typed.places }, m_value);
        }

        // Another answer of another value that the digits give as well.
        const OtherAnswer *alike(
            const Scaled &typed, bool (*gives)(const Scaled &, const urn::Fraction &)) const
        {
            // The caller passes the same test that accepted the digits for the right value, so cut
            // and rounded decimals are each judged by their own rule. An answer of equal value is
            // passed over, since confusing the two does no harm.
            for (const OtherAnswer &other : m_others) {
                if (!(other.value == m_value) && gives(typed, other.value))
                    return &other;
            }
            return nullptr;
        }

        AnswerCheck unclear(const OtherAnswer &other) const
        {
            return { Verdict::Unclear,
                "Уточните: так же округляется и другой ответ задачи (" + std::string(other.name)
                    + "); впишите еще один знак после " + std::string(separatorName(m_separator))
                    + " или дробь" };
        }

        const Reading &m_reading;
        std::string_view m_quoted;
        const urn::Fraction &m_value;
        std::string_view m_separator;
        std::span<const OtherAnswer> m_others;
        Scaled m_typed;
        // Used by verdict() only when zeros were dropped; otherwise it equals the typed digits.
        Scaled m_short;
        std::size_t m_zerosAfter = 0;
    };

    // The answer without the spaces and the "≈" around it, as the remarks
    // quote it.
    std::string_view quoted(std::string_view text)
    {
        // Works on the text as typed, not on the spelled one, so the remark shows the learner's
        // own separator and digits. The result is a view into that text.
        constexpr std::string_view spaces = " \t";
        for (const std::string_view mark : { "≈", "~", "∼" }) {
            const std::size_t first = text.find_first_not_of(spaces);
            if (first != std::string_view::npos && text.substr(first).starts_with(mark))
                text.remove_prefix(first + mark.size());
        }
        const std::size_t first = text.find_first_not_of(spaces);
        if (first == std::string_view::npos)
            return {};
        return text.substr(first, text.find_last_not_of(spaces) - first + 1);
    }

} // namespace

// The answer is spelled in the small alphabet, read as a whole, and then judged by its form.
// Decimals may be rounded and are compared with the other answers of the exercise; fractions and
// expressions must match the value exactly.
AnswerCheck checkAnswer(std::string_view answer, const urn::Fraction &value,
    std::string_view decimalSeparator, std::span<const OtherAnswer> others)
{
    // The spelled text is a temporary that lives to the end of this statement, which is long
    // enough because the Reading copies what it keeps.
    const Reading reading = AnswerReader(spelled(answer)).read();
    switch (reading.form) {
    case Reading::Form::Number:
        return DecimalCheck(reading, quoted(answer), value, decimalSeparator, others).verdict();
    case Reading::Form::Fraction:
    case Reading::Form::Mixed:
        return checkFraction(reading, value);
    case Reading::Form::Expression:
        // The zero denominator has to be ruled out before equal(), which works by
        // cross-multiplying.
        if (reading.value.denominator.isZero())
            return byZero(reading);
        if (!equal(reading.value, value))
            return wrong(reading.value);
        return { Verdict::Right, withRemark(kRight, kOneFraction) + urn::fractionText(value) };
    case Reading::Form::None:
        break;
    }
    // The example in the message is written with the separator in use, so that the learner can
    // type it as shown.
    const std::string separator(decimalSeparator);
    return { Verdict::NotUnderstood,
        "Не понял. Можно: целое число, дробь 1/4, десятичную дробь 0" + separator + "25 или 25 %" };
}

} // namespace exercise
