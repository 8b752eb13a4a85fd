// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controlrow.h"
#include "coredescription.h"
#include "description.h"

#include <QColor>
#include <QSize>

#include <span>

// The help window as the toolkit builds it, from the exercise's description
// (exercise/helpwindow.cpp): its size, colour and control table.
namespace form2layout {

inline const QColor kBackground = qColor(exercise::helpWindow().background);

inline const QSize kClientSize
    = clientSizeOf(exercise::helpWindow().clientWidth, exercise::helpWindow().clientHeight);

// Every control of the window, topmost first.
std::span<const ControlRow> controls();

} // namespace form2layout
