// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"

#include <QFrame>

class QLabel;
class QVBoxLayout;
class PanelPicture;

// A slip of a class set (SetSlip): its title, task, the urn drawn, its link
// to follow, the lines under it and the blanks to write on, in a frame of
// its own whose accessible name is the title.
class PanelSlip : public QFrame {
    Q_OBJECT
public:
    explicit PanelSlip(QWidget *parent = nullptr);

    void setSlip(const exercise::SetSlip &slip);

private:
    QLabel *m_title;
    QLabel *m_task;
    PanelPicture *m_picture;
    QLabel *m_link;
    QWidget *m_lines; // the notes, the blanks and the sheet's identity
};
