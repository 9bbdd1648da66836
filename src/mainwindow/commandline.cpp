#include "commandline.h"

#include <QFileInfo>

namespace {

const QString create_menu_word = QStringLiteral("create_menu");
const QString delete_menu_word = QStringLiteral("delete_menu");
const QString silent_word = QStringLiteral("silent");
const QString catalog_prefix = QStringLiteral("catalog=");

// The switches of the normal mode, compared with the lower-cased argument.
struct SwitchWord
{
    QStringView word;
    bool CommandLine::*flag;
};

constexpr SwitchWord switch_words[] = {
    {u"debug", &CommandLine::debug},
    {u"no_update", &CommandLine::no_update},
    {u"demo", &CommandLine::demo},
};

// The menu modes' version: a whole number other than -1, as its decimal text ("02024" gives
// "2024"); an empty text for anything else.
QString version_number(const QString &argument)
{
    bool ok = false;
    const qlonglong number = argument.trimmed().toLongLong(&ok);
    if (!ok || number == -1)
        return QString();
    return QString::number(number);
}

void read_menu_arguments(const QStringList &arguments, CommandLine &command_line)
{
    // The examination stops at the version, so "silent" counts only before it.
    for (const QString &argument : arguments) {
        const QString lower = argument.toLower();
        if (lower == silent_word) {
            command_line.silent = true;
            continue;
        }
        const QString version = version_number(lower);
        if (!version.isEmpty()) {
            command_line.version = version;
            break;
        }
    }
}

void read_normal_arguments(const QStringList &arguments, CommandLine &command_line)
{
    for (const QString &argument : arguments) {
        if (argument.startsWith(catalog_prefix, Qt::CaseInsensitive)) {
            // The path as typed; a later valid one wins.
            const QString path = argument.mid(catalog_prefix.size());
            if (!path.isEmpty() && QFileInfo::exists(path))
                command_line.catalog_path = path;
            continue;
        }
        const QString lower = argument.toLower();
        for (const SwitchWord &entry : switch_words)
            if (lower == entry.word)
                command_line.*entry.flag = true;
    }
}

} // namespace

CommandLine read_command_line(const QStringList &arguments, bool french_version)
{
    CommandLine command_line;
    if (french_version) {
        if (arguments.contains(delete_menu_word))
            command_line.mode = CommandLine::Mode::delete_menu;
        else if (arguments.contains(create_menu_word))
            command_line.mode = CommandLine::Mode::create_menu;
    }
    if (command_line.mode == CommandLine::Mode::normal)
        read_normal_arguments(arguments, command_line);
    else
        read_menu_arguments(arguments, command_line);
    return command_line;
}
