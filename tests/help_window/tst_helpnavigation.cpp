// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the way between the two windows: "Справка" on the main window
// and the three ways back from the help window, with the main window in
// each of its states; one help window for the whole run; exactly one
// window on screen at any time.

#include "form1.h"
#include "form2.h"
#include "programpalette.h"
#include "waysback.h"
#include "windowtesting.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

// How the main window is left before "Справка".
enum class MainState {
    // The state bring() returns from at once: nothing is typed or pressed, so Text10 must still be
    // empty.
    AsStarted,
    // Six digits typed, then Command1 and Command2 pressed; the panel must still be collapsed.
    CalculatedCollapsed,
    // Goes on from the state above with Command6 and Command4, and is the one state expected to
    // have the panel expanded.
    ExpandedWithAllResults,
    // The same presses as for the expanded state, then Command3, after which the panel must be
    // collapsed with Text10 still filled.
    ExpandedThenCollapsed
};

// All that the user can see of the main window.
struct Snapshot {
    QRect geometry;
    Form1::PanelMode mode;
    QStringList texts; // "name=text" of every box and label
    bool operator==(const Snapshot &) const = default;
};

// The search for children is recursive and keeps their order, so two snapshots of one form line up
// entry by entry. A box or label added or removed in between makes the lists differ too.
Snapshot take(const Form1 &form)
{
    Snapshot shot { form.geometry(), form.panelMode(), {} };
    for (const QLineEdit *box : form.findChildren<QLineEdit *>())
        shot.texts.append(box->objectName() + u'=' + box->text());
    for (const QLabel *label : form.findChildren<QLabel *>())
        shot.texts.append(label->objectName() + u'=' + label->text());
    return shot;
}

// The pixels of a button's picture in the colour of the focus ring.
int ringPixels(QWidget *button)
{
    // grab() draws the widget into a picture of its own, so other windows lying over the button
    // don't matter.
    const QImage picture = button->grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // Each exact match adds 1; a pixel blended with its surroundings doesn't count.
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == programpalette::kFocus;
    }
    return count;
}

// Whether the button shows the ring all round it: as many ring pixels as
// a line round its inside at least, where the other button has none.
void verifyRing(QWidget *focused, QWidget *other, bool ring)
{
    // A failed check returns from this helper only: the test is marked as failed, but its caller
    // carries on with the next statement.
    QVERIFY(focused->hasFocus());
    QCOMPARE(ringPixels(other), 0);
    // For a button of 100 by 30 this asks for 2 * 130 - 24 = 236 ring pixels.
    const int round = 2 * (focused->width() + focused->height()) - 24; // less the corners
    if (ring)
        QVERIFY2(ringPixels(focused) >= round,
            qPrintable(u"%1 ring pixels"_qs.arg(ringPixels(focused))));
    else
        QCOMPARE(ringPixels(focused), 0);
}

// Hidden top-level windows are listed as well, so a help window that was made but not yet shown,
// or was hidden again, still counts.
QList<Form2 *> HelpWindows()
{
    QList<Form2 *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<Form2 *>(window))
            found.append(help);
    }
    return found;
}

void press(const QWidget &window, const char *name)
{
    // The click is delivered before this returns, both press and release, so callers can check its
    // direct effects on the next line.
    QTest::mouseClick(urntest::control<QPushButton>(window, name), Qt::LeftButton);
}

// Expects a freshly made form, since the digits are typed after whatever the boxes already hold.
// The states build on one another, each return leaving the form at an earlier stage.
void bring(Form1 &form, MainState state)
{
    if (state == MainState::AsStarted)
        return;
    const char *boxes[] = { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6" };
    const char *digits[] = { "2", "1", "3", "0", "1", "4" };
    // Boxes and digits pair up by index: Text1 gets 2, Text4 gets 0 and Text6 gets 4.
    for (int i = 0; i < 6; ++i)
        QTest::keyClicks(urntest::control<QLineEdit>(form, boxes[i]), digits[i]);
    press(form, "Command1");
    press(form, "Command2");
    if (state == MainState::CalculatedCollapsed)
        return;
    press(form, "Command6");
    press(form, "Command4");
    if (state == MainState::ExpandedThenCollapsed)
        press(form, "Command3");
}

// Records, whenever a window of the program is shown, whether the other
// one is already hidden at that moment.
class ShowWatcher : public QObject {
public:
    // Installed on the application, the filter sees the events of both windows, including a help
    // window that doesn't exist yet. Create the watcher after the form has been shown, or that
    // first show is recorded too.
    explicit ShowWatcher(const Form1 &main)
        : m_main(main)
    {
        qApp->installEventFilter(this);
    }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }
    QStringList events;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The native QWindow behind a widget gets Show events of its own; it matches neither
        // branch below, so it adds no entry.
        if (event->type() != QEvent::Show)
            return false;
        if (watched == &m_main) {
            const QList<Form2 *> help = HelpWindows();
            // The size is checked first, so front() is not called on an empty list. With no help
            // window, or more than one, the entry reads "help shown" and the comparison in the
            // test fails.
            events.append(help.size() == 1 && help.front()->isHidden() ? u"main, help hidden"_qs
                                                                       : u"main, help shown"_qs);
        } else if (qobject_cast<Form2 *>(watched)) {
            events.append(m_main.isHidden() ? u"help, main hidden"_qs : u"help, main shown"_qs);
        }
        // Watching only: false lets the event go on to its window.
        return false;
    }

