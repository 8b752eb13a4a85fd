// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coredescription.h"

#include "twips.h"

namespace {

// Turns the exercise's window descriptions into what the toolkit's side works with. controlRows()
// walks a window's controls in order and has controlRow() make a row of each, with the small
// helpers mapping alignments and pen styles. Places and sizes stay in twips in the rows;
// clientSizeOf() converts a window's size to pixels.
Qt::Alignment alignmentOf(exercise::Alignment alignment)
{
    return alignment == exercise::Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

Qt::PenStyle penStyleOf(exercise::PenStyle style)
{
    return style == exercise::PenStyle::Dash ? Qt::DashLine : Qt::SolidLine;
}

ControlRow controlRow(const exercise::ControlSpec &control, ControlFactory create)
{
    // The names and texts are copied as pointers, so the strings of the description must outlive
    // the rows. A control without a background gets an invalid QColor, which labels and frames do
    // not paint. The line step is worked out for labels alone; other kinds get 0.
    return {
        .name = control.name,
        .kind = control.kind,
        .left = control.left,
        .top = control.top,
        .width = control.width,
        .height = control.height,
        .tabIndex = control.tabIndex,
        .text = control.text,
        .parent = control.parent,
        .font = control.font,
        .alignment = alignmentOf(control.alignment),
        .background = control.background ? qColor(*control.background) : QColor(),
        .maxLength = control.maxLength,
        .enabled = control.enabled,
        .readOnly = control.readOnly,
        .accessibleName = control.accessibleName,
        .accessibleDescription = control.accessibleDescription,
        .toolTip = control.toolTip,
        .pen = { qColor(control.pen.colour), control.pen.width, penStyleOf(control.pen.style) },
        .circle = { qColor(control.circle.fill), qColor(control.circle.outline),
            control.circle.outlineWidth },
        .lineStep = control.kind == ControlKind::Label ? exercise::lineStepPixels(control) : 0,
        .create = create,
    };
}

} // namespace

QSize clientSizeOf(int widthTwips, int heightTwips)
{
    return QSize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
}

// widgetFor itself is called for every control and so must not be null, though it may return
// nullptr.
std::vector<ControlRow> controlRows(
    const exercise::WindowSpec &window, ControlFactory (*widgetFor)(const exercise::ControlSpec &))
{
    std::vector<ControlRow> rows;
    rows.reserve(window.controls.size());
    for (const exercise::ControlSpec &control : window.controls)
        rows.push_back(controlRow(control, widgetFor(control)));
    return rows;
}
