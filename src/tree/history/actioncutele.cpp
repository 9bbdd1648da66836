/*
 * Builds the record of an element moved by cut and paste, identified by guid, with the cut icon.
 */
#include "actioncutele.h"

#include "foundation/icons.h"

ActionCutEle::ActionCutEle(const QString &name, const QString &guid_parent_new,
                           const QString &guid_current, int row_new)
    : ActionInfo(name, cut_icon), guid_parent_new(guid_parent_new), guid_current(guid_current),
      row_new(row_new)
{
}
