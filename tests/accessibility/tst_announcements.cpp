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
#include "workedurns.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <iterator>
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
    QTest::addColumn<QString>("counts"); // typed into Text1 ... Text6
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");

    // Each box by its name with its value once: a fraction in words and the
    // box's text, no working and no "|" to be read out as a sign.
    const char *const buttons[] = { "Command1", "Command2", "Command4" };
    for (const urntest::WorkedUrn &urn : urntest::kWorkedUrns) {
        QString typed;
        for (const double count : urntest::countsInBoxOrder(urn.counts))
            typed += QString::number(count);
        for (std::size_t i = 0; i < std::size(buttons); ++i) {
            QTest::addRow("%s, %s", urn.name, buttons[i])
                << typed << QString::fromLatin1(buttons[i])
                << QString::fromUtf8(urn.announcements[i]);
        }
    }
}

void TestAnnouncements::announcement()
{
    QFETCH(QString, counts);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QVERIFY(!message.contains(QLatin1Char('|')));

    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (int i = 0; i < 6; ++i) {
        QTest::keyClicks(
            window.findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i + 1)), counts.mid(i, 1));
    }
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

    // Hidden with the window (for the help window), and not shown again
    // with it: the results are not read out a second time.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(shown->count, 2);
    QVERIFY(!announcer->isVisible());
}

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
