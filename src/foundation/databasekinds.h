#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>
#include <QtGlobal>

#include <array>

// Kinds of external databases handled by the library window and the converters. The library
// stores the kind text of each database in its settings, so these texts are a file format.

inline const QString bdd_type_xml = QStringLiteral("Tarvelo - Quillory");  // our own catalogs
inline const QString bdd_type_fav = QStringLiteral("Tarvelo - Favorites"); // host favourite files
inline const QString bdd_type_velkor = QStringLiteral("Tarvelo - Velkor");
inline const QString bdd_type_zorv = QStringLiteral("Tarvelo - Zorv");
inline const QString bdd_type_zorv_c = QStringLiteral("Tarvelo - Zorv - Component");
inline const QString bdd_type_pendrix = QStringLiteral("Pendrix");
inline const QString bdd_type_pendrix_xlsx = QStringLiteral("Pendrix - Excel");
inline const QString bdd_type_excel = QStringLiteral("Excel");
inline const QString bdd_type_csv = QStringLiteral("Csv");
inline const QString bdd_type_gimi = QStringLiteral("Euriciel - Gimi");
inline const QString bdd_type_pravia_e = QStringLiteral("Euriciel - Pravia");
inline const QString bdd_type_pravia_a = QStringLiteral("Ajsoft - Pravia");
inline const QString bdd_type_synermi = QStringLiteral("Synermi");
inline const QString bdd_type_capmi = QStringLiteral("Capmi");
inline const QString bdd_type_progemi = QStringLiteral("Progemi");
inline const QString bdd_type_mxdb = QStringLiteral("SQL");
inline const QString bdd_type_xpwe = QStringLiteral("XPWE");
inline const QString bdd_type_team_system_xml = QStringLiteral("teamsystem_xml");
inline const QString bdd_type_team_system_xlsx = QStringLiteral("teamsystem_xlsx");
inline const QString bdd_type_extern = QStringLiteral("Extern");

struct DatabaseKind
{
    QString kind;
    QString icon;
};

// Every kind the library can show, with its icon, in the order that sorts the library list
// (the position, as two digits, is the sort key of its icon column). "Csv" has no icon and is
// not a library kind.
extern const QVector<DatabaseKind> bdd_icons_dict;
// Position of a kind in bdd_icons_dict, or -1.
int bdd_kind_index(const QString &kind);
// The icon of a kind, or an empty text for a kind outside bdd_icons_dict.
QString bdd_kind_icon(const QString &kind);

// Groupings of the library's category filter.
extern const QStringList categories_zorv;
extern const QStringList categories_excel;
extern const QStringList categories_pendrix;
// Kinds read from other firms' databases.
extern const QStringList categories_extern;

// The host's favourite-file extensions and the kind of element each holds (French source text,
// translated in the context "main_datas").
struct FavoriteFileKind
{
    QStringView extension;
    const char *kind;
};

inline constexpr std::array<FavoriteFileKind, 29> favorite_file_kinds = {{
    {u".sgsfnfx", QT_TRANSLATE_NOOP("main_datas", "arêtier")},
    {u".rkfanfx", QT_TRANSLATE_NOOP("main_datas", "caisson de store")},
    {u".scfanfx", QT_TRANSLATE_NOOP("main_datas", "cheminée")},
    {u".swefnfx", QT_TRANSLATE_NOOP("main_datas", "chevêtre")},
    {u".spafnfx", QT_TRANSLATE_NOOP("main_datas", "chevron")},
    {u".dhfanfx", QT_TRANSLATE_NOOP("main_datas", "couverture")},
    {u".defanfx", QT_TRANSLATE_NOOP("main_datas", "dalle")},
    {u".ibtfnfx", QT_TRANSLATE_NOOP("main_datas", "élément d'installation")},
    {u".sabfnfx", QT_TRANSLATE_NOOP("main_datas", "élément quelconque")},
    {u".szafnfx", QT_TRANSLATE_NOOP("main_datas", "entrait moisé")},
    {u".skbfnfx", QT_TRANSLATE_NOOP("main_datas", "entrait simple")},
    {u".gafanfx", QT_TRANSLATE_NOOP("main_datas", "étage")},
    {u".srfanfx", QT_TRANSLATE_NOOP("main_datas", "linteau")},
    {u".wafanfx", QT_TRANSLATE_NOOP("main_datas", "mur")},
    {u".spffnfx", QT_TRANSLATE_NOOP("main_datas", "panne")},
    {u".sspfnfx", QT_TRANSLATE_NOOP("main_datas", "panne-chevron")},
    {u".rafanfx", QT_TRANSLATE_NOOP("main_datas", "pièces")},
    {u".bffanfx", QT_TRANSLATE_NOOP("main_datas", "pièces - sol")},
    {u".sffanfx", QT_TRANSLATE_NOOP("main_datas", "pièces - mur")},
    {u".lefanfx", QT_TRANSLATE_NOOP("main_datas", "pièces - plinthe")},
    {u".dffanfx", QT_TRANSLATE_NOOP("main_datas", "pièces - plafond")},
    {u".spofnfx", QT_TRANSLATE_NOOP("main_datas", "poinçon")},
    {u".stfanfx", QT_TRANSLATE_NOOP("main_datas", "poteau")},
    {u".uzfanfx", QT_TRANSLATE_NOOP("main_datas", "poutre")},
    {u".pfufnfx", QT_TRANSLATE_NOOP("main_datas", "radier général")},
    {u".aufanfx", QT_TRANSLATE_NOOP("main_datas", "second-œuvre")},
    {u".efufnfx", QT_TRANSLATE_NOOP("main_datas", "semelle isolée")},
    {u".sbafnfx", QT_TRANSLATE_NOOP("main_datas", "solive")},
    {u".akfanfx", QT_TRANSLATE_NOOP("main_datas", "talon")},
}};

// Endings of a database path that the library window offers to open, compared with the end of
// the path as written: letter case counts, and "xlsx" has no dot.
extern const QStringList openable_file_extension;
bool is_openable_database(const QString &path);
// Endings of the files the main window accepts when dropped on it, compared in lower case.
inline const QStringList importable_file_extension = {
    QStringLiteral(".xml"), QStringLiteral(".dbf"),  QStringLiteral(".vxp"),
    QStringLiteral(".prj"), QStringLiteral(".xlsx"), QStringLiteral(".kat")};
bool is_importable_file(const QString &path);
