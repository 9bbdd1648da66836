#pragma once

#include "actioninfo.h"

// A folder's icon changed. The icon is kept as its image path, as the folder keeps it, so that
// a replay changes the folder's picture and the path saved with the catalog together.
class ActionChangeIcon : public ActionInfo
{
public:
    ActionChangeIcon(const QString &name, const QString &guid_current, const QString &icon_new);

    QString guid_current;
    QString icon_new; // the icon path the next replay sets
};
