#pragma once

#include "actioninfo.h"

#include "tree/heldcells.h"

class QStandardItem;

// An element taken out of the tree: its undo puts the very cells back at their row.
class ActionDelEle : public ActionInfo
{
public:
    // `guid_parent` is the model root's guid for a top-level element.
    ActionDelEle(const QString &name, const QString &guid_parent, const QStandardItem *element,
                 int row_current, HeldCells qs_list);

    QString guid_parent;
    QString guid_current;
    int row_current;
    HeldCells qs_list;
};
