// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "description.h"

#include <algorithm>

namespace exercise {

FontSpec fontSpec(FontRole role)
{
    switch (role) {
    case FontRole::Default:
        break;
    case FontRole::Bold:
        return { kFontFamily, 11, true, false };
    case FontRole::TitleItalic:
        return { kFontFamily, 13, true, true };
    case FontRole::Large:
        return { kFontFamily, 16, false, false };
    }
    return { kFontFamily, 11, false, false };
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
    return found == window.controls.end() ? nullptr : &*found;
}

} // namespace exercise
