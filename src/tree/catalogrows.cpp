#include "catalogrows.h"

#include "catalogitem.h"
#include "catalogmodel.h"
#include "nameindex.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/workpulse.h"

#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVector>

#include <algorithm>
#include <functional>
#include <optional>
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

// The rows one change of the model puts in or takes out: a change of some thousand rows keeps
// the views and their filters to a few hundredths of a second, where one of a whole price list
// held the window for seconds. Each change also costs the views what they keep of the rows they
// show, whatever its own rows (a tree view lays out every open row again): the first two
// changes tell that cost and the cost of a row apart, and the next ones take as many rows as a
// tenth of a second allows, or, where the views' cost alone comes near it, rows costing as much
// as it, so that the changes stay few.
class ChangeSizes
{
public:
    explicit ChangeSizes(int count) : m_count(count) { m_clock.start(); }
    // Whether the rows go in or out as several changes.
    bool split() const { return m_count > first_change; }
    // The rows of the next change, of `left` rows still to go.
    int next(int left)
    {
        if (m_rows == 0) {
            m_rows = first_change;
        } else if (m_former_rows == 0 || m_rows == m_former_rows) {
            remember();
            m_rows *= 2;
        } else {
            // Spent = fixed + per_row * rows, from the last two changes.
            const double per_row = std::max(1e-3, double(m_spent_us - m_former_spent_us) /
                                                      double(m_rows - m_former_rows));
            const double fixed = std::max(0.0, double(m_spent_us) - per_row * m_rows);
            const double wanted =
                fixed < change_us / 2 ? (change_us - fixed) / per_row : fixed / per_row;
            remember();
            m_rows = int(std::clamp(wanted, double(least_change), 4.0 * m_rows));
        }
        m_clock.restart();
        return std::min(m_rows, left);
    }
    // The change asked for by next() is done.
    void changed() { m_spent_us = m_clock.nsecsElapsed() / 1000; }

private:
    void remember()
    {
        m_former_rows = m_rows;
        m_former_spent_us = m_spent_us;
    }

    static constexpr int first_change = 4096;
    static constexpr int least_change = 1024;
    static constexpr double change_us = 100000;
    int m_count;
    int m_rows = 0;
    qint64 m_spent_us = 0;
    int m_former_rows = 0;
    qint64 m_former_spent_us = 0;
    QElapsedTimer m_clock;
};

QModelIndex index_of(const QStandardItemModel *model, const QStandardItem *item)
{
    return item == model->invisibleRootItem() ? QModelIndex() : item->index();
}

} // namespace

