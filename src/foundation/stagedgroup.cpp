#include "stagedgroup.h"

#include "fileerrors.h"
#include "filerename.h"
#include "logger.h"
#include "stagedfile.h"

#include "platform/stagedwrite.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void log_line(const QString &detail)
{
    logger.print({QStringLiteral("foundation"), QStringLiteral("stagedgroup"),
                  QStringLiteral("commit_staged_files"), detail});
}

struct Placed
{
    QString target;
    QString former; // empty when the target did not exist
};

// A complete copy of `target` under `name`, with its permissions: 0, or the error number.
int copy_former(const QString &target, const QString &name, mode_t mode)
{
    QFile source(target);
    if (!source.open(QIODevice::ReadOnly))
        return EACCES;
    const QByteArray copy_name = QFile::encodeName(name);
    const int descriptor =
        ::open(copy_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777);
    if (descriptor < 0)
        return errno;
    int error_number = 0;
    for (QByteArray block = source.read(1 << 16); error_number == 0 && !block.isEmpty();
         block = source.read(1 << 16))
        error_number = write_whole(descriptor, block.constData(), block.size());
    if (error_number == 0 && source.error() != QFileDevice::NoError)
        error_number = EIO;
    if (error_number == 0 && ::fchmod(descriptor, mode & 07777) != 0 && errno != EPERM)
        error_number = errno;
    if (::close(descriptor) != 0 && error_number == 0)
        error_number = errno;
    if (error_number != 0)
        ::unlink(copy_name.constData());
    return error_number;
}

// A second name for the target's present content, beside it; empty when there is no target.
bool keep_former(const QString &target, QString *former, QString *error)
{
    former->clear();
    const QByteArray target_name = QFile::encodeName(target);
    struct stat present;
    if (::lstat(target_name.constData(), &present) != 0)
        return true;
    const QString name = staged_name(target);
    if (::link(target_name.constData(), QFile::encodeName(name).constData()) != 0) {
        const int error_number = errno;
        // A file system without links (a memory stick) keeps a copy instead.
        const bool no_links = error_number == EPERM || error_number == EOPNOTSUPP ||
                              error_number == EMLINK || error_number == ENOSYS;
        const int copy_error = no_links ? copy_former(target, name, present.st_mode) : error_number;
        if (copy_error != 0) {
            *error = file_error_reason(copy_error);
            return false;
        }
    }
    *former = name;
    return true;
}

void put_back(const Placed &placed)
{
    QString reason;
    const bool done = placed.former.isEmpty()
                          ? ::unlink(QFile::encodeName(placed.target).constData()) == 0
                          : rename_replacing(placed.former, placed.target, &reason);
    if (!done)
        log_line(QStringLiteral("not put back : ") + placed.target + QStringLiteral(" : ") +
                 (reason.isEmpty() ? file_error_reason(errno) : reason));
}

} // namespace

bool commit_staged_files(const QList<StagedFile *> &files, int *failed)
{
    QList<Placed> placed;
    for (int index = 0; index < files.size(); ++index) {
        StagedFile *file = files.at(index);
        Placed entry{file->target(), QString()};
        QString reason;
        bool done = keep_former(entry.target, &entry.former, &reason);
        if (!done) {
            file->abandon(reason);
        } else if (!file->commit()) {
            done = false;
            if (!entry.former.isEmpty())
                ::unlink(QFile::encodeName(entry.former).constData());
        }
        if (!done) {
            for (int back = placed.size() - 1; back >= 0; --back)
                put_back(placed.at(back));
            if (failed)
                *failed = index;
            return false;
        }
        placed.append(entry);
    }
    for (const Placed &entry : qAsConst(placed)) {
        if (!entry.former.isEmpty())
            ::unlink(QFile::encodeName(entry.former).constData());
    }
    return true;
}
