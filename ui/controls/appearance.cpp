// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appearance.h"

#include "description.h"
#include "fonts.h"
#include "programpalette.h"
#include "programstyle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>

namespace {

// Qt's Russian catalogue keeps the standard button's "OK" in Latin letters;
// the information box's one button reads as its description says, in
// Cyrillic like every other text of the program. GNOME's theme asks for its
// own "&OK"; the button needs no shortcut letter, and looks the same on
// every desktop. Installed after the catalogue, it is asked first.
class CyrillicOkText : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const bool standard
            = qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(sourceText, "OK") == 0;
        const bool gnome = qstrcmp(context, "QGnomeTheme") == 0 && qstrcmp(sourceText, "&OK") == 0;
        if (standard || gnome)
            return QString::fromUtf8(exercise::aboutBox().button);
        return {};
    }

    bool isEmpty() const override { return false; }
};

// The program's windows are plain widgets, which screen readers would see
// as fillers; they are announced as the top-level frames they are.
QAccessibleInterface *windowAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->isWindow()
        || widget->metaObject()->superClass() != &QWidget::staticMetaObject)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

namespace appearance {

void applyToApplication(QApplication &app)
{
    // The layout is measured in pixels against Fusion's metrics; the colours
    // are the program's own under every desktop theme.
    app.setStyle(new ProgramStyle);
    app.setPalette(programPalette());
    QToolTip::setPalette(programPalette());
    app.setFont(fonts::fontFor(FontRole::Default));

    // The window icon in its two sizes; the larger ones are for the menu.
    QIcon icon;
    for (int size : { 16, 32 })
        icon.addFile(QStringLiteral(":/icons/zadacha2-%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);

    installToolkitTexts(app);
    QAccessible::installFactory(windowAccessible);
}

void installToolkitTexts(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
            QStringLiteral("_"), QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(translator);
    QCoreApplication::installTranslator(new CyrillicOkText(&app));
}

void setUpFixedWindow(
    QWidget *window, const QString &title, QSize clientSize, const QColor &background)
{
    window->setWindowTitle(title);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedClientSize(window, clientSize);
    window->setPalette(programPalette(background));
    window->setAutoFillBackground(true);
}

void setFixedClientSize(QWidget *window, QSize clientSize)
{
    window->setBaseSize(clientSize);
    window->setFixedSize(clientSize);
}

} // namespace appearance
