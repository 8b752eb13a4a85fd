// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panelview.h"

#include "flowrow.h"
#include "fonts.h"
#include "panelpicture.h"
#include "panelslip.h"
#include "pushbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <variant>

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A list's items as a tree, each item under the last one a level up.
void fillTree(QTreeWidget *tree, const std::vector<exercise::ListItem> &items)
{
    tree->clear();
    QList<QTreeWidgetItem *> last;
    for (const exercise::ListItem &item : items) {
        const int depth = std::min<int>(item.depth, int(last.size()));
        last.resize(depth);
        QTreeWidgetItem *node
            = depth == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(last.constLast());
        node->setText(0, fromUtf8(item.text));
        node->setToolTip(0, node->text(0));
        last.append(node);
    }
    tree->expandAll();
    // As tall as its rows, so that the window's scroll bar is the only one.
    int height = 2 * tree->frameWidth();
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        height += tree->visualItemRect(*it).height();
    tree->setFixedHeight(height);
}

// A table's heading above its columns' names, then its rows.
void fillTable(QTableWidget *table, const exercise::SetTable &content)
{
    table->setAccessibleDescription(fromUtf8(content.heading));
    table->setColumnCount(int(content.columns.size()));
    QStringList names;
    for (const std::string &name : content.columns)
        names << fromUtf8(name);
    table->setHorizontalHeaderLabels(names);
    table->setRowCount(int(content.rows.size()));
    for (int row = 0; row < int(content.rows.size()); ++row) {
        const std::vector<std::string> &cells = content.rows[std::size_t(row)];
        for (int column = 0; column < int(cells.size()); ++column)
            table->setItem(row, column, new QTableWidgetItem(fromUtf8(cells[std::size_t(column)])));
    }
    table->resizeColumnsToContents();
}

// The list's text is its accessible name where it has no other.
QString nameOf(const exercise::PanelElement &element)
{
    return fromUtf8(element.accessibleName ? element.accessibleName : element.text);
}

} // namespace

PanelView::PanelView(const exercise::PanelDescription &description, QWidget *parent)
    : QGroupBox(fromUtf8(description.heading), parent)
    , m_description(description)
{
    setObjectName(fromUtf8(description.name));
    // The elements lie on a widget of their own inside the frame: a screen
    // reader would take the frame's caption for the name of any of them
    // that has none, an empty status line or a picture not yet drawn.
    auto *body = new QWidget(this);
    (new QVBoxLayout(this))->addWidget(body);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    FlowRow *buttons = nullptr; // the buttons of a run, side by side
    for (const exercise::PanelElement &element : description.elements) {
        const bool button = element.kind == exercise::ElementKind::Button;
        if (button && !buttons) {
            auto *row = new QWidget(body);
            buttons = new FlowRow(row);
            column->addWidget(row);
        } else if (!button) {
            buttons = nullptr;
        }
        QWidget *parent = buttons ? buttons->parentWidget() : body;
        QWidget *widget = element.kind == exercise::ElementKind::Field
                || element.kind == exercise::ElementKind::Choice
            ? createField(element, parent)
            : create(element, parent);
        if (buttons)
            buttons->addWidget(widget);
        else
            column->addWidget(widget);
    }
    for (const exercise::PanelElement &element : description.elements)
        link(element);
}

