#include "stagedwrite.h"

#include "processidentity.h"
#include "stagedcommit.h"
#include "writejournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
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

const QRegularExpression &commit_record_pattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[0-9a-f]{32}\\.commit$"));
    return pattern;
}

// A regular file, looked at without following a link or waiting on a pipe.
bool regular_file(const QByteArray &path)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

bool locks_unsupported(int error_number)
{
    return error_number == ENOLCK || error_number == EOPNOTSUPP || error_number == ENOSYS;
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

bool remove_write_leftovers(const QString &folder)
{
    QStringList held;
    const bool whole = settle_staged_commits(folder, &held);
    const QString directory = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList removed;
    for (const QString &path : WriteJournal::abandoned_files(directory)) {
        // A file an unsettled commit still needs waits for the next start.
        if (held.contains(path))
            continue;
        const QByteArray name = native(path);
        if (regular_file(name) && ::unlink(name.constData()) != 0 && errno != ENOENT) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            WriteJournal::log(QStringLiteral("platform -- StagedWrite -- remove_write_leftovers "
                                             "-- not removed : %1 : %2")
                                  .arg(path, reason));
            continue;
        }
        WriteJournal::forget_file(path);
        removed.append(QFileInfo(path).fileName());
    }
    // What only looks like the program's files is someone else's: told once, left as it is.
    const QStringList entries =
        QDir(directory).entryList({QStringLiteral(".*.tmp"), QStringLiteral(".*.commit")},
                                  QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (removed.contains(entry) || (!staged_pattern().match(entry).hasMatch() &&
                                        !commit_record_pattern().match(entry).hasMatch()))
            continue;
        const QString path = directory + QLatin1Char('/') + entry;
        if (!WriteJournal::noted_file(path))
            WriteJournal::log_once(QStringLiteral("platform -- StagedWrite -- "
                                                  "remove_write_leftovers -- left as it is, "
                                                  "no write of this program made it : ") +
                                   path);
    }
    return whole;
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
        // A file that stays is left to the cleaning of the next write there.
        if (::unlink(native(m_temporary).constData()) == 0 || errno == ENOENT)
            WriteJournal::forget_file(m_temporary);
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
        // Noted before it exists: the cleaning of a later write removes only what the journal
        // names, and so a file this write leaves when the program is killed.
        WriteJournal::note_file(temporary);
        const int descriptor =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777);
        if (descriptor < 0) {
            const int error_number = errno;
            WriteJournal::forget_file(temporary);
            return error_number;
        }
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
        WriteJournal::forget_file(temporary);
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
    WriteJournal::forget_file(m_temporary);
    m_temporary.clear();
    return 0;
}
