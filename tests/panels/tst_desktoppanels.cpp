// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The panels' window beside the main window: made only when asked for,
// opened and left by its key, and, driven as a learner would, showing what
// the exercise itself gives for the same events.

#include "announcer.h"
#include "form1.h"
#include "panelpicture.h"
#include "panels.h"
#include "panelswindow.h"
#include "panelview.h"
#include "rules.h"
#include "windowtesting.h"
#include "workedurns.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The order matters: typeUrn puts the count at index i of countsInBoxOrder into the box at index i
// here. The names also serve as keys, under the window "Form1", in the reference's recorded texts.
constexpr std::array<const char *, 6> kBoxes { "Text1", "Text2", "Text3", "Text4", "Text5",
    "Text6" };

QString qt(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// What the panels show after an exercise's operations, as a front end that
// does nothing but keep them would: each element's text, list and picture.
struct Shown {
    // Keyed by window and control, so the main window's boxes and the panels' elements share one
    // map. A missing key means that nothing has set the text, which compareWithReference treats
    // differently from a recorded empty string.
    std::map<std::pair<std::string, std::string>, std::string> texts;
    std::map<std::pair<std::string, std::string>, QStringList> lists;
    // Only the accessible name of a picture is kept, so pictures are compared by what they say,
    // not by their pixels.
    std::map<std::pair<std::string, std::string>, std::string> pictures;

    // Operations are taken in order, and a later one for the same control replaces the earlier.
    // Each operation holds one alternative, so at most one branch applies to it; kinds other than
    // these three leave no trace here.
    void apply(const exercise::Operations &operations)
    {
        for (const exercise::Operation &operation : operations) {
            if (const auto *o = std::get_if<exercise::SetText>(&operation))
                texts[{ o->window, o->control }] = o->text;
            if (const auto *o = std::get_if<exercise::SetList>(&operation)) {
                QStringList items;
                // Depth becomes leading spaces, the form itemsOf gives too: an item "x" at depth 2
                // is kept as two spaces and "x". The two must stay alike, or equal lists would
                // compare as different.
                for (const exercise::ListItem &item : o->items)
                    items << QString(item.depth, u' ') + qt(item.text);
                lists[{ o->window, o->control }] = items;
            }
            if (const auto *o = std::get_if<exercise::SetPicture>(&operation))
                pictures[{ o->window, o->control }] = o->accessibleName;
        }
    }
};

// The exercise as the program starts it, with every panel of the desktop
// drawn, driven with the same events as the program.
struct Reference {
    exercise::Exercise exercise;
    Shown shown;

    Reference()
    {
        // The exercise is started before any panel is attached. What is shown then begins with the
        // operations that each attach returns.
        exercise.start({ .seed = 0 });
        for (std::string_view panel : exercise::desktopPanelNames())
            shown.apply(exercise.attach(panel));
    }

    // Typed one character at a time, as a box or field tells each.
    void type(const char *window, const char *control, const QString &text, QString before = {})
    {
        // One event is sent per character, each with the whole text so far: "1/3" typed into an
        // empty field gives "1", "1/" and "1/3". With `before` set to "4", typing "/6" gives "4/"
        // and "4/6".
        for (const QChar character : text) {
            before += character;
            const std::string utf8 = before.toStdString();
            // Recorded before the event is handled, so that an operation which sets this same
            // control in answer wins over the typed text.
            shown.texts[{ window, control }] = utf8;
            shown.apply(exercise.handle({ .window = window,
                .control = control,
                .kind = exercise::EventKind::TextChanged,
                .text = utf8 }));
        }
    }

    void press(const char *window, const char *control)
    {
        // No kind or text is named, so a press is the event with its default values.
        shown.apply(exercise.handle({ .window = window, .control = control }));
    }
};

QStringList itemsOf(QTreeWidget *tree)
{
    QStringList items;
    // The iterator visits a parent before its children, the order of the rows in the tree. Depth
    // is found by climbing the parents, so a top-level item has depth 0.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent())
            ++depth;
        items << QString(depth, u' ') + (*it)->text(0);
    }
    return items;
}

