// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The D-Bus session bus the toolkit connects to (for the accessibility
// bridge and the desktop's settings). Where DBUS_SESSION_BUS_ADDRESS names
// none, libdbus takes the user's bus at $XDG_RUNTIME_DIR/bus and, where
// there is none either, "autolaunches" one: it runs dbus-launch, by its full
// path and then by a search of PATH, which runs a dbus-launch in the working
// folder when PATH has an empty entry. The program runs no other program:
// in that case the variable names the bus "disabled:", an address libdbus
// refuses without starting anything, and the program goes on without a
// session bus, as it does where the bus named is gone.
namespace sessionbus {

// Before the application object is made.
void preventAutolaunch();

} // namespace sessionbus
