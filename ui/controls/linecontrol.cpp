// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linecontrol.h"

#include <QPainter>
#include <QPen>

#include <cmath>
#include <utility>

LineControl::LineControl(QPointF from, QPointF to, const Pen &pen, QWidget *parent)
    : QWidget(parent)
    , m_from(from)
    , m_to(to)
    , m_pen(pen)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);

    // A pixel line at x covers the pixel column x .. x + 1, like the end
    // points of a line on a raster; the widget covers the pen on both sides.
    const int margin = pen.width;
    const QRectF span = QRectF(from, to).normalized();
    setGeometry(QRect(int(std::floor(span.left())) - margin, int(std::floor(span.top())) - margin,
        int(std::ceil(span.width())) + 2 * margin + 1,
        int(std::ceil(span.height())) + 2 * margin + 1));
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPointF origin = pos();
    const bool diagonal = m_from.x() != m_to.x() && m_from.y() != m_to.y();
    painter.setRenderHint(QPainter::Antialiasing, diagonal);

    // An upright line covers the pixels of both its end points and none
    // beyond, with flat ends: a cap would lengthen it (and every dash) by
    // the pen's width. Slanted lines get round ends.
    const Qt::PenCapStyle cap = diagonal ? Qt::RoundCap : Qt::FlatCap;
    painter.setPen(QPen(m_pen.colour, m_pen.width, m_pen.style, cap, Qt::MiterJoin));
    // Across itself, an odd width is centred on the middle of a pixel and an
    // even one on the boundary between two, so an upright line fills whole
    // pixels and stays sharp at any scale factor; along itself it is not
    // moved, so that it and its dashes begin and end on pixel boundaries.
    const qreal offset = (m_pen.width % 2) ? 0.5 : 0.0;
    QPointF centre(offset, offset);
    QPointF first = m_from;
    QPointF last = m_to;
    if (!diagonal) {
        const bool vertical = m_from.x() == m_to.x();
        (vertical ? centre.ry() : centre.rx()) = 0.0;
        if (vertical ? first.y() > last.y() : first.x() > last.x())
            std::swap(first, last);
        last += vertical ? QPointF(0, 1) : QPointF(1, 0); // through the last pixel
    }
    painter.drawLine(first - origin + centre, last - origin + centre);
}
