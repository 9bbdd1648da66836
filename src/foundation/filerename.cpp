/*
 * Offers three renames that differ in what happens to an existing target: replaced, kept with an
 * error, or swapped with the source. Each returns true on success and otherwise reports through
 * failed, which words the error if the caller gave a place for it.
 */
#include "filerename.h"

#include "fileerrors.h"

#include "platform/renames.h"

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

} // namespace

bool rename_replacing(const QString &from, const QString &to, QString *error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return failed(error, errno);
}

bool rename_keeping(const QString &from, const QString &to, QString *error)
{
    // rename_no_replace returns the error number itself, 0 for success, so errno is not read here.
    const int error_number = rename_no_replace(from, to);
    return error_number == 0 || failed(error, error_number);
}

bool rename_exchanging(const QString &first, const QString &second, QString *error,
                       bool *unsupported)
{
    if (unsupported)
        *unsupported = false;
    // The kernel swaps the two names in one step, and both must exist.
    if (::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD,
                    QFile::encodeName(second).constData(), RENAME_EXCHANGE) == 0)
        return true;
    if (unsupported)
        *unsupported = rename_flags_unsupported(errno);
    return failed(error, errno);
}
