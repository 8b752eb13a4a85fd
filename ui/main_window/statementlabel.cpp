#include "statementlabel.h"

#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace {

using Layouts = std::vector<std::unique_ptr<QTextLayout>>;

// One layout per paragraph of the text, placed in the given area.
Layouts LayOut(
    const QString &text, const QFont &font, const QRectF &area, const QList<qreal> &paragraphTops)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);

    Layouts layouts;
    qreal y = area.top();
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < paragraphs.size(); ++index) {
        if (index > 0 && index <= paragraphTops.size())
            y = area.top() + paragraphTops[index - 1];
        auto layout = std::make_unique<QTextLayout>(paragraphs[index], font);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(area.left(), y));
            y += line.height();
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

} // namespace

StatementLabel::StatementLabel(QWidget *parent)
    : QLabel(parent)
{
}

void StatementLabel::setParagraphTops(const QList<qreal> &tops)
{
    m_paragraphTops = tops;
    update();
}

QList<StatementLabel::Line> StatementLabel::lines() const
{
    QList<Line> result;
    const Layouts layouts = LayOut(text(), font(), contentsRect(), m_paragraphTops);
    for (int paragraph = 0; paragraph < int(layouts.size()); ++paragraph) {
        const QTextLayout &layout = *layouts[paragraph];
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            result.append({ paragraph, layout.text().mid(line.textStart(), line.textLength()),
                line.naturalTextRect() });
        }
    }
    return result;
}

void StatementLabel::paintEvent(QPaintEvent *)
{
    // The widget fills its own background (the label is opaque).
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto &layout : LayOut(text(), font(), contentsRect(), m_paragraphTops))
        layout->draw(&painter, QPointF());
}
