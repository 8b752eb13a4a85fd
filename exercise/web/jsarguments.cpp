// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jsarguments.h"

#include "description.h"
#include "onecharacter.h"
#include "panels.h"
#include "unicodetext.h"
#include "urncounts.h"

#include <cstddef>

namespace exercise::js {

namespace {

    // Turns JavaScript strings into C++ texts, checking them while they are still JavaScript
    // values and throwing a JavaScript exception through fail() for a refused one. checkString()
    // is the shared gate for type and length; editText() and scormValue() convert right after it,
    // while eventText() first asks isCountBox() which kind of control sent the text and applies
    // the count rules just to a count box.
    [[noreturn]] void fail(const char *kind, const std::string &message)
    {
        emscripten::val::global(kind).new_(message).throw_();
    }

    void checkString(const emscripten::val &text, std::string_view argument, std::size_t longest)
    {
        if (!text.isString())
            fail("TypeError", std::string(argument) + " must be a string");
        if (text["length"].as<std::size_t>() > longest)
            fail("RangeError",
                std::string(argument) + " is longer than " + std::to_string(longest)
                    + " UTF-16 units");
    }

    // A box the learner types a count into.
    bool isCountBox(std::string_view window, std::string_view control)
    {
        const WindowSpec *described = windowNamed(window);
        // An unknown window or control ends as a null box, so eventText() handles its text by the
        // field rules.
        const ControlSpec *box = described ? controlNamed(*described, control) : nullptr;
        return box && box->input;
    }

} // namespace

std::u16string editText(const emscripten::val &text, const char *argument)
{
    checkString(text, argument, kLongestEditText);
    return text.as<std::u16string>();
}

std::string eventText(
    const emscripten::val &text, std::string_view window, std::string_view control)
{
    if (!isCountBox(window, control)) {
        if (!text.isString())
            fail("TypeError", "a field's text must be a string");
        // slice() runs on the JavaScript side, so at most kLongestFieldText + 1 units are
        // converted.
        return text.call<emscripten::val>("slice", 0, kLongestFieldText + 1).as<std::string>();
    }
    checkString(text, "a box's text", kLongestEditText);
    // Checked on UTF-16 units, since UTF-8 has no form for a lone surrogate.
    if (hasUnpairedSurrogate(text.as<std::u16string>()))
        fail("RangeError", "a box's text holds an unpaired surrogate");
    std::string utf8 = text.as<std::string>();
    if (urn::CountFromText(utf8) > urn::kLargestCount)
        fail("RangeError", "a count is at most " + std::to_string(int(urn::kLargestCount)));
    return utf8;
}

std::string scormValue(const emscripten::val &text)
{
    checkString(text, "a value read", kLongestScormValue);
    return text.as<std::string>();
}

} // namespace exercise::js
