// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "version.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>

namespace zorkan {

namespace {

// The options QGuiApplication, QApplication and the X11 and Wayland platforms take from
// the command line, by how they are written after a single dash (Qt takes "--style" for
// "-style" as well). Those with a value take the next argument, or "=value" where noted.
constexpr std::array QtOptionsWithValue{
    QLatin1StringView("platform"),
    QLatin1StringView("platformpluginpath"),
    QLatin1StringView("platformtheme"),
    QLatin1StringView("plugin"),
    QLatin1StringView("qwindowgeometry"),
    QLatin1StringView("qwindowicon"),
    QLatin1StringView("qwindowtitle"),
    QLatin1StringView("session"),
    QLatin1StringView("display"),
    QLatin1StringView("geometry"),
    QLatin1StringView("name"),
    QLatin1StringView("visual"),
    QLatin1StringView("style"),
    QLatin1StringView("stylesheet"),
};
// These stand alone: the argument after them is read as a new one.
constexpr std::array QtFlags{
    QLatin1StringView("reverse"), QLatin1StringView("widgetcount"), QLatin1StringView("nograb"),
    QLatin1StringView("dograb"),  QLatin1StringView("sync"),
};
// The closing "=" is part of each entry, because readCommandLine() compares the name up to and
// including that sign.
constexpr std::array QtOptionsWithEquals{
    QLatin1StringView("style="),
    QLatin1StringView("stylesheet="),
    QLatin1StringView("qmljsdebugger="),
};

// An exact, case-sensitive match; abbreviated option names are not found.
template <typename List> bool contains(const List &list, QStringView name)
{
    return std::any_of(list.begin(), list.end(),
                       [name](QLatin1StringView known) { return name == known; });
}

CommandLineReply failure(const QString &what)
{
    CommandLineReply reply;
    reply.startGame = false;
    reply.exitCode = 2;
    reply.error = QStringLiteral("zorkan: %1\nСправка: zorkan --help\n").arg(what);
    return reply;
}

// exitCode keeps its default of 0, so help and version count as success.
CommandLineReply printing(const QString &text)
{
    CommandLineReply reply;
    reply.startGame = false;
    reply.output = text;
    return reply;
}

} // namespace

// Goes from left to right and returns at the first argument that decides. "-style fusion --help"
// skips two arguments and prints the help, while "-x --help" fails at -x.
CommandLineReply readCommandLine(const QStringList &arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1StringView("-h") || argument == QLatin1StringView("--help"))
            return printing(usageText());
        if (argument == QLatin1StringView("-v") || argument == QLatin1StringView("--version"))
            return printing(versionText() + QLatin1Char('\n'));
        // A lone "-" is treated as a stray argument too, as no option name would remain after the
        // dash.
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1)
            return failure(
                QStringLiteral("лишний аргумент «%1»: игра не открывает файлов").arg(argument));
        QStringView name(argument);
        // Drops one dash or two, so both spellings meet the same lists. The view points into the
        // argument, which the list keeps alive.
        name = name.mid(name.startsWith(QLatin1StringView("--")) ? 2 : 1);
        if (contains(QtFlags, name))
            continue;
        if (contains(QtOptionsWithValue, name)) {
            if (i + 1 == arguments.size())
                return failure(QStringLiteral("у ключа «%1» нет значения").arg(argument));
            // The value is skipped unread, even if it looks like an option: in "-platform --help"
            // the second word is the platform's name and no help is printed.
            ++i;
            continue;
        }
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        // For "-style=fusion" the sign is at index 5, so first(6) gives "style=", which is listed.
        // "-platform=xcb" gives "platform=", which is not, and is refused as unknown.
        if (equals > 0 && contains(QtOptionsWithEquals, name.first(equals + 1)))
            continue;
        return failure(QStringLiteral("неизвестный ключ «%1»").arg(argument));
    }
    // The default reply: start the game, with exit code 0 and nothing to print.
    return {};
}

QString usageText()
{
    return QStringLiteral(
        "Использование: zorkan [КЛЮЧ]\n"
        "Зоркан — игра для тренировки периферического зрения: числа на поле нажимают\n"
        "по порядку, как можно быстрее, не отводя взгляда от его середины.\n"
        "\n"
        "  -h, --help     показать эту справку и выйти\n"
        "  -v, --version  показать версию и выйти\n"
        "\n"
        "Общие ключи Qt тоже действуют, например -style ИМЯ или -platform ИМЯ.\n"
        "Рекорд хранится в $XDG_CONFIG_HOME/zorkan/mem.cfg (обычно ~/.config/zorkan).\n");
}

QString versionText()
{
    // ZORKAN_VERSION must be a string literal, since it is joined to the text at compile time.
    return QStringLiteral("Зоркан " ZORKAN_VERSION);
}

} // namespace zorkan
