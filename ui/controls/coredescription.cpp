// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coredescription.h"

#include "twips.h"

namespace {

Qt::Alignment alignmentOf(exercise::Alignment alignment)
{
    return alignment == exercise::Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

Qt::PenStyle penStyleOf(exercise::PenStyle style)
{
    return style == exercise::PenStyle::Dash ? Qt::DashLine : Qt::SolidLine;
}

ControlRow controlRow(const exercise::ControlSpec &spec, ControlFactory create)
{
    return {
        .name = spec.name,
        .kind = spec.kind,
        .left = spec.left,
        .top = spec.top,
        .width = spec.width,
        .height = spec.height,
        .tabIndex = spec.tabIndex,
        .text = spec.text,
        .parent = spec.parent,
        .font = spec.font,
        .alignment = alignmentOf(spec.alignment),
        .background = spec.background ? qColor(*spec.background) : QColor(),
        .maxLength = spec.maxLength,
        .enabled = spec.enabled,
        .readOnly = spec.readOnly,
        .accessibleName = spec.accessibleName,
        .accessibleDescription = spec.accessibleDescription,
        .toolTip = spec.toolTip,
        .pen = { qColor(spec.pen.colour), spec.pen.width, penStyleOf(spec.pen.style) },
        .circle
        = { qColor(spec.circle.fill), qColor(spec.circle.outline), spec.circle.outlineWidth },
        .lineStep = spec.kind == ControlKind::Label ? exercise::lineStepPixels(spec) : 0,
        .create = create,
    };
}

} // namespace

QSize clientSizeOf(int widthTwips, int heightTwips)
{
    return QSize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
}

std::vector<ControlRow> controlRows(
    const exercise::WindowSpec &window, ControlFactory (*widgetFor)(const exercise::ControlSpec &))
{
    std::vector<ControlRow> rows;
    rows.reserve(window.controls.size());
    for (const exercise::ControlSpec &spec : window.controls)
        rows.push_back(controlRow(spec, widgetFor(spec)));
    return rows;
}
