#pragma once

#include <QString>
#include <QStringList>

// The host's project bookkeeping. A project is a folder "<name>.prj" holding "project.cfg";
// the host's PRJ folder holds a link file "<name>.prj" for each project, whose first line is
// the folder that holds the project folder; a project file "<name>.vxp" stands for the link
// file of the same name. The host folders (Std, PRJ, network projects) are the caller's:
// native folders, as the host version's folders give them.

// The project's settings file, and the subfolder of a project holding its assigned catalog.
inline const QString project_config_name = QStringLiteral("project.cfg");
inline const QString project_catalog_folder = QStringLiteral("Xml/Quillory");

// True when "project.cfg" takes every resource from the office standard.
bool prj_setting_is_std(const QString &project_folder);

// The name (without extension) of the catalog assigned to the project; empty when none.
QString get_catalog_path(const QString &project_folder);

// The project folder (ending with "/") that a project folder, link file or project file
// stands for; with `catalog` the assigned catalog file instead. Empty when a piece is missing;
// the user is told which (the missing link file only with `show_messages`).
QString get_real_path_of_vxp_file(const QString &project_path, const QString &prj_folder,
                                  bool catalog = false, bool show_messages = true);

// The seven-digit numbers of the projects whose lock files "n0001234.lck" in the folder the
// host holds open.
QStringList get_project_use(const QString &lock_folder);
