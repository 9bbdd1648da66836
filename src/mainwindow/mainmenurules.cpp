/*
 * Decides which conditional entries the main menu shows and what their titles say, without
 * touching any widget. The results rest on the arguments and, for recent catalogs and backups, on
 * which files exist at the moment of the call.
 */
#include "mainmenurules.h"

#include "catalogs/backuplist.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QtGlobal>

namespace {

struct WarningLabel
{
    const char *key;
    const char *label;
};

// The labels go through the translator under the main window's context.
constexpr WarningLabel warning_labels[] = {
    {"attributes_update",
     QT_TRANSLATE_NOOP("Mainwindow", "Afficher message : Attribut existant -> Mise à jour ?")},
    {"catalogs_updated",
     QT_TRANSLATE_NOOP("Mainwindow", "Afficher message : Sauvegarde tous -> OK")},
    {"hierarchy_delete_item",
     QT_TRANSLATE_NOOP("Mainwindow", "Afficher message : Hiérarchie = Demande avant suppression")},
};

// The accepted answers are the button values 1024 (Ok), 65536 (No) and 2048 (Save). Text,
// booleans, decimals and 0 are not remembered answers.
bool is_remembered_answer(const nlohmann::ordered_json &value)
{
    if (!value.is_number_integer())
        return false;
    const auto answer = value.get<long long>();
    return answer == QMessageBox::Ok || answer == QMessageBox::No || answer == QMessageBox::Save;
}

// Finds the last separator of either style at or before the given index. An index of -1 searches
// from the end, and a result of -1 means there is none.
int separator_index(const QString &text, int before)
{
    return qMax(text.lastIndexOf(QLatin1Char('/'), before),
                text.lastIndexOf(QLatin1Char('\\'), before));
}

} // namespace

QStringList recent_catalog_paths(const QStringList &recent_list)
{
    QStringList paths;
    for (auto it = recent_list.crbegin(); it != recent_list.crend(); ++it)
        if (it->size() > 2 && QFileInfo::exists(*it))
            paths.append(*it);
    return paths;
}

// For "C:/Prj/Ecole.prj/Nolbe.xml", ".prj" is at 12 and the separator before it at 6, so mid(7, 5)
// gives "Ecole" and the title is "Ecole --> Nolbe.xml". The search is case-sensitive.
QString menu_titre_projet(const QString &path)
{
    const QString file_name = path.mid(separator_index(path, -1) + 1);
    const int project = path.indexOf(QStringLiteral(".prj"));
    if (project < 0 || project == 3)
        return file_name;
    // With ".prj" at index 0 the search would start at -1, which means the end of the text, so
    // that case is kept apart.
    const int separator = project > 0 ? separator_index(path, project - 1) : -1;
    if (separator < 0)
        return file_name;
    return path.mid(separator + 1, project - separator - 1) + QStringLiteral(" --> ") + file_name;
}

bool backup_restore_available(const QString &catalog_folder, const QString &catalog_name)
{
    // The entry is offered exactly when the restore window has a row to show.
    return !catalog_backups(catalog_folder, catalog_name).isEmpty();
}

QList<WarningReset> warning_resets(const nlohmann::ordered_json &warning_settings)
{
    QList<WarningReset> resets;
    if (!warning_settings.is_object())
        return resets;
    for (auto it = warning_settings.begin(); it != warning_settings.end(); ++it) {
        if (!is_remembered_answer(it.value()))
            continue;
        for (const WarningLabel &label : warning_labels)
            if (it.key() == label.key)
                resets.append({QString::fromUtf8(label.key), QString::fromUtf8(label.label)});
    }
    return resets;
}

bool warning_reset_available(const nlohmann::ordered_json &warning_settings)
{
    if (!warning_settings.is_object())
        return false;
    for (auto it = warning_settings.begin(); it != warning_settings.end(); ++it)
        if (is_remembered_answer(it.value()))
            return true;
    return false;
}
