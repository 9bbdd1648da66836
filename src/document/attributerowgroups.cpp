/*
 * Builds the three attribute groups from the number tables and finds one by member number or by
 * label.
 */
#include "attributerowgroups.h"

#include "foundation/apptext.h"
#include "foundation/attributetables.h"

// Labels are fetched at each call, so look up a label in a list built under the same language.
QList<RowGroup> row_groups()
{
    return {{attribute_numbers(attribute_val_layer), app_text.layer_group_text(),
             QStringLiteral("Layer")},
            {attribute_numbers(attribute_val_fill), app_text.fill_group_text(),
             QStringLiteral("Remplissage")},
            {attribute_numbers(attribute_val_room), app_text.room_group_text(),
             QStringLiteral("Piece")}};
}

// The result points into `groups`, which must outlive it.
const RowGroup *group_of(const QList<RowGroup> &groups, const QString &number)
{
    for (const RowGroup &group : groups) {
        if (group.members.contains(number))
            return &group;
    }
    return nullptr;
}

const RowGroup *group_labelled(const QList<RowGroup> &groups, const QString &label)
{
    for (const RowGroup &group : groups) {
        if (group.label == label)
            return &group;
    }
    return nullptr;
}
