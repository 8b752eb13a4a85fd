// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windowshowing.h"

#include <QWidget>

class AboutBox;
class QCloseEvent;
namespace exercise {
struct Effects;
}

// The help window: three short texts on the solution beside two drawings of
// the urn, with and without its partitions, built from the control table in
// form2layout. It holds no data. What its buttons do is the exercise's
// (rules.h): "Назад" hides it and asks for the main window, as Esc and a
// close through its frame do, and "О программе" opens the information box.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);

    // Does ahead of the first show() all of it that needs no screen: the
    // style's polish, the native window, the faces of the controls at their
    // sizes and the lines of the explanations, so that showing is painting.
    void prepare();

signals:
    // Emitted after the window has hidden itself; the main window is to
    // be shown the way the user asked (windowshowing.h).
    void backRequested(windowshowing::ShownBy by);

protected:
    // A close through the frame is turned into "Назад": the window is only
    // hidden, so the program is never left running with nothing on screen.
    void closeEvent(QCloseEvent *event) override;

private:
    void applyEffects(const exercise::Effects &effects, windowshowing::ShownBy by);
    void goBack(windowshowing::ShownBy by);
    void showAboutBox();

    // Made on the first "О программе" and shown again each time after: a
    // new box for every opening would leave the pixmaps the style drew for
    // it in the toolkit's pixmap cache, about 8 kB each time, until the
    // cache is full (10 MB).
    AboutBox *m_aboutBox = nullptr;
};
