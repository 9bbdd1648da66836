#pragma once

#include "tree/heldcells.h"

#include <QString>

// One attribute row added or deleted: the guid of its value cell, its row within the element
// and its three cells while they are out of the tree.
struct AttributeData
{
    QString guid_current;
    int row_current = -1;
    HeldCells qs_list;
};
