// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one view of a panel over a panel that holds every kind of element:
// which widget each kind becomes, what it shows, what a screen reader is
// told, and what the exercise's operations change.

#include "announcer.h"
#include "panelpicture.h"
#include "panelswindow.h"
#include "panelview.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <iterator>

namespace {

using exercise::ElementKind;

// Drives PanelView, and once PanelsWindow, with operations and input events, then checks the
// widgets, accessibility texts and signals that result. The tests that change content build a
// fresh view and pass operations to apply, which returns whether the operation was for this panel
// and collects in a string list what is to be said aloud. Widgets are then looked up by element
// name. The tests share constant tables but no view, so they do not depend on each other's order.
// Names, texts and order in this table are repeated in the expectations below, so a change here
// has to be carried there.
constexpr exercise::PanelElement kEveryKind[] = {
    { "Heading", ElementKind::Heading, "Заголовок" },
    { "Paragraph", ElementKind::Paragraph, "Длинный абзац, который переносится по словам." },
    { "Field", ElementKind::Field, "Поле", nullptr, "Button" },
    { "Output", ElementKind::Output, "", nullptr, "Field" },
    { "Button", ElementKind::Button, "Кнопка" },
    { "Named", ElementKind::Button, "→", "Дальше" },
    { "Status", ElementKind::Status, "" },
    { "List", ElementKind::List, "", "Список" },
    { "Picture", ElementKind::Picture },
    { "Link", ElementKind::Link, "Ссылка", nullptr, "teacher" },
    { "Checkbox", ElementKind::Checkbox, "Флажок" },
};
// In the entries above, the fourth value is an accessible name that replaces the text, and the
// fifth names a partner whose meaning depends on the kind. For Field it is the button that Enter
// presses; for Output it is the field whose accessible description becomes the output's text.
// Operations reach this panel by its first string, "EveryKind"; the second is what title()
// returns.
constexpr exercise::PanelDescription kEveryKindPanel { "EveryKind", "Все виды", kEveryKind };

// Each item is a depth and a text. The depths 0, 1, 2, 1, 0 go down two levels, back one, then
// back to the top, so "г" has to become a child of "а" and not of "в".
const std::vector<exercise::ListItem> kItems {
    { 0, "а" },
    { 1, "б" },
    { 2, "в" },
    { 1, "г" },
    { 0, "д" },
};

// A filled node of ink in the middle, a line and a text beside it.
exercise::Drawing drawing()
{
    using exercise::ShapeKind;
    // The circle sits at the exact centre of the 360 by 180 area, and the middle of the right edge
    // is left free of shapes. The painting test samples one pixel in each of these places, so a
    // shape moved there breaks it.
    return { 360, 180,
        {
            { ShapeKind::Circle, { 180, 90, 20 }, "tree-node" },
            { ShapeKind::Rect, { 10, 10, 100, 50 }, "urn-wall" },
            { ShapeKind::Line, { 10, 170, 350, 170 }, "plot-grid" },
            { ShapeKind::Polyline, { 200, 20, 250, 60, 300, 20 }, "plot-pooled" },
            { ShapeKind::Text, { 20, 150 }, "tree-label", "Н1" },
        } };
}

// Gives content to the elements that start without any. All four operations name "EveryKind",
// which lets everyKind require that apply accepts each one.
exercise::Operations filled()
{
    return {
        exercise::SetText { "EveryKind", "Output", "Верно" },
        exercise::SetText { "EveryKind", "Status", "Готово" },
        exercise::SetList { "EveryKind", "List", kItems },
        exercise::SetPicture { "EveryKind", "Picture", "Рисунок: узел", drawing() },
    };
}

// Asks the accessibility interface instead of the widget's own accessibleName property, because
// the interface also gives names derived from elsewhere, such as a label's text. The widget must
// not be null and must have an interface, since the result is used at once.
QString accessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString accessibleDescription(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// QAbstractButton covers both the push buttons and the check box. A tree, a picture or a null
// pointer gives a null string, which compares equal to the "" in the data rows.
QString shownText(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    return {};
}

// Each item with its parent's text, in order.
QStringList treeOf(QTreeWidget *tree)
{
    QStringList items;
    // The iterator visits a parent before its children, so the result follows the order of the
    // items as displayed. A top-level item has no parent and gives ">а"; a child gives "а>б".
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        items << ((*it)->parent() ? (*it)->parent()->text(0) : QString()) + u'>' + (*it)->text(0);
    return items;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name without the ending runs once for each row of it.
class TestPanelView : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so the look is already in place when any view is built and
    // measured.
    void initTestCase() { urntest::applyProgramLook(); }
    void everyKind_data();
    void everyKind();
    void everyPanelOfTheExercise_data();
    void everyPanelOfTheExercise();
    void emptyOnesTakeNoRoom();
    void listsNestByDepth();
    void pictureIsPaintedToScale();
    void statusChangeIsSaidOnce();
    void editsAndPresses();
    void checkboxFocusAndEnabling();
    void operationsOfOtherPanelsLeftAlone();
    void keyboardOrder();
    void buttonsFlowSideBySide();
};

void TestPanelView::everyKind_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("text");
    // Element names double as row names. The role travels as an int, the type of its column, and
    // everyKind converts the widget's role in the same way before comparing.
    const auto row = [](const char *element, const char *className, QAccessible::Role role,
                         const char *name, const char *description, const char *text) {
        QTest::newRow(element) << element << className << int(role) << QString::fromUtf8(name)
                               << QString::fromUtf8(description) << QString::fromUtf8(text);
    };
    row("Heading", "QLabel", QAccessible::StaticText, "Заголовок", "", "Заголовок");
    row("Paragraph", "QLabel", QAccessible::StaticText,
        "Длинный абзац, который переносится по словам.", "",
        "Длинный абзац, который переносится по словам.");
    // The verdict beside a field is read with it.
    row("Field", "QLineEdit", QAccessible::EditableText, "Поле", "Верно", "");
    row("Output", "QLabel", QAccessible::StaticText, "Верно", "", "Верно");
    row("Button", "PushButton", QAccessible::Button, "Кнопка", "", "Кнопка");
    // The button shows an arrow, but a screen reader is told the word given as its accessible
    // name.
    row("Named", "PushButton", QAccessible::Button, "Дальше", "", "→");
    row("Status", "QLabel", QAccessible::StaticText, "Готово", "", "Готово");
    row("List", "QTreeWidget", QAccessible::Tree, "Список", "", "");
    // The text sent along with the drawing serves as both name and description; the element itself
    // has no text.
    row("Picture", "PanelPicture", QAccessible::Graphic, "Рисунок: узел", "Рисунок: узел", "");
    row("Link", "QLabel", QAccessible::StaticText, "Ссылка", "", "Ссылка");
    row("Checkbox", "QCheckBox", QAccessible::CheckBox, "Флажок", "", "Флажок");
}

void TestPanelView::everyKind()
{
    QFETCH(QString, element);
    QFETCH(QString, className);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, text);
    PanelView view(kEveryKindPanel);
    QStringList said;
    for (const exercise::Operation &operation : filled())
        QVERIFY(view.apply(operation, said));
    // A child widget counts as visible only once its window is shown, so this has to come before
    // the isVisible check.
    view.show();
    QWidget *widget = view.element(element);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), element);
    // Compares the exact class, which a qobject_cast would not do: it would also accept a
    // subclass.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(int(QAccessible::queryAccessibleInterface(widget)->role()), role);
    QCOMPARE(accessibleName(widget), name);
    QCOMPARE(accessibleDescription(widget), description);
    QCOMPARE(shownText(widget), text);
    QVERIFY(widget->isVisible());
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QVERIFY(label->wordWrap());
        // Plain text keeps a label from interpreting markup that happens to be in its string.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    if (auto *box = qobject_cast<QLineEdit *>(widget)) {
        const auto labels = view.findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
            [&](QLabel *label) { return label->buddy() == box && label->text() == u"Поле"; }));
    }
    QCOMPARE(view.title(), QStringLiteral("Все виды"));
}

