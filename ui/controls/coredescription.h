// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controlrow.h"
#include "description.h"

#include <QColor>
#include <QSize>

#include <vector>

// The exercise's descriptions (description.h) in the toolkit's terms.

inline QColor qColor(exercise::Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// A client size given in twips, in device-independent pixels.
QSize clientSizeOf(int widthTwips, int heightTwips);

// The rows buildControls() makes a window from, one for each control of the
// description, in its order. widgetFor names the widget a control needs
// beyond its kind's plain one (see ControlRow::create), or nullptr.
using ControlFactory = QWidget *(*)(QWidget *parent);
std::vector<ControlRow> controlRows(
    const exercise::WindowSpec &window, ControlFactory (*widgetFor)(const exercise::ControlSpec &));
