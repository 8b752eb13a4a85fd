// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "appearance.h"
#include "unicodetext.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <iterator>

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
    { "platform", "модуль", "Модуль Qt для оконной системы: xcb (X11) или wayland." },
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
                       " с тремя секциями."));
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

// The escapes an error line writes in an argument, as a shell's $'...'
// reads them; other characters that show nothing become \xHH, \uHHHH or
// \UHHHHHHHH.
struct Escape {
    char32_t character;
    const char *text;
};
constexpr Escape kEscapes[] = {
    { U'\\', "\\\\" },
    { U'\n', "\\n" },
    { U'\t', "\\t" },
    { U'\r', "\\r" },
    { U'\a', "\\a" },
    { U'\x1b', "\\e" },
};

// An argument as an error line shows it: on one line, its characters that
// show nothing (a newline, ESC, a bidirectional mark) and the backslash
// written as escapes, so that a terminal neither breaks the line nor takes
// them as its own commands.
QString shown(const QString &argument)
{
    QString text;
    for (const char32_t character : argument.toUcs4()) {
        const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
            [&](const Escape &e) { return e.character == character; });
        if (escape != std::end(kEscapes)) {
            text += QLatin1StringView(escape->text);
        } else if (!exercise::showsNothing(character)) {
            text += QString::fromUcs4(&character, 1);
        } else {
            const int digits = character < 0x100 ? 2 : character < 0x10000 ? 4 : 8;
            const char *prefix = digits == 2 ? "\\x" : digits == 4 ? "\\u" : "\\U";
            text += QLatin1StringView(prefix)
                + QString::number(uint(character), 16).rightJustified(digits, u'0').toUpper();
        }
    }
    return text;
}

// The unknown option as it was typed, with its dashes and without a value
// joined by "=".
QString typedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.sliced(1)) {
        if (argument == u"--")
            break;
        if (!argument.startsWith(u'-'))
            continue;
        const qsizetype equals = argument.indexOf(u'=');
        const QString option = equals < 0 ? argument : argument.first(equals);
        const qsizetype dashes = option.startsWith(u"--") ? 2 : 1;
        if (option.sliced(dashes) == name)
            return option;
    }
    return u'-' + name;
}

QString mistake(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("Неизвестный параметр «%1».")
            .arg(shown(typedOption(arguments, unknown.constFirst())));
    return shown(parser.errorText());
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
    // toolkit's Russian texts ("Использование", "Отсутствует значение").
    QCoreApplication console(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(URN_VERSION));
    appearance::installToolkitTexts(console);

    QCommandLineParser parser;
    addOptions(parser);
    const QString program = shown(QCoreApplication::applicationName());
    if (!parser.parse(arguments)) {
        print(program + QStringLiteral(": ") + mistake(parser, arguments) + u'\n', stderr);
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
                + QStringLiteral(
                    ": Значение параметра пишется через пробел — «%1 %2», а не «%3».\n")
                      .arg(shown(joined.first(equals)), shown(joined.sliced(equals + 1)),
                          shown(joined)),
            stderr);
        return 1;
    }
    print(program
            + QStringLiteral(": Лишний аргумент «%1» — программа не принимает аргументов.\n")
                  .arg(shown(parser.positionalArguments().constFirst())),
        stderr);
    return 1;
}

} // namespace commandline
