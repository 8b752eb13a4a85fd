// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The messages the start-up guard holds reach the handler that was there
// before it exactly as they would have without it: the same type, text,
// file, line, function and category, a null one still null, and the same
// text under a message pattern. Under QT_FATAL_WARNINGS it holds nothing. A
// failed start (in a child process, which it ends) ends with status 1 after
// the clean-up, with the toolkit's reason or the program's one line.

#include "startupguard.h"

#include <QLoggingCategory>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcProbe, "zadacha2.probe")

// The toolkit's message pattern when QT_MESSAGE_PATTERN is unset.
constexpr char kDefaultPattern[] = "%{if-category}%{category}: %{endif}%{message}";

struct Received {
    QtMsgType type;
    std::optional<std::string> file, function, category;
    int line;
    QString text, formatted;

    bool operator==(const Received &) const = default;
};

std::vector<Received> received;

std::optional<std::string> copy(const char *text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    received.push_back({ type, copy(context.file), copy(context.function), copy(context.category),
        context.line, text, qFormatLogMessage(type, context, text) });
}

// The messages of the start-up: with a category and without one, with the
// place they come from and without it, of every type but fatal.
void emitMessages()
{
    qWarning("QStandardPaths: a warning in the default category");
    QMessageLogger(nullptr, 0, nullptr).warning("a message with no context at all");
    QMessageLogger(nullptr, 0, nullptr, nullptr).critical("no category");
    QMessageLogger("file.cpp", 12, "void f()", "").info("an empty category");
    qCWarning(lcProbe, "a warning of a category");
    qCInfo(lcProbe, "an info of a category");
    qCritical("a critical");
    qDebug("a debug");
}

std::vector<Received> emittedWithoutGuard()
{
    received.clear();
    emitMessages();
    return std::exchange(received, {});
}

void noCleanUp() { }

void sayCleanedUp()
{
    std::fputs("cleaned up\n", stderr);
}

// The ways a start fails.
enum class Start { FailAfterWarning, FailSilently, Fatal, FatalWithoutDisplay };

[[noreturn]] void failStart(Start start)
{
    qInstallMessageHandler(nullptr); // the toolkit's own, to stderr
    StartupGuard guard(sayCleanedUp);
    switch (start) {
    case Start::FailAfterWarning:
        qWarning("linuxfb: Failed to initialize screen");
        [[fallthrough]];
    case Start::FailSilently:
        guard.fail(QStringLiteral("Модуль «probe» не нашел ни одного экрана."));
    case Start::Fatal:
        QMessageLogger(nullptr, 0, nullptr, "qt.qpa.plugin")
            .warning("Could not find the Qt platform plugin \"probe\" in \"\"");
        qFatal("This application failed to start.\n\nAvailable platform plugins are: xcb.\n");
    case Start::FatalWithoutDisplay:
        QMessageLogger(nullptr, 0, nullptr, "qt.qpa.xcb").warning("could not connect to display ");
        QMessageLogger(nullptr, 0, nullptr, "qt.qpa.plugin").info("Could not load it");
        qFatal("This application failed to start.");
    }
    std::_Exit(99);
}

struct Ended {
    int status = -1;
    QByteArray errors;
};

// A failed start in a child process, which it ends: its status and stderr.
Ended inChild(Start start)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        failStart(start);
    }
    close(pipeEnds[1]);
    Ended ended;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        ended.errors.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        ended.status = WEXITSTATUS(status);
    return ended;
}

} // namespace

class StartupGuardTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        received.clear();
        qInstallMessageHandler(record);
        QLoggingCategory::setFilterRules(QStringLiteral("zadacha2.probe.*=true"));
    }
    void cleanup() { qInstallMessageHandler(nullptr); }

    void heldMessagesPassOnUnchanged_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("default pattern") << QString::fromLatin1(kDefaultPattern);
        QTest::newRow("every field") << QStringLiteral(
            "%{type}|%{category}|%{file}|%{line}|%{function}|%{if-category}[c]%{endif}%{message}");
    }
    void heldMessagesPassOnUnchanged()
    {
        QFETCH(QString, pattern);
        qSetMessagePattern(pattern);
        const std::vector<Received> expected = emittedWithoutGuard();
        {
            StartupGuard guard(noCleanUp);
            emitMessages();
            QVERIFY(received.empty());
            guard.release();
            QCOMPARE(received.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                QCOMPARE(received[i].formatted, expected[i].formatted);
                QVERIFY2(received[i] == expected[i], qPrintable(expected[i].text));
            }
            // After release, messages go straight on.
            received.clear();
            qWarning("after the start");
            QCOMPARE(received.size(), 1u);
        }
        qSetMessagePattern(QString::fromLatin1(kDefaultPattern));
    }

    void failedStartEnds_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QByteArray>("errors");
        const QByteArray cleaned = "cleaned up\n";
        QTest::newRow("the program's failure, said by the toolkit")
            << int(Start::FailAfterWarning) << "linuxfb: Failed to initialize screen\n" + cleaned;
        QTest::newRow("the program's failure, the toolkit silent")
            << int(Start::FailSilently)
            << "zadacha2: Модуль «probe» не нашел ни одного экрана.\n" + cleaned;
        QTest::newRow("a fatal message")
            << int(Start::Fatal)
            << "qt.qpa.plugin: Could not find the Qt platform plugin \"probe\" in \"\"\n"
               "This application failed to start.\nAvailable platform plugins are: xcb.\n"
                + cleaned;
        QTest::newRow("a fatal message without a display")
            << int(Start::FatalWithoutDisplay)
            << "zadacha2: Нет доступа к графическому дисплею (X11 или Wayland) — запустите "
               "программу в графическом сеансе.\n"
                + cleaned;
    }
    void failedStartEnds()
    {
        QFETCH(int, start);
        QFETCH(QByteArray, errors);
        const Ended ended = inChild(Start(start));
        QCOMPARE(ended.errors, errors);
        QCOMPARE(ended.status, EXIT_FAILURE);
    }

    void fatalWarningsHoldNothing()
    {
        // Stops only at the thousandth: the test emits a few.
        qputenv("QT_FATAL_WARNINGS", "1000");
        const std::vector<Received> expected = emittedWithoutGuard();
        StartupGuard guard(noCleanUp);
        emitMessages();
        qunsetenv("QT_FATAL_WARNINGS");
        QVERIFY(received == expected);
        guard.release();
        QVERIFY(received == expected);
    }
};

QTEST_GUILESS_MAIN(StartupGuardTest)
#include "tst_startupguard.moc"
