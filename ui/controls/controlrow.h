// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "circlecontrol.h"
#include "description.h"
#include "fonts.h"
#include "linecontrol.h"

#include <QColor>
#include <Qt>

// One row of a window's control table: what the control is, where it sits
// (in twips) and how it looks. A window is a list of these, topmost first,
// and is built from the list by buildControls().

using ControlKind = exercise::ControlKind;

struct ControlRow {
    const char *name; // the control's objectName()
    ControlKind kind;
    int left, top, width, height; // twips; for a line: x1, y1, x2, y2
    int tabIndex = -1; // -1: the control has no tab index
    const char *text = ""; // caption or initial text, UTF-8
    const char *parent = nullptr; // name of the frame that holds it; nullptr: the window
    FontRole font = FontRole::Default;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor background = {}; // labels and frames paint it when valid
    int maxLength = 0; // text boxes: 0 means no limit
    bool enabled = true;
    bool readOnly = false;
    const char *accessibleName = nullptr; // nullptr: the toolkit's own (the caption)
    const char *accessibleDescription = nullptr; // nullptr: none
    // nullptr: none. Without an accessible description, Qt gives a screen
    // reader the tooltip as the control's description.
    const char *toolTip = nullptr;
    LineControl::Pen pen = {}; // lines
    CircleControl::Look circle = {}; // circles
    int lineStep = 0; // labels: pixels between their wrapped lines
    // Makes the control when it needs more than its kind's plain widget; it
    // must return a subclass of that widget (QLabel, QLineEdit, QPushButton,
    // QGroupBox), which is then set up from the row like the plain one.
    QWidget *(*create)(QWidget *parent) = nullptr;
};
