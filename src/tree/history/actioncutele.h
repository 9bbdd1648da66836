#pragma once

#include "actioninfo.h"

// An element moved by cut and paste. Each replay moves it into guid_parent_new at row_new and
// stores there the parent and row it took it from.
class ActionCutEle : public ActionInfo
{
public:
    ActionCutEle(const QString &name, const QString &guid_parent_new, const QString &guid_current,
                 int row_new);

    QString guid_parent_new;
    QString guid_current;
    int row_new;
};
