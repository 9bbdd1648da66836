#pragma once

#include <QString>

#include <optional>

// Where one catalog's files lie, all derived from the catalog path. For "/data/Cat/Walls.xml":
// the folder "/data/Cat/", the name "Walls", the side folder "/data/Cat/QLY_settings/" with the
// path file "Walls_path.ini", the display file "Walls_display.ini" and the lock file
// "Walls.lck".
struct CatalogFilePaths
{
    QString catalog_path;
    QString catalog_folder; // ends with "/"
    QString catalog_name;
    QString catalog_settings_folder; // ends with "/"; made (or migrated) by the derivation
    QString catalog_setting_path_file;
    QString catalog_setting_display_file;

    // The paths of a catalog, or nothing (logged) when the path has no folder or no name. The
    // side folder is created when missing, so that the lock can be taken in it.
    static std::optional<CatalogFilePaths> derive(const QString &catalog_path);

    // The lock file "<name>.lck" in the existing side folder; empty when the catalog has none.
    // Never creates anything.
    static QString lock_file_path(const QString &catalog_path);
};
