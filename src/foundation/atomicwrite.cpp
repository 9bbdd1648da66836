/*
 * Replaces a target with given bytes, produced content or another file's content, all through a
 * StagedFile. The write_file_atomic and copy_file_atomic functions commit only after the whole
 * content was written, and pass on the staged file's error text otherwise. stage_copy stops before
 * the commit, so a caller can still do work that depends on a complete copy, as make_backup does
 * with its rotation.
 */
#include "atomicwrite.h"

#include "fileerrors.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool write_file_atomic(const QString &path, const ContentProducer &produce, QString *error)
{
    StagedFile file(path);
    if (file.write(produce) && file.commit())
        return true;
    if (error)
        *error = file.error();
    return false;
}

bool write_file_atomic(const QString &path, const QByteArray &content, QString *error)
{
    return write_file_atomic(
        path,
        [&content](QIODevice &device, QString *reason) {
            // A short write counts as a failure too, so a truncated content is never committed.
            if (device.write(content) == content.size())
                return true;
            *reason = device.errorString();
            return false;
        },
        error);
}

bool copy_file_atomic(const QString &from, const QString &to, QString *error)
{
    StagedFile file(to);
    if (stage_copy(from, file) && file.commit())
        return true;
    if (error)
        *error = file.error();
    return false;
}

bool stage_copy(const QString &from, StagedFile &file)
{
    const int source = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return file.abandon(file_error_reason(errno));
    const bool written = file.write([source](QIODevice &device, QString *reason) {
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (;;) {
            const ssize_t count = ::read(source, block.data(), size_t(block.size()));
            // A signal may interrupt the read before any byte arrives; the same block is then
            // asked for again.
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                *reason = file_error_reason(errno);
                return false;
            }
            if (count == 0)
                return true;
            if (device.write(block.constData(), count) != count) {
                *reason = device.errorString();
                return false;
            }
        }
    });
    ::close(source);
    return written;
}