// Every element of every panel shows what the reference's operations gave
// it, or its description's text where they gave none.
void compareWithReference(const PanelsWindow &window, const Reference &reference)
{
    // The checks are QtTest macros, which on failure return from this function only. The test is
    // marked as failed, but its caller runs on.
    for (const PanelView *view : window.panels()) {
        const exercise::PanelDescription &panel = view->description();
        for (const exercise::PanelElement &element : panel.elements) {
            const std::pair<std::string, std::string> key { panel.name, element.name };
            QWidget *widget = view->element(QString::fromUtf8(element.name));
            const QString where = qt(key.first + "." + key.second);
            QVERIFY2(widget, qPrintable(where));
            const auto text = reference.shown.texts.find(key);
            const QString expected = text == reference.shown.texts.end()
                ? QString::fromUtf8(element.text)
                : qt(text->second);
            // A field with nothing recorded must be empty, whereas a label or button falls back to
            // its description's text. A widget of none of these kinds is only checked to exist.
            if (auto *label = qobject_cast<QLabel *>(widget))
                QVERIFY2(label->text() == expected,
                    qPrintable(where + QStringLiteral(": ") + label->text() + u'/' + expected));
            else if (auto *box = qobject_cast<QLineEdit *>(widget))
                QVERIFY2(
                    box->text() == (text == reference.shown.texts.end() ? QString() : expected),
                    qPrintable(where + QStringLiteral(": ") + box->text()));
            else if (auto *button = qobject_cast<QPushButton *>(widget))
                QVERIFY2(button->text() == expected, qPrintable(where));
            else if (auto *tree = qobject_cast<QTreeWidget *>(widget))
                QCOMPARE(itemsOf(tree),
                    reference.shown.lists.count(key) ? reference.shown.lists.at(key)
                                                     : QStringList());
            else if (auto *picture = qobject_cast<PanelPicture *>(widget))
                QCOMPARE(picture->accessibleName(),
                    reference.shown.pictures.count(key) ? qt(reference.shown.pictures.at(key))
                                                        : QString());
        }
    }
}

// The program and the reference are driven in step: typeUrn, type and press each act on the real
// widgets and then tell the reference the same event. An action on one side alone makes the next
// comparison fail.
struct Program {
    Form1 form;
    Reference reference;

    Program()
    {
        // The panels are open before any test types, as the reference attaches its panels before
        // its first event.
        form.show();
        form.showPanels();
    }

    PanelView *panel(const char *name) const
    {
        // An unknown name ends the run through qFatal, so callers can use the result without a
        // null check.
        for (PanelView *view : form.panels()->panels()) {
            if (view->objectName() == QLatin1String(name))
                return view;
        }
        qFatal("No panel %s", name);
    }

    void typeUrn(const urn::UrnCounts &counts)
    {
        const std::array<double, 6> digits = urntest::countsInBoxOrder(counts);
        for (std::size_t i = 0; i < kBoxes.size(); ++i) {
            auto *box = urntest::control<QLineEdit>(form, kBoxes[i]);
            const QString digit = QString::number(int(digits[i]));
            // With the old count selected, the first key replaces it in one change, which is why
            // the reference is told of the digit with nothing before it. Clearing the box first
            // would be an extra change to empty text that the reference never hears of.
            box->selectAll();
            QTest::keyClicks(box, digit);
            reference.type("Form1", kBoxes[i], digit);
        }
    }

    void type(const char *panelName, const char *field, const QString &text)
    {
        auto *box = qobject_cast<QLineEdit *>(panel(panelName)->element(field));
        // Read before the keys are sent, because the reference needs the text they are added to.
        // The cursor goes to the end so that the box appends as the reference does.
        const QString before = box->text();
        box->setCursorPosition(int(before.size()));
        QTest::keyClicks(box, text);
        reference.type(panelName, field, text, before);
    }

    void press(const char *panelName, const char *button)
    {
        qobject_cast<QPushButton *>(panel(panelName)->element(button))->click();
        reference.press(panelName, button);
    }

    QString textOf(const char *panelName, const char *element) const
    {
        return qobject_cast<QLabel *>(panel(panelName)->element(element))->text();
    }
};

} // namespace

class TestDesktopPanels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { urntest::applyProgramLook(); }
    void theDesktopsPanels();
    void madeOnlyWhenAskedFor();
    void everyFieldAndButtonAsTheExerciseSays();
    void checkYourselfAsItsOwnTestsExpect();
    void followsTheMainWindow();
};

// Every panel of the exercise's page but the link, in the page's order.
void TestDesktopPanels::theDesktopsPanels()
{
    const std::vector<std::string_view> names = exercise::desktopPanelNames();
    const std::vector<std::string_view> page = exercise::panelNamesOn(nullptr);
    QVERIFY(std::find(names.begin(), names.end(), "LinkPanel") == names.end());
    // Without this check, a page that had lost its link would still pass: the erase below would
    // remove nothing and the lists could be equal.
    QVERIFY(std::find(page.begin(), page.end(), "LinkPanel") != page.end());
    std::vector<std::string_view> pageButLink = page;
    std::erase(pageButLink, "LinkPanel");
    QVERIFY(names == pageButLink);
    PanelsWindow window(desktopPanels());
    QStringList headings;
    for (const PanelView *view : window.panels())
        headings << view->title();
    QCOMPARE(headings.mid(0, 4),
        (QStringList { "Проверь себя", "Формула Байеса", "Урна и дерево вероятностей", "Опыт" }));
    QCOMPARE(headings.size(), qsizetype(names.size()));
}

