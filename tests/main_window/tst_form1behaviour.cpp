// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's handlers, driven as a user would: typing and pasting
// into the input boxes, pressing the buttons with the mouse and the keyboard,
// switching panels and closing the window.

#include "form1.h"
#include "form2.h"
#include "onecharacterbox.h"
#include "waysback.h"
#include "windowtesting.h"
#include "workedurns.h"

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using urntest::applyProgramLook;
using urntest::showActive;
using namespace Qt::StringLiterals;

namespace {

// What the user does to an input box.
enum class Entry {
    Units, // one key per UTF-16 unit, as a path that splits a pair would
    Keys, // one key per character, as a keyboard or compose key sends it
    InputMethod, // a text committed by an input method
    Paste, // Ctrl+V from the clipboard
    MenuPaste, // "Вставить" of the box's context menu
    Drop, // dropped from another program
};

// Entries are found by object name, not by their visible text, so the lookup holds whatever
// language the menu speaks. A missing entry aborts the run through qFatal, so callers use the
// result without a null check.
QAction *menuAction(QMenu &menu, const QString &name)
{
    for (QAction *action : menu.actions()) {
        if (action->objectName() == name)
            return action;
    }
    qFatal("no menu entry %s", qPrintable(name));
}

// Sends the text by one route and returns once the box has handled it. Focus, cursor and selection
// are left as they are, so a caller that needs them sets them first. Nothing is checked here: what
// the box kept is for the caller to compare.
void enter(QLineEdit *box, Entry entry, const QString &text)
{
    switch (entry) {
    case Entry::Units:
        // U+1F600 is the pair D83D DE00, so it arrives as two key presses, each carrying half a
        // character.
        for (const QChar unit : text) {
            // The key code is unknown on purpose: a line edit inserts the event's text, so
            // characters that no key code stands for can be sent the same way as digits.
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(unit), Qt::NoModifier);
            QTest::sendKeyEvent(
                QTest::Release, box, Qt::Key_unknown, QString(unit), Qt::NoModifier);
        }
        break;
    case Entry::Keys:
        // toUcs4 joins surrogate pairs, so an emoji is one press. It does not join combining marks
        // or direction marks: U+200F followed by "6" is two presses, and the box judges them one
        // after the other.
        for (const char32_t character : text.toUcs4()) {
            const QString one = QString::fromUcs4(&character, 1);
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, one, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, one, Qt::NoModifier);
        }
        break;
    case Entry::InputMethod: {
        // There is no preedit text, only the commit string, so the box sees the finished text in a
        // single event, however long it is.
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(box, &event);
        break;
    }
    case Entry::Paste:
        // The clipboard has to be filled before the key is sent, because the paste reads it during
        // the click. The text stays there afterwards, so a test that depends on the clipboard sets
        // it itself.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::MenuPaste: {
        QGuiApplication::clipboard()->setText(text);
        // This route needs the box to be a OneCharacterBox, whose own menu is made here. The menu
        // is never shown; triggering its action is enough, and the pointer deletes the menu when
        // the case ends.
        const std::unique_ptr<QMenu> menu(
            qobject_cast<OneCharacterBox *>(box)->createContextMenu());
        menuAction(*menu, u"edit-paste"_s)->trigger();
        break;
    }
    case Entry::Drop: {
        // The data lives on the stack and the events only point to it, so it must outlast all
        // three of them.
        QMimeData data;
        data.setText(text);
        const QPointF at = box->rect().center();
        // A drop is accepted only after the drag has entered, so enter, move and drop are sent in
        // the order a real drag gives them. The drop position would also choose where the text
        // goes; the rows that use this route start with an empty box, where it makes no
        // difference.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        break;
    }
    }
}

// Where the text entered goes in a box that holds one already.
enum class Cursor { End, Start, Selection };

// Serves the result boxes as well as the input boxes, since both are line edits.
QLineEdit *boxOf(const Form1 &form, const QString &name)
{
    return urntest::control<QLineEdit>(form, name);
}

QString captionOf(const Form1 &form, const QString &name)
{
    return urntest::control<QLabel>(form, name)->text();
}

// The click is sent to the button itself, not to a point of the window, so a button of the right
// panel can be pressed while the narrow window leaves it out of sight.
void press(const Form1 &form, const QString &button)
{
    QTest::mouseClick(urntest::control<QPushButton>(form, button), Qt::LeftButton);
}

// The six input boxes in the order of the counts White1, Black1, ... Black3.
const QStringList kInputs
    = { u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s };

// Same order as kInputs, so one index means the same box in both lists: index 3 is Text4 and
// Black2. Tests compare the whole list to see that no other count moved.
QList<double> countsOf(const Form1 &form)
{
    const urn::UrnCounts &c = form.counts();
    return { c.White1, c.Black1, c.White2, c.Black2, c.White3, c.Black3 };
}

// The result boxes, in the order of a worked urn's workings.
const QStringList kResults = { u"Text7"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s, u"Text14"_s };

// What each of them says before its first calculation.
const QStringList kHints = {
    u"Р(А|Н1) появится после нажатия кнопки «Расчет» в рамке Р(А|Н), а ход решения — вверху окна."_s,
    u"Р(А|Н2) появится после нажатия кнопки «Расчет» в рамке Р(А|Н), а ход решения — вверху окна."_s,
    u"Р(А|Н3) появится после нажатия кнопки «Расчет» в рамке Р(А|Н), а ход решения — вверху окна."_s,
    u"Р(А) появится после нажатия кнопки «Расчет» в рамке Р(А), а ход решения — вверху окна."_s,
    u"Вероятность без перегородок появится после нажатия кнопки «Расчет» слева, а ход решения — вверху окна."_s,
};

// The result boxes' tooltips.
QStringList toolTipsOf(const Form1 &form)
{
    // The order of kResults is kept, so the list can be compared directly with kHints or with a
    // worked urn's workings.
    QStringList tips;
    for (const QString &name : kResults)
        tips << boxOf(form, name)->toolTip();
    return tips;
}

