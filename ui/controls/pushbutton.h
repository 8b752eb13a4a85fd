// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// The windows' push button. Enter and Return press it when it has the
// focus, exactly as Space does (down while held, a click on release, no
// repeat), as keyboard users know from GTK programs and from dialogs. The
// toolkit does that only for auto-default buttons, which outside a dialog
// would also take the default button's look on every focus.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);

    // Whether the last click came from the keyboard rather than the
    // pointer, for a handler that shows a window the way it was asked for.
    bool clickedFromKeyboard() const { return m_clickedFromKeyboard; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_clickedFromKeyboard = false;
};
