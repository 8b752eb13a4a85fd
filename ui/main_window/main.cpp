// The program's entry: the exercise window and the toolkit's event loop.

#include "appearance.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Lets Wayland desktops match the windows to the menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(URN_APP_ID));
    appearance::applyToApplication(app);
    Form1 form;
    form.show();
    return QApplication::exec();
}