// The exercise's own panels, all of them, the page's too: each element is
// the widget of its kind, named as its description says.
void TestPanelView::everyPanelOfTheExercise_data()
{
    // Rows carry indexes into panelDescriptions(), which the test calls again, so both calls must
    // give the panels in the same order.
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("element");
    const std::vector<const exercise::PanelDescription *> panels = exercise::panelDescriptions();
    for (int panel = 0; panel < int(panels.size()); ++panel) {
        const auto &elements = panels[std::size_t(panel)]->elements;
        for (int element = 0; element < int(elements.size()); ++element) {
            QTest::addRow(
                "%s.%s", panels[std::size_t(panel)]->name, elements[std::size_t(element)].name)
                << panel << element;
        }
    }
}

void TestPanelView::everyPanelOfTheExercise()
{
    QFETCH(int, panel);
    QFETCH(int, element);
    // The pointer is followed here, so the reference is to the description itself and not to an
    // entry of the returned vector.
    const exercise::PanelDescription &description
        = *exercise::panelDescriptions()[std::size_t(panel)];
    const exercise::PanelElement &described = description.elements[std::size_t(element)];
    PanelView view(description);
    QWidget *widget = view.element(QString::fromUtf8(described.name));
    QVERIFY(widget);
    // A kind without a case below leaves this null, and the comparison after the switch then
    // fails. A new kind therefore needs its case here.
    const char *className = nullptr;
    switch (described.kind) {
    case ElementKind::Heading:
    case ElementKind::Paragraph:
    case ElementKind::Output:
    case ElementKind::Status:
    case ElementKind::Link:
        className = "QLabel";
        break;
    case ElementKind::Field:
        className = "QLineEdit";
        break;
    case ElementKind::Button:
        className = "PushButton";
        break;
    case ElementKind::List:
        className = "QTreeWidget";
        break;
    case ElementKind::Picture:
        className = "PanelPicture";
        break;
    case ElementKind::Checkbox:
        className = "QCheckBox";
        break;
    // Choice, Slip and Table do not occur in kEveryKind, so this test is where their widget
    // classes are checked.
    case ElementKind::Choice:
        className = "QComboBox";
        break;
    case ElementKind::Slip:
        className = "PanelSlip";
        break;
    case ElementKind::Table:
        className = "QTableWidget";
        break;
    }
    QCOMPARE(widget->metaObject()->className(), className);
    // No operation has been applied, so this is the name an element has from its description
    // alone: the accessible name if there is one, otherwise the text.
    const QString name
        = QString::fromUtf8(described.accessibleName ? described.accessibleName : described.text);
    // A choice's accessible text is the option chosen; its name is its label's.
    QCOMPARE(
        described.kind == ElementKind::Choice ? widget->accessibleName() : accessibleName(widget),
        name);
    QCOMPARE(view.title(), QString::fromUtf8(description.heading));
}

