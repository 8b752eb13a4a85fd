// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlbuilder.h"

#include "circlecontrol.h"
#include "coredescription.h"
#include "fonts.h"
#include "linecontrol.h"
#include "linedlabel.h"
#include "pushbutton.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

namespace {

// The row's own widget if it names a factory, else the kind's plain one.
template <typename Widget, typename Plain = Widget>
Widget *make(const ControlRow &row, QWidget *parent)
{
    // With no factory the row gets a Plain, which must derive from Widget: push buttons ask for a
    // QPushButton and get a PushButton.
    if (!row.create)
        return new Plain(parent);
    // The cast accepts subclasses of Widget; a null result or an unrelated class ends the program
    // before createControl() sets anything on it.
    auto *widget = qobject_cast<Widget *>(row.create(parent));
    if (!widget)
        qFatal("The factory of %s does not make a %s", row.control.name,
            Widget::staticMetaObject.className());
    return widget;
}

// Without a colour the widget's palette and fill stay as they were. With one, only the Window role
// changes, and the fill has to be switched on too, since a plain child widget does not otherwise
// paint that role.
void paintBackground(QWidget *widget, const std::optional<exercise::Rgb> &colour)
{
    if (!colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, qColor(*colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget *createControl(const ControlRow &row, QWidget *parent)
{
    const exercise::ControlSpec &control = row.control;
    const QString text = QString::fromUtf8(control.text);
    // Used by the setGeometry() call after the switch; inside the TextBox case the name box means
    // the line edit instead.
    const QRect box = twips::rect(control.left, control.top, control.width, control.height);

    QWidget *widget = nullptr;
    switch (control.kind) {
    case ControlKind::Label: {
        auto *label = make<QLabel>(row, parent);
        label->setText(text);
        label->setAlignment(
            (control.alignment == exercise::Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft)
            | Qt::AlignTop);
        label->setWordWrap(true);
        // Keeps a caption with angle brackets from being taken for rich text, which QLabel would
        // otherwise detect.
        label->setTextFormat(Qt::PlainText);
        // A plain label steps by its lines' height, which the description's
        // step for it is; a label that places its own lines takes the step.
        if (auto *lined = qobject_cast<LinedLabel *>(label))
            lined->setLineStep(exercise::lineStepPixels(control));
        paintBackground(label, control.background);
        widget = label;
        break;
    }
    case ControlKind::TextBox: {
        auto *box = make<QLineEdit>(row, parent);
        if (control.maxLength > 0)
            box->setMaxLength(control.maxLength);
        box->setReadOnly(control.readOnly);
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
        // Because of this policy the tab loop in buildControls() passes over a frame even if it
        // has a tab index.
        frame->setFocusPolicy(Qt::NoFocus);
        paintBackground(frame, control.background);
        widget = frame;
        break;
    }
    // A line takes its position and extent at construction, not from box, so setGeometry() below
    // leaves it out.
    case ControlKind::Line:
        widget = new LineControl(exercise::lineDrawing(control),
            twips::point(control.left, control.top), twips::point(control.width, control.height),
            { qColor(control.pen.colour), control.pen.width,
                control.pen.style == exercise::PenStyle::Dash ? Qt::DashLine : Qt::SolidLine },
            parent);
        break;
    case ControlKind::Circle:
        widget = new CircleControl(box,
            { qColor(control.circle.fill), qColor(control.circle.outline),
                control.circle.outlineWidth },
            parent);
        break;
    }

    widget->setObjectName(QString::fromLatin1(control.name));
    if (control.kind != ControlKind::Line)
        widget->setGeometry(box);
    if (control.kind != ControlKind::Line && control.kind != ControlKind::Circle)
        widget->setFont(fonts::fontFor(control.font));
    widget->setEnabled(control.enabled);
    if (control.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(control.accessibleName));
    if (control.accessibleDescription)
        widget->setAccessibleDescription(QString::fromUtf8(control.accessibleDescription));
    if (control.toolTip)
        widget->setToolTip(QString::fromUtf8(control.toolTip));
    return widget;
}

} // namespace

QWidget *BuiltControls::widget(const char *name) const
{
    QWidget *found = m_byName.value(QString::fromLatin1(name));
    if (!found)
        qFatal("No control %s", name);
    return found;
}

BuiltControls buildControls(QWidget *window, std::span<const ControlRow> table)
{
    BuiltControls built;
    // A parent must name a Frame that is already made. Frames are made from the last row up, so a
    // frame inside another needs the outer one further down the table; otherwise control() stops
    // the program.
    auto create = [&built, window](const ControlRow &row) {
        // A row without a parent sits on the window, else in a frame made before it.
        QWidget *parent
            = row.control.parent ? built.control<QGroupBox>(row.control.parent) : window;
        // Names must be unique: a second insert under one name replaces the first, whose widget
        // stays on the window but is no longer raised or put in the tab order.
        built.m_byName.insert(QString::fromLatin1(row.control.name), createControl(row, parent));
    };
    // Frames first, so their children have a parent whatever the table order.
    for (const ControlRow &row : table | std::views::reverse) {
        if (row.control.kind == ControlKind::Frame)
            create(row);
    }
    for (const ControlRow &row : table | std::views::reverse) {
        if (row.control.kind != ControlKind::Frame)
            create(row);
    }
    // Making frames first departs from the table's order. Rows label, frame, circle are made as
    // frame, circle, label; raising circle, frame, label puts the frame back above the circle.
    // Only siblings under one parent are reordered.
    for (const ControlRow &row : table | std::views::reverse)
        built.widget(row.control.name)->raise();

    std::vector<const exercise::ControlSpec *> tabbed;
    for (const ControlRow &row : table) {
        if (row.control.tabIndex >= 0)
            tabbed.push_back(&row.control);
    }
    // Each link places a widget after the previous one, so they are made in ascending order; equal
    // indexes come out in no defined order, as this sort is not stable.
    std::ranges::sort(tabbed, {}, &exercise::ControlSpec::tabIndex);
    QWidget *previous = nullptr;
    for (const exercise::ControlSpec *control : tabbed) {
        QWidget *widget = built.widget(control->name);
        // A skipped control leaves previous as it was: with indexes 0, 1 and 2, where 1 takes no
        // focus, 2 is linked straight after 0.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    return built;
}
