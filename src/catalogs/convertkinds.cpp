#include "convertkinds.h"

#include "foundation/databasekinds.h"

namespace {

const ConvertKind convert_kinds[] = {
    {bdd_type_pravia_a, "ZORV"}, {bdd_type_pravia_e, "ZORV"},   {bdd_type_zorv, "ZORV"},
    {bdd_type_velkor, "VELKOR"}, {bdd_type_pendrix, "PENDRIX"}, {bdd_type_zorv_c, "ZORV"},
};

} // namespace

QStringList convert_valid_bdd()
{
    QStringList kinds;
    for (const ConvertKind &entry : convert_kinds)
        kinds.append(entry.kind);
    return kinds;
}

QString convert_loader(const QString &kind)
{
    for (const ConvertKind &entry : convert_kinds) {
        if (entry.kind == kind)
            return QString::fromLatin1(entry.loader);
    }
    return QString();
}

DatabaseRefusal database_refusal(const QString &kind, Qt::KeyboardModifiers modifiers)
{
    if (kind == bdd_type_zorv_c && modifiers != Qt::ControlModifier)
        return DatabaseRefusal::component;
    if (kind == bdd_type_xml)
        return DatabaseRefusal::own_catalog;
    if (convert_loader(kind).isEmpty())
        return DatabaseRefusal::not_convertible;
    return DatabaseRefusal::none;
}