// The result boxes' descriptions, as a screen reader gets them.
QStringList descriptionsOf(const Form1 &form)
{
    QStringList descriptions;
    for (const QString &name : kResults) {
        // The toolkit owns the interface, so it is not deleted here. A box without one gives a
        // placeholder text, which makes the comparison fail with a readable difference instead of
        // ending the run on a null pointer.
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(boxOf(form, name));
        descriptions << (box ? box->text(QAccessible::Description) : u"(not accessible)"_s);
    }
    return descriptions;
}

} // namespace

// Each test builds its own Form1, so counts, results and panel mode never carry over from one row
// to the next; the clipboard does. A function ending in _data fills the table that the test of the
// same name reads with QFETCH, so column names and types must agree between the two.
class Form1Behaviour : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void initialState();
    void openedWithLink_data();
    void openedWithLink();
    void typicalEvent();
    void calculationTable_data();
    void calculationTable();
    void longResultShowsItsBeginning();
    void resultsStayWhileTyping();
    void eachInputSetsItsCountAndCaption_data();
    void eachInputSetsItsCountAndCaption();
    void panelSwitch_data();
    void panelSwitch();
    void rightPanelByKeyboardWhileCollapsed();
    void resultBoxesTakeNoInput();
    void pressThatFocusesSelectsTheCharacter_data();
    void pressThatFocusesSelectsTheCharacter();
    void input_data();
    void input();
    void undoKeepsTheHistory_data();
    void undoKeepsTheHistory();
    void contextMenuIsTheToolkits_data();
    void contextMenuIsTheToolkits();
    void closingEndsTheProgram();

private:
    // The result texts below are written with a comma; the environment of
    // the test pins the locale and says which separator it gives. Only a
    // comma between digits is a decimal one ("секции 1, 2 и 3" keeps its).
    QString local(QString text) const
    {
        // With a point as separator "0,4" becomes "0.4". The digits on both sides are captured and
        // put back, as the match takes them in too. The argument is a copy, so the caller's text
        // keeps its comma.
        return text.replace(
            QRegularExpression(u"(\\d),(\\d)"_s), u"\\1"_s + m_separator + u"\\2"_s);
    }
    QStringList local(QStringList texts) const
    {
        for (QString &text : texts)
            text = local(text);
        return texts;
    }
    // Filled by initTestCase before any test calls local(). While it is empty, local() would drop
    // the comma and turn "0,4" into "04".
    QString m_separator;
};

// Runs once before the tests. If a check fails here Qt Test skips them all, so a wrong locale
// shows up as one clear failure and not as a mismatch in each result text.
void Form1Behaviour::initTestCase()
{
    applyProgramLook();
    // A comma is assumed when the variable is not set. The next check then ties that assumption to
    // the locale really in force.
    m_separator = qEnvironmentVariable("TEST_DECIMAL_POINT", u","_s);
    QCOMPARE(QLocale::system().decimalPoint(), m_separator);
}

void Form1Behaviour::initialState()
{
    Form1 form;
    QCOMPARE(form.panelMode(), Form1::PanelMode::Collapsed);
    QCOMPARE(form.size(), QSize(314, 298));
    // isHidden is used because the window is not shown yet: isVisible would be false for all its
    // controls, while isHidden tells that this line was hidden explicitly.
    QVERIFY(urntest::control(form, u"Line2"_s)->isHidden());
    QCOMPARE(countsOf(form), QList<double>(6, 0.0));
    for (const QString &name :
        kInputs + QStringList { u"Text7"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s, u"Text14"_s })
        QVERIFY(boxOf(form, name)->text().isEmpty());
    // A count of zero takes the plural, so the captions are right before anything is typed.
    for (const QString &name : { u"Label18"_s, u"Label20"_s, u"Label21"_s })
        QCOMPARE(captionOf(form, name), u"белых"_s);
    for (const QString &name : { u"Label19"_s, u"Label22"_s, u"Label23"_s })
        QCOMPARE(captionOf(form, name), u"черных шаров"_s);
    QCOMPARE(toolTipsOf(form), kHints);
    QCOMPARE(descriptionsOf(form), kHints);
}

// The numbers of a link go to Text1 to Text6 in order: 2-1-3-0-1-3 puts 3 into Text3 and 0 into
// Text4. A zero is written into its box as "0", whereas a link that is not taken leaves the boxes
// empty.
void Form1Behaviour::openedWithLink_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("captions"); // Label18, Label19, Label20, …
    const QStringList empty(6, QString());
    const QStringList plain { u"белых"_s, u"черных шаров"_s, u"белых"_s, u"черных шаров"_s,
        u"белых"_s, u"черных шаров"_s };
    QTest::newRow("fragment") << u"#urn=2-1-3-0-1-3"_s
                              << QStringList { u"2"_s, u"1"_s, u"3"_s, u"0"_s, u"1"_s, u"3"_s }
                              << QStringList { u"белых"_s, u"черный шар"_s, u"белых"_s,
                                     u"черных шаров"_s, u"белый"_s, u"черных шара"_s };
    // What stands before the fragment and the seed after it leave the boxes alone. Five black
    // balls take the same caption as none, so the plain captions fit this row.
    QTest::newRow("whole address")
        << u"https://example.org/zadacha2/#urn=0-0-0-0-0-5&seed=8"_s
        << QStringList { u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"5"_s } << plain;
    // Three numbers instead of six: the link is dropped as a whole, and the first three boxes are
    // not filled.
    QTest::newRow("broken") << u"#urn=2-1-3"_s << empty << plain;
}

// The boxes filled as if typed, and their captions after them.
void Form1Behaviour::openedWithLink()
{
    QFETCH(QString, address);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, captions);
    Form1 form(nullptr, address.toStdString());
    // Paired with kInputs by index, hence Label22 before Label21: Text4 belongs to Label22 and
    // Text5 to Label21.
    const QStringList captionNames { u"Label18"_s, u"Label19"_s, u"Label20"_s, u"Label22"_s,
        u"Label21"_s, u"Label23"_s };
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(boxOf(form, kInputs[i])->text(), boxes[i]);
        QCOMPARE(captionOf(form, captionNames[i]), captions[i]);
        // An empty text converts to 0, so the row with the broken link also checks that the counts
        // stayed at zero.
        QCOMPARE(countsOf(form)[i], boxes[i].toDouble());
    }
}

