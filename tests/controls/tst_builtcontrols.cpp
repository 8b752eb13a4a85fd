// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of what buildControls() hands back: each control of the table by
// its name and class, made in its frame; and a name or class that the
// table does not have stops the program with the name, in this build too,
// where assertions are compiled out.

#include "controlbuilder.h"
#include "linecontrol.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

using enum ControlKind;

// clang-format off
const ControlRow kTable[] = {
    {{.name = "Command1", .kind = PushButton, .left = 150, .top = 1500, .width = 900, .height = 375,
      .tabIndex = 1, .text = "Расчет"}},
    {{.name = "Text1", .kind = TextBox, .left = 150, .top = 150, .width = 495, .height = 285,
      .tabIndex = 0, .parent = "Frame1"}},
    {{.name = "Frame1", .kind = Frame, .left = 0, .top = 0, .width = 1500, .height = 1200,
      .text = "Р(А)"}},
    {{.name = "Line1", .kind = Line, .left = 0, .top = 1350, .width = 1500, .height = 1350}},
};
// clang-format on

// The child: tst_builtcontrols --ask NAME CLASS builds the table and asks
// for that control; it must not come back.
int askForControl(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    const BuiltControls built = buildControls(&window, kTable);
    const QByteArray kind = argv[3];
    QWidget *found = kind == "QLabel" ? built.control<QLabel>(argv[2])
        : kind == "QLineEdit"         ? built.control<QLineEdit>(argv[2])
                                      : built.control<QWidget>(argv[2]);
    std::printf("came back with %p\n", static_cast<void *>(found));
    return 0;
}

} // namespace

class TestBuiltControls : public QObject {
    Q_OBJECT

private slots:
    void eachControlByNameAndClass();
    void missingControlStopsTheProgram_data();
    void missingControlStopsTheProgram();
};

void TestBuiltControls::eachControlByNameAndClass()
{
    QWidget window;
    const BuiltControls built = buildControls(&window, kTable);

    auto *frame = built.control<QGroupBox>("Frame1");
    auto *box = built.control<QLineEdit>("Text1");
    auto *button = built.control<QPushButton>("Command1");
    auto *line = built.control<LineControl>("Line1");
    // What the window holds under each name, in its frame where the table
    // says so.
    QCOMPARE(window.findChild<QGroupBox *>(u"Frame1"_qs), frame);
    QCOMPARE(window.findChild<QLineEdit *>(u"Text1"_qs), box);
    QCOMPARE(window.findChild<QPushButton *>(u"Command1"_qs), button);
    QCOMPARE(window.findChild<LineControl *>(u"Line1"_qs), line);
    QCOMPARE(box->parentWidget(), frame);
    QCOMPARE(button->parentWidget(), &window);
    QCOMPARE(button->text(), u"Расчет"_qs);
    // A control may be taken as any class it is.
    QCOMPARE(built.control<QWidget>("Text1"), box);
    QCOMPARE(window.findChildren<QWidget *>().size(), 4);
}

void TestBuiltControls::missingControlStopsTheProgram_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such name") << u"Text9"_qs << u"QWidget"_qs << u"No control Text9"_qs;
    QTest::newRow("a name of the windows' but not of this table")
        << u"Label18"_qs << u"QLabel"_qs << u"No control Label18"_qs;
    QTest::newRow("another class")
        << u"Command1"_qs << u"QLineEdit"_qs << u"Control Command1 is not a QLineEdit"_qs;
    QTest::newRow("a frame as a label")
        << u"Frame1"_qs << u"QLabel"_qs << u"Control Frame1 is not a QLabel"_qs;
}

void TestBuiltControls::missingControlStopsTheProgram()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, message);

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { u"--ask"_qs, name, className });
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(child.readAllStandardOutput().isEmpty());
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
}

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--ask") == 0)
        return askForControl(argc, argv);
    QApplication app(argc, argv);
    TestBuiltControls test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_builtcontrols.moc"
