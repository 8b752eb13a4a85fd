// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controlbuilder.h"
#include "windowshowing.h"

#include <QWidget>

class AboutBox;
class QCloseEvent;

// The help window: three short texts on the solution beside two drawings of
// the urn, with and without its partitions, built from the control table in
// form2layout. It holds no data and no rule: it tells which of its buttons
// was pressed, and the exercise says what follows (rules.h): "Назад", as Esc
// and a close through the frame, brings the main window back, and "О
// программе" opens the information box.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);

    // Does ahead of the first show() all of it that needs no screen: the
    // style's polish, the native window, the faces of the controls at their
    // sizes and the lines of the explanations, so that showing is painting.
    void prepare();

    const BuiltControls &controls() const { return m_controls; }

    // The information box, modal over this window.
    void showAboutBox();

signals:
    // A button pressed, by the pointer or the keyboard (windowshowing.h).
    // Esc and a close through the frame press the window's cancel button.
    void pressed(const char *button, windowshowing::ShownBy by);

protected:
    // A close through the frame is a press of "Назад": the window is only
    // hidden, so the program is never left running with nothing on screen.
    void closeEvent(QCloseEvent *event) override;

private:
    BuiltControls m_controls;
    // Made on the first "О программе" and shown again each time after: a
    // new box for every opening would leave the pixmaps the style drew for
    // it in the toolkit's pixmap cache, about 8 kB each time, until the
    // cache is full (10 MB).
    AboutBox *m_aboutBox = nullptr;
};
