#pragma once

#include <QString>

class QStandardItem;

// Where the pointer rests during a drag over a catalog tree, relative to the row under it.
enum class DropPosition
{
    above_item,
    below_item,
    on_item,
    on_viewport, // not on a row, or over a row's indentation
};

// Where dropped rows go: under `parent`, from `row` on.
struct DropPlace
{
    bool accepted = false;
    QStandardItem *parent = nullptr;
    int row = -1;
};

// The place for dropped elements of one kind on an element row of the target tree, by the
// nesting rules: folders held above a folder go just before it; anywhere else the drop must be
// on the row (or beside it, over its indentation) and goes where an element of that kind is
// added as a child of the row, else as its brother. Refused for a target that is no element.
DropPlace drop_placement(QStandardItem *target, const QString &kind, DropPosition position);
