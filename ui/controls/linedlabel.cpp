// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linedlabel.h"

#include <QPaintEvent>
#include <QPainter>

// Wraps, places and paints a label's text itself, with one QTextLayout for each paragraph.
// Painting, lines() and ensureLaidOut() all go through layouts(), which has layOut() build the
// layouts again when the text, font or contents area differs from the last time. The setters empty
// that cache themselves, as their values are not part of the comparison.
LinedLabel::LinedLabel(QWidget *parent)
    : QLabel(parent)
{
}

void LinedLabel::setParagraphTops(const QList<qreal> &tops)
{
    m_paragraphTops = tops;
    m_layouts.clear();
    update();
}

void LinedLabel::setLineStep(qreal step)
{
    m_lineStep = step;
    m_layouts.clear();
    update();
}

qreal LinedLabel::lineStep(const QTextLine &line) const
{
    // A step of zero or less counts as none set.
    return m_lineStep > 0 ? m_lineStep : line.height();
}

LinedLabel::Layouts LinedLabel::layOut(const QRectF &area) const
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);

    Layouts layouts;
    qreal y = area.top();
    const QStringList paragraphs = text().split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < paragraphs.size(); ++index) {
        // The first paragraph has no entry, so the tops are shifted by one: with tops {40},
        // paragraph 1 begins 40 pixels below the area's top and paragraph 2 simply follows it.
        if (index > 0 && index <= m_paragraphTops.size())
            y = area.top() + m_paragraphTops[index - 1];
        auto layout = std::make_unique<QTextLayout>(paragraphs[index], font());
        layout->setTextOption(option);
        layout->setCacheEnabled(true); // keep the shaped glyphs for the next paint
        layout->beginLayout();
        // An empty paragraph still yields one line, so a blank line in the text takes up a step.
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // The width comes first: setting it breaks the line, and its height is not known
            // before.
            line.setLineWidth(area.width());
            line.setPosition(QPointF(area.left(), y));
            y += lineStep(line);
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

const LinedLabel::Layouts &LinedLabel::layouts() const
{
    const QRectF area = contentsRect();
    // Even an empty text gives one paragraph, so an empty list means that nothing is laid out yet
    // or a setter cleared it.
    if (m_layouts.empty() || m_laidOutText != text() || m_laidOutFont != font()
        || m_laidOutArea != area) {
        m_layouts = layOut(area);
        m_laidOutText = text();
        m_laidOutFont = font();
        m_laidOutArea = area;
    }
    return m_layouts;
}

void LinedLabel::ensureLaidOut() const
{
    layouts();
}

QList<LinedLabel::Line> LinedLabel::lines() const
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

void LinedLabel::paintEvent(QPaintEvent *event)
{
    // The widget fills its own background (the label is opaque). Only the
    // lines that cross the area to repaint are drawn.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The lines already hold positions in the label's coordinates, hence the zero offset.
    for (const auto &layout : layouts())
        layout->draw(&painter, QPointF(), {}, event->rect());
}
