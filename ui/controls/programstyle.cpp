// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programstyle.h"
#include "look.h"

#include "programpalette.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace {

// Fusion draws the outline of a text box or a push button a shade darker
// than the Window colour of the control's palette (QColor::darker(140)),
// which the control inherits from its window and never paints itself. On
// the light green window that shade is a pale green, hardly seen; these
// controls get a neutral grey Window of their own, so that their outline
// comes out as the program's outline colour.
const QColor kOutlineBackdrop = programpalette::kOutline.lighter(140);

// Where a frame's caption starts, and the gap the border leaves on either
// side of it, in device-independent pixels.
constexpr qreal kCaptionIndent = exercise::look().frameCaptionIndent;
constexpr qreal kCaptionGap = exercise::look().frameCaptionGap;

// A second ring just inside the outline, in the focus colour, so that the
// control with the focus stands out from the others, which have the same
// dark outline.
void drawFocusRing(QPainter *painter, const QRect &rect)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(programpalette::kFocus, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5), 1.5, 1.5);
    painter->restore();
}

} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QPalette ProgramStyle::standardPalette() const
{
    return programPalette();
}

void ProgramStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (widget->isWindow() && !widget->testAttribute(Qt::WA_SetPalette)) {
        widget->setPalette(programPalette());
    } else if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPushButton *>(widget)) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, kOutlineBackdrop);
        widget->setPalette(palette);
    }
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Fusion marks a focused text box, and a push button reached with the
    // keyboard, by a blue outline only, about as dark as the grey one.
    const bool focused = option->state & State_HasFocus;
    if ((element == PE_FrameLineEdit && focused)
        || (element == PE_PanelButtonCommand && focused
            && (option->state & State_KeyboardFocusChange)))
        drawFocusRing(painter, option->rect);
}

qreal ProgramStyle::frameBorderY(const QFontMetricsF &metrics)
{
    // Through the middle of the caption's capitals, on a pixel's middle
    // so that the line is sharp at whole scale factors.
    return std::floor(metrics.ascent() - metrics.capHeight() / 2) + 0.5;
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
    QPainter *painter, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }

    // The frame's rectangle is its outer edge, caption included; what lies
    // inside is the frame's own background, which it paints itself.
    const QFontMetricsF metrics(widget ? widget->font() : painter->font());
    const QRectF outer(box->rect);
    const qreal borderY = frameBorderY(metrics);
    painter->save();
    if (box->subControls & SC_GroupBoxFrame) {
        painter->setPen(QPen(programpalette::kOutline, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(outer.left() + 0.5, outer.top() + borderY, outer.width() - 1,
            outer.height() - borderY - 0.5));
    }
    if ((box->subControls & SC_GroupBoxLabel) && !box->text.isEmpty()) {
        const QRectF caption(outer.left() + kCaptionIndent, outer.top(),
            metrics.horizontalAdvance(box->text), metrics.height());
        painter->fillRect(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0), box->palette.window());
        proxy()->drawItemText(painter, caption.toAlignedRect(), Qt::AlignLeft | Qt::AlignTop,
            box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
    }
    painter->restore();
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
    QStyleHintReturn *returnData) const
{
    // The OK button of a desktop's message box shows its text alone.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon ProgramStyle::standardIcon(
    StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The toolkit's own picture: an icon theme would draw another one on
    // every desktop.
    if (icon == SP_MessageBoxInformation)
        return QIcon(proxy()->standardPixmap(icon, option, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}
