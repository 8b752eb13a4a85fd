// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form2.h"
#include "windowtesting.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace urntest {

// How the help window is left for the main window.
enum class WayBack { BackButton, SpaceAfterOpening, Escape, CloseThroughFrame };

struct NamedWayBack {
    WayBack way;
    const char *name;
};

inline constexpr NamedWayBack kWaysBack[] = {
    { WayBack::BackButton, "Назад clicked" },
    { WayBack::SpaceAfterOpening, "Space right after opening" },
    { WayBack::Escape, "Esc" },
    { WayBack::CloseThroughFrame, "closed through the frame" },
};

// Leaves the shown help window that way.
inline void goBack(Form2 &help, WayBack way)
{
    switch (way) {
    case WayBack::BackButton:
        QTest::mouseClick(control<QPushButton>(help, "Command1"), Qt::LeftButton);
        break;
    case WayBack::SpaceAfterOpening:
        // "Назад" has the focus when the window opens.
        QTest::keyClick(help.windowHandle(), Qt::Key_Space);
        break;
    case WayBack::Escape:
        QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
        break;
    case WayBack::CloseThroughFrame:
        // The path of the frame's close button: a close request to the window.
        help.windowHandle()->close();
        break;
    }
}

} // namespace urntest

Q_DECLARE_METATYPE(urntest::WayBack)
