#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A catalog's side files lie in the folder "QLY_settings" beside it: the path file
// "<name>_path.ini" (host version, user data folder and code attribute of the catalog) and the
// display file "<name>_display.ini" (expanded and selected rows). Older names are migrated on
// first use: the folder "Sauvegarde_affichage", the files "chemin_<name>.ini" and
// "affichage_<name>.ini" and their ".bak" backups.

inline const QString catalog_setting_folder_name = QStringLiteral("QLY_settings");
inline const QString catalog_setting_legacy_folder_name = QStringLiteral("Sauvegarde_affichage");
// What a path file holds, as read: the user data folder ends with "/".
struct CatalogPaths
{
    QString user_data_path;
    QString tarvelo_version;
    QString attribute_default;
};

// The side folder of a catalog (or of a catalog folder), made or migrated when needed; empty
// on failure.
QString get_catalog_setting_folder(const QString &catalog_path);

// The path of the path file (or, with `display`, of the display file) in the catalog's side
// folder, whether or not the file exists yet; empty when the catalog path cannot have one.
QString get_catalog_setting_file(const QString &catalog_path, bool display);
QString get_catalog_setting_path_file(const QString &catalog_path);
QString get_catalog_setting_display_file(const QString &catalog_path);

// The three settings of a path file. A missing file is written with the defaults (the Std
// folder, `default_version`, the current code attribute); a file in the older two-line form is
// rewritten as JSON; a version that is not installed reads as the default.
CatalogPaths read_catalog_paths_file(const QString &path_file, const QString &std_folder,
                                     const QString &prj_folder, const QString &default_version,
                                     const QStringList &installed_versions);

// The stored user data folder when it is still a usable host project, else the Std folder;
// always ending with "/".
QString check_user_datas_path(const QString &user_data_path, const QString &std_folder,
                              const QString &prj_folder);

// The path file's content: the JSON object of the three settings, the folder in the host's
// form and the code attribute checked.
QByteArray catalog_paths_file_bytes(const QString &user_data_path, const QString &tarvelo_version,
                                    const QString &attribute_default);

// Writes the path file as JSON, the former file first copied into the side folder's "Backup".
// False when a path is missing, or, with the reason in *error, when the file could not be
// written.
bool write_catalog_paths_file(const QString &path_file, const QString &user_data_path,
                              const QString &tarvelo_version, const QString &attribute_default,
                              QString *error = nullptr);
