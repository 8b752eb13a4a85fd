// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Enter and Return press the focused push button of either window, as Space
// does, and close the information box; an input box still lets them pass.

#include "aboutbox.h"
#include "form1.h"
#include "form2.h"
#include "helpalone.h"
#include "windowtesting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using urntest::control;
using urntest::showActive;
using namespace Qt::StringLiterals;

namespace {

struct EnterKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

constexpr EnterKey kEnterKeys[] = {
    { Qt::Key_Return, Qt::NoModifier, "Return" },
    { Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter" },
};

// The key pressed and released through the window, as the window system
// delivers it to the focused control.
void pressAndRelease(QWidget &window, const EnterKey &key, const std::function<void()> &whileDown)
{
    QTest::keyPress(window.windowHandle(), key.key, key.modifiers);
    whileDown();
    QTest::keyRelease(window.windowHandle(), key.key, key.modifiers);
}

} // namespace

class TestEnterPresses : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urntest::applyProgramLook(); }
    void cleanup();

    void everyButton_data();
    void everyButton();
    void informationBox_data();
    void informationBox();
    void inputBoxLetsEnterPass_data();
    void inputBoxLetsEnterPass();
};

void TestEnterPresses::cleanup()
{
    // The help windows that "Справка" made.
    qDeleteAll(QApplication::topLevelWidgets());
}

void TestEnterPresses::everyButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    const std::pair<const char *, const char *> buttons[] = {
        { "Form1", "Command1" },
        { "Form1", "Command2" },
        { "Form1", "Command6" },
        { "Form1", "Command3" },
        { "Form1", "Command4" },
        { "Form1", "Command5" },
        { "Form2", "Command1" },
        { "Form2", "Command2" },
    };
    for (const auto &[window, button] : buttons) {
        for (int key = 0; key < int(std::size(kEnterKeys)); ++key) {
            QTest::addRow("%s %s, %s", window, button, kEnterKeys[key].name)
                << QString::fromLatin1(window) << QString::fromLatin1(button) << key;
        }
    }
}

void TestEnterPresses::everyButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);

    std::unique_ptr<QWidget> shown;
    if (window == u"Form1")
        shown = std::make_unique<Form1>();
    else
        shown = std::make_unique<Form2>();
    QVERIFY(showActive(*shown));
    auto *pushButton = control<QPushButton>(*shown, button);
    pushButton->setFocus();
    QCOMPARE(QApplication::focusWidget(), pushButton);

    // "О программе" runs the information box, which is then closed.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<AboutBox *>(QApplication::activeModalWidget()))
            box->reject();
    });
    closer.start(10);
    QSignalSpy clicked(pushButton, &QAbstractButton::clicked);
    pressAndRelease(*shown, kEnterKeys[key], [&] {
        // As with Space: down while the key is held, clicked on release.
        QVERIFY(pushButton->isDown());
        QCOMPARE(clicked.size(), 0);
    });
    QCOMPARE(clicked.size(), 1);
    QVERIFY(!pushButton->isDown());
}

void TestEnterPresses::informationBox_data()
{
    urntest::addRowPerEntry(kEnterKeys);
}

void TestEnterPresses::informationBox()
{
    QFETCH(int, row);

    // Opened from the help window with Enter on "О программе", closed with
    // Enter on its "ОК"; a box that stays open is then rejected.
    Form2 help;
    urntest::HelpAlone alone(help);
    QVERIFY(showActive(help));
    control<QPushButton>(help, "Command2")->setFocus();
    bool closedByEnter = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<AboutBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        closer.stop();
        if (QTest::qWaitForWindowActive(box)) {
            QTest::keyClick(box->windowHandle(), kEnterKeys[row].key, kEnterKeys[row].modifiers);
            closedByEnter = !box->isVisible();
        }
        if (box->isVisible())
            box->reject();
    });
    closer.start(10);
    QTest::keyClick(help.windowHandle(), kEnterKeys[row].key, kEnterKeys[row].modifiers);
    QVERIFY(closedByEnter);
    QVERIFY(help.isVisible());
}

void TestEnterPresses::inputBoxLetsEnterPass_data()
{
    urntest::addRowPerEntry(kEnterKeys);
}

void TestEnterPresses::inputBoxLetsEnterPass()
{
    QFETCH(int, row);

    // An input box keeps its text and no button is pressed.
    Form1 form;
    QVERIFY(showActive(form));
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton *button : form.findChildren<QPushButton *>())
        spies.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    for (QLineEdit *box : form.findChildren<QLineEdit *>()) {
        if (!box->isEnabled() || box->isReadOnly())
            continue;
        box->setFocus();
        QTest::keyClicks(box, u"2"_s);
        QTest::keyClick(form.windowHandle(), kEnterKeys[row].key, kEnterKeys[row].modifiers);
        QCOMPARE(box->text(), u"2"_s);
        QCOMPARE(QApplication::focusWidget(), box);
    }
    for (const auto &spy : spies)
        QCOMPARE(spy->size(), 0);
}

QTEST_MAIN(TestEnterPresses)
#include "tst_enterpresses.moc"
