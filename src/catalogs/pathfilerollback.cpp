/*
 * Takes a snapshot of one catalog's path file in the constructor and puts that state back in
 * restore(), so the object must be built before anything is written for the catalog. Both look the
 * side folder up afresh, since it may be made or migrated between the two calls.
 */
#include "pathfilerollback.h"

#include "foundation/atomicwrite.h"
#include "foundation/catalogsidefiles.h"
#include "foundation/logger.h"
#include "platform/hostpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString side_folder_in(const QString &catalog_folder)
{
    const QString folder = HostPath::child(catalog_folder, catalog_setting_folder_name);
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString path_file_in(const QString &side_folder, const QString &name)
{
    return HostPath::child(side_folder, name + QStringLiteral("_path.ini"));
}

} // namespace

PathFileRollback::PathFileRollback(const QString &catalog_path)
{
    const QFileInfo catalog(catalog_path);
    // Kept absolute, so a later change of working directory does not matter. Only the last suffix
    // leaves the name: "a.b.xml" gives "a.b".
    m_catalog_folder = catalog.absolutePath();
    m_name = catalog.completeBaseName();
    // Looked at without making anything; an older side folder counts, since the write
    // migrates it.
    const QString side_folder = side_folder_in(m_catalog_folder);
    m_side_folder_existed =
        !side_folder.isEmpty() ||
        QFileInfo(HostPath::child(m_catalog_folder, catalog_setting_legacy_folder_name)).isDir();
    if (side_folder.isEmpty())
        return;
    QFile former(path_file_in(side_folder, m_name));
    // An empty file still sets m_former, so restore() writes it back empty instead of removing it.
    if (former.open(QIODevice::ReadOnly))
        m_former = former.readAll();
}

void PathFileRollback::restore() const
{
    const QString side_folder = side_folder_in(m_catalog_folder);
    if (side_folder.isEmpty())
        return;
    const QString path_file = path_file_in(side_folder, m_name);
    QString error;
    if (m_former) {
        if (!write_file_atomic(path_file, *m_former, &error))
            logger.print({QStringLiteral("catalog_new"), QStringLiteral("PathFileRollback"),
                          QStringLiteral("restore"), path_file + QStringLiteral(" -- ") + error});
        return;
    }
    // Nothing was read beforehand, so a path file found now counts as the attempt's own.
    QFile::remove(path_file);
    // Only an empty folder goes: whatever else it holds is not this attempt's.
    if (!m_side_folder_existed)
        QDir(m_catalog_folder).rmdir(QFileInfo(side_folder).fileName());
}
