// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told after a "Расчет". The button keeps the focus
// and the result boxes never take it, so the window shows a notification
// with the results (see Announcer): one for every press, also when a press
// repeats the last results, and nothing that takes the focus or a place on
// the screen. The Orca test hears the same from the running program.

#include "announcer.h"
#include "appearance.h"
#include "form1.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class TestAnnouncements : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void announcement_data();
    void announcement();
};

namespace {

// Counts the times a widget is shown: each showing is the toolkit's
// "object shown" event for screen readers, the one Orca presents.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        return false;
    }
};

} // namespace

void TestAnnouncements::initTestCase()
{
    appearance::applyToApplication(*qApp);
}

void TestAnnouncements::announcement_data()
{
    // Section 3 holds 1 white and 1 black ball, the others nothing.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");

    // Each box by its name with its result, then its working (its description).
    QTest::newRow("Р(А|Н)") << "Command1"
                            << "Р(А|Н1), секция 1: 0. Р(А|Н1) = 0 (секция 1 пуста); "
                               "Р(А|Н2), секция 2: 0. Р(А|Н2) = 0 (секция 2 пуста); "
                               "Р(А|Н3), секция 3: 0,5. Р(А|Н3) = 1 / (1 + 1) = 1/2 = 0,5";
    QTest::newRow("Р(А)") << "Command2"
                          << "Р(А), полная вероятность: 0,166666. "
                             "Р(А) = 1/3 · 0 + 1/3 · 0 + 1/3 · 1/2 = 1/6 ≈ 0,166666666666667";
    QTest::newRow("без перегородок")
        << "Command4"
        << "Вероятность без перегородок: 0,5. "
           "Р(А) без перегородок = (0 + 0 + 1) / (0 + 0 + 0 + 0 + 1 + 1) = 1/2 = 0,5";
}

void TestAnnouncements::announcement()
{
    QFETCH(QString, button);
    QFETCH(QString, message);

    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("Text5")), QStringLiteral("1"));
    QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("Text6")), QStringLiteral("1"));
    auto *pressed = window.findChild<QPushButton *>(button);
    auto *announcer = window.findChild<Announcer *>();
    QVERIFY(pressed);
    QVERIFY(announcer);
    pressed->setFocus();
    auto *shown = new ShowCounter(announcer);

    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(pressed, Qt::Key_Space);
        QCOMPARE(shown->count, press);
        QCOMPARE(announcer->message(), message);
        QCOMPARE(QApplication::focusWidget(), pressed);
    }

    // A notification with the message as its one label, which nobody sees.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QVERIFY(!iface->state().focusable);
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->role(), QAccessible::StaticText);
    QCOMPARE(iface->child(0)->text(QAccessible::Name), message);
    QVERIFY(announcer->isVisible());
    QVERIFY(announcer->geometry().isEmpty());
}

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
