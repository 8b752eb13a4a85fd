// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"
#include "panels.h"

#include <QKeyCombination>
#include <QStringList>
#include <QWidget>

#include <vector>

class Announcer;
class PanelView;

// The descriptions of the panels the exercise lists for the desktop.
std::vector<const exercise::PanelDescription *> desktopPanels();

// The key that opens the panels' window from the main window, or goes to
// it when open, and from it goes back: no control of either window takes it.
inline constexpr QKeyCombination kPanelsKey { Qt::Key_F6 };

// The window of learning panels beside the main window: the panels the
// exercise lists for the desktop (panels.h), one below the other in a
// column that scrolls. It tells every edit and press of its panels as a
// signal, and carries out the operations that name them; what is to be
// said goes to its own announcer.
class PanelsWindow : public QWidget {
    Q_OBJECT
public:
    explicit PanelsWindow(
        const std::vector<const exercise::PanelDescription *> &panels, QWidget *parent = nullptr);
    ~PanelsWindow() override;

    const std::vector<PanelView *> &panels() const { return m_panels; }

    // Carries out an operation that names one of the panels; false for any
    // other. A status line's new text is added to what is to be said.
    bool apply(const exercise::Operation &operation, QStringList &said);

    Announcer *announcer() const { return m_announcer; }

    // Beside that window, on the side with room, on its screen.
    void placeBeside(const QWidget &window, int windowWidestClientWidth);

signals:
    void edited(const char *panel, const char *element, const QString &text);
    void pressed(const char *panel, const char *element);
    void focused(const char *panel, const char *element);
    // The key that goes back to the window the panels are beside.
    void backAsked();

private:
    std::vector<PanelView *> m_panels;
    Announcer *m_announcer;
};
