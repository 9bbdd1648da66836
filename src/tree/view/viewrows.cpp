#include "viewrows.h"

#include "tree/catalogmodel.h"

#include "tree/catalogitem.h"

#include "foundation/itemroles.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QItemSelectionModel>
#include <QSet>
#include <QStandardItem>

#include <algorithm>
#include <utility>

QModelIndexList rows_of_kind(const QAbstractItemModel *model, const QModelIndex &parent,
                             const QString &kind, bool recursive)
{
    QModelIndexList rows;
    if (model == nullptr)
        return rows;
    if (!recursive) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data(type_role).toString() == kind)
                rows.append(index);
        }
        return rows;
    }
    walk_view_rows(model, parent, [&](const QModelIndex &index) {
        if (index.data(type_role).toString() == kind)
            rows.append(index);
        return true;
    });
    return rows;
}

QModelIndex first_row_of_kind(const QAbstractItemModel *model, const QString &kind)
{
    QModelIndex found;
    if (model == nullptr)
        return found;
    walk_view_rows(model, QModelIndex(), [&](const QModelIndex &index) {
        if (index.data(type_role).toString() != kind)
            return true;
        found = index;
        return false;
    });
    return found;
}

namespace {

// Each wanted cell is taken once: the first one met.
void take(const QSet<QUuid> &wanted, const QUuid &uuid, QStandardItem *value,
          QHash<QUuid, QStandardItem *> &found)
{
    if (wanted.contains(uuid) && !found.contains(uuid))
        found.insert(uuid, value);
}

void collect_value_cells(const QStandardItem *parent, const QSet<QUuid> &wanted,
                         QHash<QUuid, QStandardItem *> &found)
{
    for (int row = 0; row < parent->rowCount() && found.size() < wanted.size(); ++row) {
        QStandardItem *value = parent->child(row, col_cat_value);
        const CatalogItem *cell = CatalogItem::from(value);
        if (cell == nullptr)
            continue;
        take(wanted, cell->uuid(), value, found);
        if (value->hasChildren())
            collect_value_cells(value, wanted, found);
    }
}

// The same among element rows only. They follow an element's attribute rows, so each parent's
// rows are read from the last one up to the first row that is no element: a big catalog's
// attribute rows (most of its rows) are passed over.
void collect_element_cells(const QStandardItem *parent, const QSet<QUuid> &wanted,
                           QHash<QUuid, QStandardItem *> &found)
{
    for (int row = parent->rowCount() - 1; row >= 0 && found.size() < wanted.size(); --row) {
        QStandardItem *value = parent->child(row, col_cat_value);
        if (!CatalogItem::is_element(value))
            return;
        take(wanted, CatalogItem::from(value)->uuid(), value, found);
        if (value->hasChildren())
            collect_element_cells(value, wanted, found);
    }
}

} // namespace

QHash<QUuid, QStandardItem *> value_cells_by_uuid(const QStandardItem *root,
                                                  const QSet<QUuid> &wanted)
{
    QHash<QUuid, QStandardItem *> found;
    if (root == nullptr || wanted.isEmpty())
        return found;
    found.reserve(wanted.size());
    // Rows asked for are mostly elements (to open or select): those are sought first, through
    // the index of a whole catalog's tree when there is one.
    const auto *catalog = qobject_cast<const CatalogModel *>(root->model());
    if (catalog != nullptr && root == catalog->invisibleRootItem()) {
        for (const QUuid &uuid : wanted) {
            const QList<QStandardItem *> elements = catalog->elements_by_uuid(uuid);
            if (elements.size() == 1)
                found.insert(uuid, elements.first());
        }
        if (found.size() == wanted.size())
            return found;
        found.clear();
    }
    collect_element_cells(root, wanted, found);
    if (found.size() < wanted.size())
        collect_value_cells(root, wanted, found);
    return found;
}

QVector<QStandardItem *> value_cells_of(const CatalogModel &catalog, const QVector<QUuid> &uuids)
{
    QVector<QStandardItem *> cells(uuids.size(), nullptr);
    QSet<QUuid> left;
    for (int position = 0; position < uuids.size(); ++position) {
        const QUuid &uuid = uuids.at(position);
        if (uuid.isNull())
            continue;
        const QList<QStandardItem *> elements = catalog.elements_by_uuid(uuid);
        if (elements.size() == 1)
            cells[position] = elements.first();
        else
            left.insert(uuid);
    }
    if (left.isEmpty())
        return cells;
    const QHash<QUuid, QStandardItem *> found =
        value_cells_by_uuid(catalog.invisibleRootItem(), left);
    for (int position = 0; position < uuids.size(); ++position) {
        if (cells.at(position) == nullptr)
            cells[position] = found.value(uuids.at(position));
    }
    return cells;
}