// One pass through the window with two white balls and one black in section 2 and nothing
// elsewhere. The probability is 2 / (2 + 1), both for that section and for the urn without
// partitions.
void Form1Behaviour::typicalEvent()
{
    Form1 form;
    QVERIFY(showActive(form));

    QTest::mouseClick(boxOf(form, u"Text3"_s), Qt::LeftButton);
    // The keys go to whatever has the focus, not to Text3 by name, so this step also proves that
    // the click moved the focus there.
    QTest::keyClicks(QApplication::focusWidget(), u"2"_s);
    QCOMPARE(form.counts().White2, 2.0);
    QCOMPARE(captionOf(form, u"Label20"_s), u"белых"_s);

    QTest::mouseClick(boxOf(form, u"Text4"_s), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), u"1"_s);
    QCOMPARE(form.counts().Black2, 1.0);
    QCOMPARE(captionOf(form, u"Label22"_s), u"черный шар"_s);

    // One press fills three boxes. Sections 1 and 3 are empty, and an empty section gives "0"
    // where the plain formula would divide zero by zero.
    press(form, u"Command1"_s);
    QCOMPARE(boxOf(form, u"Text7"_s)->text(), u"0"_s);
    // Fifteen decimals, the last one rounded up to 7.
    QCOMPARE(boxOf(form, u"Text8"_s)->text(), local(u"0,666666666666667"_s));
    QCOMPARE(boxOf(form, u"Text9"_s)->text(), u"0"_s);

    press(form, u"Command6"_s);
    QCOMPARE(form.width(), 512);
    press(form, u"Command4"_s);
    // The same 2/3, cut to eight characters and not rounded: rounding at that place would end in
    // 7.
    QCOMPARE(boxOf(form, u"Text14"_s)->text(), local(u"0,666666"_s));
}

// Turns the worked urns into rows. The texts are kept with their comma here, and calculationTable
// passes them through local() when it compares.
void Form1Behaviour::calculationTable_data()
{
    QTest::addColumn<QString>("counts"); // typed into Text1 ... Text6
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("pooled");
    QTest::addColumn<QStringList>("workings"); // of Text7, Text8, Text9, Text10, Text14

    QStringList emptyUrn;
    for (const urntest::WorkedUrn &urn : urntest::kWorkedUrns) {
        // The counts are joined without a separator, and the test types character i into box i.
        // That works only while each count is a single digit: 2, 1, 3, 0, 1, 3 becomes "213013".
        QString typed;
        for (double count : urntest::countsInBoxOrder(urn.counts))
            typed += QString::number(count);
        QStringList workings;
        for (const char *working : urn.workings)
            workings << QString::fromUtf8(working);
        // The workings of the urn with six zeros are kept for the last row, since boxes left empty
        // must calculate like boxes holding "0".
        if (typed == u"000000"_s)
            emptyUrn = workings;
        QTest::newRow(urn.name) << typed
                                << QStringList { QString::fromUtf8(urn.sections[0]),
                                       QString::fromUtf8(urn.sections[1]),
                                       QString::fromUtf8(urn.sections[2]) }
                                << QString::fromUtf8(urn.totalBox)
                                << QString::fromUtf8(urn.pooledBox) << workings;
    }
    // Guards the row below: without an urn of six zeros in the table there would be no workings to
    // expect.
    QVERIFY(!emptyUrn.isEmpty());
    QTest::newRow("nothing typed")
        << QString() << QStringList { u"0"_s, u"0"_s, u"0"_s } << u"0"_s << u"0"_s << emptyUrn;
}

// The three presses are checked one by one, and their order matters: after each, the boxes of the
// buttons not yet pressed must still be empty and show their hints.
void Form1Behaviour::calculationTable()
{
    QFETCH(QString, counts);
    QFETCH(QStringList, sections);
    QFETCH(QString, total);
    QFETCH(QString, pooled);
    QFETCH(QStringList, workings);

    Form1 form;
    QVERIFY(showActive(form));
    // With nothing typed the text is empty, the loop does not run and the buttons work on six
    // empty boxes.
    for (qsizetype i = 0; i < counts.size(); ++i)
        QTest::keyClicks(boxOf(form, kInputs[i]), counts.mid(i, 1));

    // Each button writes only its own results and workings; the right
    // panel's button works in the narrow window too.
    press(form, u"Command1"_s);
    QVERIFY(boxOf(form, u"Text10"_s)->text().isEmpty());
    // The expected list is put together from both sources: three workings from Command1, then the
    // two hints still standing. After Command2 the split moves on to four and one.
    QCOMPARE(toolTipsOf(form), local(workings.mid(0, 3)) + kHints.mid(3));
    press(form, u"Command2"_s);
    QVERIFY(boxOf(form, u"Text14"_s)->text().isEmpty());
    QCOMPARE(toolTipsOf(form), local(workings.mid(0, 4)) + kHints.mid(4));
    press(form, u"Command4"_s);
    QCOMPARE(toolTipsOf(form), local(workings));
    // A screen reader must get the same workings as the tooltip, so both lists are compared with
    // the same expectation.
    QCOMPARE(descriptionsOf(form), local(workings));

    // The section boxes keep the whole text, the other two 8 characters.
    QCOMPARE(boxOf(form, u"Text7"_s)->text(), local(sections[0]));
    QCOMPARE(boxOf(form, u"Text8"_s)->text(), local(sections[1]));
    QCOMPARE(boxOf(form, u"Text9"_s)->text(), local(sections[2]));
    QCOMPARE(boxOf(form, u"Text10"_s)->text(), local(total));
    QCOMPARE(boxOf(form, u"Text14"_s)->text(), local(pooled));
}

