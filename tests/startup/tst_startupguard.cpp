// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The messages the start-up guard holds reach the handler that was there
// before it exactly as they would have without it: the same type, text,
// file, line, function and category, a null one still null, and the same
// text under a message pattern. Under QT_FATAL_WARNINGS it holds nothing.

#include "startupguard.h"

#include <QLoggingCategory>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcProbe, "zadacha2.probe")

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
        QTest::newRow("default pattern") << QString();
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
        qSetMessagePattern(QString());
    }

    void failPassesOnWhatWasHeld()
    {
        StartupGuard guard(noCleanUp);
        qWarning("linuxfb: Failed to initialize screen");
        QCOMPARE(guard.fail(QStringLiteral("never printed: the toolkit said why")), EXIT_FAILURE);
        QCOMPARE(received.size(), 1u);
        QCOMPARE(received[0].text, QStringLiteral("linuxfb: Failed to initialize screen"));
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
