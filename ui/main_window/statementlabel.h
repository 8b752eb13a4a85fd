#pragma once

#include <QLabel>
#include <QList>
#include <QRectF>

// The exercise statement with the numbers of the input rows beside it. Its
// text is paragraphs split by "\n": the first, the statement, wraps at word
// boundaries from the top; each later one ("1:", "2:", "3:") begins at the
// height set for it, so that it lies level with its input row whatever the
// face's line height. text() keeps the whole statement, as a plain label's.
class StatementLabel : public QLabel {
    Q_OBJECT
public:
    explicit StatementLabel(QWidget *parent = nullptr);

    // Tops, in the label's pixels, of the paragraphs after the first; a
    // paragraph without one follows the one before it.
    void setParagraphTops(const QList<qreal> &tops);

    struct Line {
        int paragraph;
        QString text;
        QRectF rect; // the line's box in the label, leading spaces included
    };
    // The lines as painted, before clipping to the label.
    QList<Line> lines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<qreal> m_paragraphTops;
};