// A result of 17 characters must show its start, "0,6666", and not its end. The text alone cannot
// tell which part is in view, so the drawn pixels are compared with those of a second box.
void Form1Behaviour::longResultShowsItsBeginning()
{
    Form1 form;
    QVERIFY(showActive(form));
    QTest::keyClicks(boxOf(form, u"Text1"_s), u"2"_s);
    QTest::keyClicks(boxOf(form, u"Text2"_s), u"1"_s);
    press(form, u"Command1"_s);
    QLineEdit *box = boxOf(form, u"Text7"_s);
    QCOMPARE(box->text(), local(u"0,666666666666667"_s));

    // Drawn as a box that holds only the beginning, which fits, is drawn.
    QLineEdit beginning(box->parentWidget());
    // Place, size, font and disabled state are made equal, so that only the text could make the
    // two pictures differ. A disabled box draws in other colours than an enabled one, which would
    // spoil the comparison.
    beginning.setGeometry(box->geometry());
    beginning.setFont(box->font());
    beginning.setEnabled(false);
    beginning.setText(local(u"0,6666"_s));
    beginning.show();
    const QImage shown = box->grab().toImage();
    const QImage expected = beginning.grab().toImage();
    // Only the left 30 pixels are compared, because further right the long text goes on where the
    // short one has ended.
    QCOMPARE(shown.copy(0, 0, 30, shown.height()), expected.copy(0, 0, 30, expected.height()));
}

// Section 1 goes from 2 white and 1 black, 2/3, to 2 white and 3 black, 2/5. In between, the
// boxes, tooltips and descriptions must all go on showing the first calculation.
void Form1Behaviour::resultsStayWhileTyping()
{
    Form1 form;
    QVERIFY(showActive(form));
    QTest::keyClicks(boxOf(form, u"Text1"_s), u"2"_s);
    QTest::keyClicks(boxOf(form, u"Text2"_s), u"1"_s);
    // Text10 and Text14 need their own buttons, so all three are pressed to give the five boxes
    // something to keep.
    for (const QString &button : { u"Command1"_s, u"Command2"_s, u"Command4"_s })
        press(form, button);
    const QStringList results = { u"Text7"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s, u"Text14"_s };
    QStringList before;
    for (const QString &name : results)
        before.append(boxOf(form, name)->text());
    QCOMPARE(before.first(), local(u"0,666666666666667"_s));
    const QStringList tipsBefore = toolTipsOf(form);
    QCOMPARE(tipsBefore.first(), local(u"Р(А|Н1) = 2 / (2 + 1) = 2/3 ≈ 0,666666666666667"_s));
    QCOMPARE(descriptionsOf(form), tipsBefore);

    // New counts change the captions at once, not the results.
    QTest::keyClick(boxOf(form, u"Text2"_s), Qt::Key_Backspace);
    // The old digit was deleted first because a full box refuses a second one: typing "3" after
    // "1" would leave "1".
    QTest::keyClicks(boxOf(form, u"Text2"_s), u"3"_s);
    QTest::keyClicks(boxOf(form, u"Text5"_s), u"1"_s);
    QCOMPARE(captionOf(form, u"Label19"_s), u"черных шара"_s);
    QCOMPARE(captionOf(form, u"Label21"_s), u"белый"_s);
    QStringList after;
    for (const QString &name : results)
        after.append(boxOf(form, name)->text());
    QCOMPARE(after, before);
    QCOMPARE(toolTipsOf(form), tipsBefore);
    QCOMPARE(descriptionsOf(form), tipsBefore);

    // Until the button is pressed again.
    press(form, u"Command1"_s);
    QCOMPARE(boxOf(form, u"Text7"_s)->text(), local(u"0,4"_s));
    // Command1 calculates the sections only, so the total keeps the value of the old counts until
    // Command2 is pressed.
    QCOMPARE(boxOf(form, u"Text10"_s)->text(), before[3]);
    QCOMPARE(toolTipsOf(form)[0], local(u"Р(А|Н1) = 2 / (2 + 3) = 2/5 = 0,4"_s));
    QCOMPARE(descriptionsOf(form)[0], toolTipsOf(form)[0]);
    QCOMPARE(toolTipsOf(form)[3], tipsBefore[3]);
}

void Form1Behaviour::eachInputSetsItsCountAndCaption_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("white");
    // The captions' names do not follow the rows: Label21 is row 3's.
    const QStringList captions
        = { u"Label18"_s, u"Label19"_s, u"Label20"_s, u"Label22"_s, u"Label21"_s, u"Label23"_s };
    // White and black boxes alternate, so an even index is a white one: row 3 is Text4, black,
    // with Label22.
    for (int i = 0; i < 6; ++i)
        QTest::newRow(qPrintable(kInputs[i])) << i << captions[i] << (i % 2 == 0);
}

// The window is never shown. The keys are sent straight to the box, so neither focus nor
// visibility is needed to see that a change of text reaches the count and the caption.
void Form1Behaviour::eachInputSetsItsCountAndCaption()
{
    QFETCH(int, input);
    QFETCH(QString, caption);
    QFETCH(bool, white);

    Form1 form;
    QLineEdit *box = boxOf(form, kInputs[input]);
    // Indexed by the digit typed. White has a singular for 1 only; black has three forms, for 1,
    // for 2 to 4, and for 0 and 5 to 9.
    const QStringList whiteForms = { u"белых"_s, u"белый"_s, u"белых"_s, u"белых"_s, u"белых"_s,
        u"белых"_s, u"белых"_s, u"белых"_s, u"белых"_s, u"белых"_s };
    const QStringList blackForms = { u"черных шаров"_s, u"черный шар"_s, u"черных шара"_s,
        u"черных шара"_s, u"черных шара"_s, u"черных шаров"_s, u"черных шаров"_s, u"черных шаров"_s,
        u"черных шаров"_s, u"черных шаров"_s };
    for (int digit = 0; digit <= 9; ++digit) {
        QTest::keyClicks(box, QString::number(digit));
        // Six zeros with one of them replaced, so a box wired to a second count would fail here as
        // well.
        QList<double> expected(6, 0.0);
        expected[input] = digit;
        QCOMPARE(countsOf(form), expected);
        QCOMPARE(captionOf(form, caption), (white ? whiteForms : blackForms)[digit]);
        // Empties the box for the next digit, which would otherwise be refused, and checks on the
        // way that an empty box counts as zero.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(countsOf(form), QList<double>(6, 0.0));
        QCOMPARE(captionOf(form, caption), white ? u"белых"_s : u"черных шаров"_s);
    }
}

