// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// The program's command line. Nothing given there changes the exercise: it
// answers --help and --version, refuses what it does not know (the toolkit's
// -reverse and -stylesheet among them, which would wreck the fixed layout),
// and lets the toolkit's window-system options through. All of it happens
// before the toolkit connects to a display, so it works on a text console.
namespace commandline {

// Prints the help, the version or the mistake when the command line asks
// for it and returns the exit status; returns nothing when the program
// should go on and open its window.
std::optional<int> handleBeforeStart(int argc, char *argv[]);

} // namespace commandline
