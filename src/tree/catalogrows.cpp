#include "catalogrows.h"

#include "catalogitem.h"
#include "catalogmodel.h"
#include "nameindex.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/workpulse.h"

#include <QSet>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVector>

#include <algorithm>
#include <functional>
#include <vector>

QStandardItem *catalog_parent(const QStandardItem *item)
{
    if (item == nullptr)
        return nullptr;
    if (QStandardItem *parent = item->parent())
        return parent;
    return item->model() != nullptr ? item->model()->invisibleRootItem() : nullptr;
}

NameIndex *catalog_name_index(const QStandardItem *item)
{
    auto *catalog = qobject_cast<CatalogModel *>(item != nullptr ? item->model() : nullptr);
    return catalog != nullptr ? &catalog->name_index() : nullptr;
}

bool is_detached(const QStandardItem *item)
{
    return item->parent() == nullptr && item->model() == nullptr;
}

namespace {

QString row_refusal(const QStandardItem *parent, int position, const CatalogRow &row)
{
    if (parent == nullptr)
        return QStringLiteral("no parent");
    if (row.size() != col_cat_count)
        return QStringLiteral("row of %1 cells").arg(row.size());
    if (position < -1 || position > parent->rowCount())
        return QStringLiteral("row %1 out of range").arg(position);
    for (int column = 0; column < row.size(); ++column) {
        const QStandardItem *cell = row.at(column);
        if (cell == nullptr)
            return QStringLiteral("cell %1 missing").arg(column);
        if (!is_detached(cell) || row.indexOf(const_cast<QStandardItem *>(cell)) != column)
            return QStringLiteral("cell %1 already placed").arg(column);
    }
    // The cells are detached: only the top of the parent's ancestors can be one of them, and
    // only a cell with rows of its own can be an ancestor at all. A fresh row (what readers
    // insert, row after row, however deep) is so checked without walking up the tree. A
    // top-level cell is parented to the model's root, which is never one of the cells, and a
    // parent in a model has that root at its top: the rows an undo puts back are not read.
    for (const QStandardItem *cell : row) {
        if (cell == parent)
            return QStringLiteral("cell inserted under itself");
    }
    if (parent->model() != nullptr)
        return QString();
    const bool may_hold_parent = std::any_of(
        row.cbegin(), row.cend(), [](const QStandardItem *cell) { return cell->hasChildren(); });
    if (!may_hold_parent)
        return QString();
    const QStandardItem *top = parent;
    while (top->parent() != nullptr)
        top = top->parent();
    if (row.contains(const_cast<QStandardItem *>(top)))
        return QStringLiteral("cell inserted under itself");
    return QString();
}

} // namespace

bool insert_catalog_row(QStandardItem *parent, int position, const CatalogRow &row,
                        const QString &owner, const QString &function)
{
    const QString refusal = row_refusal(parent, position, row);
    if (!refusal.isEmpty()) {
        logger.print({QStringLiteral("hierarchy"), owner, function, refusal});
        return false;
    }
    parent->insertRow(position == -1 ? parent->rowCount() : position, row);
    return true;
}

namespace {

QModelIndex index_of(const QStandardItemModel *model, const QStandardItem *item)
{
    return item == model->invisibleRootItem() ? QModelIndex() : item->index();
}

} // namespace

bool catalog_rows_insertable(const QStandardItem *parent, int position,
                             const QList<CatalogRow> &rows, const QString &owner,
                             const QString &function)
{
    QString refusal;
    // A cell met twice is found among all the cells sorted: no set to build for thousands.
    std::vector<const QStandardItem *> cells;
    cells.reserve(size_t(rows.size()) * col_cat_count);
    for (const CatalogRow &row : rows) {
        refusal = row_refusal(parent, position, row);
        if (!refusal.isEmpty())
            break;
        cells.insert(cells.end(), row.cbegin(), row.cend());
    }
    if (refusal.isEmpty()) {
        std::sort(cells.begin(), cells.end());
        if (std::adjacent_find(cells.cbegin(), cells.cend()) != cells.cend())
            refusal = QStringLiteral("cell in two rows");
    }
    if (!refusal.isEmpty()) {
        logger.print({QStringLiteral("hierarchy"), owner, function, refusal});
        return false;
    }
    return true;
}

