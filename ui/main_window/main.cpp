// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's entry: the command line, the exercise window and the
// toolkit's event loop.

#include "appearance.h"
#include "commandline.h"
#include "fonts.h"
#include "form1.h"
#include "runtimefolder.h"
#include "sessionbus.h"
#include "startupguard.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    const commandline::Outcome commandLine = commandline::handleBeforeStart(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    StartupGuard startup(runtimefolder::giveBack);
    sessionbus::preventAutolaunch();
    fonts::loadConfiguration();
    runtimefolder::lendWhileStarting();
    QApplication app(argc, argv);
    // A plugin that found no screen (a framebuffer plugin without a
    // framebuffer) would make the toolkit abort when the window is made.
    if (!QGuiApplication::primaryScreen())
        startup.fail(QStringLiteral("Модуль «%1» не нашел ни одного экрана.")
                         .arg(QGuiApplication::platformName()));
    // The windows are laid out left to right, whatever the language.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // Lets Wayland desktops match the windows to the menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(URN_APP_ID));
    appearance::applyToApplication(app);
    Form1 form(nullptr, commandLine.address);
    form.show();
    if (commandLine.panels)
        form.showPanels();
    startup.release();
    return QApplication::exec();
}
