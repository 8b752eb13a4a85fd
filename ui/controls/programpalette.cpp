// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpalette.h"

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

constexpr RoleColours kRoles[] = {
    { QPalette::WindowText, 0x000000, 0x555555 },
    { QPalette::Button, 0xEFEFEF, 0xEFEFEF },
    { QPalette::Light, 0xFFFFFF, 0xFFFFFF },
    { QPalette::Midlight, 0xCACACA, 0xCACACA },
    { QPalette::Dark, 0x9F9F9F, 0xBEBEBE },
    { QPalette::Mid, 0xB8B8B8, 0xB8B8B8 },
    { QPalette::Text, 0x000000, 0x555555 },
    { QPalette::BrightText, 0xFFFFFF, 0xFFFFFF },
    { QPalette::ButtonText, 0x000000, 0x555555 },
    { QPalette::Base, 0xFFFFFF, 0xEFEFEF },
    { QPalette::Shadow, 0x767676, 0xB1B1B1 },
    { QPalette::Highlight, 0x2A6FA8, 0x919191 },
    { QPalette::HighlightedText, 0xFFFFFF, 0xFFFFFF },
    { QPalette::Link, 0x0000EE, 0x555555 },
    { QPalette::LinkVisited, 0x551A8B, 0x555555 },
    { QPalette::AlternateBase, 0xF7F7F7, 0xF7F7F7 },
    { QPalette::ToolTipBase, 0xFFFFDC, 0xFFFFDC },
    { QPalette::ToolTipText, 0x000000, 0x000000 },
    { QPalette::PlaceholderText, 0x555555, 0x555555 },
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
