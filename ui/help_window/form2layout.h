// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controlrow.h"
#include "twips.h"

#include <QColor>
#include <QSize>

#include <span>

// The help window as data: its size, colours and control table.
namespace form2layout {

inline const QColor kBackground = QColor(0xFF, 0xC0, 0xFF); // light pink
inline const QColor kUrnFill = QColor(0xC0, 0xFF, 0xFF); // light cyan, also behind the numbers

constexpr QSize kClientSize = twips::rect(0, 0, 4725, 4335).size();

// Every control of the window, topmost first.
std::span<const ControlRow> controls();

} // namespace form2layout