// The rows include pressing a button whose panel state is already reached, which must change
// nothing, and pressing "Command3" twice before going out again.
void Form1Behaviour::panelSwitch_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("start") << QStringList() << false;
    QTest::newRow("Проверить>") << QStringList { u"Command6"_s } << true;
    QTest::newRow("Проверить> twice") << QStringList { u"Command6"_s, u"Command6"_s } << true;
    QTest::newRow("<- Стянуть while collapsed") << QStringList { u"Command3"_s } << false;
    QTest::newRow("out and back") << QStringList { u"Command6"_s, u"Command3"_s } << false;
    QTest::newRow("out, back, out")
        << QStringList { u"Command6"_s, u"Command3"_s, u"Command3"_s, u"Command6"_s } << true;
}

void Form1Behaviour::panelSwitch()
{
    QFETCH(QStringList, presses);
    QFETCH(bool, expanded);

    Form1 form;
    QVERIFY(showActive(form));
    QTest::keyClicks(boxOf(form, u"Text1"_s), u"1"_s);
    // One white ball gives 1 / (1 + 0) = 1. It is calculated before any switch, so that Text14
    // holds a known text which the switching could lose.
    press(form, u"Command4"_s);
    for (const QString &button : presses)
        press(form, button);

    QCOMPARE(form.panelMode(), expanded ? Form1::PanelMode::Expanded : Form1::PanelMode::Collapsed);
    const QSize client(expanded ? 512 : 314, 298);
    QCOMPARE(form.size(), client);
    // Smallest and largest size both equal the current one, so the user cannot resize the window.
    // A switch has to move the three together.
    QCOMPARE(form.minimumSize(), client);
    QCOMPARE(form.maximumSize(), client);
    // Here the window is shown, so isVisible really answers for the line; Line1 stays in view in
    // both states.
    QCOMPARE(urntest::control(form, u"Line2"_s)->isVisible(), expanded);
    QVERIFY(urntest::control(form, u"Line1"_s)->isVisible());
    // Nothing else changes: the right panel keeps its text and stays usable.
    QCOMPARE(boxOf(form, u"Text14"_s)->text(), u"1"_s);
    for (const QString &name : { u"Command3"_s, u"Command4"_s })
        QVERIFY(urntest::control(form, name)->isEnabled());
}

// Walks the tab order Command6, Command3, Command4, Text6. The hidden part of the window is only
// cut off by its width, so its buttons still take the focus and answer to Space.
void Form1Behaviour::rightPanelByKeyboardWhileCollapsed()
{
    Form1 form;
    QVERIFY(showActive(form));
    QTest::keyClicks(boxOf(form, u"Text2"_s), u"4"_s);
    QTest::keyClicks(boxOf(form, u"Text1"_s), u"1"_s);

    // Beyond "Проверить>" the focus goes out of sight to the right panel.
    urntest::control(form, u"Command6"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *collapse = QApplication::focusWidget();
    QCOMPARE(collapse->objectName(), u"Command3"_s);
    // Makes sure that the button really lies beyond the right edge; otherwise the test would prove
    // nothing about controls out of sight.
    QVERIFY(collapse->x() >= form.width());
    QTest::keyClick(collapse, Qt::Key_Space);
    QCOMPARE(form.panelMode(), Form1::PanelMode::Collapsed);

    QTest::keyClick(collapse, Qt::Key_Tab);
    QWidget *pooled = QApplication::focusWidget();
    QCOMPARE(pooled->objectName(), u"Command4"_s);
    QTest::keyClick(pooled, Qt::Key_Space);
    // One white and four black balls: 1 / (1 + 4) = 0,2. The calculation must not widen the
    // window.
    QCOMPARE(boxOf(form, u"Text14"_s)->text(), local(u"0,2"_s));
    QCOMPARE(form.width(), 314);

    QTest::keyClick(pooled, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"Text6"_s);
}

// The four presses on an empty form open the right panel and put "0" into the five result boxes,
// so a change made by the mouse or the keys below would be visible.
void Form1Behaviour::resultBoxesTakeNoInput()
{
    Form1 form;
    QVERIFY(showActive(form));
    press(form, u"Command6"_s);
    press(form, u"Command1"_s);
    press(form, u"Command2"_s);
    press(form, u"Command4"_s);
    // Taken after the last press, so the loop compares with the focus the buttons left behind,
    // whichever control has it.
    QWidget *focused = QApplication::focusWidget();
    for (const QString &name : { u"Text7"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s, u"Text14"_s }) {
        QLineEdit *box = boxOf(form, name);
        // In an ordinary line edit a double click takes the focus and selects the word; the key
        // after it would then replace that word. None of the three may happen.
        QTest::mouseDClick(box, Qt::LeftButton);
        QTest::keyClicks(box, u"5"_s);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(box->text(), u"0"_s);
        QVERIFY(!box->hasSelectedText());
    }
}

void Form1Behaviour::pressThatFocusesSelectsTheCharacter_data()
{
    QTest::addColumn<bool>("drag"); // the pointer moves before it is let go
    QTest::newRow("click") << false;
    QTest::newRow("press, move, release") << true;
}

// A press that gives a box the focus selects its character, as Tab does, so
// that the next key replaces it; in the box that has the focus a press
// places the cursor.
void Form1Behaviour::pressThatFocusesSelectsTheCharacter()
{
    QFETCH(bool, drag);
    Form1 form;
    QVERIFY(showActive(form));
    QLineEdit *box = boxOf(form, u"Text1"_s);
    QTest::keyClicks(box, u"7"_s);
    QTest::mouseClick(boxOf(form, u"Text2"_s), Qt::LeftButton);
    QVERIFY(!box->hasFocus());
    // Four pixels from the right edge, beyond the single character, where a press that only places
    // the cursor would put it at position 1.
    const QPoint rightOfCharacter(box->width() - 4, box->height() / 2);
    QTest::mousePress(box, Qt::LeftButton, {}, rightOfCharacter);
    if (drag)
        QTest::mouseMove(box, QPoint(2, box->height() / 2));
    QTest::mouseRelease(
        box, Qt::LeftButton, {}, drag ? QPoint(2, box->height() / 2) : rightOfCharacter);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), u"7"_s);
    // The selection is what lets this key in: without it the box is full, "3" would be refused and
    // "7" would stay.
    QTest::keyClicks(box, u"3"_s);
    QCOMPARE(box->text(), u"3"_s);
    QCOMPARE(urntest::control<QLabel>(form, u"Label18"_s)->text(), u"белых"_s);

    // The box has the focus already, so the same press at the same point now only places the
    // cursor behind the character.
    QTest::mouseClick(box, Qt::LeftButton, {}, rightOfCharacter);
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), 1);
}

