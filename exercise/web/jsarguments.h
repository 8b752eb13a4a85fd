// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

// The texts that JavaScript hands to the core, checked before they are
// copied into the module's memory, so that a wrong call is a clear error
// and leaves the module as it was: what is not a string is a TypeError; a
// count box's text longer than the core takes, with an unpaired surrogate
// or with a count beyond the largest one (urncounts.h), a RangeError. A
// panel field's text is copied only as far as the core's rules look: one
// unit past its limit (panels.h), which they cut.
namespace exercise::js {

// A text an edit proposes for a count box, or the box's text before it: at
// most the one-character rule's longest text (onecharacter.h).
std::u16string editText(const emscripten::val &text, const char *argument);

// The text of an event of a window's or a panel's control, as UTF-8.
std::string eventText(
    const emscripten::val &text, std::string_view window, std::string_view control);

// A value read from a learning management system's data model, as UTF-8;
// its longest is SCORM 2004's suspend data.
inline constexpr std::size_t kLongestScormValue = 64000;
std::string scormValue(const emscripten::val &text);

} // namespace exercise::js
