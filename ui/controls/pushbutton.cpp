// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pushbutton.h"

#include <QKeyEvent>

namespace {

// Enter on the keypad or Return, without a modifier.
bool isEnter(const QKeyEvent &event)
{
    // Keypad Enter arrives with the keypad modifier set, so that one is masked out; Ctrl+Enter
    // still fails here and goes to the base class unchanged.
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QKeyEvent asSpace(const QKeyEvent &event)
{
    // The auto-repeat flag is carried over because the base class ignores repeated presses and
    // releases of Space by it; without it a held Enter would click again and again.
    return QKeyEvent(
        event.type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), event.isAutoRepeat());
}

} // namespace

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    if (!isEnter(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    QKeyEvent space = asSpace(*event);
    QPushButton::keyPressEvent(&space);
    // The base class judged only the copy, and the toolkit reads the original to decide whether
    // the parent gets the key.
    event->setAccepted(space.isAccepted());
}

void PushButton::keyReleaseEvent(QKeyEvent *event)
{
    // Set before the base class runs, since it emits clicked() from inside its handler and the
    // slots read the flag there.
    m_clickedFromKeyboard = true;
    if (!isEnter(*event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    QKeyEvent space = asSpace(*event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}

void PushButton::mouseReleaseEvent(QMouseEvent *event)
{
    m_clickedFromKeyboard = false;
    QPushButton::mouseReleaseEvent(event);
}
