// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program shows: one empty window of the main
// window's collapsed client size, with the toolkit's default font, style and
// palette, and nothing in it.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.setFixedSize(314, 298);
    window.show();
    return app.exec();
}
