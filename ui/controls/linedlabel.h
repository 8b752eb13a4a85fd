// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>
#include <QList>
#include <QRectF>
#include <QTextLayout>

#include <memory>
#include <vector>

// A label that places its own lines. Its plain text is paragraphs split by
// "\n", each wrapped at word boundaries within the label's width; a line lies
// a set step below the one before it (by default its height, as in a plain
// label), and a paragraph may begin at a height set for it instead. text()
// keeps the whole text, as a plain label's, for screen readers. The lines
// are laid out once and kept while the text, font and area stay the same: a
// caret blinking above the label repaints part of it twice a second.
class LinedLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinedLabel(QWidget *parent = nullptr);

    // Tops, in the label's pixels, of the paragraphs after the first; a
    // paragraph without one follows the one before it.
    void setParagraphTops(const QList<qreal> &tops);

    // How far, in pixels, a line lies below the one before it; 0: its height.
    void setLineStep(qreal step);

    // Lays the lines out now rather than at the first paint.
    void ensureLaidOut() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The layout tests read the lines through LinedLabelProbe
    // (tests/common), the one place outside the class that sees them.
    friend struct LinedLabelProbe;

    struct Line {
        int paragraph;
        QString text; // as laid out, spaces at either end included
        QRectF rect; // the line's box in the label, leading spaces included
    };
    // The lines as painted, before clipping to the label.
    QList<Line> lines() const;

    using Layouts = std::vector<std::unique_ptr<QTextLayout>>;

    const Layouts &layouts() const;
    Layouts layOut(const QRectF &area) const;
    qreal lineStep(const QTextLine &line) const;

    QList<qreal> m_paragraphTops;
    qreal m_lineStep = 0;
    mutable Layouts m_layouts;
    mutable QString m_laidOutText;
    mutable QFont m_laidOutFont;
    mutable QRectF m_laidOutArea;
};
