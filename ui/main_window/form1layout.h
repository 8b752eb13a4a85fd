#pragma once

#include "controlrow.h"

#include <QColor>

#include <span>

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

std::span<const ControlRow> Controls();

} // namespace form1layout
