/*
 * Sets and removes the "desktop.ini" that gives a folder its display name. Writing takes two
 * passes: each file is staged with its content, then commit_staged_files puts the batch in place,
 * so an entry that fails to stage returns before any commit. The marks are a separate step, set
 * once the file is in place and cleared before it is deleted.
 */
#include "folderdisplayname.h"

#include "fileerrors.h"
#include "logger.h"
#include "maindatas.h"
#include "platform/filemarks.h"
#include "platform/hostpath.h"
#include "stagedfile.h"
#include "stagedgroup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

const QString desktop_ini = QStringLiteral("desktop.ini");

void log_error(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), function, QStringLiteral("error : ") + detail});
}

// Drops trailing separators of both kinds: "/srv/a//" gives "/srv/a". The size test keeps a lone
// "/" from becoming the empty path.
QString without_separator(QString folder_path)
{
    while (folder_path.size() > 1 &&
           (folder_path.endsWith(QLatin1Char('/')) || folder_path.endsWith(QLatin1Char('\\'))))
        folder_path.chop(1);
    return folder_path;
}

} // namespace

QByteArray folder_display_name_content(const QString &display_name, const QString &icon_path)
{
    // Both values go in with one arg() call, so a display name that itself holds "%2" stays as
    // typed; chained calls would put the icon path there.
    const QString text = QStringLiteral("[.ShellClassInfo]\r\n"
                                        "    LocalizedResourceName=%1\r\n"
                                        "    IconResource=%2,0")
                             .arg(display_name, icon_path);
    return text.toUtf8();
}

bool folder_display_names_write(const QList<FolderDisplayName> &folders, QString *error)
{
    const QString function = QStringLiteral("folder_display_names_write");
    // Owns the staged files. The pointers in `files` stay valid while this vector grows, because
    // each object has its own allocation.
    std::vector<std::unique_ptr<StagedFile>> staged;
    QList<StagedFile *> files;
    const auto fail = [&](const QString &path, const QString &reason) {
        log_error(function, path + QStringLiteral(" : ") + reason);
        if (error)
            *error = file_write_failure(path, reason);
        return false;
    };
    // All are written before any takes its place.
    for (const FolderDisplayName &entry : folders) {
        if (entry.folder.isEmpty() || !QFileInfo(entry.folder).isDir())
            return fail(entry.folder, file_error_reason(ENOENT));
        const QString ini_path = HostPath::child(without_separator(entry.folder), desktop_ini);
        staged.push_back(std::make_unique<StagedFile>(ini_path));
        StagedFile &file = *staged.back();
        const QByteArray content = folder_display_name_content(entry.display_name, qly_exe_path);
        // A short write counts as a failure too, with the device's own reason.
        if (!file.write([&content](QIODevice &device, QString *reason) {
                if (device.write(content) == content.size())
                    return true;
                *reason = device.errorString();
                return false;
            }))
            return fail(ini_path, file.error());
        files.append(&file);
    }
    // Index into `files` of the one that stopped the commit.
    int failed = 0;
    if (!commit_staged_files(files, &failed))
        return fail(files.at(failed)->target(), files.at(failed)->error());
    return true;
}

bool folder_display_name_mark(const QString &folder_path, bool hide)
{
    const QString folder = without_separator(folder_path);
    QString error;
    // The folder's mark comes first and a failure there stops the rest. With `hide`, the
    // "desktop.ini" must already exist, since it is marked itself.
    if (!FileMarks::change(folder, {QStringLiteral("+s")}, &error) ||
        (hide && !FileMarks::change(HostPath::child(folder, desktop_ini),
                                    {QStringLiteral("+h"), QStringLiteral("+s")}, &error))) {
        log_error(QStringLiteral("customize_folder_name_apply"), error);
        return false;
    }
    return true;
}

bool customize_folder_name_apply(const QString &folder_path, const QString &display_name, bool hide)
{
    if (folder_path.isEmpty() || !QFileInfo(folder_path).isDir()) {
        log_error(QStringLiteral("customize_folder_name_apply"),
                  QStringLiteral("folder not found : ") + folder_path);
        return false;
    }
    // The order matters: marking can touch the file that the write puts in place. No error text is
    // asked for, so the reason is only in the log.
    return folder_display_names_write({{folder_path, display_name}}) &&
           folder_display_name_mark(folder_path, hide);
}

bool customize_folder_name_remove(const QString &folder_path, QString *error)
{
    const QString function = QStringLiteral("customize_folder_name_remove");
    if (folder_path.isEmpty() || !QFileInfo(folder_path).isDir()) {
        log_error(function, QStringLiteral("folder not found : ") + folder_path);
        return false;
    }
    const QString folder = without_separator(folder_path);

    QString mark_error;
    // The mark goes first, so any later return of false, a missing "desktop.ini" included, leaves
    // the folder without it.
    if (!FileMarks::change(folder, {QStringLiteral("-s")}, &mark_error)) {
        log_error(function, mark_error);
        return false;
    }
    const QString ini_path = HostPath::child(folder, desktop_ini);
    if (!QFileInfo::exists(ini_path))
        return false;
    if (!FileMarks::change(ini_path, {QStringLiteral("-s"), QStringLiteral("-h")}, &mark_error)) {
        log_error(function, mark_error);
        return false;
    }
    if (::unlink(QFile::encodeName(ini_path).constData()) != 0) {
        // errno is read before logging or translating, which could change it.
        const QString reason = file_error_reason(errno);
        log_error(function, ini_path + QStringLiteral(" : ") + reason);
        if (error)
            *error =
                QCoreApplication::translate("files", "Le fichier %1 n'a pas pu être supprimé : %2")
                    .arg(ini_path, reason);
        return false;
    }
    return true;
}
