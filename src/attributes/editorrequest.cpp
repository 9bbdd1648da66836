/*
 * Finds a group member's row by its number in `members` and points the caller's pointers at that
 * row's cells under `element`.
 */
#include "editorrequest.h"

#include "foundation/itemroles.h"

#include <QStandardItem>

bool EditorRequest::member_cells(const QString &number, QStandardItem **value,
                                 QStandardItem **index) const
{
    const auto row = members.constFind(number);
    if (row == members.constEnd() || element == nullptr)
        return false;
    // A cell missing from the row leaves the caller's pointer as it was.
    if (QStandardItem *cell = element->child(*row, col_cat_value))
        *value = cell;
    if (index != nullptr) {
        if (QStandardItem *cell = element->child(*row, col_cat_index))
            *index = cell;
    }
    return true;
}