QVector<QModelIndex> selected_rows(const QItemSelectionModel *selection, int column)
{
    if (selection == nullptr || selection->model() == nullptr)
        return {};
    const QAbstractItemModel *model = selection->model();
    const QItemSelection ranges = selection->selection();
    for (const QItemSelectionRange &range : ranges) {
        if (range.left() != 0 || range.right() != model->columnCount(range.parent()) - 1)
            return selection->selectedRows(column).toVector();
    }
    // Only ranges of one parent that overlap can hold a row twice: the rows are checked for
    // repeats only then, not for thousands of rows in runs side by side (a paste of copies).
    QHash<QModelIndex, QVector<std::pair<int, int>>> spans;
    int count = 0;
    for (const QItemSelectionRange &range : ranges) {
        spans[range.parent()].append({range.top(), range.bottom()});
        count += range.height();
    }
    bool overlapping = false;
    for (QVector<std::pair<int, int>> &runs : spans) {
        std::sort(runs.begin(), runs.end());
        for (int run = 1; !overlapping && run < runs.size(); ++run)
            overlapping = runs.at(run).first <= runs.at(run - 1).second;
        if (overlapping)
            break;
    }
    QVector<QModelIndex> rows;
    rows.reserve(count);
    QSet<QModelIndex> seen;
    for (const QItemSelectionRange &range : ranges) {
        const QModelIndex parent = range.parent();
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const QModelIndex index = model->index(row, column, parent);
            if (overlapping) {
                if (seen.contains(index))
                    continue;
                seen.insert(index);
            }
            // As selectedRows: a row counts when one of its cells may be selected.
            bool selectable = false;
            for (int cell = range.left(); !selectable && cell <= range.right(); ++cell)
                selectable = model->index(row, cell, parent).flags() & Qt::ItemIsSelectable;
            if (selectable)
                rows.append(index);
        }
    }
    return rows;
}

namespace {

// Whether every range of the selection spans whole rows.
bool whole_rows(const QItemSelectionModel *selection)
{
    const QAbstractItemModel *model = selection->model();
    for (const QItemSelectionRange &range : selection->selection()) {
        if (range.left() != 0 || range.right() != model->columnCount(range.parent()) - 1)
            return false;
    }
    return true;
}

} // namespace

QVector<SelectedRun> selected_runs(const QItemSelectionModel *selection)
{
    QVector<SelectedRun> runs;
    if (selection == nullptr || selection->model() == nullptr)
        return runs;
    // The runs of each parent, the parents in the order they are met.
    QVector<QModelIndex> parents;
    QHash<QModelIndex, QVector<std::pair<int, int>>> spans;
    const auto add = [&](const QModelIndex &parent, int first, int last) {
        auto found = spans.find(parent);
        if (found == spans.end()) {
            parents.append(parent);
            found = spans.insert(parent, {});
        }
        found->append({first, last});
    };
    if (whole_rows(selection)) {
        for (const QItemSelectionRange &range : selection->selection())
            add(range.parent(), range.top(), range.bottom());
    } else {
        for (const QModelIndex &row : selected_rows(selection, 0))
            add(row.parent(), row.row(), row.row());
    }
    for (const QModelIndex &parent : qAsConst(parents)) {
        QVector<std::pair<int, int>> &parts = spans[parent];
        std::sort(parts.begin(), parts.end());
        SelectedRun run{parent, parts.first().first, parts.first().second};
        for (int part = 1; part < parts.size(); ++part) {
            if (parts.at(part).first <= run.last + 1) {
                run.last = std::max(run.last, parts.at(part).second);
                continue;
            }
            runs.append(run);
            run = SelectedRun{parent, parts.at(part).first, parts.at(part).second};
        }
        runs.append(run);
    }
    return runs;
}

int selected_row_count(const QItemSelectionModel *selection)
{
    int count = 0;
    for (const SelectedRun &run : selected_runs(selection))
        count += run.count();
    return count;
}

QModelIndex last_selected_row(const QItemSelectionModel *selection, int column)
{
    if (selection == nullptr || selection->model() == nullptr || !selection->hasSelection())
        return QModelIndex();
    if (!whole_rows(selection)) {
        const QVector<QModelIndex> rows = selected_rows(selection, column);
        return rows.isEmpty() ? QModelIndex() : rows.last();
    }
    // selectedRows() gives each row once, where a range first names it: the last row it gives
    // is the bottom of the last range unless an earlier range holds it too, and so on upwards.
    const QItemSelection ranges = selection->selection();
    for (int at = ranges.size() - 1; at >= 0; --at) {
        const QItemSelectionRange &range = ranges.at(at);
        // Each step passes over a whole earlier range holding the row.
        int row = range.bottom();
        bool moved = true;
        while (moved && row >= range.top()) {
            moved = false;
            for (int before = 0; before < at; ++before) {
                const QItemSelectionRange &other = ranges.at(before);
                if (other.parent() == range.parent() && other.top() <= row &&
                    row <= other.bottom()) {
                    row = other.top() - 1;
                    moved = true;
                }
            }
        }
        if (row >= range.top())
            return selection->model()->index(row, column, range.parent());
    }
    return QModelIndex();
}
