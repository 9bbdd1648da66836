#include "systemtools.h"

#include "icons.h"
#include "logger.h"
#include "pathtools.h"
#include "platform/processlist.h"
#include "platform/shell.h"
#include "usermessage.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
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

// The shared end of open_file, open_folder and open_manual once the path is known to exist.
// `refusal` is what the user is told when nothing on the computer opens it (a launcher such as
// xdg-open missing, or no program for the kind of file).
bool open_existing(const QString &path, bool message, const QString &function,
                   const QString &refusal)
{
    if (copies_path_instead(QGuiApplication::queryKeyboardModifiers()))
        return copy_to_clipboard(path, true);
    if (Shell::open_path(path))
        return true;
    log_line(function, QStringLiteral("the desktop could not open ") + path);
    if (message)
        show_user_message(refusal, error_icon);
    return false;
}

QString nothing_opens(const QString &path)
{
    return QCoreApplication::translate("tools",
                                       "Aucun programme de cet ordinateur n'a pu ouvrir %1.")
        .arg(QDir::toNativeSeparators(path));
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
                              translate("est désormais dans votre presse-papier !"),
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
    return open_existing(file_path, message, QStringLiteral("open_file"), nothing_opens(file_path));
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
    return open_existing(folder, message, QStringLiteral("open_folder"), nothing_opens(folder));
}

bool open_manual(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        log_line(QStringLiteral("open_manual"), QStringLiteral("missing file : ") + path);
        show_user_message(translate("Le fichier n'existe pas"), error_icon, path);
        return false;
    }
    return open_existing(path, true, QStringLiteral("open_manual"),
                         QCoreApplication::translate(
                             "tools", "Aucun programme de cet ordinateur n'a pu ouvrir le manuel. "
                                      "Ouvrez-le avec un lecteur de PDF, il se trouve ici : %1")
                             .arg(QDir::toNativeSeparators(path)));
}

bool process_is_runnig(const QString &executable_name)
{
    return ProcessList::is_running(executable_name, -1, Qt::CaseSensitive);
}
