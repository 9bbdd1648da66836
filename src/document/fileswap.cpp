#include "fileswap.h"

#include "foundation/atomicwrite.h"
#include "foundation/backup.h"
#include "foundation/fileerrors.h"
#include "foundation/filerename.h"
#include "foundation/logger.h"
#include "platform/renames.h"
#include "platform/stagedwrite.h"
#include "platform/writejournal.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"), function, detail});
}

QString temporary_name(const QString &second)
{
    return second + QStringLiteral(".bak");
}

bool present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A second name for a file: a link, else a complete copy.
bool second_name(const QString &from, const QString &to, QString *reason)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    const int error_number = errno;
    if (!links_unsupported(error_number)) {
        *reason = file_error_reason(error_number);
        return false;
    }
    return copy_file_atomic(from, to, reason);
}

// `from`'s content takes the name `to` in one rename, `from` keeping its own: a second name
// staged beside `to` as the program's writes stage theirs (a complete copy where the file
// system has no links).
bool put_over(const QString &from, const QString &to, QString *reason)
{
    const QString staged = staged_name(to);
    WriteJournal::note_file(staged);
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(staged).constData()) != 0) {
        const int error_number = errno;
        WriteJournal::forget_file(staged);
        if (!links_unsupported(error_number)) {
            *reason = file_error_reason(error_number);
            return false;
        }
        return copy_file_atomic(from, to, reason);
    }
    if (rename_replacing(staged, to, reason)) {
        WriteJournal::forget_file(staged);
        return true;
    }
    if (::unlink(QFile::encodeName(staged).constData()) == 0)
        WriteJournal::forget_file(staged);
    return false;
}

bool remove_name(const QString &path, QString *reason)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return true;
    *reason = file_error_reason(errno);
    return false;
}

// The exchange where the file system cannot make it in one step: the first content gets the
// temporary name beside its own, the second content takes the first name while keeping its
// own, and the first content replaces it there. Each name holds one of the two contents at
// every moment.
QString swap_through_temporary(const QString &first, const QString &second,
                               const QString &temporary)
{
    QString reason;
    // Noted before it exists: only a temporary name the journal names is ever taken for the
    // other half of an exchange.
    WriteJournal::note_file(temporary, WriteJournal::FileRole::exchange);
    if (!second_name(first, temporary, &reason)) {
        WriteJournal::forget_file(temporary, WriteJournal::FileRole::exchange);
        return reason;
    }
    if (!put_over(second, first, &reason)) {
        QString undo;
        if (remove_name(temporary, &undo))
            WriteJournal::forget_file(temporary, WriteJournal::FileRole::exchange);
        else
            log_line(QStringLiteral("swap_files"), temporary + QStringLiteral(" -- ") + undo);
        return reason;
    }
    if (rename_replacing(temporary, second, &reason)) {
        WriteJournal::forget_file(temporary, WriteJournal::FileRole::exchange);
        return QString();
    }
    // Back to the start; failing that, the next open finishes the exchange.
    QString undo;
    if (rename_replacing(temporary, first, &undo))
        WriteJournal::forget_file(temporary, WriteJournal::FileRole::exchange);
    else
        log_line(QStringLiteral("swap_files"),
                 QStringLiteral("rollback error : ") + temporary + QStringLiteral(" -- ") + undo);
    return reason;
}

// Puts back what an exchange of `first` with `second` cut short left under `temporary`.
bool settle_leftover(const QString &first, const QString &second, const QString &temporary,
                     QString *reason)
{
    // A second name of the second file staged beside the first before it took that name.
    remove_write_leftovers(QFileInfo(first).absolutePath());
    // The temporary name always holds the first file's content from before the exchange.
    if (!present(first)) {
        // Cut after the first file took the temporary name: the exchange goes on. With the
        // second file gone too, the first content takes its own name back.
        if (!present(second))
            return rename_keeping(temporary, first, reason);
        return rename_keeping(second, first, reason) && rename_keeping(temporary, second, reason);
    }
    if (!present(second))
        return rename_keeping(temporary, second, reason);
    // Cut before the second content took the first name: the exchange had not begun.
    if (same_file_content(temporary, first))
        return remove_name(temporary, reason);
    // Cut after: the second content is under both names, the first one takes the second.
    if (same_file_content(first, second))
        return rename_replacing(temporary, second, reason);
    return false;
}

} // namespace

QString swap_files(const QString &first, const QString &second)
{
    const QString temporary = temporary_name(second);
    if (present(temporary)) {
        const QString error = go_to_trash(temporary);
        if (!error.isEmpty())
            return error;
        WriteJournal::forget_file(temporary, WriteJournal::FileRole::exchange);
    }
    QString reason;
    bool unsupported = false;
    if (rename_exchanging(first, second, &reason, &unsupported))
        return QString();
    if (!unsupported)
        return reason;
    return swap_through_temporary(first, second, temporary);
}

bool swap_leftover_settle(const QString &first, const QString &second, QString *reason)
{
    reason->clear();
    const QString temporary = temporary_name(second);
    if (!present(temporary))
        return true;
    // Only a temporary name an exchange of this program's made, and whose program has ended:
    // a file of that name may be the user's own.
    if (!WriteJournal::file_abandoned(temporary, WriteJournal::FileRole::exchange)) {
        WriteJournal::log_once(QStringLiteral("catalog_manage -- CatalogDatas -- "
                                              "swap_leftover_settle -- left as it is, no "
                                              "exchange of this program made it : ") +
                               temporary);
        return false;
    }
    log_line(QStringLiteral("swap_leftover_settle"),
             QStringLiteral("left by an exchange cut short : ") + temporary);
    const bool settled = settle_leftover(first, second, temporary, reason);
    if (settled)
        WriteJournal::forget_file(temporary, WriteJournal::FileRole::exchange);
    return settled;
}
