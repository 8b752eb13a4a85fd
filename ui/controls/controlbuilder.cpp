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
    if (!row.create)
        return new Plain(parent);
    auto *widget = qobject_cast<Widget *>(row.create(parent));
    if (!widget)
        qFatal("The factory of %s does not make a %s", row.spec.name,
            Widget::staticMetaObject.className());
    return widget;
}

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
    const exercise::ControlSpec &spec = row.spec;
    const QString text = QString::fromUtf8(spec.text);
    const QRect box = twips::rect(spec.left, spec.top, spec.width, spec.height);

    QWidget *widget = nullptr;
    switch (spec.kind) {
    case ControlKind::Label: {
        auto *label = make<QLabel>(row, parent);
        label->setText(text);
        label->setAlignment(
            (spec.alignment == exercise::Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft)
            | Qt::AlignTop);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        // A plain label steps by its lines' height, which the description's
        // step for it is; a label that places its own lines takes the step.
        if (auto *lined = qobject_cast<LinedLabel *>(label))
            lined->setLineStep(exercise::lineStepPixels(spec));
        paintBackground(label, spec.background);
        widget = label;
        break;
    }
    case ControlKind::TextBox: {
        auto *box = make<QLineEdit>(row, parent);
        if (spec.maxLength > 0)
            box->setMaxLength(spec.maxLength);
        box->setReadOnly(spec.readOnly);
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
        paintBackground(frame, spec.background);
        widget = frame;
        break;
    }
    case ControlKind::Line:
        widget = new LineControl(exercise::lineDrawing(spec), twips::point(spec.left, spec.top),
            twips::point(spec.width, spec.height),
            { qColor(spec.pen.colour), spec.pen.width,
                spec.pen.style == exercise::PenStyle::Dash ? Qt::DashLine : Qt::SolidLine },
            parent);
        break;
    case ControlKind::Circle:
        widget = new CircleControl(box,
            { qColor(spec.circle.fill), qColor(spec.circle.outline), spec.circle.outlineWidth },
            parent);
        break;
    }

    widget->setObjectName(QString::fromLatin1(spec.name));
    if (spec.kind != ControlKind::Line)
        widget->setGeometry(box);
    if (spec.kind != ControlKind::Line && spec.kind != ControlKind::Circle)
        widget->setFont(fonts::fontFor(spec.font));
    widget->setEnabled(spec.enabled);
    if (spec.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(spec.accessibleName));
    if (spec.accessibleDescription)
        widget->setAccessibleDescription(QString::fromUtf8(spec.accessibleDescription));
    if (spec.toolTip)
        widget->setToolTip(QString::fromUtf8(spec.toolTip));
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
    auto create = [&built, window](const ControlRow &row) {
        // A row without a parent sits on the window, else in a frame made before it.
        QWidget *parent = row.spec.parent ? built.control<QGroupBox>(row.spec.parent) : window;
        built.m_byName.insert(QString::fromLatin1(row.spec.name), createControl(row, parent));
    };
    // Frames first, so their children have a parent whatever the table order.
    for (const ControlRow &row : table | std::views::reverse) {
        if (row.spec.kind == ControlKind::Frame)
            create(row);
    }
    for (const ControlRow &row : table | std::views::reverse) {
        if (row.spec.kind != ControlKind::Frame)
            create(row);
    }
    for (const ControlRow &row : table | std::views::reverse)
        built.widget(row.spec.name)->raise();

    std::vector<const exercise::ControlSpec *> tabbed;
    for (const ControlRow &row : table) {
        if (row.spec.tabIndex >= 0)
            tabbed.push_back(&row.spec);
    }
    std::ranges::sort(tabbed, {}, &exercise::ControlSpec::tabIndex);
    QWidget *previous = nullptr;
    for (const exercise::ControlSpec *spec : tabbed) {
        QWidget *widget = built.widget(spec->name);
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    return built;
}
