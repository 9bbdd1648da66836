#include "systemtools.h"

#include "apptext.h"
#include "icons.h"
#include "logger.h"
#include "pathtools.h"
#include "platform/desktopopener.h"
#include "platform/processlist.h"
#include "usermessage.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QVariant>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), function, detail});
}

QString translate(const char *text)
{
    return QCoreApplication::translate("tools", text);
}

// What the user is told when nothing on the computer opened `target` (a launcher such as
// xdg-open missing, or no program for that kind of file).
QString nothing_opens(const QString &target)
{
    return QCoreApplication::translate("tools",
                                       "Aucun programme de cet ordinateur n'a pu ouvrir %1.")
        .arg(QDir::toNativeSeparators(target));
}

// Runs `not_opened`, or tells the user `refusal` when the caller gave none.
void refuse(const NotOpened &not_opened, const QString &refusal, const QVariant &details = {})
{
    if (not_opened)
        not_opened();
    else
        show_user_message(refusal, error_icon, details);
}

bool gui_running()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

// The busy pointer while an opening is under way: the desktop's opener may take many seconds
// to find a program, with nothing else on screen meanwhile. False without a GUI application.
bool show_busy()
{
    if (!gui_running())
        return false;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    return true;
}

// The shared end of open_file, open_folder, open_manual and open_address once the target is
// known to exist: the desktop's opener is started, and `refusal` told if it answers that
// nothing opened the target. A second ask while the target's opening is under way (a second
// click) is dropped: it would only start another opener, and tell its failure twice.
bool open_existing(const QString &target, const QString &function, const NotOpened &not_opened,
                   const QString &refusal)
{
    if (DesktopOpener::under_way(target))
        return true;
    const auto failed = [target, function, not_opened, refusal] {
        log_line(function, QStringLiteral("the desktop could not open ") + target);
        refuse(not_opened, refusal);
    };
    const bool busy = show_busy();
    // An opener still running when the application goes is answered as it is destroyed.
    const auto settled = [busy] {
        if (busy && gui_running())
            QGuiApplication::restoreOverrideCursor();
    };
    if (DesktopOpener::open(target, failed, settled))
        return true;
    settled();
    failed();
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
                              translate("est désormais dans votre presse-papier !"),
                          information_icon);
    return true;
}

bool copies_path_instead(Qt::KeyboardModifiers modifiers)
{
    return modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier;
}

bool open_file(const QString &path, const NotOpened &not_opened)
{
    const QString file_path = path_to_str(path);
    if (file_path.isEmpty()) {
        log_line(QStringLiteral("open_file"), QStringLiteral("no path"));
        refuse(not_opened, translate("Aucun chemin défini."));
        return false;
    }
    if (!QFileInfo::exists(file_path)) {
        log_line(QStringLiteral("open_file"), QStringLiteral("missing file : ") + file_path);
        refuse(not_opened, translate("Le fichier n'existe pas"), file_path);
        return false;
    }
    if (copies_path_instead(QGuiApplication::queryKeyboardModifiers()))
        return copy_to_clipboard(file_path, true);
    return open_existing(file_path, QStringLiteral("open_file"), not_opened,
                         nothing_opens(file_path));
}

bool open_folder(const QString &path, const NotOpened &not_opened)
{
    const QString folder = path_to_str(path).isEmpty() ? QString() : find_folder_path(path);
    if (folder.isEmpty()) {
        log_line(QStringLiteral("open_folder"), QStringLiteral("no path"));
        refuse(not_opened, translate("Aucun chemin défini."));
        return false;
    }
    if (!QFileInfo(folder).isDir()) {
        log_line(QStringLiteral("open_folder"), QStringLiteral("missing folder : ") + folder);
        refuse(not_opened, translate("Le dossier n'existe pas"),
               QStringLiteral("folder_path : ") + folder);
        return false;
    }
    if (copies_path_instead(QGuiApplication::queryKeyboardModifiers()))
        return copy_to_clipboard(folder, true);
    // Told without the folder's closing separator, which the sentence's full stop would follow.
    return open_existing(folder, QStringLiteral("open_folder"), not_opened,
                         nothing_opens(QDir::cleanPath(folder)));
}

bool open_manual(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        log_line(QStringLiteral("open_manual"), QStringLiteral("missing file : ") + path);
        show_user_message(translate("Le fichier n'existe pas"), error_icon, path);
        return false;
    }
    if (copies_path_instead(QGuiApplication::queryKeyboardModifiers()))
        return copy_to_clipboard(path, true);
    return open_existing(path, QStringLiteral("open_manual"), {},
                         QCoreApplication::translate(
                             "tools", "Aucun programme de cet ordinateur n'a pu ouvrir le manuel. "
                                      "Ouvrez-le avec un lecteur de PDF, il se trouve ici : %1")
                             .arg(QDir::toNativeSeparators(path)));
}

QString manual_entry(const QString &entry)
{
    if (app_text.language() == QLatin1String("FR"))
        return entry;
    return QCoreApplication::translate("tools", "%1 (manuel en français)").arg(entry);
}

bool open_address(const QString &address)
{
    return open_existing(address, QStringLiteral("open_address"), {}, nothing_opens(address));
}

bool process_is_runnig(const QString &executable_name)
{
    return ProcessList::is_running(executable_name, -1, Qt::CaseSensitive);
}
