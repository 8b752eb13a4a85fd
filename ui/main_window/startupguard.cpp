// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startupguard.h"

#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

// A message as the toolkit gave it: a null file, function or category stays
// null, as the message pattern tells null from empty.
struct HeldMessage {
    QtMsgType type;
    // Copied, as the pointers in the toolkit's context need not stay valid once the handler has
    // returned.
    std::optional<std::string> file, function, category;
    int line;
    QString text;
};

// What the window-system plugins say when they cannot reach their display:
// the X11 plugin, and the Wayland plugin (no category).
struct Diagnosis {
    const char *category; // nullptr: any
    const char *start;
};
constexpr Diagnosis kDisplayUnreachable[] = {
    { "qt.qpa.xcb", "could not connect to display" },
    { nullptr, "Failed to create wl_display" },
};

constexpr char kProgram[] = "zadacha2: ";

// Guards the held messages, since the toolkit may call its message handler from several threads.
std::mutex heldMutex;
std::vector<HeldMessage> held;
// The handler that was in place before the guard; qInstallMessageHandler() gives the default one
// where none had been set.
QtMessageHandler passOn = nullptr;
void (*cleanUpAtFatal)() = nullptr;

std::optional<std::string> copy(const char *text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

// The pointer is good only as long as the held message it comes from.
const char *pointer(const std::optional<std::string> &text)
{
    return text ? text->c_str() : nullptr;
}

// The caller holds heldMutex. Messages go out in the order they came.
void passOnHeld()
{
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(pointer(message.file), message.line,
            pointer(message.function), pointer(message.category));
        passOn(message.type, context, message.text);
    }
    held.clear();
}

bool displayUnreachable()
{
    for (const HeldMessage &message : held) {
        for (const Diagnosis &diagnosis : kDisplayUnreachable) {
            // Only the start of the text is compared, so a display name after it does not matter:
            // "could not connect to display :5" matches under "qt.qpa.xcb", but not under another
            // category.
            if ((!diagnosis.category || message.category == diagnosis.category)
                && message.text.startsWith(QLatin1StringView(diagnosis.start)))
                return true;
        }
    }
    return false;
}

void printLine(const QString &sentence)
{
    std::fputs((QLatin1StringView(kProgram) + sentence + u'\n').toLocal8Bit().constData(), stderr);
}

// _Exit() runs no destructors or exit handlers and need not flush the streams, so the clean-up and
// the flushing are done by hand first.
[[noreturn]] void endStart()
{
    if (cleanUpAtFatal)
        cleanUpAtFatal();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

[[noreturn]] void endAtFatal(const QMessageLogContext &context, const QString &text)
{
    {
        const std::lock_guard lock(heldMutex);
        if (displayUnreachable()) {
            held.clear();
            printLine(QStringLiteral("Нет доступа к графическому дисплею (X11 или Wayland) — "
                                     "запустите программу в графическом сеансе."));
        } else {
            passOnHeld();
            // The toolkit's paragraphs without the blank lines between them.
            passOn(QtFatalMsg, context, text.split(u'\n', Qt::SkipEmptyParts).join(u'\n'));
        }
    }
    // The toolkit aborts once its handler returns from a fatal message; ending the program here
    // means it never gets that far.
    endStart();
}

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Comes before the lock: endAtFatal() takes the same mutex, which cannot be locked twice by
    // one thread.
    if (type == QtFatalMsg)
        endAtFatal(context, text);
    const std::lock_guard lock(heldMutex);
    held.push_back({ type, copy(context.file), copy(context.function), copy(context.category),
        context.line, text });
}

// Holds nothing: only a fatal message is taken over.
void passOnAtOnce(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        endAtFatal(context, text);
    passOn(type, context, text);
}

} // namespace

StartupGuard::StartupGuard(void (*cleanUp)())
{
    // Set before the handler is installed, as a fatal message may arrive from then on.
    cleanUpAtFatal = cleanUp;
    const bool stopsAtMessage = !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS")
        || !qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS");
    passOn = qInstallMessageHandler(stopsAtMessage ? passOnAtOnce : holdBack);
}

StartupGuard::~StartupGuard()
{
    release();
}

void StartupGuard::release()
{
    // The destructor calls this again after an explicit release; the second call must not touch
    // the handler.
    if (!m_active)
        return;
    m_active = false;
    // The earlier handler goes back first, so that new messages reach it directly and are no
    // longer added to the held ones.
    qInstallMessageHandler(passOn);
    cleanUpAtFatal = nullptr;
    const std::lock_guard lock(heldMutex);
    passOnHeld();
}

void StartupGuard::fail(const QString &sentence)
{
    {
        // The lock ends with this block, before endStart() runs the clean-up function: a message
        // from there would reach holdBack(), which needs the mutex.
        const std::lock_guard lock(heldMutex);
        if (held.empty())
            printLine(sentence);
        else
            passOnHeld();
    }
    endStart();
}
