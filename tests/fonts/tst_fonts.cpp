// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's faces as the distribution installs them: a letter PT Sans
// lacks, pasted into a text box, is drawn with a glyph of an installed font
// that has it; the user's fontconfig rules show in what the program draws
// and resolves, the same whether the program or the toolkit loads the
// configuration (fontprobe.cpp, started once per setting with a private
// home); without PT Sans the program says so once and goes on; and a
// configuration fontconfig complains about is complained about once, as in a
// program that leaves fontconfig's start-up to the toolkit.

#include "appearance.h"
#include "fonts.h"
#include "form1.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGlyphRun>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace {

using Facts = QMap<QByteArray, QByteArray>;

struct ProbeRun {
    Facts facts;
    QByteArray errors;
    int exitCode = -1;
};

// A user rule in fontconfig's format, as ~/.config/fontconfig/fonts.conf.
QByteArray userConfiguration(const QByteArray &rules)
{
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig>\n"
        + rules + "</fontconfig>\n";
}

// Dark pixels: the ink of text on the box's light background.
int inkIn(const QImage &picture)
{
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ink += qGray(picture.pixel(x, y)) < 128;
    }
    return ink;
}

QImage drawn(const QGlyphRun &run)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawGlyphRun(QPointF(8, 40), run);
    return picture;
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pastedLetterHasAGlyph_data();
    void pastedLetterHasAGlyph();
    void userRulesShow_data();
    void userRulesShow();
    void missingFaceSaidOnce();
    void fontconfigMessagesOnce_data();
    void fontconfigMessagesOnce();

private:
    ProbeRun runProbe(const QString &home, const QStringList &arguments,
        const QProcessEnvironment &extra = {}) const;

    QString m_probe;
    QTemporaryDir m_scratch;
    QString m_runtime;
};

void FontsTest::initTestCase()
{
    m_probe = QCoreApplication::applicationDirPath() + QStringLiteral("/fontprobe");
    QVERIFY(QFileInfo(m_probe).isExecutable());
    QVERIFY(m_scratch.isValid());
    // The toolkit's runtime folder must be private, or it says so on stderr.
    m_runtime = m_scratch.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(m_runtime));
    QVERIFY(
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

ProbeRun FontsTest::runProbe(
    const QString &home, const QStringList &arguments, const QProcessEnvironment &extra) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "FONTCONFIG_FILE", "FONTCONFIG_PATH", "FC_DEBUG" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(extra);

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(m_probe, arguments);
    ProbeRun run;
    if (!probe.waitForFinished(120000)) {
        probe.kill();
        probe.waitForFinished();
        return run;
    }
    run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    run.errors = probe.readAllStandardError();
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            run.facts.insert(line.left(space), line.mid(space + 1));
    }
    return run;
}

void FontsTest::pastedLetterHasAGlyph_data()
{
    QTest::addColumn<QString>("letter");
    QTest::newRow("Greek small lambda") << QStringLiteral("λ");
    QTest::newRow("CJK ideograph middle") << QStringLiteral("中");
}