// The rows state what a box keeps: one visible character. Longer text is cut to its first one, a
// full box refuses more unless its content is selected, and characters that show nothing are
// passed over.
void Form1Behaviour::input_data()
{
    QTest::addColumn<QString>("before"); // typed first
    QTest::addColumn<int>("cursor"); // then where the new text goes
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");

    // The enums are stored as int, and input() casts them back to Cursor and Entry.
    auto row = [](const char *name, const QString &before, Cursor cursor, Entry entry,
                   const QString &text, const QString &kept) {
        QTest::newRow(name) << before << int(cursor) << int(entry) << text << kept;
    };
    const QString emoji = u"\U0001F600"_s; // outside the BMP: two UTF-16 units
    const QString acute = u"\u0301"_s; // a combining mark
    using enum Cursor;
    using enum Entry;

    row("digit", {}, End, Keys, u"7"_s, u"7"_s);
    row("letter", {}, End, Keys, u"ж"_s, u"ж"_s);
    row("sign", {}, End, Keys, u"-"_s, u"-"_s);
    row("blank", {}, End, Keys, u" "_s, u" "_s);
    row("Arabic-Indic three", {}, End, Keys, u"\u0663"_s, u"\u0663"_s);
    row("fullwidth one", {}, End, Keys, u"\uFF11"_s, u"\uFF11"_s);
    row("second digit refused", {}, End, Keys, u"12"_s, u"1"_s);
    row("typed before the first, refused", u"1"_s, Start, Keys, u"2"_s, u"1"_s);
    row("typed over the selection", u"1"_s, Selection, Keys, u"3"_s, u"3"_s);
    row("emoji typed whole", {}, End, Keys, emoji, emoji);
    row("emoji unit by unit, both halves refused", {}, End, Units, emoji, {});
    row("emoji after a digit, refused", u"1"_s, End, Keys, emoji, u"1"_s);
    // The emoji takes two UTF-16 units but counts as one character, so the box is full and the
    // digit is refused.
    row("emoji then a digit", {}, End, Keys, emoji + u"1"_s, emoji);
    row("emoji from an input method", {}, End, InputMethod, emoji, emoji);
    row("two emoji from an input method", {}, End, InputMethod, emoji + emoji, emoji);
    row("emoji over the selection", u"1"_s, Selection, Paste, emoji, emoji);
    row("digit over a selected emoji", emoji, Selection, Keys, u"2"_s, u"2"_s);
    row("combining mark after a letter, refused", u"е"_s, End, Keys, acute, u"е"_s);
    row("combining mark alone", {}, End, Keys, acute, acute);
    // Letter and mark are seen as one character made of two code points. It is refused as a whole
    // and not cut down to the bare letter; the keycap, skin tone and flag rows follow the same
    // rule. Compare "9abc", where the first character can stand alone and is kept.
    row("letter with its mark pasted, refused", {}, End, Paste, u"е"_s + acute, {});
    row("keycap one pasted, refused", {}, End, Paste, u"1\uFE0F\u20E3"_s, {});
    row("emoji with a skin tone pasted, refused", {}, End, Paste, u"\U0001F44D\U0001F3FD"_s, {});
    row("flag pasted, refused", {}, End, Paste, u"\U0001F1F7\U0001F1FA"_s, {});
    row("digits pasted", {}, End, Paste, u"123"_s, u"1"_s);
    row("digit and letters pasted", {}, End, Paste, u"9abc"_s, u"9"_s);
    row("letter and digit pasted", {}, End, Paste, u"a9"_s, u"a"_s);
    row("digit and emoji pasted", {}, End, Paste, u"4"_s + emoji, u"4"_s);
    row("emoji and digit pasted", {}, End, Paste, emoji + u"4"_s, emoji);
    row("paste into a full box, refused", u"5"_s, End, Paste, u"6"_s, u"5"_s);
    row("digits pasted over the selection", u"5"_s, Selection, Paste, u"678"_s, u"6"_s);
    row("long text pasted", {}, End, Paste, QString(100000, u'8'), u"8"_s);
    row("lone high surrogate pasted, refused", {}, End, Paste, QString(QChar(0xD83D)), {});
    // A broken half of a pair is not skipped like an invisible character: the digit behind it is
    // lost too and the box stays empty.
    row("lone low surrogate then digit, refused", {}, End, Paste, QString(QChar(0xDE00)) + u"3"_s,
        {});
    // A blank is a character like others and is kept, so the digit behind it is cut off. The tab
    // further down is passed over instead.
    row("blank and digit pasted", {}, End, Paste, u" 2"_s, u" "_s);
    // Characters that show nothing never become the box's character.
    row("NUL and digit pasted", {}, End, Paste, QString(QChar(0)) + u"3"_s, u"3"_s);
    row("tab and digit pasted", {}, End, Paste, u"\t5"_s, u"5"_s);
    row("right-to-left override and digit pasted", {}, End, Paste, u"\u202E7"_s, u"7"_s);
    row("marks around a digit pasted", {}, End, Paste, u"\u200F4\u200E"_s, u"4"_s);
    row("marks around a digit from the menu", {}, End, MenuPaste, u"\u200F3\u200E"_s, u"3"_s);
    row("marks around a digit dropped", {}, End, Drop, u"\u200F3\u200E"_s, u"3"_s);
    row("marks around a digit from an input method", {}, End, InputMethod, u"\u200F3\u200E"_s,
        u"3"_s);
    row("marks around a digit over the selection", u"9"_s, Selection, Paste, u"\u200F3\u200E"_s,
        u"3"_s);
    row("marks only pasted, refused", {}, End, Paste, u"\u200F\u200E\u2066"_s, {});
    // Nothing is left once the mark is gone, and the entry is then refused before it touches the
    // selection, so "5" survives.
    row("mark pasted over the selection, refused", u"5"_s, Selection, Paste, u"\u200F"_s, u"5"_s);
    row("mark typed, refused", {}, End, Keys, u"\u200F"_s, {});
    // Two separate keys: the mark is refused, the box is still empty, and the digit is then
    // accepted as the first character.
    row("mark typed before a digit", {}, End, Keys, u"\u200F6"_s, u"6"_s);
    row("joiner typed after a digit, refused", u"3"_s, End, Keys, u"\u200D"_s, u"3"_s);
    row("zero-width space and byte order mark pasted", {}, End, Paste, u"\u200B\uFEFF2"_s, u"2"_s);
    // The escape character shows nothing and is passed over. The bracket behind it is the first
    // visible one, so the digits after it no longer fit.
    row("escape sequence pasted", {}, End, Paste, u"\u001B[31m"_s, u"["_s);
}

