#pragma once

#include "actioninfo.h"

#include <memory>
#include <utility>
#include <vector>

// One user command that changed the catalog in several steps (a delete or a paste of several
// elements, a move of several rows...): one undo step, one redo step, one entry of the history
// popups. Its steps are the records the command made, oldest first; an undo replays them from
// the newest to the oldest, a redo from the oldest to the newest.
class ActionCommand : public ActionInfo
{
public:
    // The icon and the tooltip come from the steps: the first step's icon, and one line per step
    // under the name.
    ActionCommand(const QString &name, std::vector<std::unique_ptr<ActionInfo>> steps);

    const std::vector<std::unique_ptr<ActionInfo>> &steps() const { return m_steps; }
    // The steps, taken out of the command (to free them one by one).
    std::vector<std::unique_ptr<ActionInfo>> take_steps() { return std::exchange(m_steps, {}); }

private:
    std::vector<std::unique_ptr<ActionInfo>> m_steps;
};
