#include "recyclebin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

QString system_error(int error_number)
{
    return QString::fromLocal8Bit(std::strerror(error_number));
}

// The device of a path, or of its nearest existing parent.
bool device_of(QString path, dev_t *device)
{
    struct stat info;
    while (!path.isEmpty()) {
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

bool make_folder(const QString &path, mode_t mode)
{
    if (::mkdir(native(path).constData(), mode) == 0 || errno == EEXIST) {
        struct stat info;
        return ::lstat(native(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    return false;
}

// A bin folder with its "files" and "info" folders.
bool usable_bin(const QString &bin)
{
    return make_folder(bin, 0700) && make_folder(bin + QStringLiteral("/files"), 0700) &&
           make_folder(bin + QStringLiteral("/info"), 0700);
}

// Writes the information file whole, under a name no other file holds; false when it cannot.
bool write_information(const QString &path, const QByteArray &content, int *error_number)
{
    const int descriptor =
        ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        *error_number = errno;
        return false;
    }
    qint64 done = 0;
    while (done < content.size()) {
        const ssize_t written =
            ::write(descriptor, content.constData() + done, size_t(content.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            *error_number = written < 0 ? errno : ENOSPC;
            ::close(descriptor);
            ::unlink(native(path).constData());
            return false;
        }
        done += written;
    }
    if (::fdatasync(descriptor) != 0 || ::close(descriptor) != 0) {
        *error_number = errno;
        ::unlink(native(path).constData());
        return false;
    }
    return true;
}

} // namespace

QString RecycleBin::bin_for(const QString &path)
{
    const QString home_bin =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/Trash");
    dev_t file_device = 0;
    dev_t home_device = 0;
    if (!device_of(path, &file_device))
        return QString();
    if (device_of(home_bin, &home_device) && home_device == file_device) {
        QDir().mkpath(QFileInfo(home_bin).absolutePath());
        return usable_bin(home_bin) ? home_bin : QString();
    }
    const QString top = top_folder(path, file_device);
    const QString uid = QString::number(::getuid());
    // "$top/.Trash/$uid" when the administrator made "$top/.Trash" a sticky folder, not a link.
    const QString shared = top + QStringLiteral("/.Trash");
    struct stat info;
    if (::lstat(native(shared).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        (info.st_mode & S_ISVTX) && usable_bin(shared + QLatin1Char('/') + uid))
        return shared + QLatin1Char('/') + uid;
    const QString own = top + QStringLiteral("/.Trash-") + uid;
    return usable_bin(own) ? own : QString();
}

bool RecycleBin::move(const QString &path, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QFileInfo source(path);
    if (!source.exists() && !source.isSymLink())
        return fail(QStringLiteral("no such file"));
    const QString bin = bin_for(source.absoluteFilePath());
    if (bin.isEmpty())
        return fail(QStringLiteral("no recycle bin for ") + source.absoluteFilePath());

    const QString absolute = source.absoluteFilePath();
    const QString name = source.fileName();
    QString trashed = name;
    QString information;
    int error_number = 0;
    for (int counter = 1; counter < 10000; ++counter) {
        if (counter > 1)
            trashed = QStringLiteral("%1.%2").arg(name).arg(counter);
        if (QFileInfo::exists(bin + QStringLiteral("/files/") + trashed))
            continue;
        information = bin + QStringLiteral("/info/") + trashed + QStringLiteral(".trashinfo");
        const QByteArray content =
            "[Trash Info]\nPath=" + QUrl::toPercentEncoding(absolute, "/") +
            "\nDeletionDate=" +
            QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1() + '\n';
        if (write_information(information, content, &error_number))
            break;
        information.clear();
        if (error_number != EEXIST)
            return fail(system_error(error_number));
    }
    if (information.isEmpty())
        return fail(system_error(EEXIST));

    // Renamed, never copied: a file of another file system stays where it is.
    const QByteArray target = native(bin + QStringLiteral("/files/") + trashed);
    if (::renameat2(AT_FDCWD, native(absolute).constData(), AT_FDCWD, target.constData(),
                    RENAME_NOREPLACE) != 0 &&
        (errno != EINVAL ||
         std::rename(native(absolute).constData(), target.constData()) != 0)) {
        const int reason = errno;
        ::unlink(native(information).constData());
        return fail(system_error(reason));
    }
    return true;
}
