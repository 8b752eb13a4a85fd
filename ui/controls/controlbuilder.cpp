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
template <typename Widget> Widget *Make(const ControlSpec &spec, QWidget *parent)
{
    if (!spec.create)
        return new Widget(parent);
    auto *widget = qobject_cast<Widget *>(spec.create(parent));
    Q_ASSERT_X(widget, spec.name, "the factory must make the kind's widget");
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

QWidget *CreateControl(const ControlSpec &spec, QWidget *parent)
{
    const QString text = QString::fromUtf8(spec.text);
    const QRect box = twips::Rect(spec.left, spec.top, spec.width, spec.height);

    QWidget *widget = nullptr;
    switch (spec.kind) {
    case ControlKind::Label: {
        auto *label = Make<QLabel>(spec, parent);
        label->setText(text);
        label->setAlignment(spec.alignment | Qt::AlignTop);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        PaintBackground(label, spec.background);
        widget = label;
        break;
    }
    case ControlKind::TextBox: {
        auto *box = Make<QLineEdit>(spec, parent);
        if (spec.maxLength > 0)
            box->setMaxLength(spec.maxLength);
        box->setReadOnly(spec.readOnly);
        box->setText(text);
        widget = box;
        break;
    }
    case ControlKind::PushButton: {
        auto *button = Make<QPushButton>(spec, parent);
        button->setText(text);
        widget = button;
        break;
    }
    case ControlKind::Frame: {
        auto *frame = Make<QGroupBox>(spec, parent);
        frame->setTitle(text);
        frame->setFocusPolicy(Qt::NoFocus);
        PaintBackground(frame, spec.background);
        widget = frame;
        break;
    }
    case ControlKind::Line:
        widget = new LineControl(twips::Point(spec.left, spec.top),
            twips::Point(spec.width, spec.height), spec.pen, parent);
        break;
    case ControlKind::Circle:
        widget = new CircleControl(box, spec.circle, parent);
        break;
    }

    widget->setObjectName(QString::fromLatin1(spec.name));
    if (spec.kind != ControlKind::Line)
        widget->setGeometry(box);
    if (spec.kind != ControlKind::Line && spec.kind != ControlKind::Circle)
        widget->setFont(FontFor(spec.font));
    widget->setEnabled(spec.enabled);
    if (spec.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(spec.accessibleName));
    if (spec.accessibleDescription)
        widget->setAccessibleDescription(QString::fromUtf8(spec.accessibleDescription));
    return widget;
}

} // namespace

void BuildControls(QWidget *window, std::span<const ControlSpec> table)
{
    // Frames first, so their children have a parent whatever the table order.
    auto parentOf = [window](const ControlSpec &spec) -> QWidget * {
        if (!spec.parent)
            return window;
        return window->findChild<QWidget *>(QString::fromLatin1(spec.parent));
    };
    for (const ControlSpec &spec : table | std::views::reverse) {
        if (spec.kind == ControlKind::Frame)
            CreateControl(spec, parentOf(spec));
    }
    for (const ControlSpec &spec : table | std::views::reverse) {
        if (spec.kind != ControlKind::Frame)
            CreateControl(spec, parentOf(spec));
    }
    for (const ControlSpec &spec : table | std::views::reverse)
        window->findChild<QWidget *>(QString::fromLatin1(spec.name))->raise();

    std::vector<const ControlSpec *> tabbed;
    for (const ControlSpec &spec : table) {
        if (spec.tabIndex >= 0)
            tabbed.push_back(&spec);
    }
    std::ranges::sort(tabbed, {}, &ControlSpec::tabIndex);
    QWidget *previous = nullptr;
    for (const ControlSpec *spec : tabbed) {
        QWidget *widget = window->findChild<QWidget *>(QString::fromLatin1(spec->name));
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
