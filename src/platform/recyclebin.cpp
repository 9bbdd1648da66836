/*
 * Puts files into the desktop's trash by rename. The bin is chosen by device number: bin_for
 * compares the device of the path with that of the home trash, and climbs to the top of the file
 * system when they differ. A move then goes in a fixed order: the information file is created
 * first and so reserves the name, the file is renamed second, and a failed rename takes the
 * information file away again. The helpers hand back errno values, with 0 for success.
 */
#include "recyclebin.h"

#include "renames.h"

#include "stagedwrite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// The device of a path, or of its nearest existing parent.
bool device_of(QString path, dev_t *device)
{
    struct stat info;
    while (!path.isEmpty()) {
        // lstat judges a link by the file system that holds it, not by its target's. A path that
        // does not exist yet, such as a home trash never used, takes the device of its nearest
        // parent.
        if (::lstat(native(path).constData(), &info) == 0) {
            *device = info.st_dev;
            return true;
        }
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            break;
        path = parent;
    }
    return false;
}

// The top folder of the file system that holds the path: its highest parent on the same
// device.
QString top_folder(const QString &path, dev_t device)
{
    // With a file system mounted at /mnt/usb, "/mnt/usb/a/b.txt" climbs to "/mnt/usb/a", then to
    // "/mnt/usb", and stops there because "/mnt" is on another device. The root ends the climb
    // too, being its own parent.
    QString top = QFileInfo(path).absoluteFilePath();
    for (;;) {
        const QString parent = QFileInfo(top).absolutePath();
        struct stat info;
        if (parent == top || ::stat(native(parent).constData(), &info) != 0 ||
            info.st_dev != device)
            return top;
        top = parent;
    }
}

// 0, or why the folder is not there.
int make_folder(const QString &path, mode_t mode)
{
    // A name already taken is no failure yet: the lstat below decides whether a folder has it. As
    // lstat does not follow links, a link to a folder is refused with ENOTDIR.
    if (::mkdir(native(path).constData(), mode) != 0 && errno != EEXIST)
        return errno;
    struct stat info;
    if (::lstat(native(path).constData(), &info) != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// A bin folder with its "files" and "info" folders: 0, or why it cannot be one.
int usable_bin(const QString &bin)
{
    // The bin comes first in the list, since mkdir makes one level at a time.
    for (const QString &folder :
         {bin, bin + QStringLiteral("/files"), bin + QStringLiteral("/info")}) {
        if (const int error_number = make_folder(folder, 0700))
            return error_number;
    }
    return 0;
}

// Writes the information file whole, under a name no other file holds: 0, or the error number.
int write_information(const QString &path, const QByteArray &content)
{
    // O_EXCL makes the creation itself the reservation of the name: of two programs that try the
    // same one, the second gets EEXIST, and move goes on to the next number.
    const int descriptor =
        ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return errno;
    int error_number = write_whole(descriptor, content.constData(), content.size());
    if (error_number == 0 && ::fdatasync(descriptor) != 0)
        error_number = errno;
    // Some file systems report a failed write only on close; an earlier error is kept, as it is
    // nearer the cause.
    if (::close(descriptor) != 0 && error_number == 0)
        error_number = errno;
    if (error_number != 0)
        ::unlink(native(path).constData());
    return error_number;
}

} // namespace

QString RecycleBin::bin_for(const QString &path, int *error_number)
{
    int unused = 0;
    int &reason = error_number ? *error_number : unused;
    reason = 0;
    const QString home_bin = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/Trash");
    dev_t file_device = 0;
    dev_t home_device = 0;
    if (!device_of(path, &file_device)) {
        reason = ENOENT;
        return QString();
    }
    if (device_of(home_bin, &home_device) && home_device == file_device) {
        // Only the parent is made here, with default permissions; usable_bin then makes the trash
        // itself, closed to other users.
        QDir().mkpath(QFileInfo(home_bin).absolutePath());
        reason = usable_bin(home_bin);
        return reason == 0 ? home_bin : QString();
    }
    const QString top = top_folder(path, file_device);
    const QString uid = QString::number(::getuid());
    // "$top/.Trash/$uid" when the administrator made "$top/.Trash" a sticky folder, not a link.
    const QString shared = top + QStringLiteral("/.Trash");
    struct stat info;
    // When the shared folder fails one of these tests, the user's own folder below is tried, and
    // the reason reported is that folder's alone.
    if (::lstat(native(shared).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        (info.st_mode & S_ISVTX) && usable_bin(shared + QLatin1Char('/') + uid) == 0)
        return shared + QLatin1Char('/') + uid;
    const QString own = top + QStringLiteral("/.Trash-") + uid;
    reason = usable_bin(own);
    return reason == 0 ? own : QString();
}

bool RecycleBin::move(const QString &path, int *error_number)
{
    const auto fail = [error_number](int reason) {
        if (error_number)
            *error_number = reason;
        return false;
    };
    if (error_number)
        *error_number = 0;
    const QFileInfo source(path);
    // exists() follows links, so a link whose target is gone would count as missing without the
    // second test.
    if (!source.exists() && !source.isSymLink())
        return fail(ENOENT);
    int reason = 0;
    const QString bin = bin_for(source.absoluteFilePath(), &reason);
    if (bin.isEmpty())
        return fail(reason != 0 ? reason : ENOENT);

    const QString absolute = source.absoluteFilePath();
    const QString name = source.fileName();
    QString trashed = name;
    QString information;
    // "report.txt" is tried as it is, then as "report.txt.2", "report.txt.3" and so on up to
    // "report.txt.9999".
    for (int counter = 1; counter < 10000; ++counter) {
        if (counter > 1)
            trashed = name + QLatin1Char('.') + QString::number(counter);
        if (QFileInfo::exists(bin + QStringLiteral("/files/") + trashed))
            continue;
        information = bin + QStringLiteral("/info/") + trashed + QStringLiteral(".trashinfo");
        const QByteArray content =
            "[Trash Info]\nPath=" + QUrl::toPercentEncoding(absolute, "/") +
            "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1() +
            '\n';
        reason = write_information(information, content);
        if (reason == 0)
            break;
        // Cleared so that, after the loop, an empty path means that no name was reserved.
        information.clear();
        if (reason != EEXIST)
            return fail(reason);
    }
    if (information.isEmpty())
        return fail(EEXIST);

    // Renamed, never copied: a file of another file system stays where it is.
    if (const int rename_error =
            rename_no_replace(absolute, bin + QStringLiteral("/files/") + trashed)) {
        ::unlink(native(information).constData());
        return fail(rename_error);
    }
    return true;
}
