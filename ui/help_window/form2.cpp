// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form2.h"

#include "aboutbox.h"
#include "appearance.h"
#include "controlbuilder.h"
#include "form2layout.h"
#include "linedlabel.h"
#include "placement.h"
#include "pushbutton.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

Form2::Form2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    appearance::setUpFixedWindow(
        this, QStringLiteral("Справка"), form2layout::kClientSize, form2layout::kBackground);
    const BuiltControls built = buildControls(this, form2layout::controls());

    auto *back = built.control<PushButton>("Command1");
    auto *about = built.control<QPushButton>("Command2");
    connect(back, &QPushButton::clicked, this, [this, back] {
        goBack(back->clickedFromKeyboard() ? windowshowing::ShownBy::Keyboard
                                           : windowshowing::ShownBy::Pointer);
    });
    // Esc leaves the window as "Назад" does, as in a dialog; the information
    // box, while open, takes the key itself.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
        [this] { goBack(windowshowing::ShownBy::Keyboard); });
    connect(about, &QPushButton::clicked, this, &Form2::showAboutBox);

    // "Назад" has the lowest tab index of the controls that take the focus.
    back->setFocus();
    placement::centreOnScreen(this);
}

void Form2::prepare()
{
    ensurePolished();
    winId();
    for (const QWidget *control : findChildren<QWidget *>())
        control->fontMetrics().height(); // loads the face
    for (const LinedLabel *label : findChildren<LinedLabel *>())
        label->ensureLaidOut();
}

void Form2::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (isVisible())
        goBack(windowshowing::ShownBy::Pointer);
}

void Form2::goBack(windowshowing::ShownBy by)
{
    hide();
    emit backRequested(by);
}

void Form2::showAboutBox()
{
    if (!m_aboutBox)
        m_aboutBox = new AboutBox(this);
    m_aboutBox->exec();
}
