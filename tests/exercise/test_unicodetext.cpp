// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The walk through UTF-8 and UTF-16 texts and the characters that show
// nothing, in plain C++ like the code it tests: each text's code points as
// they are, ill-formed starts one stray unit; controls and format
// characters dropped from a UTF-16 text, everything else kept unit for
// unit, lone surrogates included.
//
// With --categories, standard input lists the code points of categories Cc
// and Cf, one hexadecimal number a line, after a first line that names the
// Unicode version they are of; where that is the table's version, every
// code point must be classed as the list says.

#include "unicodetext.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

struct Case {
    const char *name;
    std::u16string text, visible;
};

const Case kCases[] = {
    { "marks around a digit", u"\u200f3\u200e", u"3" },
    { "NUL before a digit",
        u"\0"
        u"3"s,
        u"3" },
    { "TAB before a digit", u"\t5", u"5" },
    { "right-to-left override", u"\u202e7", u"7" },
    { "left-to-right embedding and pop", u"\u202a4\u202c", u"4" },
    { "isolates", u"\u2066\u2067\u2068\u2069", u"" },
    { "zero-width joiners and space", u"a\u200db\u200cc\u200bd", u"abcd" },
    { "ESC and BEL", u"\x1b[31m\a", u"[31m" },
    { "DEL and the C1 controls", u"\x7f\u0080\u0085\u009f", u"" },
    { "soft hyphen and byte order mark", u"\u00ad\ufeff", u"" },
    { "word joiner and invisible plus", u"\u2060\u2064", u"" },
    { "Arabic letter mark", u"\u061c", u"" },
    { "tags beyond the Basic Multilingual Plane", u"\U000E0001\U000E0041\U000E007F", u"" },
    { "neighbours of the ranges stay", u"\u061b\u2010\u2065\u2070\U000E0080",
        u"\u061b\u2010\u2065\u2070\U000E0080" },
    { "spaces stay", u" \u00a0\u3000", u" \u00a0\u3000" },
    { "letters, marks and emoji stay", u"Шар е\u0301 😀 Ω", u"Шар е\u0301 😀 Ω" },
    { "lone surrogates stay",
        u"\xd800"
        u"3\xdc00\u200e",
        u"\xd800"
        u"3\xdc00" },
    { "empty", u"", u"" },
};

// The code point at the start of a text, UTF-8 and UTF-16 alike.
struct Start {
    const char *name;
    std::string utf8;
    std::u16string utf16;
    exercise::CodePoint utf8Start, utf16Start;
};

const Start kStarts[] = {
    { "ASCII", "7x", u"7x", { U'7', 1, true }, { U'7', 1, true } },
    { "Cyrillic", "Шар", u"Шар", { U'Ш', 2, true }, { U'Ш', 1, true } },
    { "beyond the Basic Multilingual Plane", "😀!", u"😀!", { U'😀', 4, true }, { U'😀', 2, true } },
    { "a joiner", "\u200d", u"\u200d", { 0x200D, 3, true }, { 0x200D, 1, true } },
    { "a stray byte, a lone low surrogate", "\x80", u"\xdc00", { 0, 1, false }, { 0, 1, false } },
    { "a cut sequence, a high surrogate alone", "\xe2\x80", u"\xd800x", { 0, 1, false },
        { 0, 1, false } },
    { "an overlong form, two high surrogates", "\xc0\x80", u"\xd800\xd800", { 0, 1, false },
        { 0, 1, false } },
    { "an encoded surrogate, a reversed pair", "\xed\xa0\x80", u"\xdc00\xd800", { 0, 1, false },
        { 0, 1, false } },
};

bool operator==(const exercise::CodePoint &a, const exercise::CodePoint &b)
{
    return a.character == b.character && a.length == b.length && a.wellFormed == b.wellFormed;
}

struct Character {
    char32_t character;
    bool showsNothing;
};

const Character kCharacters[] = {
    { U'\0', true },
    { U'\n', true },
    { U'\x1f', true },
    { U' ', false },
    { U'~', false },
    { U'\x7f', true },
    { U'\x9f', true },
    { U'\xa0', false },
    { U'\xad', true },
    { U'\u200b', true },
    { U'\u200f', true },
    { U'\u2010', false },
    { U'\u202e', true },
    { U'\u202f', false },
    { U'\ufeff', true },
    { U'\ufffc', false },
    { U'\U0001d173', true },
    { U'\U0001d17b', false },
    { U'\U000e007f', true },
    { U'\U0010ffff', false },
};

std::string shown(std::u16string_view text)
{
    std::string escaped;
    for (const char16_t unit : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(unit));
        escaped += hex;
    }
    return escaped;
}

constexpr char kTableVersion[] = "14.0.0";
constexpr int kSkipped = 77;

// Compares every code point with the list on standard input.
int checkCategories()
{
    std::string version;
    std::getline(std::cin, version);
    if (version != kTableVersion) {
        std::printf("skipped: the list is of Unicode %s, the table of %s\n", version.c_str(),
            kTableVersion);
        return kSkipped;
    }
    std::set<char32_t> listed;
    std::string line;
    while (std::getline(std::cin, line))
        listed.insert(static_cast<char32_t>(std::stoul(line, nullptr, 16)));
    int failures = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (exercise::showsNothing(c) != listed.contains(c) && failures++ < 20)
            std::printf("FAIL: U+%04X\n", static_cast<unsigned>(c));
    }
    if (failures)
        return 1;
    std::printf("unicode text: every code point as Unicode %s classes it (%zu show nothing)\n",
        kTableVersion, listed.size());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--categories") == 0)
        return checkCategories();
    int failures = 0;
    for (const Case &test : kCases) {
        const std::u16string got = exercise::visibleText(test.text);
        if (got != test.visible) {
            std::printf("FAIL: %s: %s, not %s\n", test.name, shown(got).c_str(),
                shown(test.visible).c_str());
            ++failures;
        }
    }
    for (const Start &test : kStarts) {
        if (!(exercise::firstCodePoint(test.utf8) == test.utf8Start)
            || !(exercise::firstCodePoint(test.utf16) == test.utf16Start)) {
            std::printf("FAIL: the start of %s\n", test.name);
            ++failures;
        }
        const bool unpaired = !test.utf16Start.wellFormed;
        if (exercise::hasUnpairedSurrogate(u"ab" + test.utf16) != unpaired) {
            std::printf("FAIL: %s %s\n", test.name, unpaired ? "is unpaired" : "is paired");
            ++failures;
        }
    }
    for (const Character &test : kCharacters) {
        if (exercise::showsNothing(test.character) != test.showsNothing) {
            std::printf("FAIL: U+%04X %s\n", static_cast<unsigned>(test.character),
                test.showsNothing ? "shows something" : "shows nothing");
            ++failures;
        }
    }
    if (failures)
        return 1;
    std::printf("unicode text: %zu texts, %zu starts, %zu characters\n", std::size(kCases),
        std::size(kStarts), std::size(kCharacters));
    return 0;
}