// Runs each row twice, on a white and on a black box, and checks text, count and caption together,
// since the last two must follow whatever the box kept.
void Form1Behaviour::input()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QString, kept);

    // No message of any kind: nothing is reported, nothing goes wrong.
    QTest::failOnWarning(QRegularExpression(u".*"_s));

    // The white-ball box of section 1 and the black-ball box of section 3,
    // each with its count and caption.
    struct Tie {
        QString box;
        // A pointer to the member, so the one loop below can read White1 or Black3 from the form's
        // counts.
        double urn::UrnCounts::*count;
        QString caption;
        QString (*rule)(const QString &);
    };
    const Tie ties[] = {
        { u"Text1"_s, &urn::UrnCounts::White1, u"Label18"_s,
            [](const QString &t) { return t == u"1" ? u"белый"_s : u"белых"_s; } },
        { u"Text6"_s, &urn::UrnCounts::Black3, u"Label23"_s,
            [](const QString &t) {
                if (t == u"1")
                    return u"черный шар"_s;
                return t == u"2" || t == u"3" || t == u"4" ? u"черных шара"_s : u"черных шаров"_s;
            } },
    };
    // A new form for each box, so the second starts empty and with all counts at zero.
    for (const Tie &tie : ties) {
        Form1 form;
        QVERIFY(showActive(form));
        QLineEdit *box = boxOf(form, tie.box);
        box->setFocus();
        enter(box, Entry::Keys, before);
        // Cursor::End needs no step of its own, as typing leaves the cursor behind the text.
        if (Cursor(cursor) == Cursor::Start)
            QTest::keyClick(box, Qt::Key_Home);
        else if (Cursor(cursor) == Cursor::Selection)
            box->selectAll();
        enter(box, Entry(entry), text);

        QCOMPARE(box->text(), kept);
        // Only the ten ASCII digits count. A letter, an Arabic-Indic three or a fullwidth one
        // stays in the box but gives 0, and an emoji already fails on its size of 2. For "7" the
        // difference of the codes gives 7.
        const bool digit = kept.size() == 1 && kept[0] >= u'0' && kept[0] <= u'9';
        QCOMPARE(form.counts().*tie.count, digit ? double(kept[0].unicode() - u'0') : 0.0);
        QCOMPARE(captionOf(form, tie.caption), tie.rule(kept));
    }
}

// Cutting an entry down must look like one step to the user: with "9" selected and "abc" pasted
// the box holds "a", and a single Ctrl+Z brings back "9", with neither "abc" nor an empty box in
// between.
void Form1Behaviour::undoKeepsTheHistory_data()
{
    QTest::addColumn<QString>("before"); // typed first
    QTest::addColumn<bool>("selected"); // then selected, or the cursor left after it
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("undone"); // after Ctrl+Z

    auto row = [](const char *name, const QString &before, bool selected, Entry entry,
                   const QString &text, const QString &kept, const QString &undone) {
        QTest::newRow(name) << before << selected << int(entry) << text << kept << undone;
    };
    using enum Entry;
    // Cut to one character: Ctrl+Z gives back the text before the entry.
    row("paste cut over the selection", u"9"_s, true, Paste, u"abc"_s, u"a"_s, u"9"_s);
    row("paste cut into an empty box", {}, false, Paste, u"abc"_s, u"a"_s, {});
    row("menu paste cut over the selection", u"9"_s, true, MenuPaste, u"abc"_s, u"a"_s, u"9"_s);
    row("menu paste cut into an empty box", {}, false, MenuPaste, u"45"_s, u"4"_s, {});
    row("input method commit cut", {}, false, InputMethod, u"xyz"_s, u"x"_s, {});
    row("input method commit cut over the selection", u"1"_s, true, InputMethod, u"23"_s, u"2"_s,
        u"1"_s);
    row("drop cut into an empty box", {}, false, Drop, u"678"_s, u"6"_s, {});
    row("marks dropped from a paste", {}, false, Paste, u"\u200F3\u200E"_s, u"3"_s, {});
    row("marks dropped from a paste over the selection", u"9"_s, true, Paste, u"\u202E7"_s, u"7"_s,
        u"9"_s);
    row("marks dropped from an input method commit", {}, false, InputMethod, u"\u200F8"_s, u"8"_s,
        {});
    // Not cut: as before, Ctrl+Z takes back the entry or, for one that
    // was refused, the typing before it.
    row("one character pasted over the selection", u"9"_s, true, Paste, u"7"_s, u"7"_s, u"9"_s);
    // The refused paste leaves no step in the history, so Ctrl+Z reaches back to the typing of "5"
    // and empties the box.
    row("paste into a full box, refused", u"5"_s, false, Paste, u"67"_s, u"5"_s, {});
    row("second key, refused", u"5"_s, false, Keys, u"6"_s, u"5"_s, {});
}

