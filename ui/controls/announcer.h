// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Tells a screen reader about a change away from the keyboard focus, such
// as a result written into a box that never takes the focus.
//
// Screen readers present what happens at the focus and little else; what
// they do present from elsewhere is a notification that appears. Qt 6.4
// has no announcement of its own on AT-SPI, and its description and name
// change events carry the object instead of the new text, which Orca 43
// cannot present. So this widget is a notification: of the accessible role
// "notification", with the message as its one label, shown anew with each
// message; Orca speaks it, flashes it on the braille display and keeps it
// in its list of notifications. It has no size and paints nothing, and
// takes neither focus nor input: nothing changes on the screen.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    // Shows the notification with this message.
    void announce(const QString &message);
    QString message() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_message; // the label, for screen readers only
};
