#include "stagedwrite.h"

#include "stagedcommit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <climits>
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

// When a process started, in clock ticks after the computer's start; 0 when it has ended.
quint32 process_start(qint64 process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command, which may hold blanks and parentheses: the start is the
    // 22nd field of the line, the 20th after the command.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? quint32(fields.at(19).toULongLong()) : 0;
}

// This computer, as the names of its temporary files tell it.
quint32 computer_key()
{
    static const quint32 key = [] {
        QByteArray identity = QSysInfo::machineUniqueId();
        if (identity.isEmpty())
            identity = QSysInfo::machineHostName().toUtf8();
        const QByteArray hash = QCryptographicHash::hash(identity, QCryptographicHash::Md5);
        return quint32(quint8(hash[0])) << 24 | quint32(quint8(hash[1])) << 16 |
               quint32(quint8(hash[2])) << 8 | quint32(quint8(hash[3]));
    }();
    return key;
}

// The 32 digits of a staged name: this computer, this process and its start, then chance.
QString owner_digits()
{
    // Asked at each name: a forked process is another one.
    const qint64 process = ::getpid();
    const quint32 start = process_start(process);
    const auto hex = [](quint32 value) {
        return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
    };
    return hex(computer_key()) + hex(quint32(process)) + hex(start) +
           hex(QRandomGenerator::global()->generate());
}

// Where the file system has no locks: the process the name tells ended on this computer.
bool owner_ended(const QString &name)
{
    static const QRegularExpression digits(
        QStringLiteral("\\.([0-9a-f]{8})([0-9a-f]{8})([0-9a-f]{8})[0-9a-f]{8}\\.[a-z]+$"));
    const QRegularExpressionMatch match = digits.match(name);
    if (!match.hasMatch() || match.captured(1).toUInt(nullptr, 16) != computer_key())
        return false;
    const quint32 process = match.captured(2).toUInt(nullptr, 16);
    const quint32 start = process_start(process);
    return start == 0 || start != match.captured(3).toUInt(nullptr, 16);
}

} // namespace

bool locks_unsupported(int error_number)
{
    return error_number == ENOLCK || error_number == EOPNOTSUPP || error_number == ENOSYS;
}

bool staged_file_abandoned(int descriptor, const QString &path)
{
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    return locks_unsupported(errno) && owner_ended(QFileInfo(path).fileName());
}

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

QString staged_name(const QString &target, const char *suffix)
{
    const QFileInfo info(target);
    const QString tail = QLatin1Char('.') + owner_digits() + QLatin1String(suffix);
    // The name part gives way, a character at a time, to what the file system holds.
    QString name = info.fileName();
    const int room = NAME_MAX - 1 - int(native(tail).size());
    while (name.size() > 1 && native(name).size() > room)
        name.chop(name.size() > 1 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return info.absolutePath() + QStringLiteral("/.") + name + tail;
}

void remove_write_leftovers(const QString &folder)
{
    settle_staged_commits(folder);
    const QDir directory(folder);
    const QStringList entries =
        directory.entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (!staged_pattern().match(entry).hasMatch())
            continue;
        const QByteArray path = native(directory.absoluteFilePath(entry));
        // Never waits: a named pipe or a device of that name is no file of the program's.
        struct stat info;
        if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        const int descriptor =
            ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (descriptor < 0)
            continue;
        // A write under way holds a lock on its temporary file; a killed one holds none.
        if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
            staged_file_abandoned(descriptor, directory.absoluteFilePath(entry)))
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
        const QString temporary = staged_name(m_target);
        const QByteArray name = native(temporary);
        const int descriptor =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777);
        if (descriptor < 0)
            return errno;
        // Held until the file is in place; a file system without locks has the name to tell
        // the write's process. Another write's cleaning may have taken the file away before
        // the lock was taken: then it starts again under a new name. A failed attempt leaves
        // nothing behind.
        const bool locked = ::flock(descriptor, LOCK_EX) == 0 || locks_unsupported(errno);
        struct stat own;
        const bool present = ::fstat(descriptor, &own) == 0 && own.st_nlink > 0;
        if (locked && present) {
            m_descriptor = descriptor;
            m_temporary = temporary;
            break;
        }
        if (present)
            ::unlink(name.constData());
        ::close(descriptor);
    }
    if (m_descriptor < 0)
        return EBUSY;
    if (replaces) {
        // The group first: a change of owner may take away the mode's special bits. Only
        // what the system allows is kept; the file system of a memory stick keeps neither.
        struct stat own;
        if (::fstat(m_descriptor, &own) == 0 && own.st_gid != former.st_gid)
            ::fchown(m_descriptor, uid_t(-1), former.st_gid);
        ::fchmod(m_descriptor, mode);
    }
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

int StagedWrite::replaceable() const
{
    const QByteArray target = native(m_target);
    struct stat present;
    if (::stat(target.constData(), &present) != 0)
        return 0;
    // A file without any write permission is read-only even for the administrator, who may
    // write anything.
    if ((present.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return read_only_target;
    return ::access(target.constData(), W_OK) == 0 ? 0 : errno;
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
    int error_number = replaceable();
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
