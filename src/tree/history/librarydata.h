#pragma once

#include "tree/heldcells.h"

#include <QString>

// One attribute created or changed by a library synchronisation.
struct LibraryData
{
    LibraryData(bool is_creation, const QString &guid_parent, const QString &guid_current,
                const QString &value_new = QString(),
                const QString &value_index_new = QStringLiteral("-1"),
                const QString &guid_desc = QString())
        : is_creation(is_creation), guid_parent(guid_parent), guid_current(guid_current),
          value_new(value_new), value_index_new(value_index_new), guid_desc(guid_desc)
    {
    }

    bool is_creation;
    QString guid_parent;
    QString guid_current;
    QString value_new;
    QString value_index_new;
    QString guid_desc;
    // A created row while an undo keeps it out of the tree.
    int row_current = -1;
    HeldCells qs_list;
};
