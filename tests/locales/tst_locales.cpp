// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result texts under every locale the machine has, and C: for each one
// the program's window is started in a process of its own with LC_ALL naming
// the locale (the toolkit reads its system locale once, from the environment,
// at start-up), works the urn (1, 2), (3, 4), (5, 6) and reports its result
// boxes (localeprobe.cpp). Each text must be the worked example's decimal
// with exactly that locale's decimal separator, ASCII digits and nothing
// else, and the P(A) and pooled boxes must keep its first 8 characters.
//
// "That locale's decimal separator" is the toolkit's for the locale's name,
// QLocale(name).decimalPoint(), which is what a program reading its
// regional settings through the toolkit gets. The C library's own locale
// data disagrees for some names; the test reports how many, as a figure.

#include <QHash>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <functional>

#include <langinfo.h>
#include <locale.h>

namespace {

// The worked example with a point; the probe's boxes in its order.
struct ExpectedBox {
    const char *name;
    const char *text;
    bool keepsEight;
};
constexpr ExpectedBox kExpected[] = {
    { "Text7", "0.333333333333333", false },
    { "Text8", "0.428571428571429", false },
    { "Text9", "0.454545454545455", false },
    { "Text10", "0.405483405483405", true },
    { "Text14", "0.428571428571429", true },
};
constexpr int kKeptCharacters = 8;

struct ProbeRun {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray output;
    QByteArray errors;
};

// The decimal separator of the C library's data for a locale, in Unicode,
// or an empty text where the C library does not know the name.
QString cLibrarySeparator(const QString &name)
{
    const locale_t locale
        = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name.toLocal8Bit().constData(), nullptr);
    if (!locale)
        return {};
    const QByteArray point = nl_langinfo_l(RADIXCHAR, locale);
    const QByteArray codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    // The one separator outside ASCII in the data is in a UTF-8 locale.
    return codeset == "UTF-8" || point.size() == 1 ? QString::fromUtf8(point) : QString();
}

QString printable(const QString &text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.unicode() < 0x80 && c.isPrint()
            ? QString(c)
            : QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
    return shown;
}

} // namespace

class LocalesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLocale_data();
    void everyLocale();
    void cleanupTestCase();

private:
    void runProbes();

    QString m_probe;
    QStringList m_locales;
    QHash<QString, ProbeRun> m_runs;
};

void LocalesTest::initTestCase()
{
    m_probe = QCoreApplication::applicationDirPath() + QStringLiteral("/localeprobe");
    QVERIFY2(QFile::exists(m_probe), qPrintable(m_probe));

    QProcess list;
    list.start(QStringLiteral("locale"), { QStringLiteral("-a") });
    QVERIFY(list.waitForFinished(30000));
    QCOMPARE(list.exitCode(), 0);
    m_locales
        = QString::fromLocal8Bit(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (!m_locales.contains(QStringLiteral("C")))
        m_locales.prepend(QStringLiteral("C"));
    // Debian's locales-all: the locales of every script and separator.
    for (const char *name : { "ar_EG.utf8", "de_DE.utf8", "fa_IR", "ru_RU.utf8", "zh_CN.utf8" })
        QVERIFY2(m_locales.contains(QLatin1String(name)), name);
    runProbes();
}

// One probe per locale, as many at a time as there are processors.
void LocalesTest::runProbes()
{
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    for (const QString &name : base.keys()) {
        if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANG")
            || name == QLatin1String("LANGUAGE"))
            base.remove(name);
    }
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const int parallel = std::max(1, QThread::idealThreadCount());
    qsizetype next = 0;
    int running = 0;
    QEventLoop loop;
    std::function<void()> startNext = [&] {
        while (running < parallel && next < m_locales.size()) {
            const QString name = m_locales[next++];
            auto *process = new QProcess(this);
            QProcessEnvironment environment = base;
            environment.insert(QStringLiteral("LC_ALL"), name);
            environment.insert(QStringLiteral("LANG"), name);
            process->setProcessEnvironment(environment);
            connect(process, &QProcess::finished, this,
                [&, name, process](int code, QProcess::ExitStatus status) {
                    m_runs.insert(name,
                        { code, status, process->readAllStandardOutput(),
                            process->readAllStandardError() });
                    process->deleteLater();
                    --running;
                    startNext();
                    if (running == 0)
                        loop.quit();
                });
            ++running;
            process->start(m_probe, {});
        }
    };
    startNext();
    if (running > 0)
        loop.exec();
}

void LocalesTest::everyLocale_data()
{
    QTest::addColumn<QString>("locale");
    for (const QString &name : std::as_const(m_locales))
        QTest::newRow(qPrintable(name)) << name;
}

void LocalesTest::everyLocale()
{
    QFETCH(QString, locale);
    const ProbeRun run = m_runs.value(locale);
    QVERIFY2(run.exitStatus == QProcess::NormalExit && run.exitCode == 0,
        qPrintable(QStringLiteral("the probe failed (%1): %2")
                       .arg(run.exitCode)
                       .arg(QString::fromUtf8(run.errors))));

    const QLocale expectedLocale(locale);
    const QString separator = expectedLocale.decimalPoint();
    const QStringList lines = QString::fromUtf8(run.output).split(u'\n');
    QCOMPARE(lines.size(),
        1 + qsizetype(std::size(kExpected)) + 1); // with the empty text after the last line feed
    QCOMPARE(lines[0], expectedLocale.name()); // the probe ran under that locale

    for (qsizetype i = 0; i < qsizetype(std::size(kExpected)); ++i) {
        const ExpectedBox &box = kExpected[i];
        QString expected = QString::fromLatin1(box.text).replace(u'.', separator);
        if (box.keepsEight)
            expected.truncate(kKeptCharacters);
        const QString shown = lines[1 + i];
        QVERIFY2(shown == expected,
            qPrintable(QStringLiteral("%1 reads %2, not %3")
                           .arg(QLatin1String(box.name), printable(shown), printable(expected))));
    }
}

void LocalesTest::cleanupTestCase()
{
    QMap<QString, int> separators;
    int disagreeing = 0;
    for (const QString &name : std::as_const(m_locales)) {
        const QString separator = QLocale(name).decimalPoint();
        ++separators[printable(separator)];
        const QString cSeparator = cLibrarySeparator(name);
        if (!cSeparator.isEmpty() && cSeparator != separator)
            ++disagreeing;
    }
    QStringList counts;
    for (auto it = separators.cbegin(); it != separators.cend(); ++it)
        counts += QStringLiteral("'%1' %2").arg(it.key()).arg(it.value());
    qInfo().noquote() << QStringLiteral(
        "figure: locales: %1 locales checked (C included), separators %2; "
        "the C library's data has another separator for %3 of them")
                             .arg(m_locales.size())
                             .arg(counts.join(QStringLiteral(", ")))
                             .arg(disagreeing);
}

QTEST_GUILESS_MAIN(LocalesTest)
#include "tst_locales.moc"
