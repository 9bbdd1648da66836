/*
 * Captures a pasted element's guid and row and, when a full row was replaced, holds that row's
 * cells.
 */
#include "actionpasteeledatas.h"

#include "foundation/itemroles.h"
#include "tree/catalogitem.h"

ActionPasteEleDatas::ActionPasteEleDatas(QStandardItem *element, const CatalogRow &qs_del_list,
                                         int row_del)
    : qs_current(element)
{
    if (const CatalogItem *item = CatalogItem::from(element)) {
        guid_current = item->guid();
        row_current = item->row();
    }
    const CatalogItem *replaced =
        qs_del_list.size() == col_cat_count ? CatalogItem::from(qs_del_list.first()) : nullptr;
    // The three fields on the replaced row are set together or not at all; row_del stays -1 even
    // if a row number was passed.
    if (replaced != nullptr) {
        guid_del = replaced->guid();
        // The parameters share their names with the members, so this-> is needed to reach the
        // members.
        this->qs_del_list = HeldCells(qs_del_list);
        this->row_del = row_del;
    }
}
