// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form2layout.h"

#include "explanationlabel.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The explanations beside the drawings, whose lines step by whole pixels
// (see ExplanationLabel).
constexpr std::string_view kExplanations[] = { "Label10", "Label12", "Label16" };

QWidget *newExplanationLabel(QWidget *parent)
{
    return new ExplanationLabel(parent);
}

ControlFactory widgetFor(const exercise::ControlSpec &control)
{
    return std::ranges::find(kExplanations, control.name) != std::end(kExplanations)
        ? newExplanationLabel
        : nullptr;
}

} // namespace

std::span<const ControlRow> form2layout::controls()
{
    static const std::vector<ControlRow> rows = controlRows(exercise::helpWindow(), widgetFor);
    return rows;
}
