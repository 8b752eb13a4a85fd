// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "description.h"

#include <algorithm>

namespace exercise {

namespace {

    // PT Sans has an ascent of 1.018 em, a descent of 0.276 em and no
    // leading, in every style: at 11 px 11.198 + 3.036 = 14.234 px.
    constexpr LineMetrics kLines11px { .baseline = 11, .height = 15, .spacing = 14 };
    // By the same proportions, 13 px gives 13.234 + 3.588 = 16.822: baseline 13, and 17 both
    // rounded up and to nearest.
    constexpr LineMetrics kLines13px { .baseline = 13, .height = 17, .spacing = 17 };
    // Here 16.288 + 4.416 = 20.704, so height and spacing again agree at 21. Only the 11 px face
    // has two different steps.
    constexpr LineMetrics kLines16px { .baseline = 16, .height = 21, .spacing = 21 };

} // namespace

FontSpec fontSpec(FontRole role)
{
    // Default leaves the switch for the last return, which also serves a value outside the
    // enumeration. Without a default label, compilers can warn when a new role is not handled.
    switch (role) {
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

const WindowSpec *windowNamed(std::string_view name)
{
    for (const WindowSpec *window : { &mainWindow(), &helpWindow() }) {
        // The string_view makes this a comparison of characters, not of pointers.
        if (name == window->name)
            return window;
    }
    return nullptr;
}

const ControlSpec *controlNamed(const WindowSpec &window, std::string_view name)
{
    const auto found = std::find_if(window.controls.begin(), window.controls.end(),
        [name](const ControlSpec &control) { return name == control.name; });
    // Points into the window's own table, so it is valid as long as that table; the first of equal
    // names wins.
    return found == window.controls.end() ? nullptr : &*found;
}

} // namespace exercise
