// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long random session on the program's windows: a seeded, reproducible
// list of user actions (sessionaction.h) played on the offscreen windows,
// with the invariants checked after every action (sessionchecks.h).
//
// The test plays the session in a child process (this program with --play),
// so that a crash is caught like a broken invariant. When the session fails,
// the test finds the shortest failing prefix of the session, reduces it to
// a short list of actions that still fails, and prints the seed, the prefix
// and that list with the command that plays it again.
//
// URN_SESSION_SEED and URN_SESSION_ACTIONS in the environment choose another
// session than the default one.

#include "appearance.h"
#include "sessionaction.h"
#include "sessionplayer.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr std::uint64_t kDefaultSeed = 20240917;
constexpr int kDefaultActions = 20000;
constexpr int kReductionRuns = 150; // child runs spent on shortening a failure
constexpr int kPlayTimeoutMs = 15 * 60 * 1000;

// "0-4,7,9-12" for the indexes 0 1 2 3 4 7 9 10 11 12.
QString ranges(const std::vector<int> &indexes)
{
    QStringList parts;
    for (std::size_t i = 0; i < indexes.size();) {
        std::size_t j = i;
        while (j + 1 < indexes.size() && indexes[j + 1] == indexes[j] + 1)
            ++j;
        parts += i == j ? QString::number(indexes[i])
                        : QStringLiteral("%1-%2").arg(indexes[i]).arg(indexes[j]);
        i = j + 1;
    }
    return parts.join(u',');
}

std::vector<int> parseRanges(const QString &text)
{
    std::vector<int> indexes;
    for (const QString &part : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList bounds = part.split(u'-');
        const int first = bounds[0].toInt();
        const int last = bounds.size() > 1 ? bounds[1].toInt() : first;
        for (int i = first; i <= last; ++i)
            indexes.push_back(i);
    }
    return indexes;
}

QtMessageHandler g_standardMessageHandler = nullptr;

// Leaves out QTest's notes that a widget ignored a key or a click (typing
// into a button is part of the session) and the offscreen platform's note,
// at every fixed-size window shown, that it has no window manager to tell.
void quietMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("not accepted by receiving widget"))
        || message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    g_standardMessageHandler(type, context, message);
}

// The child: tst_randomsession --play SEED COUNT [--only RANGES] [--trace]
int playSession(int argc, char *argv[])
{
    QApplication app(argc, argv);
    appearance::applyToApplication(app);
    const QStringList arguments = QCoreApplication::arguments();
    const std::uint64_t seed = arguments.value(2).toULongLong();
    const int count = arguments.value(3).toInt();
    const qsizetype only = arguments.indexOf(QStringLiteral("--only"));
    std::vector<int> order;
    if (only >= 0) {
        order = parseRanges(arguments.value(only + 1));
    } else {
        for (int i = 0; i < count; ++i)
            order.push_back(i);
    }
    g_standardMessageHandler = qInstallMessageHandler(quietMessageHandler);

    SessionPlayer player(
        generateSession(seed, count), order, arguments.contains(QStringLiteral("--trace")));
    const bool held = player.play();
    const SessionPlayer::Figures &figures = player.figures();
    QStringList pressed(figures.buttonsPressed.cbegin(), figures.buttonsPressed.cend());
    pressed.sort();
    std::printf("figures actions=%d runs=%d help=%d boxes=%d calculations=%d\npressed %s\n",
        figures.actions, figures.programRuns, figures.helpShown, figures.informationBoxes,
        figures.calculations, qPrintable(pressed.join(u' ')));
    if (!held)
        std::printf(
            "FAILED after action %d: %s\n", player.failedAction(), qPrintable(player.failure()));
    return held ? 0 : 3;
}

struct Outcome {
    bool passed = false;
    QString report; // the child's standard output, and its errors on a failure
    std::optional<int> failedAction;
};

} // namespace

class RandomSessionTest : public QObject {
    Q_OBJECT
private slots:
    void randomSession();

private:
    Outcome play(int count, const std::vector<int> *only = nullptr, bool trace = false) const;
    QString explainFailure(const Outcome &first, int count) const;

    std::uint64_t m_seed = kDefaultSeed;
};

