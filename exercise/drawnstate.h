// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"

#include <map>
#include <string>
#include <string_view>

namespace exercise {

// What the front end was last told each drawn element shows (a window's or
// a panel's control, one entry per kind of state: text, description,
// shown, enabled, invalid, list, picture, slip, table; a window's client
// width), so that an answer holds only what changed. An operation that
// sets a state the element shows already is dropped; an action (announce,
// showWindow, openDialog, showWorking, setAddress, copyText, savePackage,
// focus) is always kept, and so is a status line's text that is not empty,
// as writing it is what says it aloud.
class DrawnState {
public:
    // The operations that change what is drawn, in order; each remembered.
    Operations changesOnly(Operations operations);

    // The front end draws a panel anew: what it shows is what these
    // operations set, from nothing.
    void redrawn(std::string_view panel, const Operations &operations);

    // The learner typed into a control: what it shows is the front end's
    // own, until the exercise writes it.
    void typed(std::string_view window, std::string_view control);

    // Every window drawn from its description again.
    void forgetAll() { m_sent.clear(); }

private:
    bool changes(const Operation &operation);
    void forget(std::string_view keys); // those that begin so

    // The JSON (json.h) of the last operation sent for each element's kind
    // of state, by its key: window, control and kind, as stateKey() writes
    // them, so that a panel's keys lie together.
    std::map<std::string, std::string, std::less<>> m_sent;
};

} // namespace exercise