// Outputs, status lines and lists are out of the flow until they hold
// something; the exercise may hide any element, a field with its label.
void TestPanelView::emptyOnesTakeNoRoom()
{
    PanelView view(kEveryKindPanel);
    view.show();
    for (const char *empty : { "Output", "Status", "List" })
        QVERIFY2(!view.element(empty)->isVisible(), empty);
    QStringList said;
    for (const exercise::Operation &operation : filled())
        view.apply(operation, said);
    for (const char *empty : { "Output", "Status", "List" })
        QVERIFY2(view.element(empty)->isVisible(), empty);
    // Visibility takes two conditions: the exercise has not hidden the element, and the element
    // holds something. New text for the hidden Status must not bring it back, while showing it
    // later must reveal that text without its being sent again.
    view.apply(exercise::SetShown { "EveryKind", "Status", false }, said);
    view.apply(exercise::SetShown { "EveryKind", "Field", false }, said);
    view.apply(exercise::SetText { "EveryKind", "Status", "Другое" }, said);
    QVERIFY(!view.element("Status")->isVisible());
    QVERIFY(!view.element("Field")->isVisible());
    const auto labels = view.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->buddy() == view.element("Field"))
            QVERIFY(!label->isVisible());
    }
    view.apply(exercise::SetShown { "EveryKind", "Status", true }, said);
    QVERIFY(view.element("Status")->isVisible());
    // Clearing the text takes an output out of the flow again, just as before it was first filled.
    view.apply(exercise::SetText { "EveryKind", "Output", "" }, said);
    QVERIFY(!view.element("Output")->isVisible());
}

