// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A filled circle centred in its box, its diameter the box's smaller side,
// with an outline drawn inside the circle's edge. Transparent outside the
// circle and to the mouse, so it stacks among its siblings like a drawing.
class CircleControl : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QColor fill;
        QColor outline;
        int outlineWidth = 1; // device-independent pixels
    };

    CircleControl(const QRect &box, const Look &look, QWidget *parent = nullptr);

    // The circle's bounding square in the widget's own coordinates.
    QRectF circleRect() const;
    const Look &look() const { return m_look; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};