bool insert_catalog_rows(QStandardItem *parent, int position, const QList<CatalogRow> &rows,
                         const QString &owner, const QString &function)
{
    if (rows.isEmpty())
        return true;
    QString refusal;
    // A cell met twice is found among all the cells sorted: no set to build for thousands.
    std::vector<const QStandardItem *> cells;
    cells.reserve(size_t(rows.size()) * col_cat_count);
    for (const CatalogRow &row : rows) {
        WorkPulse::beat();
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
    const int at = position == -1 ? parent->rowCount() : position;
    QStandardItemModel *model = parent->model();
    if (model == nullptr || rows.size() == 1) {
        for (int k = 0; k < rows.size(); ++k)
            parent->insertRow(at + k, rows.at(k));
        return true;
    }
    // The model tells of empty rows, which the filters leave out; the cells go in without a
    // word (a cell set alone would have the filters map the whole parent again), then one
    // change of the block brings them to the filters and the views. A big block goes in as
    // several such changes, the work's beat between them (the busy window painted).
    if (parent->columnCount() < col_cat_count)
        parent->setColumnCount(col_cat_count);
    const int count = int(rows.size());
    auto *catalog = qobject_cast<CatalogModel *>(model);
    ChangeSizes sizes(count);
    std::optional<WorkPulse::Progress> progress;
    if (sizes.split())
        progress.emplace(count);
    for (int from = 0, change = 0; from < count; from += change) {
        change = sizes.split() ? sizes.next(count - from) : count;
        const int first = at + from;
        const int last = first + change - 1;
        parent->insertRows(first, last - first + 1);
        {
            const QSignalBlocker quiet(model);
            for (int row = first; row <= last; ++row) {
                const CatalogRow &cells = rows.at(row - at);
                for (int column = 0; column < col_cat_count; ++column)
                    parent->setChild(row, column, cells.at(column));
            }
        }
        if (catalog != nullptr)
            catalog->name_index().add_rows(parent, first, last);
        const QModelIndex holder = index_of(model, parent);
        emit model->dataChanged(model->index(first, 0, holder),
                                model->index(last, col_cat_count - 1, holder));
        sizes.changed();
        if (progress)
            progress->advance(change);
    }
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
    // removal, once. Out of a model too, the rows after them move up once, not once per row. In
    // a model, a big block leaves as several such changes, from its end, the work's beat between
    // them (the busy window painted).
    auto *catalog = qobject_cast<CatalogModel *>(model);
    ChangeSizes sizes(model != nullptr ? count : 0);
    std::optional<WorkPulse::Progress> progress;
    if (sizes.split())
        progress.emplace(count);
    // The rows in their order, each place filled as its row leaves: hundreds of thousands of
    // rows are not gathered again at the end.
    taken.reserve(count);
    for (int k = 0; k < count; ++k)
        taken.append(CatalogRow());
    const int columns = parent->columnCount();
    for (int end = position + count, first = end; end > position; end = first) {
        first = sizes.split() ? end - sizes.next(end - position) : position;
        if (catalog != nullptr)
            catalog->name_index().remove_rows(parent, first, end - 1);
        {
            const QSignalBlocker quiet(model);
            for (int row = first; row < end; ++row) {
                CatalogRow &cells = taken[row - position];
                cells.reserve(columns);
                for (int column = 0; column < columns; ++column)
                    cells.append(parent->takeChild(row, column));
            }
        }
        parent->removeRows(first, end - first);
        sizes.changed();
        if (progress)
            progress->advance(end - first);
    }
    return taken;
}

std::optional<QList<CatalogRow>> replace_catalog_rows(QStandardItem *parent, int first, int count,
                                                      const QList<CatalogRow> &rows,
                                                      const QString &owner, const QString &function)
{
    if (parent == nullptr || first < 0 || count < 0 || first + count > parent->rowCount())
        return std::nullopt;
    auto *catalog = qobject_cast<CatalogModel *>(parent->model());
    // The cells that leave the tree to come back at once: sorted, hundreds of thousands of rows
    // cost no allocation each.
    std::vector<const QStandardItem *> coming_back;
    coming_back.reserve(size_t(rows.size()));
    for (const CatalogRow &row : rows) {
        WorkPulse::beat();
        if (!row.isEmpty())
            coming_back.push_back(row.first());
    }
    std::sort(coming_back.begin(), coming_back.end());
    const auto comes_back = [&coming_back](const QStandardItem *cell) {
        return std::binary_search(coming_back.cbegin(), coming_back.cend(), cell);
    };
    QList<QStandardItem *> back;
    for (int row = first; row < first + count; ++row) {
        WorkPulse::beat();
        QStandardItem *cell = parent->child(row, col_cat_value);
        if (cell != nullptr && comes_back(cell))
            back.append(cell);
    }
    if (catalog != nullptr && !back.isEmpty())
        emit catalog->rows_leaving_awhile(back);
    // The rows that stay keep their names meanwhile.
    const NameIndex::Passage passage(catalog != nullptr ? &catalog->name_index() : nullptr);
    const QList<CatalogRow> taken = take_catalog_rows(parent, first, count);
    if (!insert_catalog_rows(parent, first, rows, owner, function)) {
        insert_catalog_rows(parent, first, taken, owner, function);
        if (catalog != nullptr && !back.isEmpty())
            emit catalog->rows_back(back);
        return std::nullopt;
    }
    if (catalog != nullptr && !back.isEmpty())
        emit catalog->rows_back(back);
    QList<CatalogRow> gone;
    for (const CatalogRow &row : taken) {
        if (row.isEmpty() || !comes_back(row.first()))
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
    // Rows given in their order or from the last to the first (a delete's): the rows taken as
    // they are, or turned round, without a search for each.
    if (rows == sorted)
        return taken;
    if (std::equal(rows.cbegin(), rows.cend(), sorted.crbegin())) {
        std::reverse(taken.begin(), taken.end());
        return taken;
    }
    QList<CatalogRow> in_order;
    in_order.reserve(count);
    for (const int row : rows) {
        WorkPulse::beat();
        in_order.append(
            taken.at(int(std::lower_bound(sorted.cbegin(), sorted.cend(), row) - sorted.cbegin())));
    }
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
