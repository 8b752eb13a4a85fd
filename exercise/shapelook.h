// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "description.h"

#include <string_view>

// How a front end that paints the panels' drawings itself (the desktop's)
// draws each shape's role (operations.h), in the program's fixed look: ink
// in the look's text colour, the balls white and black, the experiment's two
// shares told apart by colour and by dashes. A role not listed here is drawn
// as a thin line of ink, its text in the text's face.
namespace exercise {

enum class Dash {
    None,
    Long, // the share without partitions
    Dotted, // the exact values the shares settle on
};

struct ShapeLook {
    const char *role;
    bool stroked = true;
    Rgb stroke = {}; // kInk: the look's text colour
    double strokeWidth = 1; // in the drawing's own units
    Dash dash = Dash::None;
    bool filled = false;
    Rgb fill = {};
    int fillOpacityPercent = 100;
    bool boldText = false;
    bool italicText = false;
};

// The size of the drawings' text, in the drawing's own units.
inline constexpr double kDrawingTextSize = 13;

// The look of a role; the default look for one that has none of its own.
const ShapeLook &shapeLook(std::string_view role);

} // namespace exercise
