#include "explanationlabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<QTextLayout> LayOut(const ExplanationLabel &label)
{
    QString text = label.text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(text, label.font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);

    const QRectF area = label.contentsRect();
    qreal y = area.top();
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(area.left(), y));
        y += label.linePitch();
    }
    layout->endLayout();
    return layout;
}

} // namespace

ExplanationLabel::ExplanationLabel(QWidget *parent)
    : QLabel(parent)
{
}

qreal ExplanationLabel::linePitch() const
{
    return std::round(QFontMetricsF(font()).lineSpacing());
}

QList<ExplanationLabel::Line> ExplanationLabel::lines() const
{
    QList<Line> result;
    const auto layout = LayOut(*this);
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        QString shown = layout->text().mid(line.textStart(), line.textLength());
        while (!shown.isEmpty() && shown.back().isSpace())
            shown.chop(1); // the spaces at a break, and the line separator
        if (!shown.isEmpty())
            result.append({ shown, line.naturalTextRect() });
    }
    return result;
}

void ExplanationLabel::paintEvent(QPaintEvent *)
{
    // The widget fills its own background (the label is opaque).
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    LayOut(*this)->draw(&painter, QPointF());
}
