// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The characters that show nothing, dropped from a UTF-8 text, in plain C++
// like the code it tests: controls and format characters go, everything
// else stays byte for byte, ill-formed UTF-8 included.
//
// With --categories, standard input lists the code points of categories Cc
// and Cf, one hexadecimal number a line, after a first line that names the
// Unicode version they are of; where that is the table's version, every
// code point must be classed as the list says.

#include "visibletext.h"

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
    std::string text, visible;
};

const Case kCases[] = {
    { "marks around a digit", "\u200f3\u200e", "3" },
    { "NUL before a digit",
        "\0"
        "3"s,
        "3" },
    { "TAB before a digit", "\t5", "5" },
    { "right-to-left override", "\u202e7", "7" },
    { "left-to-right embedding and pop", "\u202a4\u202c", "4" },
    { "isolates", "\u2066\u2067\u2068\u2069", "" },
    { "zero-width joiners and space", "a\u200db\u200cc\u200bd", "abcd" },
    { "ESC and BEL", "\x1b[31m\a", "[31m" },
    { "DEL and the C1 controls", "\x7f\u0080\u0085\u009f", "" },
    { "soft hyphen and byte order mark", "\u00ad\ufeff", "" },
    { "word joiner and invisible plus", "\u2060\u2064", "" },
    { "Arabic letter mark", "\u061c", "" },
    { "tags beyond the Basic Multilingual Plane", "\U000E0001\U000E0041\U000E007F", "" },
    { "neighbours of the ranges stay", "\u061b\u2010\u2065\u2070\U000E0080",
        "\u061b\u2010\u2065\u2070\U000E0080" },
    { "spaces stay", " \u00a0\u3000", " \u00a0\u3000" },
    { "letters, marks and emoji stay", "Шар е\u0301 😀 Ω", "Шар е\u0301 😀 Ω" },
    { "ill-formed bytes stay",
        "\xff"
        "3\xc0\x80\xed\xa0\x80\xe2\x80",
        "\xff"
        "3\xc0\x80\xed\xa0\x80\xe2\x80" },
    { "empty", "", "" },
};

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

std::string shown(std::string_view text)
{
    std::string escaped;
    for (const char byte : text) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(byte));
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
        if (urn::ShowsNothing(c) != listed.contains(c) && failures++ < 20)
            std::printf("FAIL: U+%04X\n", static_cast<unsigned>(c));
    }
    if (failures)
        return 1;
    std::printf("visible text: every code point as Unicode %s classes it (%zu show nothing)\n",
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
        const std::string got = urn::VisibleText(test.text);
        if (got != test.visible) {
            std::printf("FAIL: %s: %s, not %s\n", test.name, shown(got).c_str(),
                shown(test.visible).c_str());
            ++failures;
        }
    }
    for (const Character &test : kCharacters) {
        if (urn::ShowsNothing(test.character) != test.showsNothing) {
            std::printf("FAIL: U+%04X %s\n", static_cast<unsigned>(test.character),
                test.showsNothing ? "shows something" : "shows nothing");
            ++failures;
        }
    }
    if (failures)
        return 1;
    std::printf(
        "visible text: %zu texts, %zu characters\n", std::size(kCases), std::size(kCharacters));
    return 0;
}