// Every widget is made on its parent: one made without would be taken for a
// window by a screen reader that asked about it then.
QWidget *PanelView::create(const exercise::PanelElement &element, QWidget *parent)
{
    QWidget *widget = nullptr;
    switch (element.kind) {
    case exercise::ElementKind::Heading: {
        QLabel *label = wrappedLabel(fromUtf8(element.text), parent);
        label->setFont(fonts::fontFor(exercise::FontRole::Bold));
        widget = label;
        break;
    }
    case exercise::ElementKind::Paragraph:
    case exercise::ElementKind::Output:
    case exercise::ElementKind::Status:
    // The desktop has none of the web front end's other pages: a link
    // shows what it is about.
    case exercise::ElementKind::Link:
        widget = wrappedLabel(fromUtf8(element.text), parent);
        break;
    case exercise::ElementKind::Button: {
        auto *button = new PushButton(parent);
        button->setText(fromUtf8(element.text));
        connect(button, &QPushButton::clicked, this,
            [this, name = element.name] { emit pressed(name); });
        widget = button;
        break;
    }
    case exercise::ElementKind::List: {
        auto *tree = new QTreeWidget(parent);
        tree->setHeaderHidden(true);
        tree->setColumnCount(1);
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tree->setWordWrap(true);
        widget = tree;
        break;
    }
    case exercise::ElementKind::Picture:
        widget = new PanelPicture(parent);
        break;
    case exercise::ElementKind::Checkbox: {
        // Its state goes as a field's text: "1" ticked, "" not.
        auto *box = new QCheckBox(fromUtf8(element.text), parent);
        connect(box, &QCheckBox::toggled, this, [this, name = element.name](bool ticked) {
            emit edited(name, ticked ? QStringLiteral("1") : QString());
        });
        widget = box;
        break;
    }
    case exercise::ElementKind::Slip:
        widget = new PanelSlip(parent);
        break;
    case exercise::ElementKind::Table: {
        auto *table = new QTableWidget(parent);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->hide();
        widget = table;
        break;
    }
    case exercise::ElementKind::Field: // createField()
    case exercise::ElementKind::Choice:
        break;
    }
    widget->setObjectName(fromUtf8(element.name));
    if (element.accessibleName || element.kind == exercise::ElementKind::List)
        widget->setAccessibleName(nameOf(element));
    m_elements.insert(widget->objectName(), widget);
    m_elementOf.insert(widget, &element);
    updateShown(widget);
    return widget;
}

// A field, or a choice, is its label and its box in a row, the label its
// buddy and its name.
QWidget *PanelView::createField(const exercise::PanelElement &element, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *label = wrappedLabel(fromUtf8(element.text), row);
    if (element.kind == exercise::ElementKind::Choice) {
        auto *choice = new QComboBox(row);
        for (const char *option : element.options)
            choice->addItem(fromUtf8(option));
        label->setBuddy(choice);
        choice->setObjectName(fromUtf8(element.name));
        choice->setAccessibleName(nameOf(element));
        layout->addWidget(label, 1);
        layout->addWidget(choice, 1);
        connect(choice, &QComboBox::textActivated, this,
            [this, name = element.name](const QString &text) { emit edited(name, text); });
        m_elements.insert(choice->objectName(), choice);
        m_elementOf.insert(choice, &element);
        return row;
    }
    auto *box = new QLineEdit(row);
    // Written once, so that the box knows where its caret was: otherwise its
    // first focus reports the caret as moved just before the focus, and
    // Orca takes the box as focused already and says nothing.
    box->setText(QString());
    label->setBuddy(box);
    box->setObjectName(fromUtf8(element.name));
    box->setAccessibleName(nameOf(element));
    layout->addWidget(label, 1);
    layout->addWidget(box, 1);
    connect(box, &QLineEdit::textEdited, this,
        [this, name = element.name](const QString &text) { emit edited(name, text); });
    box->installEventFilter(this);
    m_elements.insert(box->objectName(), box);
    m_elementOf.insert(box, &element);
    return row;
}

// An output describes the field it is about; Enter in a field presses its
// button.
void PanelView::link(const exercise::PanelElement &element)
{
    if (!element.partner || element.kind == exercise::ElementKind::Link)
        return;
    QWidget *partner = m_elements.value(fromUtf8(element.partner));
    auto *field = qobject_cast<QLineEdit *>(m_elements.value(fromUtf8(element.name)));
    if (field && element.kind == exercise::ElementKind::Field) {
        if (auto *button = qobject_cast<QAbstractButton *>(partner))
            connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
    }
}

bool PanelView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (const exercise::PanelElement *element
            = m_elementOf.value(qobject_cast<QWidget *>(watched)))
            emit focused(element->name);
    }
    return QGroupBox::eventFilter(watched, event);
}

bool PanelView::owns(const std::string &panel) const
{
    return panel == m_description.name;
}

