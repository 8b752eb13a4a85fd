// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where the program's windows go on their screen. A window is placed by its
// frame (title bar included, where the window system draws one) and always
// lies on the screen's available area: its right and bottom edges are kept
// in where it fits, and its top-left corner always, so that a window larger
// than the screen can still be moved by its title bar and shows its top-left
// part.
namespace placement {

// The top-left corner for a frame that would rather be where it is.
QPoint keptOn(const QRect &available, const QRect &frame);

// Centres a window that is not yet shown on its screen, within the
// available area.
void centreOnScreen(QWidget *window);

// Centres the window, and keeps it on its screen while its width changes:
// when it grows past the screen's right edge it moves left just enough, and
// when it narrows again it moves back right by as much as it had moved.
void centreAndKeepOnScreen(QWidget *window);

} // namespace placement
