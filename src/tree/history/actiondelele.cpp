/*
 * Records a removed element with its parent, its row and the holder that keeps its cells for the
 * undo.
 */
#include "actiondelele.h"

#include "foundation/icons.h"
#include "tree/catalogitem.h"

// The row is passed in because a cell already taken out can no longer tell it.
ActionDelEle::ActionDelEle(const QString &name, const QString &guid_parent,
                           const QStandardItem *element, int row_current, HeldCells qs_list)
    : ActionInfo(name, delete_icon), guid_parent(guid_parent), row_current(row_current),
      qs_list(std::move(qs_list))
{
    // An element that is not a catalog cell leaves the guid empty.
    if (const CatalogItem *item = CatalogItem::from(element))
        guid_current = item->guid();
}
