// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader gets from the two windows through Qt's accessibility
// interface: a Russian name for every input and result box that says what
// the box holds, the texts of labels, buttons and frames, and a focus order
// that is the window's tab order. The end-to-end test reads the same over
// AT-SPI from the running program.

#include "appearance.h"
#include "form1.h"
#include "form2.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void boxName_data();
    void boxName();
    void boxNamesAreUnique();
    void captionedControlsAreFound();
    void captionedControl_data();
    void captionedControl();
    void focusOrder_data();
    void focusOrder();

private:
    std::unique_ptr<Form1> m_main;
    std::unique_ptr<Form2> m_help;
};

namespace {

QString accessibleNameOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool hasCyrillic(const QString &text)
{
    for (QChar c : text) {
        if (c.isLetter() && c.script() == QChar::Script_Cyrillic)
            return true;
    }
    return false;
}

// What a control shows, as one line: the whole caption, without the
// mnemonic marker of a button.
QString shownText(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text().simplified();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text().remove(QLatin1Char('&')).simplified();
    if (auto *frame = qobject_cast<QGroupBox *>(widget))
        return frame->title().simplified();
    return {};
}

QAccessible::Role roleOf(QWidget *widget)
{
    if (qobject_cast<QLabel *>(widget))
        return QAccessible::StaticText;
    if (qobject_cast<QAbstractButton *>(widget))
        return QAccessible::Button;
    return QAccessible::Grouping;
}

// Every label, push button and frame of a window.
QList<QWidget *> CaptionedControls(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(child) || qobject_cast<QAbstractButton *>(child)
            || qobject_cast<QGroupBox *>(child))
            found << child;
    }
    return found;
}

const char *const kBoxes[] = { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7",
    "Text8", "Text9", "Text10", "Text14" };

} // namespace

void TestAccessibility::initTestCase()
{
    appearance::applyToApplication(*qApp);
    m_main = std::make_unique<Form1>();
    m_help = std::make_unique<Form2>();
}

void TestAccessibility::cleanupTestCase()
{
    m_help.reset();
    m_main.reset();
}

void TestAccessibility::boxName_data()
{
    // Words the name must hold (compared in lower case), and words that
    // would name another box.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("notOf");

    const QStringList white = { QStringLiteral("бел") };
    const QStringList black = { QStringLiteral("черн") };
    auto section = [](int n) { return QStringList { QStringLiteral("секция %1").arg(n) }; };
    auto otherSections = [](int n) {
        QStringList others;
        for (int other : { 1, 2, 3 }) {
            if (other != n)
                others << QString::number(other);
        }
        return others;
    };
    QTest::newRow("Text1") << "Text1" << white + section(1) << black + otherSections(1);
    QTest::newRow("Text2") << "Text2" << black + section(1) << white + otherSections(1);
    QTest::newRow("Text3") << "Text3" << white + section(2) << black + otherSections(2);
    QTest::newRow("Text4") << "Text4" << black + section(2) << white + otherSections(2);
    QTest::newRow("Text5") << "Text5" << white + section(3) << black + otherSections(3);
    QTest::newRow("Text6") << "Text6" << black + section(3) << white + otherSections(3);
    // The result boxes: the probability as its caption writes it (Cyrillic
    // Р, А, Н), so that hearing and seeing agree.
    QTest::newRow("Text7") << "Text7" << QStringList { QStringLiteral("р(а|н1)") }
                           << otherSections(1);
    QTest::newRow("Text8") << "Text8" << QStringList { QStringLiteral("р(а|н2)") }
                           << otherSections(2);
    QTest::newRow("Text9") << "Text9" << QStringList { QStringLiteral("р(а|н3)") }
                           << otherSections(3);
    QTest::newRow("Text10") << "Text10" << QStringList { QStringLiteral("р(а)") }
                            << QStringList { QStringLiteral("перегород") };
    QTest::newRow("Text14") << "Text14"
                            << QStringList { QStringLiteral("вероятн"),
                                   QStringLiteral("перегород") }
                            << QStringList { QStringLiteral("|") };
}

