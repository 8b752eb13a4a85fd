// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "appearance.h"

#include <QAnyStringView>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <iterator>

// What the tests of the windows share.
namespace urntest {

// The program's look: its faces, style and palette. Once, before the first
// window is made.
inline void applyProgramLook()
{
    appearance::applyToApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
}

// A control of a window by its name. A missing one, or one of another
// class, stops the test with the name: every later check would be void.
template <typename Control = QWidget> Control *control(const QWidget &window, QAnyStringView name)
{
    auto *found = window.findChild<Control *>(name.toString());
    if (!found)
        qFatal("%s has no control %s of class %s", qPrintable(window.objectName()),
            qPrintable(name.toString()), Control::staticMetaObject.className());
    return found;
}

// Shows a window and waits until it has the input focus.
inline bool showActive(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowActive(&window);
}

// A data column "row" with one row per entry of a table, named by the
// entry's name: the test function reads the entry at that index.
template <typename Table> void addRowPerEntry(const Table &table)
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(table)); ++row)
        QTest::newRow(table[row].name) << row;
}

} // namespace urntest
