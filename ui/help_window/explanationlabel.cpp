#include "explanationlabel.h"

#include <QFontMetricsF>

#include <cmath>

ExplanationLabel::ExplanationLabel(QWidget *parent)
    : LinedLabel(parent)
{
}

qreal ExplanationLabel::lineStep(const QTextLine &) const
{
    return std::round(QFontMetricsF(font()).lineSpacing());
}
