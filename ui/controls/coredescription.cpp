// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coredescription.h"

#include "twips.h"

QSize clientSizeOf(int widthTwips, int heightTwips)
{
    return QSize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
}

// widgetFor is called once for each control and must not be null itself; a nullptr it returns
// makes make() choose the plain widget. Each row holds its own copy of the ControlSpec.
std::vector<ControlRow> controlRows(
    const exercise::WindowSpec &window, ControlFactory (*widgetFor)(const exercise::ControlSpec &))
{
    std::vector<ControlRow> rows;
    rows.reserve(window.controls.size());
    for (const exercise::ControlSpec &control : window.controls)
        rows.push_back({ control, widgetFor(control) });
    return rows;
}
