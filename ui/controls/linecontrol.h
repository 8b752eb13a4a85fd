// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "description.h"

#include <QColor>
#include <QWidget>

// A straight line between two points of its parent, painted by a small
// transparent widget so that it stacks among its sibling controls. It
// takes no input: mouse events fall through to what lies below.
class LineControl : public QWidget {
    Q_OBJECT
public:
    struct Pen {
        QColor colour;
        int width = 1; // device-independent pixels
        Qt::PenStyle style = Qt::SolidLine;
    };

    // drawing: where the exercise says the line is painted; from and to are
    // its end points in the parent's pixels.
    LineControl(const exercise::LineDrawing &drawing, QPointF from, QPointF to, const Pen &pen,
        QWidget *parent = nullptr);

    QPointF from() const { return m_from; }
    QPointF to() const { return m_to; }
    const Pen &pen() const { return m_pen; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    exercise::LineDrawing m_drawing;
    QPointF m_from;
    QPointF m_to;
    Pen m_pen;
};
