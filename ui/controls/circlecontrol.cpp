// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circlecontrol.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

// Draws a single circle from a box and a look that are both fixed at construction, each repaint
// working out the circle afresh from the widget's current size.
CircleControl::CircleControl(const QRect &box, const Look &look, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(box);
}

QRectF CircleControl::circleRect() const
{
    const qreal diameter = std::min(width(), height());
    // The diameter is a qreal, so an odd remainder keeps its half: a 10 by 7 box puts the circle
    // at x 1.5.
    return QRectF((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
}

void CircleControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen straddles its path, so a 3-pixel outline needs the ellipse drawn 1.5 pixels further
    // in.
    const qreal inset = m_look.outlineWidth / 2.0;
    painter.setPen(QPen(m_look.outline, m_look.outlineWidth));
    painter.setBrush(m_look.fill);
    painter.drawEllipse(circleRect().adjusted(inset, inset, -inset, -inset));
}
