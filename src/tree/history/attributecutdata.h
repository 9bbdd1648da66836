#pragma once

#include "tree/heldcells.h"

#include <QString>

// One attribute moved by cut and paste: the source row, and on the target element what the
// paste overwrote (absent when the paste inserted the row).
struct AttributeCutData
{
    QString number_current;
    QString guid_original;
    int row_original = -1;
    HeldCells qs_list_original;
    QString value_original;
    QString value_index_original;
    QString guid_select;
    int row_select = -1;
    HeldCells qs_list_select;
    QString value_select;
    QString value_index_select;
    // True when the target had no such attribute and the paste inserted the row there.
    bool attribute_delete = false;
};
