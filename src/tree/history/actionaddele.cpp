/*
 * Records an added element by the guid and row it has at construction, so it must already be in
 * place.
 */
#include "actionaddele.h"

#include "tree/catalogitem.h"

ActionAddEle::ActionAddEle(const QString &name, const QStandardItem *element)
    : ActionInfo(name, element != nullptr ? element->icon() : QIcon())
{
    // For an item that is not a catalog cell, the guid stays empty and the row -1.
    if (const CatalogItem *item = CatalogItem::from(element)) {
        guid_current = item->guid();
        row_current = item->row();
    }
}
