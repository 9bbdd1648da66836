#include "attribute.h"

#include "foundation/attributetables.h"
#include "foundation/itemroles.h"

Attribute::Attribute(const QString &value, const QString &guid)
    : CatalogItem(ItemKind::attribute, value, guid, false)
{
}

Attribute *Attribute::clone_creation(bool new_guid, bool /*tooltips*/) const
{
    auto *copy = with_guid(new Attribute(cell_text()), new_guid);
    const QString formula_check = QStandardItem::data(formule_ok_role).toString();
    if (!formula_check.isEmpty())
        copy->setData(formula_check, formule_ok_role);
    if (QStandardItem::data(attribute_unknown_role).isValid())
        copy->setData(type_unknown, attribute_unknown_role);
    if (QStandardItem::data(room_index_form_role).toBool())
        copy->setData(true, room_index_form_role);
    return copy;
}
