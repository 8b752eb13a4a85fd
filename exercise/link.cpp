// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link.h"

#include "unicodetext.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace exercise {

namespace {

    // Writes urn counts and a seed as a link fragment and reads them back from an address.
    // readLink does the reading and records which part failed; parseLink reduces that record to a
    // link or nothing, and linkRemark turns it into a message. linkFragment writes the form that
    // readLink accepts, so the two must change together. The other functions cut up or tidy the
    // page's own address, and none of them keeps state between calls.
    constexpr std::string_view kUrnKey = "urn=";
    constexpr std::string_view kSeedKey = "&seed=";

    bool isDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    // "W1-B1-W2-B2-W3-B3", exactly: six digits and five dashes.
    std::optional<std::array<int, 6>> parseCounts(std::string_view text)
    {
        std::array<int, 6> counts {};
        // Six digits with five dashes between them make 11 characters. Checking this first keeps
        // every index below in range.
        if (text.size() != 2 * counts.size() - 1)
            return std::nullopt;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // Digit i stands at 2 * i and its dash right after it; the last digit, at index 10,
            // has no dash to look for.
            if (!isDigit(text[2 * i]) || (i + 1 < counts.size() && text[2 * i + 1] != '-'))
                return std::nullopt;
            counts[i] = text[2 * i] - '0';
        }
        return counts;
    }

    int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    }

    int digitOf(double count)
    {
        // 2.7 gives 2, while 9.5, negative counts and NaN give 0, so the result is always one
        // digit.
        return count >= 0 && count <= 9 ? static_cast<int>(std::floor(count)) : 0;
    }

} // namespace

bool fragmentTooLong(std::string_view address)
{
    const std::size_t hash = address.find('#');
    // The "#" counts towards the length: a fragment of exactly 64 bytes with it is still read.
    return hash != std::string_view::npos && address.size() - hash > kLongestLinkFragment;
}

LinkReading readLink(std::string_view address)
{
    LinkReading reading;
    const std::size_t hash = address.find('#');
    // An overlong fragment is reported as no link at all, so linkRemark stays silent about it too.
    if (hash == std::string_view::npos || fragmentTooLong(address))
        return reading;
    std::string_view fragment = address.substr(hash + 1);
    if (!fragment.starts_with(kUrnKey))
        return reading;
    reading.isLink = true;
    fragment.remove_prefix(kUrnKey.size());
    // The counts end at the first "&": what follows is the seed, or broken.
    const std::size_t rest = fragment.find('&');
    // Without "&", rest is npos and substr takes the whole fragment. Counts that fail do not stop
    // the seed from being read.
    reading.counts = parseCounts(fragment.substr(0, rest));
    if (rest != std::string_view::npos) {
        const std::string_view after = fragment.substr(rest);
        if (after.starts_with(kSeedKey))
            reading.seed = parseDecimal(after.substr(kSeedKey.size()));
        // "&seed=" with no digits and "&x=1" both end here without a seed and count as broken.
        reading.seedBroken = !reading.seed;
    }
    return reading;
}

std::string linkRemark(const LinkReading &reading)
{
    if (!reading.isLink)
        return {};
    // Checked before the seed: when both are broken, only the counts are mentioned, since no urn
    // was opened.
    if (!reading.counts)
        return "Ссылка не открыта: после «urn=» нужны шесть цифр через дефис, например "
               "urn=2-1-0-0-3-4; числа шаров остались прежними.";
    if (reading.seedBroken)
        return "Ссылка открыла урну, но зерно в ней не прочитано (нужно «&seed=» и целое "
               "число от 0 до 18446744073709551615): опыты пойдут от нового зерна.";
    return {};
}

std::optional<UrnLink> parseLink(std::string_view address)
{
    const LinkReading reading = readLink(address);
    // Text that is no link has no counts either, so this covers it without looking at isLink.
    if (!reading.counts || reading.seedBroken)
        return std::nullopt;
    return UrnLink { *reading.counts, reading.seed };
}

std::optional<std::uint64_t> parseDecimal(std::string_view text)
{
    // front() needs a non-empty text.
    if (text.empty() || !isDigit(text.front()))
        return std::nullopt;
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Overflow sets error; "12a" sets none but stops before the "a", so the end must be checked as
    // well. Leading zeros pass: "007" reads as 7.
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string linkFragment(const UrnLink &link)
{
    std::string fragment = "#urn=";
    for (std::size_t i = 0; i < link.counts.size(); ++i) {
        if (i > 0)
            fragment += '-';
        // Holds only for counts from 0 to 9: a 10 would come out as ":", which parseCounts
        // refuses.
        fragment += static_cast<char>('0' + link.counts[i]);
    }
    if (link.seed) {
        fragment += kSeedKey;
        fragment += std::to_string(*link.seed);
    }
    return fragment;
}

std::string countsLine(const std::array<int, 6> &counts)
{
    // The fragment's own digits, without "#urn=".
    return "Числа шаров: " + linkFragment({ counts, std::nullopt }).substr(1 + kUrnKey.size());
}

UrnLink linkTo(const urn::UrnCounts &c, std::optional<std::uint64_t> seed)
{
    return { { digitOf(c.White1), digitOf(c.Black1), digitOf(c.White2), digitOf(c.Black2),
                 digitOf(c.White3), digitOf(c.Black3) },
        seed };
}

std::string_view addressWithoutFragment(std::string_view address)
{
    return address.substr(0, address.find('#'));
}

bool isFileAddress(std::string_view address)
{
    constexpr std::string_view kScheme = "file:";
    if (address.size() < kScheme.size())
        return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        const char c = address[i];
        // Lowers ASCII capitals by hand, whatever the locale, so "FILE:" matches as well.
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != kScheme[i])
            return false;
    }
    return true;
}

std::string readableAddress(std::string_view address)
{
    std::string readable;
    for (std::size_t i = 0; i < address.size(); ++i) {
        // Two characters must follow for a full "%XX"; near the end high is -1, which makes low -1
        // too, and byte is then not used.
        const int high = i + 2 < address.size() ? hexValue(address[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(address[i + 2]) : -1;
        const int byte = 16 * high + low;
        // Only what reads the same written out: "%23" stays, it is no "#".
        if (address[i] == '%' && low >= 0 && (byte == ' ' || byte >= 0x80)) {
            readable += char(byte);
            // Skips the two hex digits; the loop's own step passes the "%".
            i += 2;
        } else {
            readable += address[i];
        }
    }
    // Decoded bytes may not form whole UTF-8 characters, as with a lone "%D0". One bad or
    // invisible character gives back the entire original, never a half-decoded mix.
    for (std::string_view rest = readable; !rest.empty();) {
        const CodePoint point = firstCodePoint(rest);
        if (!point.wellFormed || showsNothing(point.character))
            return std::string(address);
        rest.remove_prefix(point.length);
    }
    return readable;
}

std::string_view fileNameOf(std::string_view address)
{
    std::string_view path = addressWithoutFragment(address);
    // The query goes before the search for "/", because it may hold slashes itself:
    // "a/b.html?x=/c" gives "b.html".
    path = path.substr(0, path.find('?'));
    // With no "/", rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

} // namespace exercise
