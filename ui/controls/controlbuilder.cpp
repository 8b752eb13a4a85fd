// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlbuilder.h"

#include "linedlabel.h"
#include "pushbutton.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <ranges>
#include <vector>

namespace {

// The row's own widget if it names a factory, else the kind's plain one.
template <typename Widget, typename Plain = Widget>
Widget *make(const ControlRow &row, QWidget *parent)
{
    // Plain may be a subclass of Widget: a push button row without a factory gets a PushButton,
    // while the caller handles it as a QPushButton.
    if (!row.create)
        return new Plain(parent);
    auto *widget = qobject_cast<Widget *>(row.create(parent));
    // A factory's widget of another class gives null here, and qFatal ends the program before the
    // null can be used.
    if (!widget)
        qFatal(
            "The factory of %s does not make a %s", row.name, Widget::staticMetaObject.className());
    return widget;
}

void paintBackground(QWidget *widget, const QColor &colour)
{
    // An invalid colour means the row sets none, and the widget keeps its inherited palette and
    // fill.
    if (!colour.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget would leave its background to its parent, and the colour just
    // set would not show.
    widget->setAutoFillBackground(true);
}

// Each case makes the widget and sets what only its kind has; the settings that kinds share follow
// the switch, so a new kind must set the widget before it gets there.
QWidget *createControl(const ControlRow &row, QWidget *parent)
{
    const QString text = QString::fromUtf8(row.text);
    const QRect box = twips::rect(row.left, row.top, row.width, row.height);

    QWidget *widget = nullptr;
    switch (row.kind) {
    case ControlKind::Label: {
        auto *label = make<QLabel>(row, parent);
        label->setText(text);
        label->setAlignment(row.alignment | Qt::AlignTop);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        // A plain label steps by its lines' height, which the description's
        // step for it is; a label that places its own lines takes the step.
        if (auto *lined = qobject_cast<LinedLabel *>(label))
            lined->setLineStep(row.lineStep);
        paintBackground(label, row.background);
        widget = label;
        break;
    }
    case ControlKind::TextBox: {
        // This name hides the rectangle only inside the case; the geometry set after the switch is
        // the rectangle.
        auto *box = make<QLineEdit>(row, parent);
        if (row.maxLength > 0)
            box->setMaxLength(row.maxLength);
        box->setReadOnly(row.readOnly);
        box->setText(text);
        widget = box;
        break;
    }
    case ControlKind::PushButton: {
        auto *button = make<QPushButton, PushButton>(row, parent);
        button->setText(text);
        widget = button;
        break;
    }
    case ControlKind::Frame: {
        auto *frame = make<QGroupBox>(row, parent);
        frame->setTitle(text);
        frame->setFocusPolicy(Qt::NoFocus);
        paintBackground(frame, row.background);
        widget = frame;
        break;
    }
    case ControlKind::Line:
        // A line's four numbers are passed as two points, not as a rectangle, so the common
        // geometry step below must leave it out.
        widget = new LineControl(
            twips::point(row.left, row.top), twips::point(row.width, row.height), row.pen, parent);
        break;
    case ControlKind::Circle:
        widget = new CircleControl(box, row.circle, parent);
        break;
    }

    widget->setObjectName(QString::fromLatin1(row.name));
    if (row.kind != ControlKind::Line)
        widget->setGeometry(box);
    if (row.kind != ControlKind::Line && row.kind != ControlKind::Circle)
        widget->setFont(fonts::fontFor(row.font));
    widget->setEnabled(row.enabled);
    if (row.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(row.accessibleName));
    if (row.accessibleDescription)
        widget->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));
    if (row.toolTip)
        widget->setToolTip(QString::fromUtf8(row.toolTip));
    return widget;
}

} // namespace

QWidget *BuiltControls::widget(const char *name) const
{
    // An unknown name yields null from the hash, which stops the program below, so callers need no
    // check of their own.
    QWidget *found = m_byName.value(QString::fromLatin1(name));
    if (!found)
        qFatal("No control %s", name);
    return found;
}

BuiltControls buildControls(QWidget *window, std::span<const ControlRow> table)
{
    BuiltControls built;
    auto create = [&built, window](const ControlRow &row) {
        // A row without a parent sits on the window, else in a frame made before it.
        QWidget *parent = row.parent ? built.control<QGroupBox>(row.parent) : window;
        // Names must be unique in a table: a second insert under the same name replaces the first,
        // whose widget could then no longer be looked up.
        built.m_byName.insert(QString::fromLatin1(row.name), createControl(row, parent));
    };
    // Frames first, so their children have a parent whatever the table order.
    for (const ControlRow &row : table | std::views::reverse) {
        // Frames are made from the last row up, so a frame inside another must stand above its
        // parent in the table; otherwise the lookup of the parent stops the program.
        if (row.kind == ControlKind::Frame)
            create(row);
    }
    for (const ControlRow &row : table | std::views::reverse) {
        if (row.kind != ControlKind::Frame)
            create(row);
    }
    // Making frames first upset the stacking, which this restores. For rows A (label), B (frame),
    // C (circle) on the window, creation runs B, C, A; raising C, B, A puts B back over C and
    // leaves A on top.
    for (const ControlRow &row : table | std::views::reverse)
        built.widget(row.name)->raise();

    std::vector<const ControlRow *> tabbed;
    for (const ControlRow &row : table) {
        if (row.tabIndex >= 0)
            tabbed.push_back(&row);
    }
    // Pointers are sorted, so the table keeps its order. The sort is not stable: rows sharing a
    // tab index may come out either way round.
    std::ranges::sort(tabbed, {}, &ControlRow::tabIndex);
    QWidget *previous = nullptr;
    for (const ControlRow *row : tabbed) {
        QWidget *widget = built.widget(row->name);
        // Skipped before it can become the previous one, so the chain closes over it: with indexes
        // 0, 1, 2 and no focus at 1, the first is linked straight to the third.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    return built;
}
