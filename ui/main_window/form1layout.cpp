// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1layout.h"

#include "linedlabel.h"
#include "onecharacterbox.h"

#include <vector>

namespace {

// The statement places its paragraphs level with the input rows.
QWidget *newStatementLabel(QWidget *parent)
{
    return new LinedLabel(parent);
}

// An input box holds one character, whole (see OneCharacterBox).
QWidget *newInputBox(QWidget *parent)
{
    return new OneCharacterBox(parent);
}

ControlFactory widgetFor(const exercise::ControlSpec &control)
{
    if (control.input)
        return newInputBox;
    if (!control.paragraphRows.empty())
        return newStatementLabel;
    return nullptr;
}

} // namespace

std::span<const ControlRow> form1layout::controls()
{
    static const std::vector<ControlRow> rows = controlRows(exercise::mainWindow(), widgetFor);
    return rows;
}
