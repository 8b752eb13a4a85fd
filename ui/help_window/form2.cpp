// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form2.h"

#include "aboutbox.h"
#include "appearance.h"
#include "controlbuilder.h"
#include "description.h"
#include "form2layout.h"
#include "linedlabel.h"
#include "placement.h"
#include "pushbutton.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

// Builds the help window from the exercise's description and turns what the user does there into
// one signal, pressed(), which carries the button's name and how it was pressed. Clicks, Esc and a
// close through the frame all end in that signal; the window does not hide itself but leaves that
// to the receiver. prepare() can run before the first show, and showAboutBox() returns only when
// the box has been closed.
Form2::Form2(QWidget *parent)
    : QWidget(parent)
{
    const exercise::WindowSpec &window = exercise::helpWindow();
    setObjectName(QString::fromLatin1(window.name));
    appearance::setUpFixedWindow(
        this, QString::fromUtf8(window.title), form2layout::kClientSize, form2layout::kBackground);
    m_controls = buildControls(this, form2layout::controls());

    for (const exercise::ControlSpec &control : window.controls) {
        if (control.kind == exercise::ControlKind::PushButton) {
            auto *button = m_controls.control<PushButton>(control.name);
            connect(button, &QPushButton::clicked, this, [this, button, name = control.name] {
                emit pressed(name,
                    button->clickedFromKeyboard() ? windowshowing::ShownBy::Keyboard
                                                  : windowshowing::ShownBy::Pointer);
            });
        }
    }
    // Esc presses the window's cancel button, as in a dialog; the information
    // box, while open, takes the key itself.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
        [this, cancel = window.cancelButton] {
            emit pressed(cancel, windowshowing::ShownBy::Keyboard);
        });

    m_controls.control<QWidget>(window.firstFocus)->setFocus();
    placement::centreOnScreen(this);
}

void Form2::prepare()
{
    ensurePolished();
    // Called for its side effect: asking for the id creates the native window if there is none
    // yet.
    winId();
    for (const QWidget *control : findChildren<QWidget *>())
        control->fontMetrics().height(); // loads the face
    for (const LinedLabel *label : findChildren<LinedLabel *>())
        label->ensureLaidOut();
}

void Form2::closeEvent(QCloseEvent *event)
{
    // Ignored, so the window stays up until the receiver of pressed() hides it. A close that
    // arrives while it is already hidden reports nothing.
    event->ignore();
    if (isVisible())
        emit pressed(exercise::helpWindow().cancelButton, windowshowing::ShownBy::Pointer);
}

void Form2::showAboutBox()
{
    // The box is a child of this window, which deletes it.
    if (!m_aboutBox)
        m_aboutBox = new AboutBox(this);
    m_aboutBox->exec();
}
