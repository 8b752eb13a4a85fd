// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linecontrol.h"

#include <QPainter>
#include <QPen>

#include <cmath>
#include <utility>

LineControl::LineControl(
    const exercise::LineDrawing &drawing, QPointF from, QPointF to, const Pen &pen, QWidget *parent)
    : QWidget(parent)
    , m_drawing(drawing)
    , m_from(from)
    , m_to(to)
    , m_pen(pen)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(QRect(drawing.left, drawing.top, drawing.width, drawing.height));
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_drawing.slanted);
    // An upright line has flat ends: a cap would lengthen it (and every
    // dash) by the pen's width.
    const Qt::PenCapStyle cap = m_drawing.slanted ? Qt::RoundCap : Qt::FlatCap;
    painter.setPen(QPen(m_pen.colour, m_pen.width, m_pen.style, cap, Qt::MiterJoin));
    painter.drawLine(QPointF(m_drawing.x1, m_drawing.y1), QPointF(m_drawing.x2, m_drawing.y2));
}
