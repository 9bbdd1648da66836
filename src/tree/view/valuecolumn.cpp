/*
 * Sizes the value column to its contents, keeping a wider former width.
 */
#include "valuecolumn.h"

#include "foundation/itemroles.h"

#include <QHeaderView>
#include <QTreeView>

void fit_value_column(QTreeView &view)
{
    QHeaderView *header = view.header();
    const int limit = header->width() - 50;
    const int former = view.columnWidth(col_cat_value);
    // With a 400 wide header, a former 380 becomes 350 and the contents go unmeasured.
    if (former > limit) {
        view.setColumnWidth(col_cat_value, limit);
        return;
    }
    view.resizeColumnToContents(col_cat_value);
    if (view.columnWidth(col_cat_value) < former)
        view.setColumnWidth(col_cat_value, former);
    header->setSectionResizeMode(col_cat_value, QHeaderView::Interactive);
}
