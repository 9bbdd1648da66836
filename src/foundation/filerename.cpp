#include "filerename.h"

#include "fileerrors.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool failed(QString *error, int error_number)
{
    if (error)
        *error = file_error_reason(error_number);
    return false;
}

// The file systems that know no renameat2 flags answer one of these.
bool flags_unsupported(int error_number)
{
    return error_number == EINVAL || error_number == ENOSYS || error_number == EOPNOTSUPP;
}

} // namespace

bool rename_replacing(const QString &from, const QString &to, QString *error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return failed(error, errno);
}

bool rename_keeping(const QString &from, const QString &to, QString *error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (!flags_unsupported(errno))
        return failed(error, errno);
    // A second name, then the first one taken away: the file never lacks a name.
    if (::link(source.constData(), target.constData()) != 0)
        return failed(error, errno);
    if (::unlink(source.constData()) != 0) {
        const int reason = errno;
        ::unlink(target.constData());
        return failed(error, reason);
    }
    return true;
}

bool rename_exchanging(const QString &first, const QString &second, QString *error,
                       bool *unsupported)
{
    if (unsupported)
        *unsupported = false;
    if (::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD,
                    QFile::encodeName(second).constData(), RENAME_EXCHANGE) == 0)
        return true;
    if (unsupported)
        *unsupported = flags_unsupported(errno);
    return failed(error, errno);
}
