// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// Keeps a text box to at most one character, taken whole, by the exercise's
// rule (onecharacter.h) with the toolkit's grapheme segmentation. QLineEdit's
// own maximum length counts UTF-16 units: a limit of 1 would split a
// character outside the Basic Multilingual Plane.
//
// A text the validator changes is set anew, and the box forgets its undo
// history. While the box applies an entry of the user (between beginEntry()
// and takeCut()), a text that would be cut is refused instead, which leaves
// the history as it was, and the cut is kept for the box to insert as an
// edit of its own that Ctrl+Z can take back.
class OneCharacterValidator : public QValidator {
    Q_OBJECT
public:
    // Installs itself on the box, which owns it.
    explicit OneCharacterValidator(QLineEdit *box);

    State validate(QString &input, int &pos) const override;

    // True for the texts the box may hold: empty or one whole character.
    static bool isAtMostOneCharacter(const QString &text);

    void beginEntry();
    // Ends the entry: the character it was cut to, or nothing when it needed
    // no cut or was refused.
    QString takeCut();

private:
    QString m_accepted; // the box's text before the edit being validated
    bool m_inEntry = false;
    mutable QString m_cut; // set by validate() during an entry
};
