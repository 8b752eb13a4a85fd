// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

class OneCharacterValidator;
class QMenu;

// An input box of the main window: it holds one character, whole (see
// OneCharacterValidator), and keeps its undo history when an entry of the
// user is cut to that character, so that Ctrl+Z returns to the text before
// the entry and Ctrl+Shift+Z or Ctrl+Y brings the cut character back.
//
// A click or a tap that gives it the focus selects its character, as Tab
// does, so that the next key replaces it; a press in the box that has the
// focus places the cursor as usual.
//
// Its context menu is the toolkit's standard one, built without asking the
// clipboard whether it holds text: a clipboard owner that never answers
// would hold the window for three of the toolkit's 5-second waits. Paste is
// offered whenever the box is editable and asks the clipboard when chosen.
class OneCharacterBox : public QLineEdit {
    Q_OBJECT
public:
    explicit OneCharacterBox(QWidget *parent = nullptr);

    // The menu that a right click or the menu key opens; the caller owns it.
    QMenu *createContextMenu();

protected:
    // The ways a user's text enters the box: typed keys and Ctrl+V or
    // Shift+Insert, an input method's commit, a drop, a middle click.
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Applies a user's entry; if it had to be cut, the cut character is then
    // inserted as an edit of its own.
    template <typename Entry> void applyEntry(Entry &&entry);

    OneCharacterValidator *m_validator;
    bool m_focusedByPress = false; // the focus came with the press on its way
    bool m_holdSelection = false; // that press selected all: no drag undoes it
};
