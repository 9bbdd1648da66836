/*
 * Builds the attribute value cell and copies it: clone_creation makes a cell from the text, then
 * carries over the three marks, which marks() reads and set_marks() writes as data under their own
 * roles.
 */
#include "attribute.h"

#include "foundation/attributetables.h"
#include "foundation/itemroles.h"

Attribute::Attribute(const QString &value, const QString &guid)
    : CatalogItem(ItemKind::attribute, value, guid, false)
{
}

Attribute::Marks Attribute::marks() const
{
    Marks marks;
    marks.formula_check = QStandardItem::data(formule_ok_role).toString();
    marks.unknown = QStandardItem::data(attribute_unknown_role).isValid();
    marks.room_form = QStandardItem::data(room_index_form_role).toBool();
    return marks;
}

void Attribute::set_marks(const Marks &marks)
{
    // Absent marks write nothing, so set_marks adds to a cell but does not clear a mark it already
    // has.
    if (!marks.formula_check.isEmpty())
        setData(marks.formula_check, formule_ok_role);
    if (marks.unknown)
        setData(type_unknown, attribute_unknown_role);
    if (marks.room_form)
        setData(true, room_index_form_role);
}

Attribute *Attribute::clone_creation(bool new_guid, bool /*tooltips*/) const
{
    auto *copy = with_guid(new Attribute(cell_text()), new_guid);
    copy->set_marks(marks());
    return copy;
}
