// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapelook.h"

#include "look.h"

#include <algorithm>
#include <iterator>

namespace exercise {

namespace {

    // Finds the fixed look for a drawing role. The looks sit in a constant table, which shapeLook
    // searches by the role's text, and a separate default entry answers for a role the table
    // lacks. Table and default have static storage, so the returned reference stays valid for the
    // whole run.
    constexpr Rgb kInk = kProgramLook.text;
    constexpr Rgb kMark { 0xC6, 0x28, 0x28 }; // the last ball drawn
    constexpr Rgb kMarkFill { 0xFF, 0xC1, 0x07 }; // its section, faintly
    // Each share's colour serves both its running line and its exact line, so the two stay a pair
    // and differ by width and dashes.
    constexpr Rgb kPartitioned { 0x1F, 0x5F, 0xBF };
    constexpr Rgb kPooled { 0xA8, 0x4F, 0x00 };
    constexpr Rgb kGrid { 0x80, 0x80, 0x80 };

    // Fields left out keep ShapeLook's own initialisers, so an entry is stroked unless it says
    // otherwise. Designated initialisers must follow the order of the struct's fields.
    constexpr ShapeLook kLooks[] = {
        { .role = "urn-wall", .stroke = kInk, .strokeWidth = 2 },
        { .role = "urn-partition", .stroke = kInk, .strokeWidth = 2 },
        { .role = "urn-ball-white",
            .stroke = kInk,
            .strokeWidth = 1.2,
            .filled = true,
            .fill = { 0xFF, 0xFF, 0xFF } },
        { .role = "urn-ball-black",
            .stroke = kInk,
            .strokeWidth = 1.2,
            .filled = true,
            .fill = { 0x1A, 0x1A, 0x1A } },
        { .role = "urn-empty", .italicText = true },
        { .role = "urn-last-section",
            .stroked = false,
            .filled = true,
            .fill = kMarkFill,
            .fillOpacityPercent = 28 },
        { .role = "urn-last-ball", .stroke = kMark, .strokeWidth = 2.5 },
        { .role = "tree-branch", .stroke = kInk, .strokeWidth = 1.2 },
        { .role = "tree-node", .stroked = false, .filled = true, .fill = kInk },
        { .role = "tree-label", .boldText = true },
        { .role = "tree-white", .boldText = true },
        { .role = "plot-grid", .stroke = kGrid, .strokeWidth = 1 },
        { .role = "plot-partitioned", .stroke = kPartitioned, .strokeWidth = 2 },
        { .role = "plot-pooled", .stroke = kPooled, .strokeWidth = 2, .dash = Dash::Long },
        { .role = "plot-exact-partitioned",
            .stroke = kPartitioned,
            .strokeWidth = 1.5,
            .dash = Dash::Dotted },
        { .role = "plot-exact-pooled",
            .stroke = kPooled,
            .strokeWidth = 1.5,
            .dash = Dash::Dotted },
    };

    constexpr ShapeLook kDefault { .role = "", .stroke = kInk };

} // namespace

const ShapeLook &shapeLook(std::string_view role)
{
    // Compares text, not pointers, since role is a string_view. The first match wins, so a second
    // entry for the same role would never be reached.
    const auto found = std::find_if(std::begin(kLooks), std::end(kLooks),
        [role](const ShapeLook &look) { return look.role == role; });
    return found == std::end(kLooks) ? kDefault : *found;
}

} // namespace exercise
