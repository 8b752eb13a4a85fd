// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workingballoon.h"
#include "look.h"

#include "fonts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int kPadding = exercise::look().balloonPadding; // outline to text

// Static text named by what it shows.
class AccessibleBalloon : public QAccessibleWidget {
public:
    explicit AccessibleBalloon(WorkingBalloon *balloon)
        : QAccessibleWidget(balloon, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto *balloon = static_cast<const WorkingBalloon *>(widget());
        if (kind == QAccessible::Name)
            return balloon->heading() + QLatin1Char('\n') + balloon->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *accessibleBalloon(const QString &className, QObject *object)
{
    // The toolkit offers every object's class name to the installed factories, so null here lets
    // the other classes get their usual interfaces. The name test is also what makes the cast
    // below valid.
    if (className != QLatin1String(WorkingBalloon::staticMetaObject.className()))
        return nullptr;
    return new AccessibleBalloon(static_cast<WorkingBalloon *>(object));
}

// Shift, Ctrl, Alt and the like alone, which a screen reader's own
// commands start with, leave the balloon where it is.
bool isModifierOnly(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

WorkingBalloon::WorkingBalloon(const exercise::WorkingBalloonSpec &look, QWidget *parent)
    : QWidget(parent)
    , m_headingFont(fonts::fontFor(look.headingFont))
    , m_headingLineHeight(exercise::lineStepPixels(look.headingFont, look.headingLineStep))
{
    // A static local is initialised once, so the factory is installed with the first balloon and
    // not again by later ones.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleBalloon);
        return true;
    }();
    Q_UNUSED(installed);

    setObjectName(QStringLiteral("WorkingBalloon"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    // The working wraps by the face's own line height, which is the step
    // that the description gives.
    setFont(fonts::fontFor(look.textFont));
    // An explicit hide keeps the balloon from appearing along with its parent; it stays hidden
    // until showIn() shows it.
    hide();
}

// Leaves one heading line free above the text. showIn() measures with this rectangle and
// paintEvent() draws with it, so both wrap the text at the same width.
QRect WorkingBalloon::textRect(const QRect &inside) const
{
    return inside.adjusted(0, m_headingLineHeight, 0, 0);
}

void WorkingBalloon::showIn(const QRect &area, const QString &heading, const QString &text)
{
    m_heading = heading;
    m_text = text;
    const QRect inside = area.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QRect wrapped = fontMetrics().boundingRect(textRect(inside), Qt::TextWordWrap, text);
    // QRect's bottom() is top + height - 1, hence the + 1. With an area top of 100, a heading line
    // of 20 and wrapped text 40 high, bottom() is 159 + kPadding and the height comes to 60 + 2 *
    // kPadding. A text too long for the area is cut off at the area's bottom edge.
    const int height = wrapped.bottom() + 1 - area.top() + kPadding;
    setGeometry(area.left(), area.top(), area.width(), std::min(height, area.height()));
    raise();
    show();
    // A balloon already on show with the same geometry gets no repaint from the calls above, so
    // new words need this one.
    update();
}

void WorkingBalloon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The half-pixel inset puts the middle of the one-pixel pen on pixel centres, so the outline
    // is not cut at the widget's edges.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawRoundedRect(outline, 3, 3);

    painter.setPen(palette().color(QPalette::ToolTipText));
    const QRect inside = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    painter.setFont(m_headingFont);
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop, m_heading);
    painter.setFont(font());
    painter.drawText(textRect(inside), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
}

bool WorkingBalloon::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!isModifierOnly(static_cast<const QKeyEvent &>(*event)))
            hide();
        // hide() leads to hideEvent(), which removes this filter while it is still running; Qt
        // allows that.
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        hide();
        break;
    default:
        break;
    }
    // The event is passed on, so the key or click that dismisses the balloon still does its work
    // in the control it was meant for.
    return false;
}

void WorkingBalloon::showEvent(QShowEvent *event)
{
    // Watches the whole program only while it shows.
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void WorkingBalloon::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}
