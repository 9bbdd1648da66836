/*
 * Groups the records of one user command into a single record and derives its icon and tooltip
 * from them.
 */
#include "actioncommand.h"

#include <QStringList>

namespace {

// The tooltip lists the steps; a command of thousands of elements shows the first ones.
constexpr int tooltip_steps = 20;

QString steps_tooltip(const QString &name, const std::vector<std::unique_ptr<ActionInfo>> &steps)
{
    QStringList lines{name};
    // With 25 steps the tooltip has 22 lines: the name, 20 steps and the dots. With exactly 20
    // steps there are no dots.
    for (size_t i = 0; i < steps.size() && i < size_t(tooltip_steps); ++i)
        lines.append(QStringLiteral("     ") + steps[i]->action_name);
    if (steps.size() > size_t(tooltip_steps))
        lines.append(QStringLiteral("     ..."));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The base is initialised before m_steps, so the icon and tooltip are read while steps is still
// full.
ActionCommand::ActionCommand(const QString &name, std::vector<std::unique_ptr<ActionInfo>> steps)
    : ActionInfo(name, steps.empty() ? QIcon() : steps.front()->action_icon,
                 steps_tooltip(name, steps)),
      m_steps(std::move(steps))
{
    if (!m_steps.empty())
        action_icon_path = m_steps.front()->action_icon_path;
}
