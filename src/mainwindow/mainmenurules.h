#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// The conditional parts of the main menu, decided apart from the menu itself.

// The recent catalogs to list, newest first: those of the list (oldest first) that exist and
// are longer than two characters.
QStringList recent_catalog_paths(const QStringList &recent_list);

// The title of a recent catalog: its file name, or for a catalog inside a host project folder
// ("Ecole.prj") the project's name, " --> " and the file name.
QString menu_titre_projet(const QString &path);

// Whether the catalog's backup folder holds a copy to restore: the plain copy, or a numbered
// one (" - NN").
bool backup_restore_available(const QString &catalog_folder, const QString &catalog_name);

// The remembered answers of the "do not ask again" questions that can be reset: the keys of
// the group whose value is the Ok, No or Save answer and that have a label, in group order.
struct WarningReset
{
    QString key;
    QString label; // source text, translated by the caller
};
QList<WarningReset> warning_resets(const nlohmann::ordered_json &warning_settings);
// Whether any key holds such an answer (with or without a label).
bool warning_reset_available(const nlohmann::ordered_json &warning_settings);