// The program starts as it always did; its key opens the panels beside it
// with the focus on their first field, and goes back and forth.
void TestDesktopPanels::madeOnlyWhenAskedFor()
{
    Form1 form;
    QVERIFY(urntest::showActive(form));
    QVERIFY(!form.panels());
    // Makes sure that the loop below has at least one window to look at.
    QVERIFY(QApplication::topLevelWidgets().size() >= 1);
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<PanelsWindow *>(top));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    PanelsWindow *panels = form.panels();
    QVERIFY(panels);
    // Activation may come later than the key, so the focus is read only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(panels));
    QCOMPARE(panels->windowTitle(), QStringLiteral("Учебные панели"));
    auto *first = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(first);
    QVERIFY(panels->panels().front()->isAncestorOf(first));
    QTest::keyClick(first, Qt::Key_F6);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QVERIFY(QTest::qWaitForWindowActive(panels));
    QCOMPARE(form.panels(), panels); // the same window, with what it held
}

// Every field typed into, every button pressed, in every panel: each
// element shows what the exercise's own operations give it.
void TestDesktopPanels::everyFieldAndButtonAsTheExerciseSays()
{
    Program program;
    program.typeUrn(urntest::kWorkedUrns[1].counts);
    compareWithReference(*program.form.panels(), program.reference);
    for (PanelView *view : program.form.panels()->panels()) {
        // All fields of a panel are filled before its first button is pressed, so each button
        // works on typed input. The comparison after each press covers every panel, and so catches
        // a button that changes another one.
        for (const exercise::PanelElement &element : view->description().elements) {
            if (element.kind == exercise::ElementKind::Field)
                program.type(view->description().name, element.name, QStringLiteral("1/3"));
        }
        for (const exercise::PanelElement &element : view->description().elements) {
            if (element.kind == exercise::ElementKind::Button) {
                program.press(view->description().name, element.name);
                compareWithReference(*program.form.panels(), program.reference);
            }
        }
    }
    // Typed last, over whatever the buttons left in the boxes, to show that the panels still
    // follow the main window.
    program.typeUrn(urntest::kWorkedUrns[2].counts);
    compareWithReference(*program.form.panels(), program.reference);
}

// The answers of "Проверь себя"'s own test, typed and checked with Enter,
// give its verdicts; the status line is said, once.
void TestDesktopPanels::checkYourselfAsItsOwnTestsExpect()
{
    Program program;
    program.typeUrn(urntest::kWorkedUrns[1].counts); // (2,1) (1,3) (0,4)
    // The empty answer sends no key and no event, and is left out of the status: one right
    // ("4/6"), two wrong ("0,3" and "28 %") and one not understood ("abc") make the 4. For the
    // last, the three urns pooled hold 2+1+0 = 3 of 11, about 27 %, so 28 % is wrong.
    const QStringList answers { "4/6", "0,3", "abc", "", "28 %" };
    const char *fields[] { "Answer1", "Answer2", "Answer3", "Answer4", "Answer5" };
    for (int i = 0; i < answers.size(); ++i)
        program.type("CheckYourself", fields[i], answers[i]);
    auto *last = qobject_cast<QLineEdit *>(program.panel("CheckYourself")->element("Answer5"));
    QTest::keyClick(last, Qt::Key_Return);
    // The program got Return in a field while the reference gets a press of the button, so the
    // final comparison holds only if the two do the same.
    program.reference.press("CheckYourself", "Check");
    QCOMPARE(program.textOf("CheckYourself", "Verdict1"),
        QStringLiteral("Верно; дробь можно сократить: 4/6 = 2/3"));
    QCOMPARE(program.textOf("CheckYourself", "Verdict5"), QStringLiteral("Неверно: 3/11 ≈ 27 %"));
    const QString status
        = QStringLiteral("Верно 1 из 4; неверно: Р(А|Н2), без перегородок; не понял: Р(А|Н3)");
    QCOMPARE(program.textOf("CheckYourself", "Status"), status);
    QCOMPARE(program.panel("CheckYourself")->element("Answer1")->accessibleDescription(),
        QStringLiteral("Верно; дробь можно сократить: 4/6 = 2/3"));
    QCOMPARE(program.form.panels()->announcer()->message(), status);
    compareWithReference(*program.form.panels(), program.reference);
}

// Counts typed into the main window reach the panels at once, as does an
// urn the panels type into the main window.
void TestDesktopPanels::followsTheMainWindow()
{
    Program program;
    program.typeUrn(urntest::kWorkedUrns[2].counts);
    compareWithReference(*program.form.panels(), program.reference);
    // Kept from before the press, to prove below that the urn really changed; if the button did
    // nothing on both sides, the comparisons alone would still pass.
    const QString urnBefore = program.panel("UrnPanel")->element("UrnPicture")->accessibleName();
    program.press("CheckYourself", "NewUrn");
    QVERIFY(program.panel("UrnPanel")->element("UrnPicture")->accessibleName() != urnBefore);
    // compareWithReference looks only at panel elements, so the main window's boxes are compared
    // here. Each key exists, since typeUrn has recorded a text for all six.
    for (const char *box : kBoxes) {
        const std::pair<std::string, std::string> key { "Form1", box };
        QCOMPARE(urntest::control<QLineEdit>(program.form, box)->text(),
            qt(program.reference.shown.texts.at(key)));
    }
    compareWithReference(*program.form.panels(), program.reference);
}

QTEST_MAIN(TestDesktopPanels)
#include "tst_desktoppanels.moc"
