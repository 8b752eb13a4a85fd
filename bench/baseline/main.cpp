// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare window to measure the program against: the main window's client
// size (collapsed) and background, and as many child widgets, of the same
// stock kinds and in the same places, captioned with their names. No font,
// style, icon, translation or resource of its own, and no handlers.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <ranges>

namespace {

enum class Kind { Label, TextBox, Button, Frame, Plain };

struct Child {
    const char *name;
    Kind kind;
    int x, y, width, height; // pixels, from the parent's top-left corner
    const char *parent = nullptr; // a frame; nullptr: the window
};

// Topmost first, as the main window's own table lists them.
constexpr Child kChildren[] = {
    { "Text14", Kind::TextBox, 400, 128, 105, 27 },
    { "Command4", Kind::Button, 320, 128, 73, 25 },
    { "Command3", Kind::Button, 320, 264, 73, 25 },
    { "Command6", Kind::Button, 232, 264, 73, 25 },
    { "Command5", Kind::Button, 240, 152, 65, 17 },
    { "Command1", Kind::Button, 16, 200, 57, 25 },
    { "Command2", Kind::Button, 208, 192, 73, 25 },
    { "Text10", Kind::TextBox, 200, 224, 89, 19 },
    { "Frame2", Kind::Frame, 184, 176, 121, 81 },
    { "Text1", Kind::TextBox, 32, 80, 33, 19 },
    { "Text2", Kind::TextBox, 112, 80, 33, 19 },
    { "Text3", Kind::TextBox, 32, 104, 33, 19 },
    { "Text4", Kind::TextBox, 112, 104, 33, 19 },
    { "Text5", Kind::TextBox, 32, 128, 33, 19 },
    { "Text6", Kind::TextBox, 112, 128, 33, 19 },
    { "Frame1", Kind::Frame, 8, 176, 169, 81 },
    { "Text9", Kind::TextBox, 112, 48, 49, 19, "Frame1" },
    { "Text8", Kind::TextBox, 112, 32, 49, 19, "Frame1" },
    { "Text7", Kind::TextBox, 112, 16, 49, 19, "Frame1" },
    { "Label6", Kind::Label, 72, 48, 41, 17, "Frame1" },
    { "Label3", Kind::Label, 72, 32, 41, 17, "Frame1" },
    { "Label2", Kind::Label, 72, 16, 41, 17, "Frame1" },
    { "Line2", Kind::Plain, 312, 0, 1, 256 },
    { "Line1", Kind::Plain, 312, 256, 200, 1 },
    { "Label7", Kind::Label, 400, 264, 105, 33 },
    { "Label13", Kind::Label, 320, 80, 185, 17 },
    { "Label1", Kind::Label, 8, 264, 225, 33 },
    { "Label9", Kind::Label, 104, 152, 97, 17 },
    { "Label18", Kind::Label, 72, 80, 41, 17 },
    { "Label19", Kind::Label, 152, 80, 73, 17 },
    { "Label20", Kind::Label, 72, 104, 41, 17 },
    { "Label21", Kind::Label, 72, 128, 41, 17 },
    { "Label22", Kind::Label, 152, 104, 73, 17 },
    { "Label23", Kind::Label, 152, 128, 73, 17 },
    { "Label4", Kind::Label, 8, 16, 297, 129 },
    { "Label5", Kind::Label, 104, 0, 97, 17 },
};

QWidget *Create(const Child &child, QWidget *parent)
{
    const QString caption = QString::fromLatin1(child.name);
    switch (child.kind) {
    case Kind::Label:
        return new QLabel(caption, parent);
    case Kind::TextBox:
        return new QLineEdit(parent);
    case Kind::Button:
        return new QPushButton(caption, parent);
    case Kind::Frame:
        return new QGroupBox(caption, parent);
    case Kind::Plain:
        break;
    }
    return new QWidget(parent);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    window.setFixedSize(314, 298);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    // Bottom first, so that each later sibling lies above: the window's own
    // children, then those of the frames.
    for (const bool inFrame : { false, true }) {
        for (const Child &child : std::views::reverse(kChildren)) {
            if ((child.parent != nullptr) != inFrame)
                continue;
            QWidget *parent = inFrame ? window.findChild<QWidget *>(child.parent) : &window;
            QWidget *widget = Create(child, parent);
            widget->setObjectName(QString::fromLatin1(child.name));
            widget->setGeometry(child.x, child.y, child.width, child.height);
        }
    }

    window.show();
    return app.exec();
}
