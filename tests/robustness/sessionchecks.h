// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1.h"

#include <QHash>
#include <QObject>
#include <QString>

// What the main window must show after its buttons: the result text each
// calculation button last computed, from the input boxes as they stood at
// the press, and the panel mode the last panel button set. It listens to the
// buttons' clicked signals after the window's own handlers, however the
// press came (mouse, Space, a focus chain reaching the right panel).
class ExpectedResults : public QObject {
    Q_OBJECT
public:
    explicit ExpectedResults(Form1 &form);

    QString resultText(const QString &box) const { return m_texts.value(box); }
    Form1::PanelMode panelMode() const { return m_panelMode; }
    int calculations() const { return m_calculations; }

private:
    void sectionsPressed();
    void totalPressed();
    void pooledPressed();
    urn::UrnCounts countsOfBoxes() const;

    Form1 &m_form;
    QHash<QString, QString> m_texts; // empty until computed
    Form1::PanelMode m_panelMode = Form1::PanelMode::Collapsed;
    int m_calculations = 0;
};

// The invariants of the program after any action; an empty text when they
// hold, else what is broken. `informationBox` is the open information box,
// or null.
QString checkInvariants(
    const Form1 &form, const ExpectedResults &expected, const QWidget *informationBox);

// True for the texts a one-character box may hold: nothing, or one whole
// Unicode character (a BMP unit that is no surrogate, or a surrogate pair).
bool isAtMostOneCharacter(const QString &text);
