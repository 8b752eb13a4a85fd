// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coredescription.h"
#include "description.h"

#include <QColor>
#include <QSize>

class QApplication;
class QCoreApplication;
class QString;
class QWidget;

// What both windows share about how the program looks, set up once.
namespace appearance {

// The colours of the windows' drawings. Like the rest of the windows'
// palette they are fixed: no desktop theme changes them.
inline const QColor kWindowFrame = qColor(exercise::kWindowFrame); // circle outlines
inline const QColor kWindowText = qColor(exercise::kWindowText); // partitions and rules
inline const QColor kAppWorkspace = qColor(exercise::kAppWorkspace); // dashed panel edges

// Loads the toolkit's Russian texts, and sets the style, palette, default
// font and window icon of the application.
void applyToApplication(QApplication &app);

// Installs the toolkit's own texts in Russian (context menus, the message
// box's button, the command line's help and errors), embedded in the
// program. The translators belong to the application object.
void installToolkitTexts(QCoreApplication &app);

// A fixed-size top-level window: client area of the given size, fixed
// border, minimise and close buttons but no maximise button.
void setUpFixedWindow(
    QWidget *window, const QString &title, QSize clientSize, const QColor &background);

// Gives a window that fixed client size, exact at every scale factor. The
// window system may size a window only in steps of its size increment from
// its base size; the toolkit makes the increment one device-independent
// pixel, two device pixels at a scale of 1.5, so that a window manager that
// keeps to the steps (openbox does) cuts an odd size by one pixel. The base
// size is therefore the size itself.
void setFixedClientSize(QWidget *window, QSize clientSize);

} // namespace appearance
