#pragma once

#include "tree/heldcells.h"
#include "tree/itemreference.h"

// One pasted element of an ActionPasteEle, with the row the paste replaced.
struct ActionPasteEleDatas
{
    // The replaced row is kept only when it is three cells beginning with a catalog cell.
    ActionPasteEleDatas(QStandardItem *element, const CatalogRow &qs_del_list = CatalogRow(),
                        int row_del = -1);

    ItemReference qs_current;
    QString guid_current;
    int row_current = -1;
    QString guid_del;
    HeldCells qs_del_list;
    int row_del = -1;
};