bool insert_catalog_rows(QStandardItem *parent, int position, const QList<CatalogRow> &rows,
                         const QString &owner, const QString &function)
{
    if (rows.isEmpty())
        return true;
    if (!catalog_rows_insertable(parent, position, rows, owner, function))
        return false;
    const int at = position == -1 ? parent->rowCount() : position;
    QStandardItemModel *model = parent->model();
    if (model == nullptr || rows.size() == 1) {
        for (int k = 0; k < rows.size(); ++k)
            parent->insertRow(at + k, rows.at(k));
        return true;
    }
    // The model tells of empty rows, which the filters leave out; the cells go in without a
    // word (a cell set alone would have the filters map the whole parent again), then one
    // change of the block brings them to the filters and the views.
    if (parent->columnCount() < col_cat_count)
        parent->setColumnCount(col_cat_count);
    const int count = int(rows.size());
    parent->insertRows(at, count);
    {
        const QSignalBlocker quiet(model);
        for (int k = 0; k < count; ++k) {
            for (int column = 0; column < col_cat_count; ++column)
                parent->setChild(at + k, column, rows.at(k).at(column));
        }
    }
    if (auto *catalog = qobject_cast<CatalogModel *>(model))
        catalog->name_index().add_rows(parent, at, at + count - 1);
    const QModelIndex holder = index_of(model, parent);
    emit model->dataChanged(model->index(at, 0, holder),
                            model->index(at + count - 1, col_cat_count - 1, holder));
    return true;
}

QList<CatalogRow> take_catalog_rows(QStandardItem *parent, int position, int count)
{
    QList<CatalogRow> taken;
    if (parent == nullptr || position < 0 || count <= 0 || position + count > parent->rowCount())
        return taken;
    QStandardItemModel *model = parent->model();
    if (count == 1) {
        taken.append(parent->takeRow(position));
        return taken;
    }
    // The cells leave their rows without a word, then the model tells of the emptied rows'
    // removal, once. Out of a model too, the rows after them move up once, not once per row.
    if (auto *catalog = qobject_cast<CatalogModel *>(model))
        catalog->name_index().remove_rows(parent, position, position + count - 1);
    taken.reserve(count);
    {
        const QSignalBlocker quiet(model);
        const int columns = parent->columnCount();
        for (int k = 0; k < count; ++k) {
            CatalogRow cells;
            cells.reserve(columns);
            for (int column = 0; column < columns; ++column)
                cells.append(parent->takeChild(position + k, column));
            taken.append(cells);
        }
    }
    parent->removeRows(position, count);
    return taken;
}

std::optional<QList<CatalogRow>> replace_catalog_rows(QStandardItem *parent, int first, int count,
                                                      const QList<CatalogRow> &rows,
                                                      const QString &owner, const QString &function,
                                                      int block_rows)
{
    if (parent == nullptr || first < 0 || count < 0 || first + count > parent->rowCount())
        return std::nullopt;
    auto *catalog = qobject_cast<CatalogModel *>(parent->model());
    // The cells that leave the tree to come back at once.
    QSet<const QStandardItem *> coming_back;
    for (const CatalogRow &row : rows) {
        if (!row.isEmpty())
            coming_back.insert(row.first());
    }
    QList<QStandardItem *> back;
    for (int row = first; row < first + count; ++row) {
        QStandardItem *cell = parent->child(row, col_cat_value);
        if (cell != nullptr && coming_back.contains(cell))
            back.append(cell);
    }
    if (catalog != nullptr && !back.isEmpty())
        emit catalog->rows_leaving_awhile(back);
    // The rows that stay keep their names meanwhile.
    const NameIndex::Passage passage(catalog != nullptr ? &catalog->name_index() : nullptr);
    const QList<CatalogRow> taken = take_catalog_rows(parent, first, count);
    const bool blocks = block_rows > 0 && rows.size() > block_rows;
    // In blocks, the rows are checked whole before the first block goes in: they go in all, or
    // none. Each block goes in after the one before, whose rows it so leaves where they are.
    bool placed = blocks ? catalog_rows_insertable(parent, first, rows, owner, function)
                         : insert_catalog_rows(parent, first, rows, owner, function);
    for (int block = 0; blocks && placed && block < rows.size(); block += block_rows) {
        if (block > 0)
            WorkPulse::now();
        placed = insert_catalog_rows(parent, first + block, rows.mid(block, block_rows), owner,
                                     function);
        if (!placed)
            take_catalog_rows(parent, first, block);
    }
    if (!placed) {
        insert_catalog_rows(parent, first, taken, owner, function);
        if (catalog != nullptr && !back.isEmpty())
            emit catalog->rows_back(back);
        return std::nullopt;
    }
    if (catalog != nullptr && !back.isEmpty())
        emit catalog->rows_back(back);
    QList<CatalogRow> gone;
    for (const CatalogRow &row : taken) {
        if (row.isEmpty() || !coming_back.contains(row.first()))
            gone.append(row);
    }
    return gone;
}

namespace {

// What a row of a stretch that goes out and comes back costs, against a row that moves up in
// the views and their filters when rows above it leave: it leaves its place, is put back, and
// the views open it again.
constexpr qint64 staying_row_weight = 4;

// Whether the stretch from the first to the last of `sorted` (rows in ascending order, not all
// neighbours) goes out and comes back at a lower cost than each run of neighbouring rows taken
// on its own, from the last: a run moves up every row after it, those of the stretch that stay
// and the parent's rows past the stretch; the stretch moves those once as it leaves and once as
// its rows that stay come back.
bool stretch_costs_less(const QVector<int> &sorted, int row_count)
{
    const qint64 tail = row_count - 1 - sorted.last();
    const qint64 staying = qint64(sorted.last() - sorted.first() + 1) - sorted.size();
    qint64 runs_cost = 0;
    qint64 staying_after = 0;
    for (int k = int(sorted.size()) - 1; k >= 0; --k) {
        if (k > 0 && sorted.at(k - 1) == sorted.at(k) - 1)
            continue;
        // The first row of a run: the run leaves, the rows after it move up.
        runs_cost += tail + staying_after;
        if (k > 0)
            staying_after += sorted.at(k) - sorted.at(k - 1) - 1;
    }
    return staying * staying_row_weight + 2 * tail < runs_cost;
}

} // namespace

