/*
 * Builds the icon-change record, using the path it receives as its popup icon too.
 */
#include "actionchangeicon.h"

ActionChangeIcon::ActionChangeIcon(const QString &name, const QString &guid_current,
                                   const QString &icon_new)
    : ActionInfo(name, icon_new), guid_current(guid_current), icon_new(icon_new)
{
}
