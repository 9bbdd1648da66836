#include "stagedwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

const QRegularExpression &staged_pattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[0-9a-f]{32}\\.tmp$"));
    return pattern;
}

// The file a write of `path` replaces: the end of its chain of links.
QString write_target(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// 0 when the file may be replaced: absent, or writable. A file without any write permission
// is read-only even for the administrator, who may write anything.
int replaceable(const QString &path)
{
    struct stat present;
    if (::stat(native(path).constData(), &present) != 0)
        return 0;
    if (::access(native(path).constData(), W_OK) != 0)
        return errno;
    return (present.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? EACCES : 0;
}

} // namespace

int write_whole(int descriptor, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = ::write(descriptor, data + done, size_t(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        done += written;
    }
    return 0;
}

QString staged_name(const QString &target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
           QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
}

void remove_write_leftovers(const QString &folder)
{
    const QDir directory(folder);
    const QStringList entries =
        directory.entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (!staged_pattern().match(entry).hasMatch())
            continue;
        const QByteArray path = native(directory.absoluteFilePath(entry));
        // A write under way holds a lock on its temporary file; a killed one holds none.
        const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (descriptor < 0)
            continue;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(descriptor);
    }
}

StagedWrite::StagedWrite(const QString &target) : m_target(write_target(target)) {}

StagedWrite::~StagedWrite()
{
    discard();
}

void StagedWrite::discard()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(native(m_temporary).constData());
        m_temporary.clear();
    }
}

int StagedWrite::create()
{
    discard();
    if (m_target.isEmpty())
        return ENOENT;
    const QFileInfo target_info(m_target);
    if (target_info.isDir())
        return EISDIR;
    remove_write_leftovers(target_info.absolutePath());

    // The new file takes the permissions of the one it replaces, whatever the mask of new
    // files would make of them.
    struct stat former;
    const bool replaces = ::stat(native(m_target).constData(), &former) == 0;
    const mode_t mode = replaces ? former.st_mode & 07777 : 0666;

    for (int attempt = 0; m_descriptor < 0 && attempt < 3; ++attempt) {
        m_temporary = staged_name(m_target);
        m_descriptor = ::open(native(m_temporary).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777);
        if (m_descriptor < 0) {
            const int error_number = errno;
            m_temporary.clear();
            return error_number;
        }
        // Held until the file is in place. Another write's cleaning may have taken the file
        // away before the lock was taken: then it starts again under a new name.
        struct stat own;
        if (::flock(m_descriptor, LOCK_EX) != 0 || ::fstat(m_descriptor, &own) != 0 ||
            own.st_nlink == 0) {
            ::close(m_descriptor);
            m_descriptor = -1;
        }
    }
    if (m_descriptor < 0) {
        m_temporary.clear();
        return EBUSY;
    }
    // A file system without permissions (a memory stick) refuses this: its files have none to
    // keep.
    if (replaces)
        ::fchmod(m_descriptor, mode);
    return 0;
}

int StagedWrite::write(const char *data, qint64 size)
{
    if (m_descriptor < 0)
        return EBADF;
    return write_whole(m_descriptor, data, size);
}

int StagedWrite::flush()
{
    if (m_descriptor < 0)
        return EBADF;
    return ::fdatasync(m_descriptor) == 0 ? 0 : errno;
}

int StagedWrite::commit()
{
    if (m_temporary.isEmpty())
        return ENOENT;
    // The lock goes with the descriptor, right before the rename.
    if (m_descriptor >= 0) {
        const int result = ::close(m_descriptor);
        m_descriptor = -1;
        if (result != 0) {
            const int error_number = errno;
            discard();
            return error_number;
        }
    }
    int error_number = replaceable(m_target);
    if (error_number == 0 &&
        std::rename(native(m_temporary).constData(), native(m_target).constData()) != 0)
        error_number = errno;
    if (error_number != 0) {
        discard();
        return error_number;
    }
    m_temporary.clear();
    return 0;
}
