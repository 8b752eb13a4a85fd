// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "linedlabel.h"

#include <QList>

// How a LinedLabel's lines fall, which no public interface of a label
// tells: the one reader of them that the class lets in.
struct LinedLabelProbe {
    using Line = LinedLabel::Line;

    // The lines as painted, before clipping to the label.
    static QList<Line> lines(const LinedLabel &label) { return label.lines(); }
};