Outcome RandomSessionTest::play(int count, const std::vector<int> *only, bool trace) const
{
    QStringList arguments { QStringLiteral("--play"), QString::number(m_seed),
        QString::number(count) };
    if (only)
        arguments << QStringLiteral("--only") << ranges(*only);
    if (trace)
        arguments << QStringLiteral("--trace");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    Outcome outcome;
    if (!child.waitForFinished(kPlayTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        outcome.report = QStringLiteral("the session did not finish in time\n");
    }
    outcome.report += QString::fromUtf8(child.readAllStandardOutput());
    outcome.passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (!outcome.passed) {
        outcome.report += QString::fromUtf8(child.readAllStandardError()).right(4000);
        if (child.exitStatus() == QProcess::CrashExit)
            outcome.report += QStringLiteral("the program crashed\n");
        const QRegularExpressionMatch failed
            = QRegularExpression(QStringLiteral("FAILED after action (\\d+)"))
                  .match(outcome.report);
        if (failed.hasMatch())
            outcome.failedAction = failed.captured(1).toInt();
    }
    return outcome;
}

// The shortest failing prefix, then a reduction of it (the complement steps
// of delta debugging, within a budget of runs), played once more with a trace.
QString RandomSessionTest::explainFailure(const Outcome &first, int count) const
{
    int prefix = count;
    if (first.failedAction && *first.failedAction >= 0) {
        prefix = *first.failedAction + 1; // the checks run after every action
    } else {
        int passing = 0; // a crash: search for the shortest prefix that fails
        while (prefix - passing > 1) {
            const int middle = passing + (prefix - passing) / 2;
            (play(middle).passed ? passing : prefix) = middle;
        }
    }
    std::vector<int> failing;
    for (int i = 0; i < prefix; ++i)
        failing.push_back(i);
    if (play(prefix, &failing).passed)
        return QStringLiteral(
            "seed %1: the failure after %2 actions did not come again when its prefix was played "
            "alone\n%3")
            .arg(m_seed)
            .arg(prefix)
            .arg(first.report);

    int runs = 0;
    std::size_t chunks = 2;
    while (failing.size() > 1 && runs < kReductionRuns) {
        const std::size_t chunk = (failing.size() + chunks - 1) / chunks;
        bool reduced = false;
        for (std::size_t start = 0; start < failing.size() && runs < kReductionRuns;
             start += chunk) {
            std::vector<int> rest(failing.begin(), failing.begin() + std::ptrdiff_t(start));
            rest.insert(rest.end(),
                failing.begin() + std::ptrdiff_t(std::min(start + chunk, failing.size())),
                failing.end());
            ++runs;
            if (!rest.empty() && !play(prefix, &rest).passed) {
                failing = rest;
                chunks = std::max<std::size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (chunk == 1)
                break;
            chunks = std::min(chunks * 2, failing.size());
        }
    }
    const Outcome traced = play(prefix, &failing, true);
    return QStringLiteral(
        "seed %1: the session fails; shortest failing prefix: the first %2 actions.\n"
        "A list of %3 of its actions that still fails (%4 runs spent reducing):\n%5\n"
        "Play it again: %6 --play %1 %2 --only %7 --trace\n"
        "The whole session's report:\n%8")
        .arg(m_seed)
        .arg(prefix)
        .arg(failing.size())
        .arg(runs)
        .arg(traced.report, QCoreApplication::applicationFilePath(), ranges(failing), first.report);
}

void RandomSessionTest::randomSession()
{
    if (qEnvironmentVariableIsSet("URN_SESSION_SEED"))
        m_seed = qEnvironmentVariable("URN_SESSION_SEED").toULongLong();
    const int count = qEnvironmentVariableIsSet("URN_SESSION_ACTIONS")
        ? qEnvironmentVariableIntValue("URN_SESSION_ACTIONS")
        : kDefaultActions;

    const Outcome outcome = play(count);
    if (!outcome.passed)
        QFAIL(qPrintable(explainFailure(outcome, count)));

    const QRegularExpressionMatch figures = QRegularExpression(
        QStringLiteral("figures actions=(\\d+) runs=(\\d+) help=(\\d+) boxes=(\\d+) "
                       "calculations=(\\d+)"))
                                                .match(outcome.report);
    QVERIFY2(figures.hasMatch(), qPrintable(outcome.report));
    QCOMPARE(figures.captured(1).toInt(), count);

    // The session reached every button of both windows and of the box; a
    // change that hid one from it would otherwise go unnoticed.
    const QRegularExpressionMatch pressedLine
        = QRegularExpression(QStringLiteral("pressed ([^\n]*)")).match(outcome.report);
    const QStringList pressed = pressedLine.captured(1).split(u' ', Qt::SkipEmptyParts);
    QStringList wanted;
    for (int i = 1; i <= 6; ++i)
        wanted += QStringLiteral("Form1/Command%1").arg(i);
    wanted << QStringLiteral("Form2/Command1") << QStringLiteral("Form2/Command2");
    for (const QString &button : std::as_const(wanted))
        QVERIFY2(pressed.contains(button),
            qPrintable(button + QStringLiteral(" never pressed; pressed: ") + pressed.join(u' ')));
    QVERIFY2(!pressed.filter(QStringLiteral("AboutBox/")).isEmpty(),
        "the information box's button never pressed");
    qInfo().noquote() << QStringLiteral(
        "figure: random session: seed %1, %2 actions held every invariant, over "
        "%3 runs of the program, the help window shown %4 times, the information "
        "box opened %5 times, %6 calculations")
                             .arg(m_seed)
                             .arg(figures.captured(1), figures.captured(2), figures.captured(3),
                                 figures.captured(4), figures.captured(5));
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--play") == 0)
        return playSession(argc, argv);
    QCoreApplication app(argc, argv);
    RandomSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_randomsession.moc"
