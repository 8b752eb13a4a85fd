// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sessionaction.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class ExpectedResults;
class Form1;
class QWidget;

// Plays a list of session actions on the program's live windows, on the
// offscreen platform, and checks the invariants after every action. Each
// run of the program lasts until a close request on the main window, which
// must end it (the toolkit's event loop returns); the session then goes on
// with the program started anew. The information box is modal: the actions
// that follow its opening are played from inside its own event loop.
class SessionPlayer : public QObject {
    Q_OBJECT
public:
    struct Figures {
        int actions = 0;
        int programRuns = 0;
        int helpShown = 0;
        int informationBoxes = 0;
        int calculations = 0;
        QSet<QString> buttonsPressed; // "Form1/Command4": each button whose clicked signal came
    };

    // Plays actions[i] for each i of `order`, in that order.
    SessionPlayer(std::vector<SessionAction> actions, std::vector<int> order, bool trace);
    ~SessionPlayer() override;

    // True when every action was played and every invariant held.
    bool play();

    // The index (in the action list) of the action after which an invariant
    // broke, and what broke; -1 before the first action.
    int failedAction() const { return m_failedAction; }
    const QString &failure() const { return m_failure; }
    const Figures &figures() const { return m_figures; }

private:
    void playProgramRun();
    void playInsideInformationBox();
    void playAction(int index);
    void perform(const SessionAction &action, QWidget *window, QWidget *target);
    bool checkNow(const QWidget *informationBox);
    void fail(const QString &what);

    QWidget *shownWindow() const;
    QWidget *focusTarget() const;
    QWidget *targetOf(const SessionAction &action, QWidget *window) const;
    QString describe(int index, const QWidget *window, const QWidget *target) const;

    std::vector<SessionAction> m_actions;
    std::vector<int> m_order;
    std::size_t m_next = 0; // into m_order
    int m_lastPlayed = -1; // index into m_actions
    bool m_trace = false;

    std::unique_ptr<Form1> m_form;
    ExpectedResults *m_expected = nullptr; // owned by m_form
    bool m_mainCloseRequested = false;
    bool m_helpWasShown = false; // the last action was played on the help window
    QTimer m_endWatchdog; // a program run that does not end after its main window's close

    int m_failedAction = -1;
    QString m_failure;
    Figures m_figures;
};
