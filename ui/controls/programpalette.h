// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "coredescription.h"
#include "look.h"

#include <QColor>
#include <QPalette>

// The program's own colours, those of the exercise's look (look.h) where
// the page draws the same. Its windows have fixed light backgrounds, so
// everything drawn on them has fixed colours too: one palette with every
// role of every colour group set, which no desktop theme (GTK, KDE colour
// schemes, dark or high-contrast themes) fills in or replaces. Text is
// black on light colours; disabled text and the controls' outlines are
// neutral greys, whatever colour the window behind them has.
namespace programpalette {

// The window colour of what has no fixed background of its own: the
// information box, context menus.
inline const QColor kNeutralWindow = qColor(exercise::look().neutralWindow);

// The outline of text boxes, push buttons and frames: at least 3 : 1
// against the main window's C0FFC0 and the help window's FFC0FF.
inline const QColor kOutline = qColor(exercise::look().outline);

// Marks the control that has the keyboard focus.
inline const QColor kFocus = qColor(exercise::look().focus);

} // namespace programpalette

// The complete palette over a window of the given colour.
QPalette programPalette(const QColor &window = programpalette::kNeutralWindow);
