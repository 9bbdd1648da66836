/*
 * Copies one side file over another in steps that a caller runs in order: stage(), commit() and,
 * if the catalog then fails, take_back(). m_staged and m_committed link the steps: one whose
 * predecessor did nothing succeeds without touching the disk, so a missing source needs no special
 * case.
 */
#include "sidefilecopy.h"

#include "foundation/atomicwrite.h"
#include "foundation/backup.h"
#include "foundation/fileerrors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

SideFileCopy::SideFileCopy(const QString &source, const QString &target)
    : m_source(source), m_target(target), m_copy(target), m_former(target)
{
}

bool SideFileCopy::fail(const QString &failure)
{
    m_failure = failure;
    return false;
}

bool SideFileCopy::stage()
{
    if (m_source.isEmpty() || !QFileInfo(m_source).isFile())
        return true;
    if (m_target.isEmpty())
        return fail(file_write_failure(m_source, file_error_reason(ENOENT)));
    if (!stage_copy(m_source, m_copy))
        return fail(file_write_failure(m_target, m_copy.error()));
    m_staged = true;
    return true;
}

bool SideFileCopy::commit()
{
    if (!m_staged)
        return true;
    if (!m_copy.replaceable())
        return fail(file_write_failure(m_target, m_copy.error()));
    // The former file is copied before anything changes: bringing it back is then one rename.
    struct stat former;
    m_had_former = ::stat(QFile::encodeName(m_target).constData(), &former) == 0;
    // Only ENOENT shows that there was no former file. Any other error stops here, because
    // take_back() would later delete a target wrongly held to be new.
    if (!m_had_former) {
        const int error_number = errno;
        if (error_number != ENOENT)
            return fail(file_write_failure(m_target, file_error_reason(error_number)));
    } else if (!stage_copy(m_target, m_former)) {
        return fail(file_write_failure(m_target, m_former.error()));
    }
    QString failure;
    if (!make_backup(m_target, false, default_backup_limit, false, &failure))
        return fail(failure);
    if (!m_copy.commit())
        return fail(file_write_failure(m_target, m_copy.error()));
    m_committed = true;
    return true;
}

bool SideFileCopy::take_back()
{
    if (!m_committed)
        return true;
    // Cleared before the attempt, so a second call does nothing.
    m_committed = false;
    if (m_had_former) {
        if (!m_former.commit())
            return fail(file_write_failure(m_target, m_former.error()));
        return true;
    }
    if (::unlink(QFile::encodeName(m_target).constData()) == 0)
        return true;
    // errno is read at once, before another call can change it; a target already gone is the state
    // wanted.
    const int error_number = errno;
    if (error_number == ENOENT)
        return true;
    return fail(QCoreApplication::translate("files", "Le fichier %1 n'a pas pu être supprimé : %2")
                    .arg(m_target, file_error_reason(error_number)));
}
