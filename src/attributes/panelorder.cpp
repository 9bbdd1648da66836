/*
 * Computes the panel's order from numbers, names and row positions alone, without touching the
 * tree or a widget. One pass sets the description aside, gathers group members and splits the
 * remaining entries into custom and classic lists. Each list is sorted on its own, then they are
 * joined and the groups receive their members.
 */
#include "panelorder.h"

#include "foundation/attributetables.h"

#include <algorithm>

namespace {

const QString description_number = QStringLiteral("207");

bool in_table(const QString &number, const QStringList &numbers)
{
    return numbers.contains(number);
}

} // namespace

PanelGroup PanelOrder::group_of(const QString &number)
{
    // The three tables are built at the first call and kept. A number listed in several of them
    // would belong to the first one tested.
    static const QStringList layer = attribute_numbers(attribute_val_layer);
    static const QStringList filling = attribute_numbers(attribute_val_fill);
    static const QStringList room = attribute_numbers(attribute_val_room);
    if (in_table(number, layer))
        return PanelGroup::layer;
    if (in_table(number, filling))
        return PanelGroup::filling;
    if (in_table(number, room))
        return PanelGroup::room;
    return PanelGroup::none;
}

QString PanelOrder::group_first(PanelGroup group)
{
    switch (group) {
    case PanelGroup::layer:
        return attribute_val_layer_first;
    case PanelGroup::filling:
        return attribute_val_fill_first;
    case PanelGroup::room:
        return attribute_val_room_first;
    case PanelGroup::none:
        break;
    }
    return QString();
}

PanelPlan PanelOrder::plan(const QList<PanelAttributeRow> &rows, const OrderState &state)
{
    PanelPlan result;
    QMap<PanelGroup, QMap<QString, int>> members;
    QList<PanelEntry> custom;
    QList<PanelEntry> classic;
    for (const PanelAttributeRow &row : rows) {
        if (row.number == description_number) {
            result.description_row = row.row;
            continue;
        }
        const PanelGroup group = group_of(row.number);
        if (group != PanelGroup::none) {
            // Each member is recorded, but only the group's first number makes an entry. A custom
            // list naming another member therefore does not move the group.
            members[group].insert(row.number, row.row);
            if (row.number != group_first(group))
                continue;
        }
        PanelEntry entry{group, row.number, row.name, row.row, {}};
        if (state.custom && state.custom_list.contains(row.number))
            custom.append(entry);
        else
            classic.append(entry);
    }

    const bool descending = state.order == 1;
    if (state.column == 1) {
        std::stable_sort(classic.begin(), classic.end(),
                         [descending](const PanelEntry &a, const PanelEntry &b) {
                             // Descending swaps the operands instead of reversing the list, so
                             // equal names still keep their row order.
                             return descending ? b.name < a.name : a.name < b.name;
                         });
    } else {
        std::stable_sort(classic.begin(), classic.end(),
                         [descending](const PanelEntry &a, const PanelEntry &b) {
                             // Numbers compare by value: 9 comes before 10, which text order would
                             // turn round. Text that is no number counts as 0.
                             const long long left = a.number.toLongLong();
                             const long long right = b.number.toLongLong();
                             return descending ? right < left : left < right;
                         });
    }
    // The custom list ignores column and direction. With 50, 12 as custom list and rows 12, 9, 50,
    // the result is 50, 12, 9.
    std::stable_sort(
        custom.begin(), custom.end(), [&state](const PanelEntry &a, const PanelEntry &b) {
            return state.custom_list.indexOf(a.number) < state.custom_list.indexOf(b.number);
        });

    result.entries = custom + classic;
    // Members are attached only now, because some may come in rows after the group's first number.
    for (PanelEntry &entry : result.entries) {
        if (entry.group != PanelGroup::none)
            entry.members = members.value(entry.group);
    }
    return result;
}
