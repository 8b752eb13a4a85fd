// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controlbuilder.h"
#include "rules.h"
#include "urncounts.h"
#include "windowshowing.h"

#include <QWidget>

#include <memory>
#include <string>

class Announcer;
class Form2;
class PanelsWindow;
class PushButton;
class WorkingBalloon;

// The exercise window. It is built from its control table (form1layout.h)
// and holds the exercise (rules.h) with the one record of ball counts for
// the whole run. It tells the exercise every event of its own controls and
// of the help window's (an input box's new text, a button pressed) and
// carries out the operations that come back, on either window.
class Form1 : public QWidget {
    Q_OBJECT
public:
    using PanelMode = exercise::PanelMode;

    // address: what the exercise opens with, a link to an urn or nothing.
    explicit Form1(QWidget *parent = nullptr, const std::string &address = {});
    ~Form1() override;

    PanelMode panelMode() const { return m_exercise.panelMode(); }
    const urn::UrnCounts &counts() const { return m_exercise.counts(); }

    // Shows the window of learning panels beside this one, made the first
    // time, and gives it the focus.
    void showPanels();
    // The window of learning panels, nullptr until first shown.
    PanelsWindow *panels() const { return m_panels.get(); }

protected:
    // Closing the window through its frame ends the program, also when the
    // help window is hidden in memory.
    void closeEvent(QCloseEvent *event) override;

private:
    // An event of either window, with the regional settings' separator.
    void handle(exercise::Event event, windowshowing::ShownBy by = windowshowing::ShownBy::Pointer);
    // Carries out what the exercise says, in order; a window to show is
    // shown the way the learner asked (windowshowing.h), unless not yet
    // showing (the start, before the first show()). What is to be said
    // goes, at once, to the announcer of the window the event came from
    // (nullptr: nothing is said).
    void apply(const exercise::Operations &operations, windowshowing::ShownBy by, bool showing,
        Announcer *announcer);
    const BuiltControls *controlsOf(const std::string &window) const;
    void showWindow(const std::string &window, windowshowing::ShownBy by);
    // The help window is made and prepared when "Справка" goes down, so
    // that the click itself only has it shown.
    void prepareHelp();

    // The decimal separator of the user's regional settings, in UTF-8.
    static QByteArray decimalSeparator();

    BuiltControls m_controls;
    exercise::Exercise m_exercise;
    PushButton *m_helpButton = nullptr; // "Справка"
    std::unique_ptr<Form2> m_help; // made on the first "Справка"
    std::unique_ptr<PanelsWindow> m_panels; // made when first asked for
    // While the exercise writes into the input boxes: what it writes has
    // its operations already, and is no edit to tell it.
    bool m_writingBoxes = false;
    Announcer *m_announcer;
    // The working of the results just written, in view until the next key or click.
    WorkingBalloon *m_workingBalloon;
};
