/*
 * Turns the row under the pointer, a dragged kind and a pointer position into an insertion place,
 * or into a refusal with a null parent and row -1.
 */
#include "dropplacement.h"

#include "catalogitem.h"
#include "catalogrows.h"

#include "foundation/apptext.h"
#include "foundation/elementkinds.h"

DropPlace drop_placement(QStandardItem *target, const QString &kind, DropPosition position)
{
    const CatalogItem *element = CatalogItem::from(target);
    if (!CatalogItem::is_element(element))
        return {};
    // Taking the target's own row pushes it down: above a folder at row 2, the drop starts at row
    // 2.
    if (kind == folder_code && element->kind() == ItemKind::folder &&
        position == DropPosition::above_item)
        return {true, catalog_parent(element), element->row()};
    if (position != DropPosition::on_item && position != DropPosition::on_viewport)
        return {};
    const QMap<QString, AddPlace> places = element->get_add_possibilities(kind);
    // A child place wins over a brother place when both are offered.
    auto place = places.constFind(app_text.child_txt());
    if (place == places.constEnd())
        place = places.constFind(app_text.brother_txt());
    if (place == places.constEnd() || place->parent == nullptr)
        return {};
    return {true, place->parent, place->row};
}
