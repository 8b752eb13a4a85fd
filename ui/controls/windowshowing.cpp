// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowshowing.h"

#include <QEvent>
#include <QWidget>

namespace windowshowing {

namespace {

    void markKeyboardFocus(QWidget *window)
    {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget *focused = window->focusWidget())
            focused->update();
    }

    // Waits for the window's activation, which clears the mark, then marks
    // it once and goes.
    class MarkOnActivation : public QObject {
    public:
        explicit MarkOnActivation(QWidget *window)
            : QObject(window)
        {
            window->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::WindowActivate) {
                markKeyboardFocus(static_cast<QWidget *>(watched));
                deleteLater();
            } else if (event->type() == QEvent::Hide) {
                deleteLater(); // hidden again before it was active
            }
            return false;
        }
    };

} // namespace

void show(QWidget *window, ShownBy by)
{
    if (by == ShownBy::Keyboard)
        new MarkOnActivation(window);
    window->show();
}

} // namespace windowshowing
