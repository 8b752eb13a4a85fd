#pragma once

#include <QFont>
#include <QLabel>
#include <QList>
#include <QRectF>
#include <QTextLayout>

#include <memory>
#include <vector>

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
    using Layouts = std::vector<std::unique_ptr<QTextLayout>>;

    // The paragraphs laid out, kept while the text, font, area and tops stay
    // the same: the caret of an input box above the label repaints a part
    // of it at every blink.
    const Layouts &layouts() const;

    QList<qreal> m_paragraphTops;
    mutable Layouts m_layouts;
    mutable QString m_laidOutText;
    mutable QFont m_laidOutFont;
    mutable QRectF m_laidOutArea;
};
