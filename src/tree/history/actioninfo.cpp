/*
 * Gives each undo record its number, name, icon and tooltip; both constructors end in the one
 * taking a QIcon.
 */
#include "actioninfo.h"

#include "foundation/icons.h"

namespace {

// Ids start at 1, so callers can use -1 for "no record".
int next_action_id()
{
    static int last = 0;
    return ++last;
}

} // namespace

ActionInfo::ActionInfo(const QString &action_name, const QString &icon_path,
                       const QString &tooltips)
    : ActionInfo(action_name, icon_path.isEmpty() ? QIcon() : get_icon(icon_path), tooltips)
{
    // A delegating constructor cannot initialise members itself, so the path is assigned
    // afterwards.
    action_icon_path = icon_path;
}

ActionInfo::ActionInfo(const QString &action_name, const QIcon &icon, const QString &tooltips)
    : action_id(next_action_id()), action_name(action_name), action_icon(icon),
      action_tooltips(tooltips.isEmpty() ? action_name : tooltips)
{
}

ActionInfo::~ActionInfo() = default;