bool PanelView::apply(const exercise::Operation &operation, QStringList &said)
{
    if (const auto *o = std::get_if<exercise::SetText>(&operation)) {
        if (!owns(o->window))
            return false;
        setText(o->control, fromUtf8(o->text), said);
    } else if (const auto *o = std::get_if<exercise::SetDescription>(&operation)) {
        if (!owns(o->window))
            return false;
        if (QWidget *widget = m_elements.value(fromUtf8(o->control))) {
            widget->setToolTip(fromUtf8(o->text));
            widget->setAccessibleDescription(fromUtf8(o->text));
        }
    } else if (const auto *o = std::get_if<exercise::SetShown>(&operation)) {
        if (!owns(o->window))
            return false;
        setShown(o->control, o->shown);
    } else if (const auto *o = std::get_if<exercise::SetEnabled>(&operation)) {
        if (!owns(o->window))
            return false;
        setEnabled(o->control, o->enabled);
    } else if (const auto *o = std::get_if<exercise::SetSlip>(&operation)) {
        if (!owns(o->window))
            return false;
        if (auto *slip = qobject_cast<PanelSlip *>(m_elements.value(fromUtf8(o->control))))
            slip->setSlip(*o);
    } else if (const auto *o = std::get_if<exercise::SetTable>(&operation)) {
        if (!owns(o->window))
            return false;
        if (auto *table = qobject_cast<QTableWidget *>(m_elements.value(fromUtf8(o->control))))
            fillTable(table, *o);
    } else if (const auto *o = std::get_if<exercise::Focus>(&operation)) {
        if (!owns(o->window))
            return false;
        if (QWidget *widget = m_elements.value(fromUtf8(o->control)))
            widget->setFocus(Qt::OtherFocusReason);
    } else if (const auto *o = std::get_if<exercise::SetInvalid>(&operation)) {
        // Qt 6.4 gives no invalid-entry state to assistive technology; the
        // verdict that says "Неверно" is the field's description already.
        return owns(o->window);
    } else if (const auto *o = std::get_if<exercise::SetList>(&operation)) {
        if (!owns(o->window))
            return false;
        if (auto *tree = qobject_cast<QTreeWidget *>(m_elements.value(fromUtf8(o->control)))) {
            fillTree(tree, o->items);
            updateShown(tree);
        }
    } else if (const auto *o = std::get_if<exercise::SetPicture>(&operation)) {
        if (!owns(o->window))
            return false;
        if (auto *picture = qobject_cast<PanelPicture *>(m_elements.value(fromUtf8(o->control))))
            picture->setDrawing(fromUtf8(o->accessibleName), o->drawing);
    } else {
        return false;
    }
    return true;
}

void PanelView::setText(const std::string &name, const QString &text, QStringList &said)
{
    QWidget *widget = m_elements.value(fromUtf8(name));
    const exercise::PanelElement *element = m_elementOf.value(widget);
    if (!element)
        return;
    if (auto *box = qobject_cast<QLineEdit *>(widget)) {
        if (box->text() != text) // the learner's own typing comes back unchanged
            box->setText(text);
    } else if (auto *choice = qobject_cast<QComboBox *>(widget)) {
        const QSignalBlocker told(choice); // the exercise's own state, not an edit
        choice->setCurrentText(text);
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        const QSignalBlocker told(box); // the exercise's own state, not an edit
        box->setChecked(text == QLatin1String("1"));
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        const bool changed = label->text() != text;
        label->setText(text);
        if (element->kind == exercise::ElementKind::Status && changed && !text.isEmpty())
            said.append(text);
        // What an output says is read with the field it is about.
        if (element->kind == exercise::ElementKind::Output && element->partner) {
            QWidget *field = m_elements.value(fromUtf8(element->partner));
            if (field && field->accessibleDescription() != text)
                field->setAccessibleDescription(text);
        }
        updateShown(label);
    }
}

void PanelView::setShown(const std::string &name, bool shown)
{
    QWidget *widget = m_elements.value(fromUtf8(name));
    if (!widget)
        return;
    m_hiddenByExercise.insert(widget, !shown);
    // A field goes with its label.
    if (qobject_cast<QLineEdit *>(widget))
        widget->parentWidget()->setVisible(shown);
    else
        updateShown(widget);
}

void PanelView::setEnabled(const std::string &name, bool enabled)
{
    QWidget *widget = m_elements.value(fromUtf8(name));
    if (!widget)
        return;
    // A field is greyed with its label.
    if (qobject_cast<QLineEdit *>(widget))
        widget = widget->parentWidget();
    widget->setEnabled(enabled);
}

void PanelView::updateShown(QWidget *widget)
{
    const exercise::PanelElement *element = m_elementOf.value(widget);
    bool empty = false;
    if (element->kind == exercise::ElementKind::Output
        || element->kind == exercise::ElementKind::Status)
        empty = qobject_cast<QLabel *>(widget)->text().isEmpty();
    else if (element->kind == exercise::ElementKind::List)
        empty = qobject_cast<QTreeWidget *>(widget)->topLevelItemCount() == 0;
    widget->setVisible(!empty && !m_hiddenByExercise.value(widget));
}
