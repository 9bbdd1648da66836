#pragma once

#include "foundation/apptext.h"
#include "foundation/attributetables.h"

#include <QList>
#include <QString>
#include <QStringList>

// The attribute groups a library takes as a whole: a selected member brings every member, in
// the group's order.
struct LibraryAttributeGroup
{
    QStringList numbers;
    // The group's clipboard key in the interface language ("Groupe Layer"...).
    QString text;
};

inline QList<LibraryAttributeGroup> library_attribute_groups()
{
    return {{attribute_numbers(attribute_val_layer), app_text.layer_group_text()},
            {attribute_numbers(attribute_val_fill), app_text.fill_group_text()},
            {attribute_numbers(attribute_val_room), app_text.room_group_text()}};
}

// The index of the group holding the number in library_attribute_groups(), or -1.
inline int library_attribute_group_of(const QString &number)
{
    const QList<LibraryAttributeGroup> groups = library_attribute_groups();
    for (int index = 0; index < groups.size(); ++index) {
        if (groups.at(index).numbers.contains(number))
            return index;
    }
    return -1;
}

// The numbers in order, each group member standing for its whole group (once), each number
// once.
inline QStringList library_expand_groups(const QStringList &numbers)
{
    const QList<LibraryAttributeGroup> groups = library_attribute_groups();
    QStringList expanded;
    for (const QString &number : numbers) {
        const int group = library_attribute_group_of(number);
        const QStringList members = group >= 0 ? groups.at(group).numbers : QStringList{number};
        for (const QString &member : members) {
            if (!expanded.contains(member))
                expanded.append(member);
        }
    }
    return expanded;
}
