// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form2layout.h"

#include "linedlabel.h"

#include <vector>

namespace {

// A plain label steps by its lines' height; a label whose lines step by its
// face's spacing places them itself.
QWidget *newLinedLabel(QWidget *parent)
{
    return new LinedLabel(parent);
}

ControlFactory widgetFor(const exercise::ControlSpec &control)
{
    return control.kind == exercise::ControlKind::Label
            && control.lineStep == exercise::LineStep::Spacing
        ? newLinedLabel
        : nullptr;
}

} // namespace

std::span<const ControlRow> form2layout::controls()
{
    static const std::vector<ControlRow> rows = controlRows(exercise::helpWindow(), widgetFor);
    return rows;
}
