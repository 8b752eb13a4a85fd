// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The working of each "Расчет" in view without hovering: shown in a
// balloon after the press, from the keyboard as from the mouse, where it
// covers no control of the window, whole, until the next key or click.

#include "form1.h"
#include "rules.h"
#include "twips.h"
#include "windowtesting.h"
#include "workedurns.h"
#include "working.h"
#include "workingballoon.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Where the exercise says a working is shown, in pixels.
QRect workingArea(const exercise::TwipsRect &area)
{
    return twips::rect(area.left, area.top, area.width, area.height);
}

} // namespace

namespace {

const char *const kInputs[] = { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6" };

void type(Form1 &form, const QString &counts)
{
    for (int i = 0; i < 6; ++i) {
        auto *box = urntest::control<QLineEdit>(form, kInputs[i]);
        box->clear();
        QTest::keyClicks(box, counts.mid(i, 1));
    }
}

QString typed(const urn::UrnCounts &counts)
{
    QString text;
    for (const double count : urntest::countsInBoxOrder(counts))
        text += QString::number(count);
    return text;
}

// The controls a learner works with or reads results from.
QList<QWidget *> controlsOf(const Form1 &form)
{
    QList<QWidget *> controls;
    for (QWidget *child : form.findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(child) || qobject_cast<QPushButton *>(child)
            || qobject_cast<QGroupBox *>(child))
            controls << child;
    }
    return controls;
}

QRect inWindow(const QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// The urns of counts 0 to 9 whose working of this kind is longest, in
// characters.
template <typename Working>
std::vector<urn::UrnCounts> longestWorkings(Working working, std::size_t howMany)
{
    std::vector<std::pair<std::size_t, urn::UrnCounts>> longest;
    for (int index = 0; index < 1'000'000; ++index) {
        double n[6];
        for (int i = 0, rest = index; i < 6; ++i, rest /= 10)
            n[5 - i] = rest % 10;
        const urn::UrnCounts counts { n[0], n[1], n[2], n[3], n[4], n[5] };
        const std::string text = working(counts);
        // In characters: a Cyrillic letter is two bytes, a digit one.
        const auto length = std::size_t(std::count_if(
            text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
        if (longest.size() < howMany || length > longest.back().first) {
            longest.emplace_back(length, counts);
            std::sort(longest.begin(), longest.end(),
                [](const auto &a, const auto &b) { return a.first > b.first; });
            if (longest.size() > howMany)
                longest.pop_back();
        }
    }
    std::vector<urn::UrnCounts> urns;
    for (const auto &entry : longest)
        urns.push_back(entry.second);
    return urns;
}

} // namespace

class TestWorkingInView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { urntest::applyProgramLook(); }

    void shownAfterEachPress_data();
    void shownAfterEachPress();
    void longestWorkingsShowWhole_data();
    void longestWorkingsShowWhole();
    void staysUntilTheNextKeyOrClick();
    void aScreenReaderFindsItWithoutBeingToldAgain();
};

void TestWorkingInView::shownAfterEachPress_data()
{
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<QString>("working");

    for (const urntest::WorkedUrn &urn : urntest::kWorkedUrns) {
        const QString sections = QString::fromUtf8(urn.workings[0]) + u'\n'
            + QString::fromUtf8(urn.workings[1]) + u'\n' + QString::fromUtf8(urn.workings[2]);
        const std::pair<const char *, QString> presses[] = {
            { "Command1", sections },
            { "Command2", QString::fromUtf8(urn.workings[3]) },
            { "Command4", QString::fromUtf8(urn.workings[4]) },
        };
        for (const auto &[button, working] : presses) {
            for (const bool expanded : { false, true }) {
                QTest::addRow("%s, %s, %s, Space", urn.name, button, expanded ? "wide" : "narrow")
                    << typed(urn.counts) << QString::fromLatin1(button) << expanded << true
                    << working;
            }
        }
        QTest::addRow("%s, Command2, click", urn.name)
            << typed(urn.counts) << u"Command2"_s << false << false
            << QString::fromUtf8(urn.workings[3]);
    }
}

void TestWorkingInView::shownAfterEachPress()
{
    QFETCH(QString, counts);
    QFETCH(QString, button);
    QFETCH(bool, expanded);
    QFETCH(bool, byKeyboard);
    QFETCH(QString, working);

    Form1 form;
    QVERIFY(urntest::showActive(form));
    type(form, counts);
    if (expanded)
        QTest::mouseClick(urntest::control<QPushButton>(form, "Command6"), Qt::LeftButton);
    auto *balloon = urntest::control<WorkingBalloon>(form, "WorkingBalloon");
    QVERIFY(!balloon->isVisible());

    auto *pressed = urntest::control<QPushButton>(form, button);
    if (byKeyboard) {
        pressed->setFocus();
        QTest::keyClick(pressed, Qt::Key_Space);
    } else {
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    QVERIFY(balloon->isVisible());
    QCOMPARE(balloon->heading(), u"Ход решения:"_s);
    QCOMPARE(balloon->text(), working);
    QCOMPARE(QApplication::focusWidget(), pressed); // the balloon takes no focus

    // In view, in the area for it, over no control; the right panel's own
    // area only while that panel shows.
    const QRect area = button == u"Command4"_s && expanded
        ? workingArea(exercise::kRightWorkingArea)
        : workingArea(exercise::kLeftWorkingArea);
    QVERIFY(form.rect().contains(balloon->geometry()));
    QVERIFY(area.contains(balloon->geometry()));
    for (const QWidget *control : controlsOf(form)) {
        QVERIFY2(
            !balloon->geometry().intersects(inWindow(control)), qPrintable(control->objectName()));
    }
    // Every character in the window's face.
    const QFontMetrics metrics(balloon->font());
    for (const char32_t character : (balloon->heading() + balloon->text()).toUcs4()) {
        if (character != U'\n')
            QVERIFY2(metrics.inFontUcs4(character), qPrintable(QString::number(character, 16)));
    }
}

void TestWorkingInView::longestWorkingsShowWhole_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QStringList>("urns"); // as typed

    const auto total = [](const urn::UrnCounts &c) { return urn::totalWorking(c, ","); };
    const auto pooled = [](const urn::UrnCounts &c) { return urn::pooledWorking(c, ","); };
    QStringList totals;
    for (const urn::UrnCounts &counts : longestWorkings(total, 100))
        totals << typed(counts);
    QStringList pooleds;
    for (const urn::UrnCounts &counts : longestWorkings(pooled, 100))
        pooleds << typed(counts);
    QTest::newRow("Р(А), the 100 longest") << u"Command2"_s << false << totals;
    QTest::newRow("pooled, the 100 longest, wide") << u"Command4"_s << true << pooleds;
}

void TestWorkingInView::longestWorkingsShowWhole()
{
    QFETCH(QString, button);
    QFETCH(bool, expanded);
    QFETCH(QStringList, urns);

    Form1 form;
    QVERIFY(urntest::showActive(form));
    if (expanded)
        QTest::mouseClick(urntest::control<QPushButton>(form, "Command6"), Qt::LeftButton);
    auto *balloon = urntest::control<WorkingBalloon>(form, "WorkingBalloon");
    // The balloon is as tall as its wrapped text needs, and is cut to its
    // area only when the text is taller.
    const QRect area
        = workingArea(expanded ? exercise::kRightWorkingArea : exercise::kLeftWorkingArea);
    int tallest = 0;
    for (const QString &counts : urns) {
        type(form, counts);
        QTest::mouseClick(urntest::control<QPushButton>(form, button), Qt::LeftButton);
        QVERIFY(balloon->isVisible());
        QVERIFY2(balloon->height() < area.height(), qPrintable(balloon->text()));
        tallest = std::max(tallest, balloon->height());
    }
    qInfo("tallest: %d of %d pixels", tallest, area.height());
}

void TestWorkingInView::staysUntilTheNextKeyOrClick()
{
    Form1 form;
    QVERIFY(urntest::showActive(form));
    auto *balloon = urntest::control<WorkingBalloon>(form, "WorkingBalloon");
    auto *calculate = urntest::control<QPushButton>(form, "Command2");
    calculate->setFocus();

    // Return presses as Space does; the key's release keeps it.
    QTest::keyClick(calculate, Qt::Key_Return);
    QVERIFY(balloon->isVisible());
    // Shift, Ctrl or Alt alone start a screen reader's commands.
    for (const Qt::Key modifier : { Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt })
        QTest::keyClick(calculate, modifier);
    QVERIFY(balloon->isVisible());
    QTest::keyClick(calculate, Qt::Key_Escape);
    QVERIFY(!balloon->isVisible());
    QCOMPARE(QApplication::focusWidget(), calculate);

    // A click anywhere, also on the window where no control lies.
    QTest::keyClick(calculate, Qt::Key_Space);
    QVERIFY(balloon->isVisible());
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!balloon->isVisible());

    // Typing a count takes it away too, and the working stays the box's
    // tooltip, for the pointer.
    QTest::keyClick(calculate, Qt::Key_Space);
    QVERIFY(balloon->isVisible());
    QTest::keyClicks(urntest::control<QLineEdit>(form, "Text1"), u"3"_s);
    QVERIFY(!balloon->isVisible());
    QCOMPARE(urntest::control<QLineEdit>(form, "Text10")->toolTip(), balloon->text());
}

void TestWorkingInView::aScreenReaderFindsItWithoutBeingToldAgain()
{
    Form1 form;
    QVERIFY(urntest::showActive(form));
    auto *calculate = urntest::control<QPushButton>(form, "Command1");
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key_Space);
    auto *balloon = urntest::control<WorkingBalloon>(form, "WorkingBalloon");

    // Static text with the working, which takes no focus: neither a
    // notification nor an alert nor a tooltip, which a screen reader
    // would read out as it appears, after the window's announcement.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(balloon);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), balloon->heading() + u'\n' + balloon->text());
    QVERIFY(!iface->state().focusable);
    QVERIFY(!iface->state().invisible);
    QVERIFY(iface->parent());
    QCOMPARE(iface->parent()->object(), &form);
}

QTEST_MAIN(TestWorkingInView)
#include "tst_workinginview.moc"