std::optional<QList<CatalogRow>> take_catalog_rows_at(QStandardItem *parent,
                                                      const QVector<int> &rows,
                                                      const QString &owner, const QString &function)
{
    if (parent == nullptr)
        return std::nullopt;
    if (rows.isEmpty())
        return QList<CatalogRow>();
    QVector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.first() < 0 || sorted.last() >= parent->rowCount() ||
        std::adjacent_find(sorted.cbegin(), sorted.cend()) != sorted.cend())
        return std::nullopt;
    const int first = sorted.first();
    const int last = sorted.last();
    const int count = int(sorted.size());
    // The rows taken, in ascending order.
    QList<CatalogRow> taken;
    if (last - first + 1 == count) {
        taken = take_catalog_rows(parent, first, count);
    } else if (stretch_costs_less(sorted, parent->rowCount())) {
        QList<CatalogRow> staying;
        staying.reserve(last - first + 1 - count);
        for (int row = first, k = 0; row <= last; ++row) {
            if (row == sorted.at(k)) {
                ++k;
                continue;
            }
            staying.append(catalog_row_at(parent, row));
            if (staying.last().isEmpty())
                return std::nullopt;
        }
        std::optional<QList<CatalogRow>> gone =
            replace_catalog_rows(parent, first, last - first + 1, staying, owner, function);
        if (!gone)
            return std::nullopt;
        taken = std::move(*gone);
    } else {
        for (int end = count - 1; end >= 0;) {
            int start = end;
            while (start > 0 && sorted.at(start - 1) == sorted.at(start) - 1)
                --start;
            const QList<CatalogRow> run =
                take_catalog_rows(parent, sorted.at(start), end - start + 1);
            for (int k = int(run.size()) - 1; k >= 0; --k)
                taken.prepend(run.at(k));
            end = start - 1;
        }
    }
    if (taken.size() != count)
        return std::nullopt;
    QList<CatalogRow> in_order;
    in_order.reserve(count);
    for (const int row : rows)
        in_order.append(
            taken.at(int(std::lower_bound(sorted.cbegin(), sorted.cend(), row) - sorted.cbegin())));
    return in_order;
}

CatalogRow catalog_row_at(const QStandardItem *parent, int row)
{
    CatalogRow cells;
    if (parent == nullptr || row < 0 || row >= parent->rowCount())
        return cells;
    for (int column = 0; column < col_cat_count; ++column) {
        QStandardItem *cell = parent->child(row, column);
        if (cell == nullptr)
            return CatalogRow();
        cells.append(cell);
    }
    return cells;
}

int element_rows_within(const QStandardItem *element, int limit)
{
    if (!CatalogItem::is_element(element))
        return 0;
    int count = 0;
    QVector<const QStandardItem *> pending{element};
    while (!pending.isEmpty() && count < limit) {
        const QStandardItem *cell = pending.takeLast();
        ++count;
        for (int row = 0; row < cell->rowCount(); ++row) {
            const QStandardItem *child = cell->child(row, col_cat_value);
            if (CatalogItem::is_element(child))
                pending.append(child);
            // Each element waiting counts once: a folder of a whole price list reaches the
            // bound without its rows all noted.
            if (count + pending.size() >= limit)
                return limit;
        }
    }
    return count;
}

int element_rows_within(const QList<QStandardItem *> &elements, int limit)
{
    int count = 0;
    for (int k = 0; k < elements.size() && count < limit; ++k)
        count += element_rows_within(elements.at(k), limit - count);
    return count;
}

bool is_within(const QStandardItem *item, const QStandardItem *ancestor)
{
    for (const QStandardItem *at = item; at != nullptr; at = at->parent()) {
        if (at == ancestor)
            return true;
    }
    return false;
}

namespace {

template <typename Among> bool has_ancestor_among(const QStandardItem *item, Among among)
{
    for (const QStandardItem *at = item != nullptr ? item->parent() : nullptr; at != nullptr;
         at = at->parent()) {
        if (among(at))
            return true;
    }
    return false;
}

} // namespace

bool is_below_any(const QStandardItem *item, const std::vector<const QStandardItem *> &sorted)
{
    return has_ancestor_among(item, [&sorted](const QStandardItem *at) {
        return std::binary_search(sorted.cbegin(), sorted.cend(), at,
                                  std::less<const QStandardItem *>());
    });
}
