// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controlrow.h"
#include "coredescription.h"
#include "description.h"

#include <span>

// The main window's controls as the toolkit builds them: one row per control
// of the exercise's description (exercise/mainwindow.cpp), topmost first,
// with positions and sizes in twips. Form1 builds itself from this table.
namespace form1layout {

std::span<const ControlRow> controls();

} // namespace form1layout
