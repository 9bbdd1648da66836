/*
 * Looks a kind up in the table of database readers to say whether it can be converted, and names
 * the reason when it cannot.
 */
#include "convertkinds.h"

#include "conversion/databasereaders.h"
#include "foundation/databasekinds.h"

QString convert_loader(const QString &kind)
{
    const DatabaseReader *reader = database_reader(kind);
    if (!reader || reader->convertible == Convertible::no)
        return QString();
    return reader->loader;
}

DatabaseRefusal database_refusal(const QString &kind, Qt::KeyboardModifiers modifiers)
{
    // The modifiers must equal Ctrl exactly: Ctrl with Shift is refused as well.
    if (kind == bdd_type_zorv_c && modifiers != Qt::ControlModifier)
        return DatabaseRefusal::component;
    if (kind == bdd_type_xml)
        return DatabaseRefusal::own_catalog;
    if (convert_loader(kind).isEmpty())
        return DatabaseRefusal::not_convertible;
    return DatabaseRefusal::none;
}
