/*
 * Checks that the files were written in full, hands their writes to the platform as one commit,
 * then brings each file's own state in line with the outcome. After a success none counts as
 * written any more; after a refusal only those behind the refused one still do.
 */
#include "stagedgroup.h"

#include "fileerrors.h"
#include "logger.h"
#include "stagedfile.h"

#include "platform/stagedcommit.h"

#include <cerrno>

bool commit_staged_files(const QList<StagedFile *> &files, int *failed)
{
    QList<StagedWrite *> writes;
    for (int index = 0; index < files.size(); ++index) {
        StagedFile *file = files.at(index);
        // Nothing has reached the platform yet, so leaving here changes no target. A reason kept
        // from an earlier failure is preferred to the general ENOENT.
        if (!file->m_written) {
            if (file->m_error.isEmpty())
                file->m_error = file_error_reason(ENOENT);
            if (failed)
                *failed = index;
            return false;
        }
        writes.append(&file->m_write);
    }
    int refused = 0;
    const int error_number = commit_staged_writes(writes, &refused);
    if (error_number == 0) {
        for (StagedFile *file : files)
            file->m_written = false;
        return true;
    }
    // With four files and refused = 2, files 0 and 1 stop counting as written here, fail()
    // discards file 2, and file 3 stays staged.
    for (int index = 0; index < refused; ++index)
        files.at(index)->m_written = false;
    // Comes before the log line, which reads the reason that fail() stores.
    files.at(refused)->fail(error_number);
    logger.print(
        {QStringLiteral("foundation"), QStringLiteral("stagedgroup"),
         QStringLiteral("commit_staged_files"),
         files.at(refused)->target() + QStringLiteral(" : ") + files.at(refused)->error()});
    if (failed)
        *failed = refused;
    return false;
}
