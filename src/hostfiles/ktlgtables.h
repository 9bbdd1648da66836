#pragma once

#include <QString>
#include <QStringView>

#include <iterator>

// The fixed identifiers of the assigned-library file: macro kinds, attribute ids and the
// catalog ids of the other databases.

struct KtlgMakroKind
{
    QStringView id;
    const char *name;              // French source text; "?" for the kinds the editor hides
    QStringView order;             // two-character sort key, compared as text
    QStringView catalog_default;   // default catalog name
    QStringView attribute_default; // default attribute id; "?" for none
};

inline constexpr KtlgMakroKind table_makro[] = {
    {u"1", QT_TRANSLATE_NOOP("KtlgTables", "Élément de construction"), u"01", u"katlg1", u"1"},
    {u"2", QT_TRANSLATE_NOOP("KtlgTables", "Surface"), u"05", u"katlg1", u"1"},
    {u"3", QT_TRANSLATE_NOOP("KtlgTables", "Plinthe"), u"06", u"katlg1", u"1"},
    {u"4", "?", u"?", u"katlg1", u"?"},
    {u"5", QT_TRANSLATE_NOOP("KtlgTables", "Pièce"), u"04", u"katlg5", u"5"},
    {u"6", "?", u"?", u"?", u"?"},
    {u"7", QT_TRANSLATE_NOOP("KtlgTables", "Macro"), u"07", u"katlg7", u"5"},
    {u"8", QT_TRANSLATE_NOOP("KtlgTables", "Parcelle"), u"10", u"katlg8", u"5"},
    {u"9", QT_TRANSLATE_NOOP("KtlgTables", "Escalier"), u"03", u"katlg9", u"1"},
    {u"10", QT_TRANSLATE_NOOP("KtlgTables", "Macro d'appui de fenêtre"), u"02", u"katlg7", u"1"},
    {u"11", QT_TRANSLATE_NOOP("KtlgTables", "Objet surfacique"), u"09", u"katlg10", u"5"},
    {u"12", QT_TRANSLATE_NOOP("KtlgTables", "Objet linéaire"), u"08", u"katlg11", u"5"},
    {u"13", "?", u"?", u"katlg1", u"?"},
    {u"14", "?", u"?", u"katlg1", u"?"},
};

struct KtlgAttributeId
{
    QStringView id;
    QStringView number; // host attribute number
    int order;          // position under its kind
};

inline constexpr KtlgAttributeId table_attribute[] = {
    {u"1", u"508", 1}, {u"5", u"507", 2}, {u"2", u"570", 3},
    {u"3", u"571", 4}, {u"4", u"574", 5}, {u"6", u"575", 6},
};

struct KtlgOtherDb
{
    QStringView id;
    QStringView label; // fixed, never translated
    QStringView icon;
};

// In the order they are offered.
inline constexpr KtlgOtherDb table_other_db[] = {
    {u"111", u"TARVELO ZORV", u":/Images/external_bdd_zorv.png"},
    {u"115", u"VANTREL", u":/Images/external_bdd_vantrel.png"},
    {u"114", u"PENDRIX", u":/Images/external_bdd_pendrix.png"},
    {u"110", u"NORMEN", u":/Images/tarvelo.svg"},
    {u"113", u"STATIK", u":/Images/external_bdd_dunmere.png"},
};

inline const QString ktlg_catalog_named = QStringLiteral("116");
inline const QString ktlg_catalog_default = QStringLiteral("1006");

// Null when the id is none of the table's (compared as text).
const KtlgMakroKind *ktlg_makro_kind(const QString &id);
const KtlgAttributeId *ktlg_attribute_id(const QString &id);
const KtlgOtherDb *ktlg_other_db(const QString &catalog_id);
// The kind's display name in the interface language ("?" for hidden kinds).
QString ktlg_makro_name(const KtlgMakroKind &kind);
