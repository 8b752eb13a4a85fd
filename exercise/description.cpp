// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "description.h"

#include "look.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace exercise {

namespace {

    // PT Sans has an ascent of 1.018 em, a descent of 0.276 em and no
    // leading, in every style: at 11 px 11.198 + 3.036 = 14.234 px.
    constexpr LineMetrics kLines11px { .baseline = 11, .height = 15, .spacing = 14 };
    // At 13 px 13.234 + 3.588 = 16.822 px, so height and spacing both come to 17.
    constexpr LineMetrics kLines13px { .baseline = 13, .height = 17, .spacing = 17 };
    // At 16 px 16.288 + 4.416 = 20.704 px, which is 21 rounded up or to the nearest.
    constexpr LineMetrics kLines16px { .baseline = 16, .height = 21, .spacing = 21 };

} // namespace

FontSpec fontSpec(FontRole role)
{
    switch (role) {
    // Leaves for the return after the switch, which also gives the regular face to a value outside
    // the enumerators.
    case FontRole::Default:
        break;
    case FontRole::Bold:
        return { kFontFamily, 11, true, false, kLines11px };
    case FontRole::TitleItalic:
        return { kFontFamily, 13, true, true, kLines13px };
    case FontRole::Large:
        return { kFontFamily, 16, false, false, kLines16px };
    }
    return { kFontFamily, 11, false, false, kLines11px };
}

int lineStepPixels(FontRole font, LineStep step)
{
    const LineMetrics lines = fontSpec(font).lines;
    return step == LineStep::Spacing ? lines.spacing : lines.height;
}

int lineStepPixels(const ControlSpec &control)
{
    return lineStepPixels(control.font, control.lineStep);
}

LineDrawing lineDrawing(const ControlSpec &line)
{
    const int x1 = twipsToPixels(line.left), y1 = twipsToPixels(line.top);
    const int x2 = twipsToPixels(line.width), y2 = twipsToPixels(line.height);
    const int margin = line.pen.width;
    LineDrawing drawing {
        .left = std::min(x1, x2) - margin,
        .top = std::min(y1, y2) - margin,
        .width = std::abs(x2 - x1) + 2 * margin + 1,
        .height = std::abs(y2 - y1) + 2 * margin + 1,
        .x1 = 0,
        .y1 = 0,
        .x2 = 0,
        .y2 = 0,
        .slanted = x1 != x2 && y1 != y2,
    };
    const double offset = line.pen.width % 2 ? 0.5 : 0.0;
    double first[2] = { double(x1), double(y1) };
    double last[2] = { double(x2), double(y2) };
    double centre[2] = { offset, offset };
    if (!drawing.slanted) {
        const int along = x1 == x2 ? 1 : 0; // the coordinate the line runs along
        centre[along] = 0.0;
        // Whole end points are swapped, so the added pixel lies beyond the far end whichever way
        // the line was given. Two equal points give a line one pixel long.
        if (first[along] > last[along])
            std::swap(first, last);
        last[along] += 1; // through the last pixel
    }
    drawing.x1 = first[0] - drawing.left + centre[0];
    drawing.y1 = first[1] - drawing.top + centre[1];
    drawing.x2 = last[0] - drawing.left + centre[0];
    drawing.y2 = last[1] - drawing.top + centre[1];
    return drawing;
}

const WindowSpec *windowNamed(std::string_view name)
{
    for (const WindowSpec *window : { &mainWindow(), &helpWindow() }) {
        if (name == window->name)
            return window;
    }
    return nullptr;
}

const ControlSpec *controlNamed(const WindowSpec &window, std::string_view name)
{
    const auto found = std::find_if(window.controls.begin(), window.controls.end(),
        [name](const ControlSpec &control) { return name == control.name; });
    // The pointer leads into the window's own table and is valid as long as that is. If two
    // controls share a name, the first is found.
    return found == window.controls.end() ? nullptr : &*found;
}

} // namespace exercise
