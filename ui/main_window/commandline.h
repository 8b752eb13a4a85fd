// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

// The program's command line. It answers --help and --version, takes a link
// to an urn (--urn W1-B1-W2-B2-W3-B3, or a whole address that holds one, as
// the web page's), refuses what it does not know (the toolkit's -reverse and
// -stylesheet among them, which would wreck the fixed layout), and lets the
// toolkit's window-system options through. All of it happens before the
// toolkit connects to a display, so it works on a text console.
namespace commandline {

struct Outcome {
    // The exit status when the program ends at once (help, version, a
    // mistake); nothing when it goes on and opens its window.
    std::optional<int> exitStatus;
    // The address that the exercise opens with ("#urn=…"), or empty.
    std::string address;
    // The window of learning panels opened beside the main window.
    bool panels = false;
};

// Prints the help, the version or the mistake when the command line asks
// for it.
Outcome handleBeforeStart(int argc, char *argv[]);

} // namespace commandline
