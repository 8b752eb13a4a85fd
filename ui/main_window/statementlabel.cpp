/*
 * Draws a label's text from its own text layouts, so that paragraphs after the first can start at
 * chosen heights. Painting and the line query both go through layouts(), which rebuilds the cached
 * result when the text, font or contents area differs from what it was built with. New tops empty
 * that cache instead, and the next use fills it again.
 */
#include "statementlabel.h"

#include <QPainter>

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
        // Tops start at the second paragraph, hence the shift by one. With tops {40, 70},
        // paragraph 1 starts 40 below the area's top and paragraph 2 at 70; paragraph 3 has no
        // entry and keeps the y left by paragraph 2.
        if (index > 0 && index <= paragraphTops.size())
            y = area.top() + paragraphTops[index - 1];
        auto layout = std::make_unique<QTextLayout>(paragraphs[index], font);
        layout->setTextOption(option);
        layout->setCacheEnabled(true); // keep the shaped glyphs for the next paint
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // The width comes first: it decides where the line breaks, and height() is only
            // meaningful after that.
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
    // layouts() doesn't compare tops, so without this the old positions would stay.
    m_layouts.clear();
    update();
}

const StatementLabel::Layouts &StatementLabel::layouts() const
{
    const QRectF area = contentsRect();
    // Splitting even an empty text gives one paragraph, so an empty cache means not built yet.
    if (m_layouts.empty() || m_laidOutText != text() || m_laidOutFont != font()
        || m_laidOutArea != area) {
        m_layouts = LayOut(text(), font(), area, m_paragraphTops);
        m_laidOutText = text();
        m_laidOutFont = font();
        m_laidOutArea = area;
    }
    return m_layouts;
}

QList<StatementLabel::Line> StatementLabel::lines() const
{
    QList<Line> result;
    const Layouts &layouts = this->layouts();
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

void StatementLabel::paintEvent(QPaintEvent *event)
{
    // The widget fills its own background (the label is opaque). Only the
    // lines that cross the area to repaint are drawn.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Line positions already include the area's offset, so the drawing origin is zero.
    for (const auto &layout : layouts())
        layout->draw(&painter, QPointF(), {}, event->rect());
}
