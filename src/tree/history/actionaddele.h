#pragma once

#include "actioninfo.h"

#include "tree/heldcells.h"

class QStandardItem;

// An element added to the tree. Its undo takes the row out and keeps it here (parent, row and
// cells) for the redo that puts it back.
class ActionAddEle : public ActionInfo
{
public:
    ActionAddEle(const QString &name, const QStandardItem *element);

    QString guid_parent; // empty until the first undo
    QString guid_current;
    int row_current = -1;
    HeldCells qs_list; // empty until the first undo
};
