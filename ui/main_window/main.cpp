// The program's entry: the exercise window and the toolkit's event loop.

#include "appearance.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    appearance::ApplyToApplication(app);
    Form1 form;
    form.show();
    return QApplication::exec();
}
