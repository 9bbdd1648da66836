/*
 * Turns a catalog path into the places of the files that go with it, without opening the catalog
 * itself. Both ways in split the path into folder and name first, and give up when either is
 * empty. The full derivation logs that and may make the side folder on disk, while the lock file
 * lookup stays silent and only looks at the disk.
 */
#include "catalogfilepaths.h"

#include "foundation/catalogsidefiles.h"
#include "foundation/logger.h"
#include "foundation/pathtools.h"
#include "platform/hostpath.h"

#include <QFileInfo>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"), function, detail});
}

} // namespace

std::optional<CatalogFilePaths> CatalogFilePaths::derive(const QString &catalog_path)
{
    const QString function = QStringLiteral("catalog_define_paths");
    CatalogFilePaths paths;
    paths.catalog_folder = find_folder_path(catalog_path);
    // This test and the next stand before the side folder calls, so a refused path never reaches
    // them.
    if (paths.catalog_folder.isEmpty()) {
        log_line(function, QStringLiteral("not catalog_folder"));
        return std::nullopt;
    }
    paths.catalog_name = find_filename(catalog_path);
    if (paths.catalog_name.isEmpty()) {
        log_line(function, QStringLiteral("not catalog_name"));
        return std::nullopt;
    }
    paths.catalog_path = catalog_path;
    paths.catalog_settings_folder = get_catalog_setting_folder(catalog_path);
    paths.catalog_setting_path_file = get_catalog_setting_path_file(catalog_path);
    paths.catalog_setting_display_file = get_catalog_setting_display_file(catalog_path);
    return paths;
}

QString CatalogFilePaths::lock_file_path(const QString &catalog_path)
{
    const QString folder = find_folder_path(catalog_path);
    const QString name = find_filename(catalog_path);
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    const QString side_folder = HostPath::child(folder, catalog_setting_folder_name);
    // A plain file bearing the folder's name counts as no side folder too.
    if (!QFileInfo(side_folder).isDir())
        return QString();
    return HostPath::child(side_folder, name + QStringLiteral(".lck"));
}
