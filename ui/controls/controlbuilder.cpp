#include "controlbuilder.h"

#include "twips.h"

#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResource>

#include <algorithm>
#include <ranges>
#include <vector>

void RegisterFace(FontRole role)
{
    enum Face { Regular, Bold, BoldItalic, FaceCount };
    static bool registered[FaceCount] = {};
    static const char *const files[FaceCount] = { ":/fonts/PTSans-Regular.ttf",
        ":/fonts/PTSans-Bold.ttf", ":/fonts/PTSans-BoldItalic.ttf" };

    const Face face = role == FontRole::Bold ? Bold
        : role == FontRole::TitleItalic      ? BoldItalic
                                             : Regular;
    if (registered[face])
        return;
    registered[face] = true;
    QFontDatabase::addApplicationFontFromData(
        QResource(QString::fromLatin1(files[face])).uncompressedData());
}

QFont FontFor(FontRole role)
{
    RegisterFace(role);
    QFont font(QStringLiteral("PT Sans"));
    font.setStyleStrategy(QFont::PreferAntialias);
    switch (role) {
    case FontRole::Default:
        font.setPixelSize(11);
        break;
    case FontRole::Bold:
        font.setPixelSize(11);
        font.setBold(true);
        break;
    case FontRole::TitleItalic:
        font.setPixelSize(13);
        font.setBold(true);
        font.setItalic(true);
        break;
    case FontRole::Large:
        font.setPixelSize(16);
        break;
    }
    return font;
}

namespace {

// The row's own widget if it names a factory, else the kind's plain one.
template <typename Widget> Widget *Make(const ControlRow &row, QWidget *parent)
{
    if (!row.create)
        return new Widget(parent);
    auto *widget = qobject_cast<Widget *>(row.create(parent));
    Q_ASSERT_X(widget, row.name, "the factory must make the kind's widget");
    return widget;
}

void PaintBackground(QWidget *widget, const QColor &colour)
{
    if (!colour.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget *CreateControl(const ControlRow &row, QWidget *parent)
{
    const QString text = QString::fromUtf8(row.text);
    const QRect box = twips::Rect(row.left, row.top, row.width, row.height);

    QWidget *widget = nullptr;
    switch (row.kind) {
    case ControlKind::Label: {
        auto *label = Make<QLabel>(row, parent);
        label->setText(text);
        label->setAlignment(row.alignment | Qt::AlignTop);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        PaintBackground(label, row.background);
        widget = label;
        break;
    }
    case ControlKind::TextBox: {
        auto *box = Make<QLineEdit>(row, parent);
        if (row.maxLength > 0)
            box->setMaxLength(row.maxLength);
        box->setReadOnly(row.readOnly);
        box->setText(text);
        widget = box;
        break;
    }
    case ControlKind::PushButton: {
        auto *button = Make<QPushButton>(row, parent);
        button->setText(text);
        widget = button;
        break;
    }
    case ControlKind::Frame: {
        auto *frame = Make<QGroupBox>(row, parent);
        frame->setTitle(text);
        frame->setFocusPolicy(Qt::NoFocus);
        PaintBackground(frame, row.background);
        widget = frame;
        break;
    }
    case ControlKind::Line:
        widget = new LineControl(
            twips::Point(row.left, row.top), twips::Point(row.width, row.height), row.pen, parent);
        break;
    case ControlKind::Circle:
        widget = new CircleControl(box, row.circle, parent);
        break;
    }

    widget->setObjectName(QString::fromLatin1(row.name));
    if (row.kind != ControlKind::Line)
        widget->setGeometry(box);
    if (row.kind != ControlKind::Line && row.kind != ControlKind::Circle)
        widget->setFont(FontFor(row.font));
    widget->setEnabled(row.enabled);
    if (row.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(row.accessibleName));
    if (row.accessibleDescription)
        widget->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));
    return widget;
}

} // namespace

void BuildControls(QWidget *window, std::span<const ControlRow> table)
{
    // Frames first, so their children have a parent whatever the table order.
    auto parentOf = [window](const ControlRow &row) -> QWidget * {
        if (!row.parent)
            return window;
        return window->findChild<QWidget *>(QString::fromLatin1(row.parent));
    };
    for (const ControlRow &row : table | std::views::reverse) {
        if (row.kind == ControlKind::Frame)
            CreateControl(row, parentOf(row));
    }
    for (const ControlRow &row : table | std::views::reverse) {
        if (row.kind != ControlKind::Frame)
            CreateControl(row, parentOf(row));
    }
    for (const ControlRow &row : table | std::views::reverse)
        window->findChild<QWidget *>(QString::fromLatin1(row.name))->raise();

    std::vector<const ControlRow *> tabbed;
    for (const ControlRow &row : table) {
        if (row.tabIndex >= 0)
            tabbed.push_back(&row);
    }
    std::ranges::sort(tabbed, {}, &ControlRow::tabIndex);
    QWidget *previous = nullptr;
    for (const ControlRow *row : tabbed) {
        QWidget *widget = window->findChild<QWidget *>(QString::fromLatin1(row->name));
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
