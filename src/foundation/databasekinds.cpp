/*
 * Holds the tables that tie database kinds to icons and filter groups, and the tests that accept a
 * file by the end of its path. Kind lookups scan bdd_icons_dict, whose order carries meaning. The
 * two path tests share one suffix check but treat letter case differently.
 */
#include "databasekinds.h"

#include "icons.h"

// A kind's position is its sort key, so inserting an entry shifts all the later ones: Excel is at
// 7 and would move to 8. Kinds may share an icon, so an icon does not identify its kind.
const QVector<DatabaseKind> bdd_icons_dict = {
    {bdd_type_xml, catalog_icon},
    {bdd_type_fav, attribute_model_show_icon},
    {bdd_type_pendrix, external_bdd_pendrix_icon},
    {bdd_type_pendrix_xlsx, external_bdd_pendrix_icon},
    {bdd_type_zorv, external_bdd_zorv_icon},
    {bdd_type_zorv_c, external_bdd_zorv_c_icon},
    {bdd_type_velkor, tarvelo_icon},
    {bdd_type_excel, excel_icon},
    {bdd_type_gimi, external_bdd_gimi_icon},
    {bdd_type_pravia_e, external_bdd_pravia_icon},
    {bdd_type_pravia_a, external_bdd_aj_soft_icon},
    {bdd_type_synermi, external_bdd_synermi_icon},
    {bdd_type_capmi, external_bdd_capmi_icon},
    {bdd_type_progemi, external_bdd_progemi_icon},
    {bdd_type_mxdb, external_bdd_mxdb_icon},
    {bdd_type_xpwe, external_bdd_acca_icon},
    {bdd_type_team_system_xlsx, external_bdd_ts_icon},
    {bdd_type_team_system_xml, external_bdd_ts_icon},
    {bdd_type_extern, external_bdd_show_icon},
};

int bdd_kind_index(const QString &kind)
{
    for (int index = 0; index < bdd_icons_dict.size(); ++index) {
        if (bdd_icons_dict.at(index).kind == kind)
            return index;
    }
    return -1;
}

QString bdd_kind_icon(const QString &kind)
{
    const int index = bdd_kind_index(kind);
    return index < 0 ? QString() : bdd_icons_dict.at(index).icon;
}

const QStringList categories_zorv = {bdd_type_zorv, bdd_type_zorv_c};
// Csv is grouped here although bdd_icons_dict lacks it, so bdd_kind_index gives -1 for it and
// bdd_kind_icon an empty text.
const QStringList categories_excel = {bdd_type_excel, bdd_type_csv};
const QStringList categories_pendrix = {bdd_type_pendrix, bdd_type_pendrix_xlsx};
const QStringList categories_extern = {
    bdd_type_synermi, bdd_type_capmi,           bdd_type_progemi,         bdd_type_extern,
    bdd_type_gimi,    bdd_type_pravia_e,        bdd_type_pravia_a,        bdd_type_mxdb,
    bdd_type_xpwe,    bdd_type_team_system_xml, bdd_type_team_system_xlsx};

namespace {

// Runs while the program's static objects are built; favorite_file_kinds is constexpr and
// therefore ready by then.
QStringList openable_extensions()
{
    QStringList extensions = {QStringLiteral(".xml"), QStringLiteral(".KAT")};
    for (const FavoriteFileKind &favorite : favorite_file_kinds)
        extensions.append(favorite.extension.toString());
    extensions.append(QStringLiteral("xlsx"));
    return extensions;
}

bool ends_with_one_of(const QString &path, const QStringList &endings)
{
    for (const QString &ending : endings) {
        if (path.endsWith(ending))
            return true;
    }
    return false;
}

} // namespace

const QStringList openable_file_extension = openable_extensions();

bool is_openable_database(const QString &path)
{
    // The path is compared unchanged: "a.xml" and "a.KAT" match, "a.XML" and "a.kat" do not.
    return ends_with_one_of(path, openable_file_extension);
}

bool is_importable_file(const QString &path)
{
    // Only the path is lowered, so an ending added to importable_file_extension must be in lower
    // case or it can never match.
    return ends_with_one_of(path.toLower(), importable_file_extension);
}
