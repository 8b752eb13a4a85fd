// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "description.h"

#include <QFont>

// The program's faces. They are PT Sans, the distribution's copy that
// fontconfig finds like any installed font: narrow enough that every caption
// fits its control, and with Cyrillic. Whatever a text holds beyond the face
// (a pasted Greek or Chinese letter) comes from the installed fonts, as
// fontconfig's rules choose them.

// The few faces the windows use (description.h).
using FontRole = exercise::FontRole;

namespace fonts {

// The family every role asks for.
inline constexpr const char *kFamily = exercise::kFontFamily;

// Makes the system's fontconfig configuration current, before the toolkit
// starts (call it before the application object exists). It is the same
// configuration the toolkit would load, with every system and user rule and
// every installed font; see fonts.cpp for what it leaves out and why.
void loadConfiguration();

// The font of a role, in device-independent pixels so that text keeps its
// size relative to the twip-based layout whatever the screen's dpi. The
// first call says once on stderr when the family is not installed; the
// toolkit's fallback face stands in then.
QFont fontFor(FontRole role);

} // namespace fonts
