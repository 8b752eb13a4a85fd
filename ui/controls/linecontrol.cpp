#include "linecontrol.h"

#include <QPainter>
#include <QPen>

#include <cmath>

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

    // Upright solid lines cover both end pixels; slanted ones get round
    // ends. Dashes get flat ends: a cap would lengthen every dash by a pen
    // width, which vanishes into whole pixels at scale 1 but closes up the
    // gaps at higher scales.
    const bool dashed = m_pen.style != Qt::SolidLine;
    const Qt::PenCapStyle cap = diagonal ? Qt::RoundCap : dashed ? Qt::FlatCap : Qt::SquareCap;
    painter.setPen(QPen(m_pen.colour, m_pen.width, m_pen.style, cap, Qt::MiterJoin));
    // An odd width is centred on the middle of a pixel, an even one on the
    // boundary between two, so an upright line fills whole pixels and stays
    // sharp at any scale factor. A dashed line is not moved along itself,
    // so that its dashes begin and end on pixel boundaries at any scale.
    const qreal offset = (m_pen.width % 2) ? 0.5 : 0.0;
    QPointF centre(offset, offset);
    if (dashed && !diagonal)
        (m_from.x() == m_to.x() ? centre.ry() : centre.rx()) = 0.0;
    painter.drawLine(m_from - origin + centre, m_to - origin + centre);
}
