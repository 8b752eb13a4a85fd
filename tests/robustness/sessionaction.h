// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// One action of a random user session, as data: what the player does is
// decided by the kind, and the window it acts on is whichever shows at that
// moment (the main window, the help window or the information box), so any
// subsequence of a session can be played again.
struct SessionAction {
    enum class Kind {
        TypeText, // key presses carrying text, one per piece, to the focus widget
        CommitText, // an input method committing text to the focus widget
        PasteText, // text put on the clipboard, then Ctrl+V
        PasteBytes, // bytes (often invalid UTF-8) as plain text on the clipboard, then Ctrl+V
        Key, // one key with modifiers to the focus widget
        Click, // a click on a button or text box of the shown window
        DragSelect, // a mouse drag across a text box of the shown window
        SpaceOnButton, // the focus moved to a button of the shown window, then Space
        CloseRequest, // the window manager's close request to the shown window
    };

    Kind kind = Kind::Key;
    std::vector<QString> pieces; // TypeText: the text of each key press; the others: one text
    QByteArray bytes; // PasteBytes
    int key = 0; // Key: a Qt::Key
    int modifiers = 0; // Key: Qt::KeyboardModifiers
    int target
        = 0; // Click, DragSelect, SpaceOnButton: which of the candidates, modulo their number
    int from = 0; // Click, DragSelect: where, in hundredths of the widget's width
    int to = 0; // DragSelect: where the drag ends

    // The whole text of a text-carrying action.
    QString text() const;
};

// The first `count` actions of the session with this seed; a longer session
// with the same seed begins with the same actions.
std::vector<SessionAction> generateSession(std::uint64_t seed, int count);

// A readable form of a text: printable ASCII as it is, anything else as
// <U+XXXX>, so that lone surrogates and controls show in a report.
QString readable(const QString &text);
