// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// While the application object connects to the window system: when no
// display can be reached, the toolkit would print its plugin diagnosis and
// abort; the program prints one line instead and exits with status 1. The
// toolkit's other messages of that time are held back and passed on once
// the connection stands.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;

    // The display is reached: passes on the held messages and steps aside.
    void release();

private:
    bool m_active = true;
};
