#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A group of attributes handled as one block in the panel, the clipboard and the undo history:
// the layer, the filling and the room groups.
struct RowGroup
{
    QStringList members;
    // The group's name in the clipboard and the history ("Groupe Layer", ...), translated.
    QString label;
    // The kind of the panel row that shows the whole group.
    QString panel_kind;
};

// The three groups.
QList<RowGroup> row_groups();
// The group of which the number is a member, or null.
const RowGroup *group_of(const QList<RowGroup> &groups, const QString &number);
// The group of that label, or null.
const RowGroup *group_labelled(const QList<RowGroup> &groups, const QString &label);
