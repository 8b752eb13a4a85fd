// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

// The program's own colours. Its windows have fixed light backgrounds, so
// everything drawn on them has fixed colours too: one palette with every
// role of every colour group set, which no desktop theme (GTK, KDE colour
// schemes, dark or high-contrast themes) fills in or replaces. Text is
// black on light colours; disabled text and the controls' outlines are
// neutral greys, whatever colour the window behind them has.
namespace programpalette {

// The window colour of what has no fixed background of its own: the
// information box, context menus.
inline const QColor kNeutralWindow = QColor(0xEF, 0xEF, 0xEF);

// The outline of text boxes, push buttons and frames: at least 3 : 1
// against the main window's C0FFC0 and the help window's FFC0FF.
inline const QColor kOutline = QColor(0x70, 0x70, 0x70);

// Marks the control that has the keyboard focus.
inline const QColor kFocus = QColor(0x2A, 0x6F, 0xA8);

} // namespace programpalette

// The complete palette over a window of the given colour.
QPalette programPalette(const QColor &window = programpalette::kNeutralWindow);