void TestPanelView::listsNestByDepth()
{
    PanelView view(kEveryKindPanel);
    QStringList said;
    view.apply(exercise::SetList { "EveryKind", "List", kItems }, said);
    auto *tree = qobject_cast<QTreeWidget *>(view.element("List"));
    // "г" at depth 1 follows "в" at depth 2, so the nesting has to climb back to "а" before adding
    // it.
    QCOMPARE(treeOf(tree), (QStringList { ">а", "а>б", "б>в", "а>г", ">д" }));
    // Items get their places once the view is laid out. An item under a collapsed parent has an
    // empty rectangle, which no rectangle contains, so the loop below also requires the tree to be
    // expanded.
    view.show();
    // Every item in view, with no scroll bar of its own.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        QVERIFY(tree->viewport()->rect().contains(tree->visualItemRect(*it)));
    // A second list replaces the first entirely; nothing of the five earlier items may remain.
    view.apply(exercise::SetList { "EveryKind", "List", { { 0, "е" } } }, said);
    QCOMPARE(treeOf(tree), QStringList { ">е" });
}

void TestPanelView::pictureIsPaintedToScale()
{
    PanelView view(kEveryKindPanel);
    QStringList said;
    view.apply(exercise::SetPicture { "EveryKind", "Picture", "Рисунок: узел", drawing() }, said);
    auto *picture = qobject_cast<PanelPicture *>(view.element("Picture"));
    QCOMPARE(picture->drawing().shapes.size(), drawing().shapes.size());
    // The height keeps the drawing's proportions: 180 * 180 / 360 = 90.
    QCOMPARE(picture->heightForWidth(180), 90);
    QCOMPARE(picture->heightForWidth(360), 180);
    // Half scale: the node's centre moves from (180, 90) to (90, 45).
    picture->resize(180, 90);
    // On a high-density screen the grabbed image can have more pixels than the widget has units,
    // so the sample points are taken from the image's own size.
    const QImage image = picture->grab().toImage();
    // The node in the middle, filled with ink; the corner away from every
    // shape left as the window's.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::black));
    // At 180 pixels wide this is x = 178, or 356 in the drawing, at y = 90. The circle ends at
    // 200, the polyline at 300, and the grid line runs much lower.
    QCOMPARE(image.pixelColor(image.width() - 2, image.height() / 2),
        picture->palette().color(QPalette::Window));
}

// The list is only added to, so it records the whole sequence: the first "Готово" is said, its
// repeat is not, other kinds of element are silent, clearing the status is silent, and "Снова" is
// said as a real change.
void TestPanelView::statusChangeIsSaidOnce()
{
    PanelView view(kEveryKindPanel);
    QStringList said;
    view.apply(exercise::SetText { "EveryKind", "Status", "Готово" }, said);
    view.apply(exercise::SetText { "EveryKind", "Status", "Готово" }, said);
    view.apply(exercise::SetText { "EveryKind", "Paragraph", "Не говорится" }, said);
    view.apply(exercise::SetText { "EveryKind", "Output", "Не говорится тоже" }, said);
    view.apply(exercise::SetText { "EveryKind", "Status", "" }, said);
    view.apply(exercise::SetText { "EveryKind", "Status", "Снова" }, said);
    QCOMPARE(said, (QStringList { "Готово", "Снова" }));
}

