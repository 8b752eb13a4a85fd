// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanationlabel.h"

#include <QFontMetricsF>

#include <cmath>

ExplanationLabel::ExplanationLabel(QWidget *parent)
    : LinedLabel(parent)
{
}

qreal ExplanationLabel::lineStep(const QTextLine &) const
{
    // The line itself is not consulted, so all lines step equally: a spacing of 13.4 gives 13 px.
    return std::round(QFontMetricsF(font()).lineSpacing());
}
