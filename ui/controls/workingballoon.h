// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "description.h"

#include <QFont>
#include <QWidget>

// The working of the results just calculated, shown in a balloon over an
// area of the window that holds no control the learner works with, so that
// a learner sees it without hovering over a result box and nothing of the
// layout moves. It stays until the next key or click anywhere in the
// program, and takes neither the focus nor the pointer.
//
// A screen reader finds it as static text in the window; it does not speak
// it as it appears, since the window's announcement has told the results
// and the boxes' descriptions hold the same working.
class WorkingBalloon : public QWidget {
    Q_OBJECT
public:
    // Faces and line steps as the window's description gives them.
    WorkingBalloon(const exercise::WorkingBalloonSpec &look, QWidget *parent);

    // Shows the heading and the text at the top of the area (in the
    // parent's coordinates), as tall as the wrapped text needs.
    void showIn(const QRect &area, const QString &heading, const QString &text);
    QString heading() const { return m_heading; }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QRect textRect(const QRect &inside) const;

    QFont m_headingFont;
    int m_headingLineHeight; // pixels
    QString m_heading;
    QString m_text;
};
