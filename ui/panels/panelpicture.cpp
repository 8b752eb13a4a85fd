// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panelpicture.h"

#include "coredescription.h"
#include "fonts.h"
#include "look.h"
#include "shapelook.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// A picture grows with a wide window, up to half as large again.
constexpr double kMostScale = 1.5;

// The toolkit offers the factory objects of other classes too; nullptr leaves those to other
// factories.
QAccessibleInterface *accessiblePicture(const QString &className, QObject *object)
{
    if (className != QLatin1String(PanelPicture::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
}

QPen penFor(const exercise::ShapeLook &look)
{
    if (!look.stroked)
        return Qt::NoPen;
    QPen pen(qColor(look.stroke), look.strokeWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    // Dash lengths are in widths of the pen, as the toolkit counts them.
    switch (look.dash) {
    case exercise::Dash::None:
        break;
    case exercise::Dash::Long:
        // Dividing by the width keeps the dash 6 long and the gap 3 in the drawing's units: a
        // width of 1.5 gives 4 and 2 pen widths.
        pen.setDashPattern({ 6 / look.strokeWidth, 3 / look.strokeWidth });
        break;
    case exercise::Dash::Dotted:
        pen.setDashPattern({ 2 / look.strokeWidth, 3 / look.strokeWidth });
        break;
    }
    return pen;
}

QBrush brushFor(const exercise::ShapeLook &look)
{
    if (!look.filled)
        return Qt::NoBrush;
    QColor colour = qColor(look.fill);
    // The look holds whole percent, the toolkit takes a fraction: 40 becomes 0.4.
    colour.setAlphaF(float(look.fillOpacityPercent) / 100.0F);
    return colour;
}

QPolygonF polyline(const std::vector<double> &c)
{
    QPolygonF points;
    // Coordinates are x, y pairs; an odd one at the end is dropped, so five values make two
    // points.
    for (std::size_t i = 0; i + 1 < c.size(); i += 2)
        points << QPointF(c[i], c[i + 1]);
    return points;
}

// The role chooses pen and brush, the kind how the coordinates are read. A shape with too few
// coordinates for its kind is left out instead of being read past the end.
void paintShape(QPainter &painter, const exercise::Shape &shape)
{
    const exercise::ShapeLook &look = exercise::shapeLook(shape.role);
    const std::vector<double> &c = shape.coordinates;
    painter.setPen(penFor(look));
    painter.setBrush(brushFor(look));
    switch (shape.kind) {
    case exercise::ShapeKind::Rect:
        if (c.size() >= 4)
            painter.drawRect(QRectF(c[0], c[1], c[2], c[3]));
        break;
    case exercise::ShapeKind::Circle:
        // Centre x, centre y and radius.
        if (c.size() >= 3)
            painter.drawEllipse(QPointF(c[0], c[1]), c[2], c[2]);
        break;
    case exercise::ShapeKind::Line:
        if (c.size() >= 4)
            painter.drawLine(QPointF(c[0], c[1]), QPointF(c[2], c[3]));
        break;
    case exercise::ShapeKind::Polyline:
        // The line stays open and unfilled, even when the role has a fill.
        painter.drawPolyline(polyline(c));
        break;
    case exercise::ShapeKind::Text: {
        if (c.size() < 2)
            break;
        QFont font = fonts::fontFor(exercise::FontRole::Default);
        // The size is in the drawing's units, since the painter's scale enlarges text together
        // with the shapes.
        font.setPixelSize(int(exercise::kDrawingTextSize));
        font.setBold(look.boldText);
        font.setItalic(look.italicText);
        painter.setFont(font);
        // Text is ink, whatever outline or fill its role gives shapes.
        painter.setPen(qColor(exercise::look().text));
        // The point is the left end of the baseline, not the top of the text.
        painter.drawText(QPointF(c[0], c[1]), QString::fromStdString(shape.text));
        break;
    }
    }
}

} // namespace

PanelPicture::PanelPicture(QWidget *parent)
    : QWidget(parent)
{
    // The static's initialiser runs once, so the first picture installs the factory for all later
    // ones.
    static const bool installed = [] {
        QAccessible::installFactory(accessiblePicture);
        return true;
    }();
    Q_UNUSED(installed);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QSizePolicy policy = sizePolicy();
    // Without this flag layouts would not ask heightForWidth(), and the height would not follow
    // the width. sizePolicy() returns a copy, so the changed policy has to be set again.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PanelPicture::setDrawing(const QString &alternative, exercise::Drawing drawing)
{
    m_drawing = std::move(drawing);
    setAccessibleName(alternative);
    setAccessibleDescription(alternative);
    // The new drawing may have other proportions, so the layout has to ask for sizes again;
    // update() alone would only repaint within the old ones.
    updateGeometry();
    update();
}

double PanelPicture::scaleFor(int width) const
{
    // An empty drawing would divide by zero; scale 0 gives it height 0.
    if (m_drawing.width <= 0)
        return 0;
    // A drawing 200 wide gets scale 0.5 at width 100 and 1.5 at 300, and stays at 1.5 at 500.
    return std::min(double(width) / m_drawing.width, kMostScale);
}

int PanelPicture::heightForWidth(int width) const
{
    // Rounded up so that the last part of a pixel row is not clipped: a height of 101 at scale 0.5
    // needs 51.
    return int(std::ceil(m_drawing.height * scaleFor(width)));
}

QSize PanelPicture::sizeHint() const
{
    const int width = int(std::ceil(m_drawing.width));
    return { width, heightForWidth(width) };
}

void PanelPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The same scale as in heightForWidth(), so the painted height matches the height asked for.
    // Past the largest scale the picture stays at the left and the rest of the width is blank.
    const double scale = scaleFor(width());
    painter.scale(scale, scale);
    // Shapes are painted in list order, later ones over earlier ones.
    for (const exercise::Shape &shape : m_drawing.shapes)
        paintShape(painter, shape);
}
