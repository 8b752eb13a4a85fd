// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controlbuilder.h"
#include "rules.h"
#include "urncounts.h"
#include "windowshowing.h"

#include <QWidget>

#include <memory>

class Announcer;
class Form2;
class PushButton;
class WorkingBalloon;

// The exercise window. It is built from its control table (form1layout.h)
// and holds the exercise (rules.h) with the one record of ball counts for
// the whole run. It tells the exercise what the learner does, an input
// box's new text or a button pressed, and shows what comes back: a caption,
// the results of a "Расчет" with their working and announcement, the narrow
// window (left panel only) or the wide one, the help window.
class Form1 : public QWidget {
    Q_OBJECT
public:
    enum class PanelMode { Collapsed, Expanded };

    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    PanelMode panelMode() const;
    const urn::UrnCounts &counts() const { return m_exercise.counts(); }

protected:
    // Closing the window through its frame ends the program, also when the
    // help window is hidden in memory.
    void closeEvent(QCloseEvent *event) override;

private:
    // A change of an input box's text, typed, deleted or pasted.
    void inputChanged(const char *box, const QString &text);
    // A window to show is shown the way the learner asked (windowshowing.h).
    void applyEffects(const exercise::Effects &effects,
        windowshowing::ShownBy by = windowshowing::ShownBy::Pointer);
    // A result with its working (working.h), kept with its box until the
    // next press: the box's tooltip, and its description for a screen reader.
    void writeResult(const exercise::ResultWrite &result);
    // The help window is made and prepared when "Справка" goes down, so
    // that the click itself only has it shown.
    void prepareHelp();
    void openHelp();

    // The decimal separator of the user's regional settings, in UTF-8.
    static QByteArray decimalSeparator();

    BuiltControls m_controls;
    exercise::Exercise m_exercise;
    PushButton *m_helpButton = nullptr; // "Справка"
    std::unique_ptr<Form2> m_help; // made on the first "Справка"
    Announcer *m_announcer;
    // The working of the results just written, in view until the next key or click.
    WorkingBalloon *m_workingBalloon;
};
