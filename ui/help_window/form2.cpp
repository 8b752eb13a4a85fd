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
#include "rules.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

// Builds the window from its description and wires its buttons by name. A press asks the
// exercise's rules for its effects, and applyEffects() turns them into goBack() or showAboutBox().
// How the press was made, by key or pointer, travels along to backRequested(), so that the next
// window can be shown to match.
Form2::Form2(QWidget *parent)
    : QWidget(parent)
{
    const exercise::WindowSpec &window = exercise::helpWindow();
    setObjectName(QString::fromLatin1(window.name));
    appearance::setUpFixedWindow(
        this, QString::fromUtf8(window.title), form2layout::kClientSize, form2layout::kBackground);
    const BuiltControls built = buildControls(this, form2layout::controls());

    for (const exercise::ControlSpec &control : window.controls) {
        if (control.kind == exercise::ControlKind::PushButton) {
            auto *button = built.control<PushButton>(control.name);
            connect(button, &QPushButton::clicked, this, [this, button, name = control.name] {
                // Asked at the moment of the click, as the button's flag holds only for the latest
                // one.
                applyEffects(exercise::helpWindowPress(name),
                    button->clickedFromKeyboard() ? windowshowing::ShownBy::Keyboard
                                                  : windowshowing::ShownBy::Pointer);
            });
        }
    }
    // Esc presses the window's cancel button, as in a dialog; the information
    // box, while open, takes the key itself.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
        [this, cancel = window.cancelButton] {
            applyEffects(exercise::helpWindowPress(cancel), windowshowing::ShownBy::Keyboard);
        });

    // The window is not shown yet, so this only records which control receives the focus once the
    // window becomes active.
    built.control<QWidget>(window.firstFocus)->setFocus();
    placement::centreOnScreen(this);
}

void Form2::prepare()
{
    ensurePolished();
    // Called for its side effect: asking for the id creates the native window.
    winId();
    for (const QWidget *control : findChildren<QWidget *>())
        control->fontMetrics().height(); // loads the face
    for (const LinedLabel *label : findChildren<LinedLabel *>())
        label->ensureLaidOut();
}

void Form2::closeEvent(QCloseEvent *event)
{
    // Refused in every case, so the toolkit does not hide the window itself; goBack() does that
    // and also sends the signal.
    event->ignore();
    // A close that reaches the window while it is hidden must not ask for the main window again.
    if (isVisible())
        goBack(windowshowing::ShownBy::Pointer);
}

void Form2::applyEffects(const exercise::Effects &effects, windowshowing::ShownBy by)
{
    // The two checks are independent, and effects that name neither window nor box change nothing
    // here.
    if (effects.window == exercise::mainWindow().name)
        goBack(by);
    if (effects.dialog == exercise::aboutBox().name)
        showAboutBox();
}

void Form2::goBack(windowshowing::ShownBy by)
{
    // Hidden first, so that directly connected slots already find this window gone when they show
    // the other.
    hide();
    emit backRequested(by);
}

void Form2::showAboutBox()
{
    if (!m_aboutBox)
        m_aboutBox = new AboutBox(this);
    // Blocks in its own event loop until the box is dismissed. That only hides the box, so the
    // pointer stays good for the next call; as a child it is destroyed with this window.
    m_aboutBox->exec();
}
