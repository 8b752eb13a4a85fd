// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controlrow.h"
#include "coredescription.h"
#include "description.h"
#include "rules.h"
#include "twips.h"

#include <QColor>
#include <QRect>

#include <span>

// The main window's controls as the toolkit builds them: one row per control
// of the exercise's description (exercise/mainwindow.cpp), topmost first,
// with positions and sizes in twips. Form1 builds itself from this table.
namespace form1layout {

inline const QColor kBackground = qColor(exercise::mainWindow().background);

// Client area in twips. Collapsed, it ends just right of the panels'
// boundary at x = 4680, so only the left panel shows.
inline const int kClientHeight = exercise::mainWindow().clientHeight;
inline const int kExpandedClientWidth = exercise::mainWindow().clientWidth;
inline constexpr int kCollapsedClientWidth = exercise::kCollapsedClientWidth;

// Where the working of a "Расчет" is shown (WorkingBalloon), as the
// exercise says.
inline constexpr QRect kLeftWorkingArea
    = twips::rect(exercise::kLeftWorkingArea.left, exercise::kLeftWorkingArea.top,
        exercise::kLeftWorkingArea.width, exercise::kLeftWorkingArea.height);
inline constexpr QRect kRightWorkingArea
    = twips::rect(exercise::kRightWorkingArea.left, exercise::kRightWorkingArea.top,
        exercise::kRightWorkingArea.width, exercise::kRightWorkingArea.height);

std::span<const ControlRow> controls();

} // namespace form1layout
