#include "stagedfile.h"

#include "fileerrors.h"
#include "filerename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes straight to a descriptor and keeps the reason of the first failure: QFile reports a
// write cut short by a full disk as a success, or with "Unknown error".
class DescriptorDevice : public QIODevice
{
public:
    explicit DescriptorDevice(int descriptor) : m_descriptor(descriptor)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    int error_number() const { return m_error_number; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_error_number != 0)
            return -1;
        qint64 done = 0;
        while (done < size) {
            const ssize_t written = ::write(m_descriptor, data + done, size_t(size - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                // A write of nothing without an error is a full disk as well.
                m_error_number = written < 0 ? errno : ENOSPC;
                setErrorString(file_error_reason(m_error_number));
                return -1;
            }
            done += written;
        }
        return done;
    }

private:
    int m_descriptor;
    int m_error_number = 0;
};

const QRegularExpression &own_temporary_name()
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

} // namespace

void remove_write_leftovers(const QString &folder, const QString &file_name)
{
    const QDir directory(folder);
    QStringList filters{QStringLiteral(".*.tmp")};
    if (!file_name.isEmpty())
        filters.append(file_name + QStringLiteral(".??????"));
    static const QRegularExpression qt_suffix(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QStringList entries =
        directory.entryList(filters, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        const bool own = own_temporary_name().match(entry).hasMatch();
        const bool earlier = !file_name.isEmpty() && entry.size() == file_name.size() + 7 &&
                             entry.startsWith(file_name) && qt_suffix.match(entry).hasMatch();
        if (!own && !earlier)
            continue;
        const QByteArray path = QFile::encodeName(directory.absoluteFilePath(entry));
        // A write under way holds a lock on its temporary file; a killed one holds none.
        const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (descriptor < 0)
            continue;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(descriptor);
    }
}

StagedFile::StagedFile(const QString &target) : m_target(write_target(target)) {}

StagedFile::~StagedFile()
{
    discard();
}

bool StagedFile::fail(int error_number)
{
    m_error = file_error_reason(error_number);
    discard();
    return false;
}

void StagedFile::discard()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
    m_written = false;
}

bool StagedFile::abandon(const QString &reason)
{
    discard();
    m_error = reason;
    return false;
}

bool StagedFile::write(const ContentProducer &produce)
{
    discard();
    m_error.clear();
    if (m_target.isEmpty())
        return fail(ENOENT);
    const QFileInfo target_info(m_target);
    if (target_info.isDir())
        return fail(EISDIR);
    const QString folder = target_info.absolutePath();
    remove_write_leftovers(folder, target_info.fileName());

    // The new file takes the permissions of the one it replaces.
    mode_t mode = 0666;
    struct stat former;
    if (::stat(QFile::encodeName(m_target).constData(), &former) == 0)
        mode = former.st_mode & 07777;

    for (int attempt = 0; m_descriptor < 0 && attempt < 3; ++attempt) {
        m_temporary = folder + QStringLiteral("/.") + target_info.fileName() + QLatin1Char('.') +
                      QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
        m_descriptor = ::open(QFile::encodeName(m_temporary).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_descriptor < 0) {
            const int error_number = errno;
            m_temporary.clear();
            return fail(error_number);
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
        return fail(EBUSY);
    }
    if (mode != 0666)
        ::fchmod(m_descriptor, mode);

    DescriptorDevice device(m_descriptor);
    QString reason;
    const bool produced = produce(device, &reason);
    if (device.error_number() != 0)
        return fail(device.error_number());
    if (!produced)
        return abandon(reason);
    if (::fdatasync(m_descriptor) != 0)
        return fail(errno);
    m_written = true;
    return true;
}

bool StagedFile::commit()
{
    if (!m_written) {
        if (m_error.isEmpty())
            m_error = file_error_reason(ENOENT);
        return false;
    }
    // The lock goes with the descriptor, right before the rename.
    const int result = ::close(m_descriptor);
    m_descriptor = -1;
    if (result != 0)
        return fail(errno);
    QString reason;
    if (!rename_replacing(m_temporary, m_target, &reason))
        return abandon(reason);
    m_temporary.clear();
    m_written = false;
    return true;
}