private:
    // Not owned. The form must outlive the watcher, which holds in the tests because the form is
    // declared first and so destroyed last.
    const Form1 &m_main;
};

} // namespace

// Lets the test table carry the enum as a column. The macro has to stand outside the unnamed
// namespace because it specialises a Qt template.
Q_DECLARE_METATYPE(MainState)

class TestHelpNavigation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { urntest::applyProgramLook(); }
    // Runs after each data row, when the test's local Form1 is already destroyed. A help window
    // that outlived it would also spoil the next row's check for exactly one.
    void cleanup() { QVERIFY(HelpWindows().isEmpty()); }

    void backToTheMainWindowAsItWasLeft_data();
    void backToTheMainWindowAsItWasLeft();
    void oneHelpWindowEver();
    void preparedWhileHeldShownOnRelease_data();
    void preparedWhileHeldShownOnRelease();
    void focusRingWhenShownFromTheKeyboard_data();
    void focusRingWhenShownFromTheKeyboard();
};

void TestHelpNavigation::backToTheMainWindowAsItWasLeft_data()
{
    QTest::addColumn<MainState>("state");
    QTest::addColumn<urntest::WayBack>("way");
    const std::pair<MainState, const char *> states[] = {
        { MainState::AsStarted, "as started" },
        { MainState::CalculatedCollapsed, "calculated, collapsed" },
        { MainState::ExpandedWithAllResults, "expanded with all results" },
        { MainState::ExpandedThenCollapsed, "expanded, then collapsed" },
    };
    // Every state is combined with every way back, so a new entry in either list adds rows without
    // further changes.
    for (const auto &[state, stateName] : states) {
        for (const auto &[way, wayName] : urntest::kWaysBack)
            QTest::addRow("%s, %s", stateName, wayName) << state << way;
    }
}

void TestHelpNavigation::backToTheMainWindowAsItWasLeft()
{
    QFETCH(MainState, state);
    QFETCH(urntest::WayBack, way);
    Form1 form;
    QVERIFY(urntest::showActive(form));
    bring(form, state);
    // The state to come back to has what it should.
    const bool expanded = state == MainState::ExpandedWithAllResults;
    QCOMPARE(form.panelMode(), expanded ? Form1::PanelMode::Expanded : Form1::PanelMode::Collapsed);
    QCOMPARE(urntest::control<QLineEdit>(form, "Text10")->text().isEmpty(),
        state == MainState::AsStarted);
    const Snapshot before = take(form);
    // Created only now, after the form's own first show, so the events cover just the trip to the
    // help window and back.
    ShowWatcher watcher(form);
    // Between hiding one window and showing the other none is visible; the count checked below
    // proves that Qt didn't take this for the end of the program.
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

    press(form, "Command5");
    const QList<Form2 *> help = HelpWindows();
    QCOMPARE(help.size(), 1);
    Form2 *form2 = help.front();
    QVERIFY(QTest::qWaitForWindowActive(form2));
    QVERIFY(form.isHidden());
    QCOMPARE(QApplication::focusWidget(), urntest::control<QPushButton>(*form2, "Command1"));

    urntest::goBack(*form2, way);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form2->isHidden());
    // Compares pointers: the help window is hidden on return, neither destroyed nor replaced.
    QCOMPARE(HelpWindows(), help);
    QCOMPARE(lastWindowClosed.count(), 0);
    QCOMPARE(watcher.events, (QStringList { u"help, main hidden"_qs, u"main, help hidden"_qs }));

    const Snapshot after = take(form);
    // Compared field by field, so that a failure tells which part changed.
    QCOMPARE(after.mode, before.mode);
    QCOMPARE(after.geometry, before.geometry);
    QCOMPARE(after.texts, before.texts);
}

void TestHelpNavigation::oneHelpWindowEver()
{
    Form1 form;
    QVERIFY(urntest::showActive(form));
    ShowWatcher watcher(form);
    Form2 *first = nullptr;
    QPoint placed;
    for (int round = 0; round < 3; ++round) {
        press(form, "Command5");
        const QList<Form2 *> help = HelpWindows();
        QCOMPARE(help.size(), 1);
        // The first round sets the window and position that all rounds, this one included, are
        // compared with.
        if (!first) {
            first = help.front();
            placed = first->pos();
        }
        QCOMPARE(help.front(), first);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QCOMPARE(first->pos(), placed); // where it was, with its layout
        // Counts descendants at all depths; building the contents again on a later show would
        // raise the number.
        QCOMPARE(first->findChildren<QWidget *>().size(), 18);
        press(*first, "Command1");
        QVERIFY(form.isVisible());
    }
    // Each time exactly one of the two windows was on screen.
    QStringList expected;
    // Three rounds give six entries, help and main in turn.
    for (int round = 0; round < 3; ++round)
        expected << u"help, main hidden"_qs << u"main, help hidden"_qs;
    QCOMPARE(watcher.events, expected);
}