void FontsTest::pastedLetterHasAGlyph()
{
    QFETCH(QString, letter);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *box = form.findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *other = form.findChild<QLineEdit *>(QStringLiteral("Text2"));
    QVERIFY(box && other);
    const int emptyInk = inkIn(box->grab().toImage());

    QGuiApplication::clipboard()->setText(letter);
    box->setFocus();
    QTest::keySequence(box, QKeySequence::Paste);
    QCOMPARE(box->text(), letter);
    other->setFocus(); // no caret in the box's picture

    // The toolkit lays the letter out in a face that has it, not in PT Sans
    // (which would draw its empty box, glyph 0).
    QTextLayout layout(letter, box->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QCOMPARE(runs.size(), 1);
    const QRawFont face = runs.first().rawFont();
    QVERIFY2(face.familyName() != QLatin1StringView(fonts::kFamily), qPrintable(face.familyName()));
    QVERIFY(face.supportsCharacter(letter.toUcs4().first()));
    QCOMPARE(runs.first().glyphIndexes().size(), 1);
    QVERIFY(runs.first().glyphIndexes().first() != 0);

    QGlyphRun emptyBox;
    emptyBox.setRawFont(QRawFont::fromFont(box->font()));
    emptyBox.setGlyphIndexes({ 0 });
    emptyBox.setPositions({ QPointF() });
    QVERIFY(drawn(runs.first()) != drawn(emptyBox));

    // And the box shows it.
    QVERIFY2(inkIn(box->grab().toImage()) > emptyInk + 5, "the pasted letter left no ink");
}

void FontsTest::userRulesShow_data()
{
    QTest::addColumn<QByteArray>("rules");
    QTest::addColumn<QByteArrayList>("changed"); // facts that differ from no rule

    QTest::newRow("no user rule") << QByteArray() << QByteArrayList();
    QTest::newRow("no hinting, no antialiasing") << QByteArray(
        "<match target=\"font\">\n"
        "  <edit name=\"hinting\" mode=\"assign\"><bool>false</bool></edit>\n"
        "  <edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit>\n"
        "</match>\n") << QByteArrayList { "form1", "form2" };
    QTest::newRow("serif preferred for sans-serif") << QByteArray(
        "<alias binding=\"strong\">\n"
        "  <family>sans-serif</family>\n"
        "  <prefer><family>DejaVu Serif</family></prefer>\n"
        "</alias>\n") << QByteArrayList { "system" };
    QTest::newRow("a fallback of the user's for PT Sans") << QByteArray(
        "<match target=\"pattern\">\n"
        "  <test name=\"family\"><string>PT Sans</string></test>\n"
        "  <edit name=\"family\" mode=\"append\" binding=\"strong\">"
        "<string>DejaVu Serif</string></edit>\n"
        "</match>\n") << QByteArrayList { "fallback-greek" };
}

void FontsTest::userRulesShow()
{
    QFETCH(QByteArray, rules);
    QFETCH(QByteArrayList, changed);

    const QString home = m_scratch.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/fontconfig")));
    if (!rules.isEmpty()) {
        QFile file(home + QStringLiteral("/.config/fontconfig/fonts.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(userConfiguration(rules));
    }

    const ProbeRun program = runProbe(home, {});
    const ProbeRun ordinary = runProbe(home, { QStringLiteral("--ordinary") });
    QCOMPARE(program.exitCode, 0);
    QCOMPARE(ordinary.exitCode, 0);
    QCOMPARE(program.facts.value("text"), QByteArray(fonts::kFamily));
    // The program's own start-up of fontconfig draws and resolves exactly
    // what the toolkit's own does, with the user's rules or without.
    QCOMPARE(program.facts, ordinary.facts);
    QVERIFY2(program.errors.isEmpty(), program.errors.constData());

    const QString plainHome = m_scratch.filePath(QStringLiteral("plain"));
    QVERIFY(QDir().mkpath(plainHome));
    const ProbeRun plain = runProbe(plainHome, {});
    for (const QByteArray &fact : changed) {
        QVERIFY2(program.facts.value(fact) != plain.facts.value(fact),
            fact + " is the same without the rule: " + plain.facts.value(fact));
    }
}

void FontsTest::missingFaceSaidOnce()
{
    // A system whose fontconfig knows DejaVu only.
    const QString home = m_scratch.filePath(QStringLiteral("without-pt-sans"));
    QVERIFY(QDir().mkpath(home));
    QFile file(home + QStringLiteral("/fonts.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(userConfiguration("<dir>/usr/share/fonts/truetype/dejavu</dir>\n<cachedir>"
        + QFile::encodeName(home) + "/cache</cachedir>\n"));
    file.close();
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("FONTCONFIG_FILE"), file.fileName());

    const ProbeRun run = runProbe(home, {}, extra);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.facts.value("text").startsWith("DejaVu"));
    const QByteArrayList lines = run.errors.trimmed().split('\n');
    QVERIFY2(lines.size() == 1, run.errors.constData());
    QVERIFY2(lines.first().contains(fonts::kFamily), lines.first());
    QVERIFY(!run.facts.value("form1").isEmpty());
}

void FontsTest::fontconfigMessagesOnce_data()
{
    QTest::addColumn<QByteArray>("configuration"); // empty: no file at all
    // Fails to parse: the toolkit's start-up parses it again.
    QTest::newRow("malformed") << QByteArray("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                             "<dir>/usr/share/fonts</dir><bogus/>\n");
    // Parses with a warning: the program's start-up stands.
    QTest::newRow("unknown element") << userConfiguration(
        "<include ignore_missing=\"no\">/etc/fonts/fonts.conf</include>\n<bogus/>\n");
    QTest::newRow("missing") << QByteArray();
}

void FontsTest::fontconfigMessagesOnce()
{
    QFETCH(QByteArray, configuration);
    const QString home = m_scratch.filePath(QStringLiteral("messages-") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(home));
    const QString path = home + QStringLiteral("/fonts.conf");
    if (!configuration.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(configuration);
    }
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("FONTCONFIG_FILE"), path);

    const auto fontconfigLines = [](const QByteArray &errors) {
        QByteArrayList lines;
        for (const QByteArray &line : errors.split('\n')) {
            if (line.startsWith("Fontconfig"))
                lines << line;
        }
        return lines;
    };
    const ProbeRun program = runProbe(home, {}, extra);
    const ProbeRun ordinary = runProbe(home, { QStringLiteral("--ordinary") }, extra);
    QCOMPARE(program.exitCode, 0);
    QCOMPARE(ordinary.exitCode, 0);
    const QByteArrayList said = fontconfigLines(program.errors);
    QVERIFY2(!said.isEmpty(), program.errors.constData());
    QCOMPARE(said, fontconfigLines(ordinary.errors));
}

int main(int argc, char *argv[])
{
    // As the program starts.
    fonts::loadConfiguration();
    QApplication app(argc, argv);
    appearance::applyToApplication(app);
    FontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
