#pragma once

#include <QString>

// The constants module: build switches, version and names, and the program's and user's
// folders. Everything here is fixed by load_main_datas() before any window exists.

namespace switches {
// French edition: the command-line menu modes, the update check at start-up, French as the
// default interface language.
constexpr bool french_version = true;
// Tree views show attribute rows and the index and number columns.
constexpr bool debug = false;
// Help window, F1 help and help lines in tooltips.
constexpr bool help_mode = false;
// Tooltips of catalog cells show the cell's guid.
constexpr bool debug_tooltips = false;
} // namespace switches

inline const QString application_fr_version = QStringLiteral("2027.0.0.000");
inline const QString application_tarvelo_version = QStringLiteral("2027.0.1");
inline const QString application_version =
    switches::french_version ? application_fr_version : application_tarvelo_version;
inline const QString application_name = QStringLiteral("Tarvelo - Quillory");
inline const QString application_title = QStringLiteral("Tarvelo - Quillory Editor");

// Host versions below this one, except 99, are ignored.
constexpr int first_tarvelo_version_int = 2022;
// Line of the update service's version file (among its non-blank lines) holding the newest version.
constexpr int version_index_maj = 1;
// Address of the installer on the download site; the host is a build setting.
QString url_update();
// Address of the version file that names the newest version and its installer's SHA-256.
QString url_update_version();

// Folders and files, fixed by load_main_datas(). Folders end with a separator; a folder that
// could not be found or made is empty.
extern QString qly_folder_path; // folder of the running executable
extern QString qly_exe_path;    // the running executable
extern QString app_icon_path;   // user icons, "icons/" in the program folder
extern QString tarvelo_docs;    // documents folder holding "Veldramont/Tarvelo/"
extern QString qly_user_path;   // "Veldramont/Tarvelo/Quillory/" in the documents folder
extern QString app_settings_path;
extern QString app_export_path;
extern QString app_update_path; // a path: no trailing separator
extern QString debug_path;      // "log.txt" in the user folder
extern bool is_admin;

// Interface language of a first start, from the name of the user's locale; the default of the
// "language" setting.
extern QString default_language;

// Runs the load of the constants module in its fixed order. Called once at start by each
// program (and by tests, again after they change the environment).
void load_main_datas();

QString find_app_path();
QString get_documents_path();
// The documents folder sources, in the order they are tried.
QString get_documents_path_1(); // the home folder's "Documents"
QString get_documents_path_2(); // the registry's "Personal" shell folder
QString get_documents_path_3(); // the desktop's documents folder
QString get_documents_path_4(); // "Documents" under USERPROFILE
QString get_qly_user_path(const QString &tarvelo_docs_path);
QString get_qly_settings_path(const QString &qly_user_folder);
QString get_qly_export_path(const QString &qly_user_folder);
QString get_qly_update_path(const QString &qly_user_folder);
bool get_is_admin();
