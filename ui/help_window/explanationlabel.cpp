#include "explanationlabel.h"

#include <QFontMetricsF>

#include <cmath>

ExplanationLabel::ExplanationLabel(QWidget *parent)
    : LinedLabel(parent)
{
}

qreal ExplanationLabel::linePitch() const
{
    return std::round(QFontMetricsF(font()).lineSpacing());
}

qreal ExplanationLabel::lineStep(const QTextLine &) const
{
    return linePitch();
}

QList<ExplanationLabel::Line> ExplanationLabel::lines() const
{
    QList<Line> shown;
    for (Line line : LinedLabel::lines()) {
        while (!line.text.isEmpty() && line.text.back().isSpace())
            line.text.chop(1);
        if (!line.text.isEmpty())
            shown.append(line);
    }
    return shown;
}
