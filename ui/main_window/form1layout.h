// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "captions.h"
#include "controlrow.h"
#include "twips.h"
#include "urncounts.h"

#include <QColor>

#include <span>
#include <string_view>

// The main window's controls as data: one row per control, topmost first,
// with positions and sizes in twips. Form1 builds itself from this table.
namespace form1layout {

inline constexpr const char *kTitle = "Задача2"; // the title label reads "Задача 2"
inline const QColor kBackground(0xC0, 0xFF, 0xC0); // light green, also of labels and frames

// Client area in twips. Collapsed, it ends just right of the panels'
// boundary at x = 4680, so only the left panel shows.
inline constexpr int kClientHeight = 4470;
inline constexpr int kExpandedClientWidth = 7680;
inline constexpr int kCollapsedClientWidth = 4710;

// The statement label, and the input boxes that its paragraphs "1:", "2:",
// "3:" lie level with.
inline constexpr const char *kStatement = "Label4";
inline constexpr const char *kStatementRows[] = { "Text1", "Text3", "Text5" };

// Each input box sets one count and rewrites one caption by its rule.
struct InputTie {
    const char *box;
    double urn::UrnCounts::*count;
    const char *caption;
    std::string_view (*captionRule)(std::string_view text) noexcept;
};

inline constexpr InputTie kInputTies[] = {
    { "Text1", &urn::UrnCounts::White1, "Label18", urn::WhiteCaption },
    { "Text2", &urn::UrnCounts::Black1, "Label19", urn::BlackCaption },
    { "Text3", &urn::UrnCounts::White2, "Label20", urn::WhiteCaption },
    { "Text4", &urn::UrnCounts::Black2, "Label22", urn::BlackCaption },
    { "Text5", &urn::UrnCounts::White3, "Label21", urn::WhiteCaption },
    { "Text6", &urn::UrnCounts::Black3, "Label23", urn::BlackCaption },
};

// Where the working of a "Расчет" is shown (WorkingBalloon): over the
// statement, above the input rows, where it covers no control the learner
// works with; the right panel's "Расчет" shows it over the top of that
// panel while the window is wide.
inline constexpr QRect kLeftWorkingArea = twips::rect(60, 30, 4560, 1140);
inline constexpr QRect kRightWorkingArea = twips::rect(4740, 30, 2880, 1140);

std::span<const ControlRow> controls();

} // namespace form1layout
