/*
 * Snapshots a regular file's stat data and compares two such snapshots, so a change shows without
 * the file being opened.
 */
#include "fileidentity.h"

#include <QFile>

#include <sys/stat.h>

FileIdentity FileIdentity::of(const QString &path)
{
    FileIdentity identity;
    struct stat info;
    // stat follows symbolic links, so a link is judged by its target. A folder, a device or a
    // failed call returns the default identity, with exists false.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return identity;
    identity.exists = true;
    identity.size = qint64(info.st_size);
    identity.modified_seconds = qint64(info.st_mtim.tv_sec);
    identity.modified_nanoseconds = qint64(info.st_mtim.tv_nsec);
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
    return identity;
}

bool FileIdentity::operator==(const FileIdentity &other) const
{
    if (exists != other.exists)
        return false;
    // Two missing files are equal whatever the other fields hold.
    return !exists || (size == other.size && modified_seconds == other.modified_seconds &&
                       modified_nanoseconds == other.modified_nanoseconds &&
                       device == other.device && inode == other.inode);
}

QString FileIdentity::describe() const
{
    if (!exists)
        return QStringLiteral("missing");
    // Nanoseconds are padded to nine digits: 5 s and 42 ns read 5.000000042, not 5.42.
    return QStringLiteral("size %1, modified %2.%3, inode %4:%5")
        .arg(size)
        .arg(modified_seconds)
        .arg(modified_nanoseconds, 9, 10, QLatin1Char('0'))
        .arg(device)
        .arg(inode);
}
