#pragma once

#include "tree/itemreference.h"

#include <QString>
#include <QStringList>

// Where one paste puts its rows: one record per selected element that can receive them (or
// the root when nothing is selected). Cells are held by reference: a replacing paste may take
// an earlier record's element out of the tree.
struct PasteDestination
{
    // The parent the rows go under, and its name as the questions show it.
    ItemReference destination;
    QString destination_name;
    // Upper-case names of the destination's child elements.
    QStringList child_names;
    // The selected element the record stands for.
    ItemReference selected;
    // The row of the destination at which the first pasted row goes.
    int insertion_row = 0;
    // What becomes of the namesakes met there: updated, replaced; nothing is placed at an
    // ignored destination.
    bool update = false;
    bool replace = false;
    bool ignored = false;
};
