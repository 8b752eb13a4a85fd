// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"

#include <QWidget>

// A picture of a panel: the exercise's drawing, painted shape by shape in
// the look of each shape's role (shapelook.h), scaled to the width it is
// given with its proportions kept. Its text alternative is its accessible
// name and description, as a graphic's.
class PanelPicture : public QWidget {
    Q_OBJECT
public:
    explicit PanelPicture(QWidget *parent = nullptr);

    void setDrawing(const QString &alternative, exercise::Drawing drawing);
    const exercise::Drawing &drawing() const { return m_drawing; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Drawing units to pixels at a width, never larger than kMostScale.
    double scaleFor(int width) const;

    exercise::Drawing m_drawing;
};
