#include "renames.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool rename_flags_unsupported(int error_number)
{
    return error_number == EINVAL || error_number == ENOSYS || error_number == EOPNOTSUPP;
}

bool links_unsupported(int error_number)
{
    return error_number == EPERM || error_number == EOPNOTSUPP || error_number == EMLINK ||
           error_number == ENOSYS;
}

int rename_no_replace(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return 0;
    if (!rename_flags_unsupported(errno))
        return errno;
    // A second name, then the first one taken away: the file never lacks a name.
    if (::link(source.constData(), target.constData()) == 0) {
        if (::unlink(source.constData()) == 0)
            return 0;
        const int reason = errno;
        ::unlink(target.constData());
        return reason;
    }
    if (!links_unsupported(errno))
        return errno;
    // The name checked free, then taken: only another program's file put there in between
    // could be replaced.
    struct stat present;
    if (::lstat(target.constData(), &present) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return std::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}
