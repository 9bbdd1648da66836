#include "sidefilecopy.h"

#include "foundation/atomicwrite.h"
#include "foundation/backup.h"
#include "foundation/fileerrors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

SideFileCopy::SideFileCopy(const QString &source, const QString &target)
    : m_source(source), m_target(target), m_copy(target)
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
    QFile former(m_target);
    m_had_former = former.open(QIODevice::ReadOnly);
    if (m_had_former)
        m_former = former.readAll();
    former.close();
    QString failure;
    if (!make_backup(m_target, false, 25, false, &failure))
        return fail(failure);
    if (!m_copy.commit())
        return fail(file_write_failure(m_target, m_copy.error()));
    m_committed = true;
    return true;
}

void SideFileCopy::take_back()
{
    if (!m_committed)
        return;
    m_committed = false;
    if (m_had_former)
        write_file_atomic(m_target, m_former);
    else
        ::unlink(QFile::encodeName(m_target).constData());
}
