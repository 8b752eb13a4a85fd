// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displayguard.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Owns copies of the context's strings, because the pointers the toolkit passes need not outlive
// the handler call.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

// Guards the list, as messages may be logged from any thread.
std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // The only fatal message while connecting: no platform plugin could
        // reach its display. The held diagnosis would only confuse a learner.
        std::fputs("zadacha2: нет доступа к графическому дисплею (X11 или Wayland): "
                   "запустите программу в графическом сеансе.\n",
            stderr);
        // _Exit() runs no destructors or exit handlers and need not flush streams, so the line is
        // pushed out first.
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    // Context strings may be null, from which std::string must not be built; they are kept as
    // empty ones.
    const auto copy = [](const char *s) { return s ? std::string(s) : std::string(); };
    const std::lock_guard lock(heldMutex);
    held.push_back({ type, copy(context.file), copy(context.function), copy(context.category),
        context.line, text });
}

} // namespace

DisplayGuard::DisplayGuard()
{
    passOn = qInstallMessageHandler(holdBack);
}

DisplayGuard::~DisplayGuard()
{
    // Covers the paths that never call release() themselves; after an explicit call this does
    // nothing.
    release();
}

void DisplayGuard::release()
{
    if (!m_active)
        return;
    m_active = false;
    // Restored before the lock is taken: a message logged during the replay then goes to the
    // earlier handler. In holdBack() it would wait for the mutex this thread already holds.
    qInstallMessageHandler(passOn);
    const std::lock_guard lock(heldMutex);
    for (const HeldMessage &message : held) {
        // Only points into the held strings, so the list is cleared after the loop and not during
        // it.
        const QMessageLogContext context(
            message.file.c_str(), message.line, message.function.c_str(), message.category.c_str());
        passOn(message.type, context, message.text);
    }
    held.clear();
}
