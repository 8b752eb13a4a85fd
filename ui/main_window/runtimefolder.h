// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The user's runtime folder while the toolkit starts. Once it has reached
// the display, the toolkit looks there for a sandbox's "flatpak-info"; with
// XDG_RUNTIME_DIR unset it makes $TMPDIR/runtime-<user> for that look, warns
// about it and leaves the folder behind when the program ends, although the
// program keeps no files. In that case the variable names, for the look
// alone, a private folder that does not exist yet: the toolkit creates it
// (mode 0700) when it looks, and it is removed, and the variable unset
// again, as soon as the application object stands.
namespace runtimefolder {

// Before the application object is made.
void lendWhileStarting();

// Removes the lent folder, if any, and unsets the variable again: once the
// application object stands, or when the program ends before that.
void giveBack();

} // namespace runtimefolder
