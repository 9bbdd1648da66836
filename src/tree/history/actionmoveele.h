#pragma once

#include "actioninfo.h"

// An element moved within its parent. Each replay moves it to row_new and stores there the row
// it took it from.
class ActionMoveEle : public ActionInfo
{
public:
    ActionMoveEle(const QString &name, const QString &guid_current, int row_current, int row_new);

    QString guid_current;
    int row_current; // the row after the move; only chooses the icon
    int row_new;     // the row the next replay moves it to
};
