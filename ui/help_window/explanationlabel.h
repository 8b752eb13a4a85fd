// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "linedlabel.h"

// A label for the help window's explanations, its lines stepping by the
// face's line spacing rounded to whole pixels. A plain label steps by the
// line height rounded up, 15 px for the 11 px stand-in face, which would
// push the fourth line of a four-line text out of its 57 px; the layout was
// drawn for 13 px.
class ExplanationLabel : public LinedLabel {
    Q_OBJECT
public:
    explicit ExplanationLabel(QWidget *parent = nullptr);

protected:
    qreal lineStep(const QTextLine &line) const override;
};