// After the entry, undo and redo must move between exactly two texts, undone and kept, with the
// count and the caption following.
void Form1Behaviour::undoKeepsTheHistory()
{
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(QString, undone);

    Form1 form;
    QVERIFY(showActive(form));
    QLineEdit *box = boxOf(form, u"Text1"_s);
    box->setFocus();
    enter(box, Entry::Keys, before);
    if (selected)
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    enter(box, Entry(entry), text);
    QCOMPARE(box->text(), kept);

    // Undo, then both redo keys, each followed by undo again; the count and
    // caption follow the box throughout.
    const QList<QKeyCombination> redoKeys
        = { Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, Qt::ControlModifier | Qt::Key_Y };
    // Each round ends with the redo, back at the kept text, so the second key starts from the same
    // state as the first.
    for (const QKeyCombination redo : redoKeys) {
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), undone);
        // The rows undo to "9", "1" or an empty box and to nothing else. A row with another digit
        // would need its value added here.
        QCOMPARE(form.counts().White1, undone == u"9" ? 9.0 : undone == u"1" ? 1.0 : 0.0);
        QCOMPARE(captionOf(form, u"Label18"_s), undone == u"1" ? u"белый"_s : u"белых"_s);
        QTest::keyClick(box, redo.key(), redo.keyboardModifiers());
        QCOMPARE(box->text(), kept);
    }
}

void Form1Behaviour::contextMenuIsTheToolkits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("selected");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("a digit") << u"3"_s << false;
    QTest::newRow("a digit selected") << u"3"_s << true;
}

void Form1Behaviour::contextMenuIsTheToolkits()
{
    QFETCH(QString, typed);
    QFETCH(bool, selected);

    // The box's menu has the entries of the toolkit's standard menu, with
    // their texts and states; only Paste is offered without asking
    // the clipboard, which here holds text, so the two agree on it too.
    QGuiApplication::clipboard()->setText(u"7"_s);
    Form1 form;
    QVERIFY(showActive(form));
    // createContextMenu belongs to OneCharacterBox, so the cast is checked before use.
    auto *box = qobject_cast<OneCharacterBox *>(boxOf(form, u"Text1"_s));
    QVERIFY(box);
    QTest::keyClicks(box, typed);
    if (selected)
        box->selectAll();

    // Both menus are made from the same text, selection and clipboard, with nothing changed in
    // between; otherwise their enabled states could not be compared.
    const std::unique_ptr<QMenu> ours(box->createContextMenu());
    const std::unique_ptr<QMenu> toolkits(box->createStandardContextMenu());
    // Makes one line per entry in menu order, a separator as "-" and others as text plus " on" or
    // " off". Comparing the lists thus checks order, wording and state at once.
    auto describe = [](const QMenu &menu) {
        QStringList entries;
        for (const QAction *action : menu.actions()) {
            entries << (action->isSeparator()
                    ? u"-"_s
                    : action->text() + (action->isEnabled() ? u" on"_s : u" off"_s));
        }
        return entries;
    };
    QCOMPARE(describe(*ours), describe(*toolkits));
    QCOMPARE(ours->objectName(), toolkits->objectName());

    // With an empty clipboard Paste stays offered; pasting nothing takes
    // out the selection, as Ctrl+V does, and else changes nothing.
    QGuiApplication::clipboard()->clear();
    // Made anew after the clipboard was cleared, so that its state belongs to the empty clipboard.
    const std::unique_ptr<QMenu> again(box->createContextMenu());
    QAction *paste = menuAction(*again, u"edit-paste"_s);
    QVERIFY(paste->isEnabled());
    paste->trigger();
    // Pasting nothing over a selected "3" leaves an empty box; without a selection the "3" stays.
    QCOMPARE(box->text(), selected ? QString() : typed);
}

// The help window is opened and left first, because a hidden window remaining in memory must not
// keep the program running after the main one closes.
void Form1Behaviour::closingEndsTheProgram()
{
    Form1 form;
    QVERIFY(showActive(form));

    // The help window, once opened and left, stays hidden in memory.
    press(form, u"Command5"_s);
    QVERIFY(!form.isVisible());
    Form2 *help = nullptr;
    // The help window is looked up among the application's top-level windows. Only a visible one
    // is taken, as it is the one Command5 just brought up.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<Form2 *>(window); candidate && candidate->isVisible())
            help = candidate;
    }
    QVERIFY(help);
    urntest::goBack(*help, urntest::WayBack::BackButton);
    QVERIFY(!help->isVisible());
    QVERIFY(form.isVisible());

    // A close request from the window system, as the frame's close button
    // sends it, ends the event loop with status 0.
    QTimer::singleShot(0, &form, [&form] { form.windowHandle()->close(); });
    // If closing does not end the loop, this ends it after ten seconds with status 1, so the test
    // fails instead of hanging. Both timers are tied to the form and are dropped when it is
    // destroyed.
    QTimer::singleShot(10000, &form, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!form.isVisible());
}

// Supplies main() with the application object and runs the class above. The class is declared in a
// source file, so its generated moc code has to be included below it.
QTEST_MAIN(Form1Behaviour)
#include "tst_form1behaviour.moc"
