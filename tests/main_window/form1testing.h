#pragma once

#include "appearance.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// What the main window's tests share.
namespace form1testing {

// The program's look: the embedded face, the style and the palette. Once,
// before the first window is made.
inline void ApplyProgramLook()
{
    appearance::applyToApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
}

// A control of a window by its name; a missing one fails the test.
template <typename Control = QWidget> Control *Find(const QWidget &window, const QString &name)
{
    auto *control = window.findChild<Control *>(name);
    if (!control)
        qFatal("no control %s of the expected kind", qPrintable(name));
    return control;
}

// Shows a window and waits until it has the input focus.
inline bool ShowActive(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace form1testing
