#pragma once

#include <QHash>
#include <QModelIndex>
#include <QSet>
#include <QUuid>
#include <QVector>

class CatalogModel;
class QAbstractItemModel;
class QItemSelectionModel;
class QStandardItem;
class QString;

// Depth-first walks over the rows (column 0) of a catalog tree's model or proxies.

// Calls visit(index) for every row below `parent`, depth first; a false answer ends the walk,
// and the walk then answers false.
template <typename Visit>
bool walk_view_rows(const QAbstractItemModel *model, const QModelIndex &parent, Visit &&visit)
{
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (!visit(index))
            return false;
        if (model->hasChildren(index) && !walk_view_rows(model, index, visit))
            return false;
    }
    return true;
}

// The rows below `parent` whose kind (type_role) is `kind`: at every level when `recursive`,
// else among the direct children only.
QModelIndexList rows_of_kind(const QAbstractItemModel *model, const QModelIndex &parent,
                             const QString &kind, bool recursive);

// The first row of the model, depth first, whose kind is `kind`; invalid when there is none.
QModelIndex first_row_of_kind(const QAbstractItemModel *model, const QString &kind);

// The value cells (column 0) below `root` carrying one of the guids: sought among the element
// rows first, then, for any guid left, among all rows.
QHash<QUuid, QStandardItem *> value_cells_by_uuid(const QStandardItem *root,
                                                  const QSet<QUuid> &wanted);
// The same for a list of guids in a whole catalog, one cell in each guid's place (null where
// none is found): the catalog's index answers for each element's own guid without gathering the
// guids into sets first, and only the guids it leaves (an attribute's, one that two elements
// carry) are sought as above.
QVector<QStandardItem *> value_cells_of(const CatalogModel &catalog, const QVector<QUuid> &uuids);

// The selected rows, as QItemSelectionModel::selectedRows(column) gives them, in the same
// order. When every range of the selection spans whole rows, as a tree view selecting rows makes
// them, the ranges are read once each: selectedRows compares each row with every range, through
// the proxies' parents, which a selection of many separate rows (a paste, a search) turns into
// seconds. The rows come in one block, not one allocation each as in a QModelIndexList.
QVector<QModelIndex> selected_rows(const QItemSelectionModel *selection, int column);

// A run of selected rows of one parent: its rows `first` to `last`.
struct SelectedRun
{
    QModelIndex parent;
    int first = 0;
    int last = 0;

    int count() const { return last - first + 1; }
};

// The selected rows as runs, read from the selection's ranges alone when every range spans
// whole rows, as a tree view selecting rows makes them: a Shift+click on the last row of a list
// of millions of rows selects them in one range, which selectedRows() would turn into millions
// of positions. The runs of one parent are in the order of their rows, merged where they
// overlap or touch, and the parents come in the order the selection first names them. Such
// rows are taken as selectable, as every row of the catalog trees is. Otherwise the runs are
// made from selected_rows().
QVector<SelectedRun> selected_runs(const QItemSelectionModel *selection);
// The rows `first` to `last` for which `wanted(row)` holds, given to `run(first, last)` as runs
// of neighbouring rows: what a selection keeps or drops of a whole tree selected (Ctrl+A) stays
// a few ranges, where a range per row would make the selection model compare each with every
// other.
template <typename Wanted, typename Run>
void runs_where(int first, int last, Wanted &&wanted, Run &&run)
{
    int run_start = -1;
    for (int row = first; row <= last; ++row) {
        const bool keep = wanted(row);
        if (keep && run_start < 0) {
            run_start = row;
        } else if (!keep && run_start >= 0) {
            run(run_start, row - 1);
            run_start = -1;
        }
    }
    if (run_start >= 0)
        run(run_start, last);
}

// The rows of the runs.
int selected_row_count(const QItemSelectionModel *selection);
// The row selectedRows() gives last, from the ranges alone; invalid when none is selected.
QModelIndex last_selected_row(const QItemSelectionModel *selection, int column);
