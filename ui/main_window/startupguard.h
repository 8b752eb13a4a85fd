// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's start, from before the application object until its window
// is shown. A fatal message of the toolkit then would abort the program with
// a core; instead it ends with status 1:
// - when no display could be reached, with one line that says so, as the
//   toolkit's diagnosis of its plugins would only confuse a learner;
// - otherwise with the toolkit's own reason: the messages held so far and
//   the fatal one, as the toolkit prints them.
// The toolkit's other messages of that time are held back and passed on
// unchanged once the window stands. Under QT_FATAL_WARNINGS or
// QT_FATAL_CRITICALS, which ask the toolkit to stop at a message, nothing is
// held, so that the message shows before the toolkit stops.
class StartupGuard {
public:
    // cleanUp runs before the program ends at a fatal message.
    explicit StartupGuard(void (*cleanUp)());
    ~StartupGuard();
    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;

    // The window is shown: passes on the held messages and steps aside.
    void release();

    // A failure the program found itself, before the toolkit would abort on
    // it: passes on the held messages, which tell why, or prints
    // "zadacha2: " and the sentence where there are none, and ends the
    // program with status 1 as a fatal message does (the toolkit's half-made
    // platform is not taken down).
    [[noreturn]] void fail(const QString &sentence);

private:
    bool m_active = true;
};
