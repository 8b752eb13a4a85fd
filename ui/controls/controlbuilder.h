#pragma once

#include "controlrow.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <span>

class QFont;

// Registers the embedded face of a role with the toolkit, once. The program
// carries its own face, so the picture does not depend on the fonts a user
// has installed; every text has Cyrillic letters. It is registered from the
// bytes where it lies in the program, when a window first asks for it.
void RegisterFace(FontRole role);

// The font of a role, its face registered on first use; in device-independent
// pixels so that text keeps its size relative to the twip-based layout
// whatever the screen's dpi.
QFont FontFor(FontRole role);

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
