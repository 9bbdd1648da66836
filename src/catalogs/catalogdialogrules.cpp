/*
 * Answers the catalog dialog's questions that need no widget: the texts and fields of a mode, a
 * free name to propose, and whether a typed name is accepted. Layouts come from a constant table,
 * while names are checked against the .xml files found on disk at the moment of the call. No state
 * is kept between calls.
 */
#include "catalogdialogrules.h"

#include "foundation/catalogcheck.h"
#include "foundation/formats.h"
#include "platform/hostpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The rows stand in the order of the CatalogDialogMode values, which serve as index: convert,
// value 2, takes the third row.
constexpr CatalogDialogLayout layouts[] = {
    {QT_TRANSLATE_NOOP("WidgetCatalogNew", "Nouveau catalogue"),
     QT_TRANSLATE_NOOP("WidgetCatalogNew", "Création"), true, false, true, true},
    {QT_TRANSLATE_NOOP("WidgetCatalogNew", "Modifier les paramètres"),
     QT_TRANSLATE_NOOP("WidgetCatalogNew", "Modifier"), false, false, true, false},
    {QT_TRANSLATE_NOOP("WidgetCatalogNew", "Convertir"),
     QT_TRANSLATE_NOOP("WidgetCatalogNew", "Importer"), true, true, false, true},
};

QString translated(const char *text)
{
    return QCoreApplication::translate("WidgetCatalogNew", text);
}

bool catalog_exists(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty())
        return false;
    // The host's file system ignores case: "maison.xml" is the catalog "Maison".
    return QFileInfo(HostPath::child(folder, name + QStringLiteral(".xml"))).isFile();
}

} // namespace

const CatalogDialogLayout &catalog_dialog_layout(CatalogDialogMode mode)
{
    return layouts[static_cast<int>(mode)];
}

QStringList catalog_names_in(const QString &folder)
{
    QStringList names;
    if (folder.isEmpty())
        return names;
    const QDir dir(folder);
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files)) {
        // completeBaseName cuts just the last suffix: "villa.v2.xml" gives "villa.v2".
        if (file.suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0)
            names.append(file.completeBaseName());
    }
    return names;
}

QString catalog_find_name(const QString &folder, const QString &base)
{
    return find_new_title(base, catalog_names_in(folder));
}

QString catalog_name_verdict(CatalogDialogMode mode, const QString &name,
                             const QString &save_folder, const QString &open_catalog_name)
{
    const QString exists =
        translated(QT_TRANSLATE_NOOP("WidgetCatalogNew", "Ce catalogue existe déjà."));
    // A modified catalog skips catalog_name_check, so an existing name that breaks the rule does
    // not block a change of the other parameters.
    if (mode == CatalogDialogMode::modify) {
        if (name != open_catalog_name && catalog_exists(save_folder, name))
            return exists;
        return catalog_verdict_ok;
    }
    const QString rule = catalog_name_check(name);
    if (rule != catalog_name_ok)
        return rule;
    return catalog_exists(save_folder, name) ? exists : catalog_verdict_ok;
}

bool project_file_button_shown(const QString &version)
{
    // toInt sets numeric to false for text; "99" converts but falls below 2024.
    bool numeric = false;
    const int year = version.toInt(&numeric);
    return numeric && year >= 2024;
}
