/*
 * Builds the record of an element moved within its parent.
 */
#include "actionmoveele.h"

#include "foundation/icons.h"

ActionMoveEle::ActionMoveEle(const QString &name, const QString &guid_current, int row_current,
                             int row_new)
    : ActionInfo(name, row_new > row_current ? move_up_icon : move_down_icon),
      guid_current(guid_current), row_current(row_current), row_new(row_new)
{
}
