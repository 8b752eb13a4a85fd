#pragma once

#include <QLabel>
#include <QList>
#include <QRectF>

// A label for the help window's explanations: plain text wrapped at word
// boundaries within its width, "\n" starting a new line, and the lines
// stepping by the face's line spacing rounded to whole pixels. A plain label
// steps by the line height rounded up, 15 px for the 11 px stand-in face,
// which would push the fourth line of a four-line text out of its 57 px;
// the layout was drawn for 13 px. text() keeps the whole text, as a plain
// label's, for screen readers.
class ExplanationLabel : public QLabel {
    Q_OBJECT
public:
    explicit ExplanationLabel(QWidget *parent = nullptr);

    struct Line {
        QString text; // leading spaces included
        QRectF rect; // the line's box in the label, leading spaces included
    };
    // The visible lines as painted, before clipping to the label.
    QList<Line> lines() const;

    qreal linePitch() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
