// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpalette.h"

#include "look.h"

#include <iterator>

namespace {

// Every colour role but the window's, as enabled (active and inactive
// windows alike) and as disabled. Disabled text is a neutral grey that keeps
// 4.5 : 1 against the disabled base, so the results of the read-only boxes
// stay legible while they look greyed.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

constexpr QRgb rgb(exercise::Rgb colour)
{
    return qRgb(colour.red, colour.green, colour.blue);
}

// The roles that the web page draws too take the exercise's look.
constexpr const exercise::Look &kLook = exercise::look();
constexpr RoleColours kRoles[] = {
    { QPalette::WindowText, rgb(kLook.text), rgb(kLook.disabledText) },
    { QPalette::Button, rgb(kLook.buttonFace), rgb(kLook.buttonFace) },
    { QPalette::Light, 0xFFFFFF, 0xFFFFFF },
    { QPalette::Midlight, 0xCACACA, 0xCACACA },
    { QPalette::Dark, 0x9F9F9F, 0xBEBEBE },
    { QPalette::Mid, 0xB8B8B8, 0xB8B8B8 },
    { QPalette::Text, rgb(kLook.text), rgb(kLook.disabledText) },
    { QPalette::BrightText, 0xFFFFFF, 0xFFFFFF },
    { QPalette::ButtonText, rgb(kLook.text), rgb(kLook.disabledText) },
    { QPalette::Base, rgb(kLook.base), rgb(kLook.disabledBase) },
    { QPalette::Shadow, 0x767676, 0xB1B1B1 },
    { QPalette::Highlight, rgb(kLook.focus), 0x919191 },
    { QPalette::HighlightedText, 0xFFFFFF, 0xFFFFFF },
    { QPalette::Link, 0x0000EE, rgb(kLook.disabledText) },
    { QPalette::LinkVisited, 0x551A8B, rgb(kLook.disabledText) },
    { QPalette::AlternateBase, 0xF7F7F7, 0xF7F7F7 },
    { QPalette::ToolTipBase, rgb(kLook.balloonBase), rgb(kLook.balloonBase) },
    { QPalette::ToolTipText, rgb(kLook.text), rgb(kLook.text) },
    { QPalette::PlaceholderText, rgb(kLook.disabledText), rgb(kLook.disabledText) },
};
static_assert(std::size(kRoles) == QPalette::NColorRoles - 2, "every role but Window and NoRole");

} // namespace

QPalette programPalette(const QColor &window)
{
    QPalette palette;
    palette.setColor(QPalette::All, QPalette::Window, window);
    for (const RoleColours &colours : kRoles) {
        palette.setColor(QPalette::Active, colours.role, colours.enabled);
        palette.setColor(QPalette::Inactive, colours.role, colours.enabled);
        palette.setColor(QPalette::Disabled, colours.role, colours.disabled);
    }
    return palette;
}