// How "Справка" is pressed and let go.
enum class Release { MouseOnButton, MouseDraggedOff, Space, Return };

void TestHelpNavigation::preparedWhileHeldShownOnRelease_data()
{
    QTest::addColumn<Release>("release");
    QTest::newRow("mouse, released on the button") << Release::MouseOnButton;
    QTest::newRow("mouse, dragged off before release") << Release::MouseDraggedOff;
    QTest::newRow("Space") << Release::Space;
    QTest::newRow("Return") << Release::Return;
}

void TestHelpNavigation::preparedWhileHeldShownOnRelease()
{
    QFETCH(Release, release);
    Form1 form;
    QVERIFY(urntest::showActive(form));
    auto *help = urntest::control<QPushButton>(form, "Command5");
    const bool byMouse = release == Release::MouseOnButton || release == Release::MouseDraggedOff;
    // Used in the two key rows only; for the mouse rows it is Space but is never sent.
    const Qt::Key key = release == Release::Return ? Qt::Key_Return : Qt::Key_Space;
    if (byMouse) {
        QTest::mousePress(help, Qt::LeftButton);
    } else {
        // The key rows press the button as the focused control.
        help->setFocus();
        QTest::keyPress(help, key);
    }

    // While the button is held the help window is made, with its native
    // window, but nothing changes on screen.
    const QList<Form2 *> made = HelpWindows();
    QCOMPARE(made.size(), 1);
    Form2 *form2 = made.front();
    // Qt sets this attribute once the native window exists, which can be before the first show.
    QVERIFY(form2->testAttribute(Qt::WA_WState_Created));
    QVERIFY(form2->isHidden());
    QVERIFY(form.isVisible());
    QVERIFY(help->isDown());

    // The point is relative to the button's top left corner, so (-10, -10) lies outside it and the
    // release makes no click.
    if (release == Release::MouseDraggedOff)
        QTest::mouseRelease(help, Qt::LeftButton, {}, QPoint(-10, -10));
    else if (byMouse)
        QTest::mouseRelease(help, Qt::LeftButton);
    else
        QTest::keyRelease(help, key);

    const bool opened = release != Release::MouseDraggedOff;
    // The release shows the window made during the press and doesn't make a second one.
    QCOMPARE(HelpWindows(), made);
    // Together with the next line: exactly one window is visible, the help window after a real
    // click and the main window after dragging off.
    QCOMPARE(form2->isVisible(), opened);
    QCOMPARE(form.isVisible(), !opened);
    if (opened)
        QVERIFY(QTest::qWaitForWindowExposed(form2));
}

QTEST_MAIN(TestHelpNavigation)
#include "tst_helpnavigation.moc"

// How the user goes to the help window and back.
enum class Input { Keyboard, KeyboardWithEsc, Pointer };

void TestHelpNavigation::focusRingWhenShownFromTheKeyboard_data()
{
    QTest::addColumn<Input>("input");
    QTest::newRow("Space on Справка, Space on Назад") << Input::Keyboard;
    QTest::newRow("Space on Справка, Esc") << Input::KeyboardWithEsc;
    QTest::newRow("clicks") << Input::Pointer;
}

void TestHelpNavigation::focusRingWhenShownFromTheKeyboard()
{
    QFETCH(Input, input);
    const bool keyboard = input != Input::Pointer;
    Form1 form;
    QVERIFY(urntest::showActive(form));
    auto *help = urntest::control<QPushButton>(form, "Command5");
    auto *widen = urntest::control<QPushButton>(form, "Command6");
    // Done in the clicks row too, so all rows start from the same focus and differ only in how the
    // button is pressed.
    help->setFocus();
    if (keyboard)
        QTest::keyClick(help, Qt::Key_Space);
    else
        QTest::mouseClick(help, Qt::LeftButton);

    const QList<Form2 *> made = HelpWindows();
    QCOMPARE(made.size(), 1);
    Form2 *form2 = made.front();
    // Focus counts only in the active window, so the hasFocus() check in verifyRing needs this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(form2));
    auto *back = urntest::control<QPushButton>(*form2, "Command1");
    auto *about = urntest::control<QPushButton>(*form2, "Command2");
    verifyRing(back, about, keyboard);

    if (input == Input::Keyboard)
        QTest::keyClick(back, Qt::Key_Space);
    else if (input == Input::KeyboardWithEsc)
        QTest::keyClick(back, Qt::Key_Escape);
    else
        QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The way back follows the same rule: the button that opened the help window has the focus
    // again, with a ring only in the keyboard rows.
    verifyRing(help, widen, keyboard);
}
