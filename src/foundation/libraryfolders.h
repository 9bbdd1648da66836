#pragma once

#include <QString>
#include <QStringList>

// Folders of the external databases: the data folder of the cost-management program and the
// library folders that the file pickers offer as shortcuts.

// The older cost program's ini file, whose "PrjDir=" line names its data folder.
inline const QString welmar_ini_path = QStringLiteral("C:\\Windows\\Welmar.ini");

// The cost-management data folder (ending with "/"): the library window's last Zorv folder
// when it still exists, else the first existing "PrjDir=" folder of the ini file; empty when
// neither gives one.
QString get_zorv_path();

// Appends to `shortcuts` the library window's last folder of each database kind (with
// `short_list` only those of catalogs, Pravia and Zorv), each when set, existing and not
// already listed.
void get_bdd_paths(QStringList &shortcuts, bool short_list = false);
