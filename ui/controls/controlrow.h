// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "description.h"

#include <QWidget>

// One row of a window's control table: what the control is, where it sits
// (in twips) and how it looks. A window is a list of these, topmost first,
// and is built from the list by buildControls().

using ControlKind = exercise::ControlKind;

// One control of a window's table as the toolkit builds it: the exercise's
// description of it, and what makes it when it needs more than its kind's
// plain widget; that must return a subclass of the plain widget (QLabel,
// QLineEdit, QPushButton, QGroupBox), which is then set up from the
// description like the plain one.
struct ControlRow {
    exercise::ControlSpec control;
    QWidget *(*create)(QWidget *parent) = nullptr;
};
