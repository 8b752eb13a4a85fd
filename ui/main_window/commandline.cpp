// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "appearance.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// The toolkit's own options that only choose and reach the window system;
// it reads them itself once the window is to open. The session manager
// passes -session when it restores a desktop session.
struct ToolkitOption {
    const char *name;
    const char *valueName;
    const char *description; // nullptr: accepted, not listed in the help
};

constexpr ToolkitOption kToolkitOptions[] = {
    { "platform", "модуль", "Оконная система: xcb (X11), wayland и другие модули Qt." },
    { "display", "дисплей", "Дисплей X11, например :0." },
    { "platformtheme", "тема", nullptr },
    { "platformpluginpath", "путь", nullptr },
    { "plugin", "модуль", nullptr },
    { "session", "сеанс", nullptr },
};

const QCommandLineOption kHelpOption({ QStringLiteral("h"), QStringLiteral("help") },
    QStringLiteral("Показать эту справку и выйти."));
const QCommandLineOption kVersionOption({ QStringLiteral("v"), QStringLiteral("version") },
    QStringLiteral("Показать версию программы и выйти."));

void addOptions(QCommandLineParser &parser)
{
    // Single-dash words are long options, as the toolkit writes its own
    // (-platform xcb); -h and -v stay short.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Учебная задача по теории вероятностей: вероятность вынуть белый шар из урны"
                       " с тремя отделениями."));
    parser.addOption(kHelpOption);
    parser.addOption(kVersionOption);
    for (const ToolkitOption &toolkit : kToolkitOptions) {
        QCommandLineOption option(QString::fromUtf8(toolkit.name),
            QString::fromUtf8(toolkit.description ? toolkit.description : ""),
            QString::fromUtf8(toolkit.valueName));
        if (!toolkit.description)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The toolkit takes an option's value only as the next word (-platform
// xcb): "-platform=xcb" would pass the parser and then be lost. Returns the
// first such argument, if any.
QString joinedToolkitValue(const QStringList &arguments)
{
    for (const QString &argument : arguments.sliced(1)) {
        if (argument == u"--")
            break;
        for (const ToolkitOption &toolkit : kToolkitOptions) {
            const QString name = QString::fromUtf8(toolkit.name) + u'=';
            if (argument.startsWith(u'-' + name)
                || argument.startsWith(QStringLiteral("--") + name))
                return argument;
        }
    }
    return {};
}

bool asksToOpenWindow(const QCommandLineParser &parser, const QStringList &arguments)
{
    return !parser.isSet(kHelpOption) && !parser.isSet(kVersionOption)
        && parser.positionalArguments().isEmpty() && joinedToolkitValue(arguments).isEmpty();
}

void print(const QString &text, std::FILE *stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

namespace commandline {

std::optional<int> handleBeforeStart(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    {
        QCommandLineParser parser;
        addOptions(parser);
        if (parser.parse(arguments) && asksToOpenWindow(parser, arguments))
            return std::nullopt;
    }

    // Something to print: a console application gives the parser the
    // toolkit's Russian texts ("Использование", "Неизвестный параметр").
    QCoreApplication console(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(URN_VERSION));
    appearance::installToolkitTexts(console);

    QCommandLineParser parser;
    addOptions(parser);
    const QString program = QCoreApplication::applicationName();
    if (!parser.parse(arguments)) {
        print(program + QStringLiteral(": ") + parser.errorText() + u'\n', stderr);
        return 1;
    }
    if (parser.isSet(kHelpOption)) {
        print(parser.helpText(), stdout);
        return 0;
    }
    if (parser.isSet(kVersionOption)) {
        print(program + u' ' + QCoreApplication::applicationVersion() + u'\n', stdout);
        return 0;
    }
    if (const QString joined = joinedToolkitValue(arguments); !joined.isEmpty()) {
        const qsizetype equals = joined.indexOf(u'=');
        print(program
                + QStringLiteral(": Значение параметра пишется через пробел: «%1 %2», а не «%3».\n")
                      .arg(joined.first(equals), joined.sliced(equals + 1), joined),
            stderr);
        return 1;
    }
    print(program
            + QStringLiteral(": Лишний аргумент «%1»: программа не принимает аргументов.\n")
                  .arg(parser.positionalArguments().constFirst()),
        stderr);
    return 1;
}

} // namespace commandline
