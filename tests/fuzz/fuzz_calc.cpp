// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target over the calculation core's entry points that take text
// or write text: CountFromText, WhiteCaption, BlackCaption and ResultText.
// The whole input is a box's text; the same bytes, read as a bit pattern and
// a separator, feed ResultText. Any broken invariant aborts with a message,
// and libFuzzer keeps the input that did it.

#include "captions.h"
#include "probability.h"
#include "urncounts.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char *what, std::string_view text)
{
    std::fprintf(stderr, "invariant broken: %s (text of %zu bytes)\n", what, text.size());
    std::abort();
}

void require(bool holds, const char *what, std::string_view text)
{
    if (!holds)
        fail(what, text);
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the text is the UTF-8 form of exactly one Unicode scalar value
// (shortest form, no surrogate, at most U+10FFFF).
bool isOneCodePoint(std::string_view text)
{
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t value = 0;
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return false;
    }
    if (text.size() != length)
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80)
            return false;
        value = (value << 6) | (c & 0x3Fu);
    }
    constexpr std::array<std::uint32_t, 5> smallest { 0, 0, 0x80, 0x800, 0x10000 };
    return value >= smallest[length] && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
}

// The value of the text's leading run of ASCII digits, correctly rounded
// to a double; infinity where it is beyond the range of a double.
double leadingDigitsValue(std::string_view text)
{
    std::size_t digits = 0;
    while (digits < text.size() && isAsciiDigit(text[digits]))
        ++digits;
    if (digits == 0)
        return 0;
    double value = 0;
    const auto [end, error]
        = std::from_chars(text.data(), text.data() + digits, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<double>::infinity();
    require(error == std::errc {} && end == text.data() + digits, "digit run unreadable", text);
    return value;
}

void checkCount(std::string_view text)
{
    const double count = urn::CountFromText(text);
    require(count == leadingDigitsValue(text), "count is not the leading digits' value", text);
    if (text.size() == 1 || isOneCodePoint(text)) {
        require(count >= 0 && count <= 9 && count == std::floor(count),
            "count of one character is not a whole number 0 to 9", text);
        require(count == (isAsciiDigit(text[0]) ? text[0] - '0' : 0),
            "count of one character is not its digit's value", text);
    }
}

void checkCaptions(std::string_view text)
{
    using namespace std::string_view_literals;
    const std::string_view white = urn::WhiteCaption(text);
    const std::string_view black = urn::BlackCaption(text);
    require(white == "белый"sv || white == "белых"sv, "white caption is not one of its two texts",
        text);
    require(black == "черный шар"sv || black == "черных шара"sv || black == "черных шаров"sv,
        "black caption is not one of its three texts", text);
    require(
        (white == "белый"sv) == (text == "1"sv), "white caption does not follow its text", text);
    const bool few = text == "2"sv || text == "3"sv || text == "4"sv;
    require((black == "черный шар"sv) == (text == "1"sv) && (black == "черных шара"sv) == few,
        "black caption does not follow its text", text);
}

// Reads a result text back: an optional minus, ASCII digits, the separator
// and more digits (none of them a trailing zero), an optional exponent, or
// one of the texts of infinity and not-a-number. Long double, so that a
// value rounded past the largest double still reads back.
std::optional<long double> ParseResultText(
    std::string_view text, std::string_view separator, int *significantDigits)
{
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        plain += text[i++];
    const std::string_view rest = text.substr(i);
    if (rest == "inf" || rest == "nan") {
        plain += rest;
    } else {
        const std::size_t integerStart = i;
        while (i < text.size() && isAsciiDigit(text[i]))
            plain += text[i++];
        const std::size_t integerDigits = i - integerStart;
        if (integerDigits == 0 || (integerDigits > 1 && text[integerStart] == '0'))
            return std::nullopt;
        std::size_t fractionDigits = 0;
        if (text.substr(i).starts_with(separator)) {
            plain += '.';
            i += separator.size();
            while (i < text.size() && isAsciiDigit(text[i])) {
                plain += text[i++];
                ++fractionDigits;
            }
            if (fractionDigits == 0 || plain.back() == '0')
                return std::nullopt;
        }
        std::string_view mantissa(plain);
        mantissa.remove_prefix(mantissa.starts_with('-') ? 1 : 0);
        const std::size_t firstSignificant = mantissa.find_first_not_of("0.");
        *significantDigits = firstSignificant == std::string_view::npos
            ? 1
            : static_cast<int>(mantissa.substr(firstSignificant).size()
                - (mantissa.substr(firstSignificant).find('.') != std::string_view::npos));
        if (i < text.size() && text[i] == 'e') {
            plain += text[i++];
            if (i == text.size() || (text[i] != '+' && text[i] != '-'))
                return std::nullopt;
            plain += text[i++];
            const std::size_t exponentStart = i;
            while (i < text.size() && isAsciiDigit(text[i]))
                plain += text[i++];
            if (i - exponentStart < 2)
                return std::nullopt;
        }
        if (i != text.size())
            return std::nullopt;
    }
    long double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc {} || end != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

// The separator from the input: any bytes (invalid UTF-8 included) but the
// characters of a number's own text, which no decimal separator is.
std::string separatorFrom(FuzzedDataProvider &data)
{
    std::string separator;
    for (const char c : data.ConsumeRandomLengthString(8)) {
        if (!isAsciiDigit(c) && c != '-' && c != '+' && c != 'e')
            separator += c;
    }
    return separator.empty() ? std::string(",") : separator;
}

void checkResultText(double value, std::string_view separator)
{
    const std::string text = urn::ResultText(value, separator);
    int significantDigits = 0;
    const std::optional<long double> back = ParseResultText(text, separator, &significantDigits);
    require(back.has_value(), "result text does not read back", text);
    if (std::isnan(value)) {
        require(std::isnan(*back), "not-a-number reads back as a number", text);
        return;
    }
    require(std::signbit(*back) == std::signbit(value), "result text lost the sign", text);
    if (std::isinf(value)) {
        require(*back == value, "infinity reads back as another value", text);
        return;
    }
    require(significantDigits <= 15, "result text has more than 15 significant digits", text);
    // Rounding to 15 significant digits moves a value by at most half a unit
    // of the 15th digit: 5e-15 of it; reading back in long double adds far less.
    const long double exact = value;
    require(std::fabs(*back - exact) <= 5.0001e-15L * std::fabs(exact),
        "result text is not the value within 15 significant digits", text);
    const double magnitude = std::fabs(value);
    if (magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e14))
        require(text.find('e') == std::string::npos, "exponent in a result text of ordinary size",
            text);
}

// The probabilities of counts typed into the six boxes lie in [0, 1], and
// their texts are plain decimals.
void checkProbabilities(FuzzedDataProvider &data, std::string_view separator)
{
    std::array<double, 6> counts {};
    for (double &count : counts) {
        const char c = data.ConsumeIntegral<char>();
        count = urn::CountFromText(std::string_view(&c, 1));
    }
    const urn::UrnCounts urn { counts[0], counts[1], counts[2], counts[3], counts[4], counts[5] };
    const std::array probabilities { urn::SectionProbability(urn.White1, urn.Black1),
        urn::SectionProbability(urn.White2, urn.Black2),
        urn::SectionProbability(urn.White3, urn.Black3), urn::TotalProbability(urn),
        urn::PooledProbability(urn) };
    for (const double p : probabilities) {
        const std::string text = urn::ResultText(p, separator);
        require(p >= 0 && p <= 1, "probability outside [0, 1]", text);
        checkResultText(p, separator);
        require(text.find('e') == std::string::npos, "exponent in a probability's text", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(bytes), size);
    checkCount(text);
    checkCaptions(text);

    FuzzedDataProvider data(bytes, size);
    const std::string separator = separatorFrom(data);
    checkResultText(std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>()), separator);
    checkProbabilities(data, separator);
    return 0;
}
