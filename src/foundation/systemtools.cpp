#include "systemtools.h"

#include "icons.h"
#include "logger.h"
#include "pathtools.h"
#include "platform/processlist.h"
#include "platform/shell.h"
#include "usermessage.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), function, detail});
}

QString translate(const char *text)
{
    return QCoreApplication::translate("tools", text);
}

// The shared end of open_file and open_folder once the path is known to exist.
bool open_existing(const QString &path, bool message, const QString &function)
{
    if (copies_path_instead(QGuiApplication::queryKeyboardModifiers()))
        return copy_to_clipboard(path, true);
    if (Shell::open_path(path))
        return true;
    const QString error = QStringLiteral("the desktop could not open ") + path;
    log_line(function, error);
    if (message)
        show_user_message(translate("Une erreur est survenue."), error_icon, error);
    return false;
}

} // namespace

bool copy_to_clipboard(const QString &text, bool message)
{
    QClipboard *clipboard = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::clipboard()
                                : nullptr;
    if (text.isEmpty() || !clipboard)
        return false;
    clipboard->setText(text);
    if (message)
        show_user_message(text + QLatin1Char(' ') +
                              translate("est désormais dans votre presse-papier!"),
                          information_icon);
    return true;
}

bool copies_path_instead(Qt::KeyboardModifiers modifiers)
{
    return modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier;
}

bool open_file(const QString &path, bool message)
{
    const QString file_path = path_to_str(path);
    if (file_path.isEmpty()) {
        log_line(QStringLiteral("open_file"), QStringLiteral("no path"));
        if (message)
            show_user_message(translate("Aucun chemin défini."), error_icon);
        return false;
    }
    if (!QFileInfo::exists(file_path)) {
        log_line(QStringLiteral("open_file"), QStringLiteral("missing file : ") + file_path);
        if (message)
            show_user_message(translate("Le fichier n'existe pas"), error_icon, file_path);
        return false;
    }
    return open_existing(file_path, message, QStringLiteral("open_file"));
}

bool open_folder(const QString &path, bool message)
{
    const QString folder = path_to_str(path).isEmpty() ? QString() : find_folder_path(path);
    if (folder.isEmpty()) {
        log_line(QStringLiteral("open_folder"), QStringLiteral("no path"));
        if (message)
            show_user_message(translate("Aucun chemin défini."), error_icon);
        return false;
    }
    if (!QFileInfo(folder).isDir()) {
        log_line(QStringLiteral("open_folder"), QStringLiteral("missing folder : ") + folder);
        if (message)
            show_user_message(translate("Le dossier n'existe pas"), error_icon,
                              QStringLiteral("folder_path : ") + folder);
        return false;
    }
    return open_existing(folder, message, QStringLiteral("open_folder"));
}

bool process_is_runnig(const QString &executable_name)
{
    return ProcessList::is_running(executable_name, -1, Qt::CaseSensitive);
}