void TestPanelView::editsAndPresses()
{
    PanelView view(kEveryKindPanel);
    QSignalSpy edited(&view, &PanelView::edited);
    QSignalSpy pressed(&view, &PanelView::pressed);
    auto *field = qobject_cast<QLineEdit *>(view.element("Field"));
    QTest::keyClicks(field, "1/3");
    // One signal per typed character, each with the element's name and the whole text so far, so
    // the third carries "1/3" and not just "3".
    QCOMPARE(edited.size(), 3);
    QCOMPARE(QString::fromUtf8(edited.at(2).at(0).value<const char *>()), u"Field");
    QCOMPARE(edited.at(2).at(1).toString(), u"1/3");
    // The exercise's own text for the field changes it; what the learner
    // typed coming back leaves the caret where it is.
    QStringList said;
    // Typing leaves the caret at 3, and setting a line edit's text would move it to the end. A
    // caret still at 1 shows that equal text was not written again.
    field->setCursorPosition(1);
    view.apply(exercise::SetText { "EveryKind", "Field", "1/3" }, said);
    QCOMPARE(field->cursorPosition(), 1);
    view.apply(exercise::SetText { "EveryKind", "Field", "" }, said);
    QCOMPARE(field->text(), QString());
    QCOMPARE(edited.size(), 3); // not told back as an edit
    // Enter in the field presses its button.
    QTest::keyClick(field, Qt::Key_Return);
    QTest::mouseClick(qobject_cast<QPushButton *>(view.element("Named")), Qt::LeftButton);
    // One press came from Return in the field, which reports its partner "Button", and one from
    // the click on "Named".
    QCOMPARE(pressed.size(), 2);
    QCOMPARE(QString::fromUtf8(pressed.at(0).at(0).value<const char *>()), u"Button");
    QCOMPARE(QString::fromUtf8(pressed.at(1).at(0).value<const char *>()), u"Named");
}

// A check box's state goes both ways as a field's text; a field that takes
// the focus says so; a field greyed goes with its label.
void TestPanelView::checkboxFocusAndEnabling()
{
    PanelView view(kEveryKindPanel);
    view.show();
    QSignalSpy edited(&view, &PanelView::edited);
    QSignalSpy focused(&view, &PanelView::focused);
    auto *box = qobject_cast<QCheckBox *>(view.element("Checkbox"));
    // Clicks near the left edge, on the box itself. The widget may be wider than its indicator and
    // label, and a click at its centre could then miss both.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(edited.size(), 1);
    QCOMPARE(QString::fromUtf8(edited.at(0).at(0).value<const char *>()), u"Checkbox");
    // A checked box is reported as "1"; the empty text sent below unchecks it.
    QCOMPARE(edited.at(0).at(1).toString(), u"1");
    QStringList said;
    QVERIFY(view.apply(exercise::SetText { "EveryKind", "Checkbox", "" }, said));
    QVERIFY(!box->isChecked());
    QCOMPARE(edited.size(), 1); // the exercise's own state is not told back

    auto *field = qobject_cast<QLineEdit *>(view.element("Field"));
    // Focus events need an active window, and activation may arrive through the event loop, hence
    // the waiting comparison below.
    QApplication::setActiveWindow(&view);
    field->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focused.size(), 1);
    QCOMPARE(QString::fromUtf8(focused.at(0).at(0).value<const char *>()), u"Field");

    QVERIFY(view.apply(exercise::SetEnabled { "EveryKind", "Field", false }, said));
    QVERIFY(!field->isEnabled());
    const auto labels = view.findChildren<QLabel *>();
    const auto label = std::find_if(labels.begin(), labels.end(),
        [&](QLabel *candidate) { return candidate->buddy() == field; });
    QVERIFY(label != labels.end());
    QVERIFY(!(*label)->isEnabled());
    QVERIFY(view.apply(exercise::SetEnabled { "EveryKind", "Field", true }, said));
    QVERIFY(field->isEnabled());
    // The element name exists here, but the panel name differs, so the operation is refused.
    QVERIFY(!view.apply(exercise::SetEnabled { "Other", "Field", false }, said));
}

