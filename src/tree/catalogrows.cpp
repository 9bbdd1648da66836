#include "catalogrows.h"

#include "catalogitem.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"

#include <QStandardItemModel>
#include <QVector>

#include <algorithm>

QStandardItem *catalog_parent(const QStandardItem *item)
{
    if (item == nullptr)
        return nullptr;
    if (QStandardItem *parent = item->parent())
        return parent;
    return item->model() != nullptr ? item->model()->invisibleRootItem() : nullptr;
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
    // top-level cell is parented to the model's root, which is never one of the cells.
    for (const QStandardItem *cell : row) {
        if (cell == parent)
            return QStringLiteral("cell inserted under itself");
    }
    const bool may_hold_parent = std::any_of(
        row.cbegin(), row.cend(), [](const QStandardItem *cell) { return cell->hasChildren(); });
    if (!may_hold_parent || parent->model() != nullptr)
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

bool is_below_any(const QStandardItem *item, const QSet<const QStandardItem *> &items)
{
    for (const QStandardItem *at = item != nullptr ? item->parent() : nullptr; at != nullptr;
         at = at->parent()) {
        if (items.contains(at))
            return true;
    }
    return false;
}
