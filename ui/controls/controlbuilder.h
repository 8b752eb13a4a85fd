// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controlrow.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <span>

// The controls that buildControls() made, by name. A window takes the ones
// it drives from here once, when it is built, and keeps them typed.
class BuiltControls {
public:
    // The control of that name as the widget class the caller drives. A
    // name the table does not have, or a control of another class, is a
    // fault of the program: it stops with the name, in every build type.
    template <typename Control> Control *control(const char *name) const
    {
        auto *found = qobject_cast<Control *>(widget(name));
        if (!found)
            qFatal("Control %s is not a %s", name, Control::staticMetaObject.className());
        return found;
    }

    // The control of that name, whatever its class; nullptr for a name the
    // table does not have.
    QWidget *find(const QString &name) const { return m_byName.value(name); }

private:
    friend BuiltControls buildControls(QWidget *window, std::span<const ControlRow> table);

    QWidget *widget(const char *name) const;

    QHash<QString, QWidget *> m_byName;
};

// Creates the controls of a table on a window and returns them. The table
// lists them topmost first; they are created and raised from the bottom row
// up, so the toolkit's sibling order is the table's. The focus chain follows
// the tab indexes; controls that cannot take the focus are skipped by the
// toolkit.
BuiltControls buildControls(QWidget *window, std::span<const ControlRow> table);