// The result of apply tells whose operation it was, not whether anything changed. Another panel's
// name, or an announcement that names no panel, gives false; this panel's name with an unknown
// element still gives true and changes nothing.
void TestPanelView::operationsOfOtherPanelsLeftAlone()
{
    PanelView view(kEveryKindPanel);
    QStringList said;
    QVERIFY(!view.apply(exercise::SetText { "Form1", "Status", "Чужое" }, said));
    QVERIFY(!view.apply(exercise::SetText { "Other", "Status", "Чужое" }, said));
    QVERIFY(!view.apply(exercise::Announce { "Чужое" }, said));
    QVERIFY(view.apply(exercise::SetText { "EveryKind", "NoSuchElement", "Ничье" }, said));
    QCOMPARE(shownText(view.element("Status")), QString());
    QVERIFY(said.isEmpty());
}

// Tab goes through the fields, buttons and lists in the panels' order, and
// round; two panels one after the other, the second one's list still empty
// and out of the way.
void TestPanelView::keyboardOrder()
{
    // Both panels have the same name, and the operations are expected to end at the first. The
    // second one's list stays empty and hidden, which is why "1.List" is missing from the expected
    // order.
    PanelsWindow window({ &kEveryKindPanel, &kEveryKindPanel });
    QStringList said;
    for (const exercise::Operation &operation : filled())
        window.apply(operation, said);
    QVERIFY(urntest::showActive(window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Учебные панели"));
    QCOMPARE(window.panels().size(), std::size_t(2));
    QWidget *first = window.panels()[0]->element("Field");
    first->setFocus();
    QStringList order;
    // Ten steps: five stops in the first panel, four in the second, and one more to show that Tab
    // returns to the start.
    for (int i = 0; i < 10; ++i) {
        QWidget *focus = QApplication::focusWidget();
        // Element names repeat in the two panels, so the prefix 0 or 1 tells which one has the
        // focus.
        const int panel = window.panels()[0]->isAncestorOf(focus) ? 0 : 1;
        order << QString::number(panel) + u'.' + focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(order,
        (QStringList { "0.Field", "0.Button", "0.Named", "0.List", "0.Checkbox", "1.Field",
            "1.Button", "1.Named", "1.Checkbox", "0.Field" }));
}

// A run of buttons lies side by side at their own widths, and wraps onto
// the next line in a narrow window instead of leaving it.
void TestPanelView::buttonsFlowSideBySide()
{
    PanelView view(kEveryKindPanel);
    QWidget *first = view.element("Button");
    QWidget *second = view.element("Named");
    // The height depends on how the content wraps at this width, so it is asked for together with
    // the width.
    view.resize(400, view.heightForWidth(400));
    view.show();
    QTRY_COMPARE(second->y(), first->y());
    QVERIFY(second->x() >= first->geometry().right());
    QCOMPARE(first->width(), first->sizeHint().width());
    // The first difference is the space the view takes up around the buttons' parent. With a view
    // of 400, a parent of 376 and a button of 80 the result is 108, leaving the parent 84: room
    // for one button and 4 pixels, too little for two.
    const int narrow = view.width() - first->parentWidget()->width() + first->width() + 4;
    view.resize(narrow, view.heightForWidth(narrow));
    // The new layout may be applied only when events are processed, so the check is repeated until
    // it holds or times out.
    QTRY_VERIFY(second->y() > first->geometry().bottom());
    QCOMPARE(second->x(), first->x());
    for (QWidget *button : { first, second })
        QVERIFY(first->parentWidget()->rect().contains(button->geometry()));
}

// Supplies main with an application object and runs the class. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPanelView)
#include "tst_panelview.moc"
