/*
 * Looks up ids in the fixed tables by linear search; the pointers returned refer to static data,
 * so callers never free them.
 */
#include "ktlgtables.h"

#include <QCoreApplication>

const KtlgMakroKind *ktlg_makro_kind(const QString &id)
{
    for (const KtlgMakroKind &kind : table_makro)
        if (kind.id == id)
            return &kind;
    return nullptr;
}

const KtlgAttributeId *ktlg_attribute_id(const QString &id)
{
    for (const KtlgAttributeId &attribute : table_attribute)
        if (attribute.id == id)
            return &attribute;
    return nullptr;
}

const KtlgOtherDb *ktlg_other_db(const QString &catalog_id)
{
    for (const KtlgOtherDb &db : table_other_db)
        if (db.id == catalog_id)
            return &db;
    return nullptr;
}

QString ktlg_makro_name(const KtlgMakroKind &kind)
{
    // The context must equal the one marked in the table, or no translation is found.
    return QCoreApplication::translate("KtlgTables", kind.name);
}
