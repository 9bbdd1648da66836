/*
 * Finds where a parent's element rows begin, and which items own attributes, by testing item
 * kinds.
 */
#include "elementrows.h"

#include "foundation/itemroles.h"

#include "tree/catalogitem.h"

int first_element_row(const QStandardItem *parent)
{
    int row = parent->rowCount();
    // Walks back from the end: three attribute rows then two elements take `row` from 5 to 3.
    while (row > 0 && CatalogItem::is_element(parent->child(row - 1, col_cat_value)))
        --row;
    return row;
}

bool is_attribute_owner(const QStandardItem *item)
{
    return CatalogItem::is_kind(item, ItemKind::folder) ||
           CatalogItem::is_kind(item, ItemKind::material) ||
           CatalogItem::is_kind(item, ItemKind::component);
}
