#pragma once

#include <QString>
#include <QStringList>

// The rules of the catalog dialog that need no window: what each mode shows, the name it
// proposes and its verdict on a name.

enum class CatalogDialogMode
{
    new_catalog,
    modify,
    convert
};

// What the dialog looks like in one mode. The texts are French sources, translated in the
// context "WidgetCatalogNew".
struct CatalogDialogLayout
{
    const char *window_title;
    const char *button_text;
    bool save_shown;      // where the new catalog goes
    bool bdd_shown;       // the database to convert
    bool attribute_shown; // the code attribute (folded or not)
    bool name_editable;
};

const CatalogDialogLayout &catalog_dialog_layout(CatalogDialogMode mode);

// Verdict of a usable name.
inline const QString catalog_verdict_ok = QStringLiteral("Ok");

// A name no .xml file of the folder bears (regardless of case): the base, else the base
// followed by " - " and the first free number.
QString catalog_find_name(const QString &folder, const QString &base);

// The names (without extension) of the .xml files in the folder.
QStringList catalog_names_in(const QString &folder);

// "Ok" or the message that refuses the name. A new or converted catalog must pass the name
// rule and not exist in the save folder; the modify mode keeps the open catalog's name, which
// only clashes when it was changed to the name of another catalog there.
QString catalog_name_verdict(CatalogDialogMode mode, const QString &name,
                             const QString &save_folder, const QString &open_catalog_name);

// The project-file button serves host versions from 2024 on (a verification install and "99"
// have none).
bool project_file_button_shown(const QString &version);