void TestAccessibility::boxName()
{
    QFETCH(QString, box);
    QFETCH(QStringList, says);
    QFETCH(QStringList, notOf);

    auto *edit = m_main->findChild<QLineEdit *>(box);
    QVERIFY(edit);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    const QString name = iface->text(QAccessible::Name);
    QVERIFY2(hasCyrillic(name), qPrintable(name));
    for (const QString &word : says)
        QVERIFY2(
            name.toLower().contains(word), qPrintable(name + QStringLiteral(" lacks ") + word));
    for (const QString &word : notOf)
        QVERIFY2(!name.toLower().contains(word), qPrintable(name + QStringLiteral(" has ") + word));
}

void TestAccessibility::boxNamesAreUnique()
{
    QStringList names;
    for (const char *box : kBoxes)
        names << accessibleNameOf(m_main->findChild<QLineEdit *>(QString::fromLatin1(box)));
    names.removeDuplicates();
    QCOMPARE(names.size(), qsizetype(std::size(kBoxes)));
}

void TestAccessibility::captionedControlsAreFound()
{
    // Form1: 15 labels, 6 buttons, 2 frames; Form2: 10 labels, 2 buttons.
    QCOMPARE(CaptionedControls(m_main.get()).size(), 23);
    QCOMPARE(CaptionedControls(m_help.get()).size(), 12);
}

void TestAccessibility::captionedControl_data()
{
    QTest::addColumn<QWidget *>("control");

    for (QWidget *window :
        { static_cast<QWidget *>(m_main.get()), static_cast<QWidget *>(m_help.get()) }) {
        for (QWidget *control : CaptionedControls(window)) {
            QTest::addRow(
                "%s/%s", qPrintable(window->objectName()), qPrintable(control->objectName()))
                << control;
        }
    }
}

void TestAccessibility::captionedControl()
{
    QFETCH(QWidget *, control);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    QVERIFY(iface);
    QCOMPARE(iface->role(), roleOf(control));
    const QString shown = shownText(control);
    QVERIFY(!shown.isEmpty());
    // The name is the text on screen; a name of its own may only add to it.
    const QString name = iface->text(QAccessible::Name).simplified();
    QVERIFY2(name.contains(shown), qPrintable(name + QStringLiteral(" / ") + shown));
}

void TestAccessibility::focusOrder_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("Form1") << static_cast<QWidget *>(m_main.get())
                           << QStringList { "Text6", "Text5", "Text4", "Text3", "Text2", "Text1",
                                  "Command2", "Command1", "Command5", "Command6", "Command3",
                                  "Command4" };
    QTest::newRow("Form2") << static_cast<QWidget *>(m_help.get())
                           << QStringList { "Command1", "Command2" };
}

void TestAccessibility::focusOrder()
{
    QFETCH(QWidget *, window);
    QFETCH(QStringList, order);

    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QAccessibleInterface *windowIface = QAccessible::queryAccessibleInterface(window);
    QVERIFY(windowIface);
    // A screen reader announces the window as a frame with its title.
    QCOMPARE(windowIface->role(), QAccessible::Window);
    QCOMPARE(windowIface->text(QAccessible::Name), window->windowTitle());

    // Tab, as the user presses it, moves the focus that a screen reader
    // follows through the tab order and back to the first control.
    QStringList visited;
    for (qsizetype step = 0; step <= order.size(); ++step) {
        QAccessibleInterface *focused = windowIface->focusChild();
        QVERIFY(focused);
        QVERIFY(focused->state().focused);
        visited << focused->object()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, order + QStringList { order.first() });

    // Shift+Tab goes the other way, from the second control round to it.
    QStringList back;
    for (qsizetype step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back.prepend(windowIface->focusChild()->object()->objectName());
    }
    QCOMPARE(back, order.mid(1) + QStringList { order.first() });

    window->hide();
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
