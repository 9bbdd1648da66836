/*
 * Keeps a kind code beside the cell's text, so that the code can be set through setData and
 * carried over, or swapped, when the cell is copied.
 */
#include "info.h"

#include "foundation/itemroles.h"

Info::Info(const QString &value, const QString &kind, const QString &guid)
    : CatalogItem(ItemKind::info, value, guid, false), m_type_ele(kind)
{
}

void Info::setData(const QVariant &value, int role)
{
    if (role == type_role) {
        m_type_ele = value.toString();
        // The base setData is bypassed here, so the change has to be announced directly.
        emitDataChanged();
        return;
    }
    CatalogItem::setData(value, role);
}

Info *Info::clone_creation(bool new_guid, bool /*tooltips*/) const
{
    return clone_with_kind(m_type_ele, new_guid);
}

Info *Info::clone_with_kind(const QString &kind, bool new_guid) const
{
    return with_guid(new Info(cell_text(), kind), new_guid);
}
