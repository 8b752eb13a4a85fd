// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "appearance.h"
#include "link.h"
#include "unicodetext.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>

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
const QCommandLineOption kUrnOption(QStringLiteral("urn"),
    QStringLiteral("Открыть задачу с этими числами белых и черных шаров секции 1, затем 2 и 3,"
                   " по одной цифре через дефис (например 2-1-3-0-4-5), или по ссылке на урну"
                   " целиком (адрес с #urn=…)."),
    QStringLiteral("W1-B1-W2-B2-W3-B3"));
const QCommandLineOption kPanelsOption(QStringLiteral("panels"),
    QStringLiteral("Открыть рядом с задачей окно «Учебные панели» (или клавишей F6 в окне"
                   " задачи)."));

// The link that --urn or an address argument gives, as an address the
// exercise reads: the six counts alone are the fragment's value.
std::string linkAddress(const QString &value)
{
    const std::string text = value.toStdString();
    return value.contains(u'#') ? text : "#urn=" + text;
}

bool isLink(const QString &value)
{
    return exercise::parseLink(linkAddress(value)).has_value();
}

// An argument without a dash is an address if it holds a link to an urn.
bool isAddressArgument(const QString &argument)
{
    return argument.contains(u'#') && isLink(argument);
}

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
    parser.addOption(kUrnOption);
    parser.addOption(kPanelsOption);
    parser.addPositionalArgument(QStringLiteral("адрес"),
        QStringLiteral("Ссылка на урну целиком (адрес с #urn=…), как у --urn."),
        QStringLiteral("[адрес]"));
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

// The one link of the command line: --urn's value or an address argument,
// or nothing when there is none or more than one.
std::optional<QString> linkGiven(const QCommandLineParser &parser)
{
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(kUrnOption))
        return positional.isEmpty() && parser.values(kUrnOption).size() == 1
            ? std::optional(parser.value(kUrnOption))
            : std::nullopt;
    if (positional.size() == 1 && isAddressArgument(positional.constFirst()))
        return positional.constFirst();
    return std::nullopt;
}

bool asksToOpenWindow(const QCommandLineParser &parser, const QStringList &arguments)
{
    const bool linkAsked = parser.isSet(kUrnOption) || !parser.positionalArguments().isEmpty();
    const std::optional<QString> link = linkGiven(parser);
    return !parser.isSet(kHelpOption) && !parser.isSet(kVersionOption)
        && (!linkAsked || (link && isLink(*link))) && joinedToolkitValue(arguments).isEmpty();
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

// How much of an argument an error line shows: enough to recognise it, and
// a line that still reads when the argument is a whole pasted page.
constexpr qsizetype kMostShown = 80;

// An argument as an error line shows it: on one line, its characters that
// show nothing (a newline, ESC, a bidirectional mark) and the backslash
// written as escapes, so that a terminal neither breaks the line nor takes
// them as its own commands; past most characters, cut with "…".
QString shown(const QString &argument, qsizetype most = kMostShown)
{
    QString text;
    for (const char32_t character : argument.toUcs4()) {
        if (text.size() >= most) {
            text += u'…';
            break;
        }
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

// The single file for the browser, named where it is installed beside the
// program; a build that has not installed it says how to make it.
QString singleFileHelp()
{
    const QString file
        = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                              .filePath(QStringLiteral(URN_SINGLE_FILE_FROM_PROGRAM)));
    if (QFileInfo(file).isFile()) {
        return QStringLiteral("\nЗадача для браузера одним файлом, чтобы раздать ученикам"
                              " (открывается без сети):\n  %1\n")
            .arg(shown(file, std::numeric_limits<qsizetype>::max())); // a path, whole
    }
    return QStringLiteral("\nЗадача для браузера одним файлом здесь не установлена; ее делает"
                          " веб-сборка проекта (пресет web в CMakePresets.json): файл"
                          " build-web/zadacha2.html.\n");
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

commandline::Outcome exitWith(int status)
{
    return { status, {}, false };
}

} // namespace

namespace commandline {

Outcome handleBeforeStart(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    {
        QCommandLineParser parser;
        addOptions(parser);
        if (parser.parse(arguments) && asksToOpenWindow(parser, arguments)) {
            const std::optional<QString> link = linkGiven(parser);
            return { std::nullopt, link ? linkAddress(*link) : std::string(),
                parser.isSet(kPanelsOption) };
        }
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
        return exitWith(1);
    }
    if (parser.isSet(kHelpOption)) {
        print(parser.helpText() + singleFileHelp(), stdout);
        return exitWith(0);
    }
    if (parser.isSet(kVersionOption)) {
        print(program + u' ' + QCoreApplication::applicationVersion() + u'\n', stdout);
        return exitWith(0);
    }
    // A link given, by --urn or as an address, that does not read as one.
    if (const QStringList links = parser.values(kUrnOption); links.size() > 1) {
        print(program
                + QStringLiteral(": Параметр «--urn» дан дважды — «%1» и «%2»: программа"
                                 " открывает одну урну.\n")
                      .arg(shown(links.at(0)), shown(links.at(1))),
            stderr);
        return exitWith(1);
    }
    const QStringList positional = parser.positionalArguments();
    const bool addressFirst = !parser.isSet(kUrnOption) && !positional.isEmpty()
        && positional.constFirst().contains(u'#');
    const std::optional<QString> link = parser.isSet(kUrnOption)
        ? std::optional(parser.value(kUrnOption))
        : addressFirst ? std::optional(positional.constFirst())
                       : std::nullopt;
    if (link && !isLink(*link)) {
        print(program
                + QStringLiteral(": Неверная ссылка на урну «%1»: нужны шесть цифр через дефис —"
                                 " белые и черные шары секции 1, затем 2 и 3 (например"
                                 " 2-1-3-0-4-5) — или адрес с #urn=….\n")
                      .arg(shown(*link)),
            stderr);
        return exitWith(1);
    }
    if (const QString joined = joinedToolkitValue(arguments); !joined.isEmpty()) {
        const qsizetype equals = joined.indexOf(u'=');
        print(program
                + QStringLiteral(
                    ": Значение параметра пишется через пробел — «%1 %2», а не «%3».\n")
                      .arg(shown(joined.first(equals)), shown(joined.sliced(equals + 1)),
                          shown(joined)),
            stderr);
        return exitWith(1);
    }
    // Past the one link it may give, every argument is one too many.
    const QString extra = positional.at(addressFirst && positional.size() > 1 ? 1 : 0);
    print(program
            + QStringLiteral(
                ": Лишний аргумент «%1» — программа принимает только ссылку на урну.\n")
                  .arg(shown(extra)),
        stderr);
    return exitWith(1);
}

} // namespace commandline
