/*
 * Answers lookups by text from one hash per column, filled lazily. The model's signals only mark
 * the index stale or leave it alone; the rows are read in update, which each lookup runs before it
 * consults the hash. The stale mark is shared by all columns, while each column keeps its own
 * count of rows already read.
 */
#include "choiceindex.h"

#include <QStandardItemModel>

ChoiceIndex *ChoiceIndex::of(const QStandardItemModel *list)
{
    if (list == nullptr)
        return nullptr;
    // The index is found again as a direct child of the list, so no separate registry is needed
    // and deleting the list deletes its index.
    if (auto *index = list->findChild<ChoiceIndex *>(QString(), Qt::FindDirectChildrenOnly))
        return index;
    return new ChoiceIndex(const_cast<QStandardItemModel *>(list));
}

ChoiceIndex::ChoiceIndex(QStandardItemModel *list) : QObject(list), m_list(list)
{
    connect(list, &QAbstractItemModel::rowsInserted, this, &ChoiceIndex::rows_inserted);
    connect(list, &QAbstractItemModel::columnsInserted, this, &ChoiceIndex::columns_inserted);
    connect(list, &QAbstractItemModel::dataChanged, this, &ChoiceIndex::data_changed);
    connect(list, &QAbstractItemModel::rowsRemoved, this, &ChoiceIndex::invalidate);
    connect(list, &QAbstractItemModel::rowsMoved, this, &ChoiceIndex::invalidate);
    connect(list, &QAbstractItemModel::columnsRemoved, this, &ChoiceIndex::invalidate);
    connect(list, &QAbstractItemModel::columnsMoved, this, &ChoiceIndex::invalidate);
    connect(list, &QAbstractItemModel::modelReset, this, &ChoiceIndex::invalidate);
    connect(list, &QAbstractItemModel::layoutChanged, this, &ChoiceIndex::invalidate);
}

int ChoiceIndex::find_row(const QString &text, int column)
{
    return rows_of(text, column).first;
}

int ChoiceIndex::count(const QString &text, int column)
{
    return rows_of(text, column).count;
}

ChoiceIndex::Rows ChoiceIndex::rows_of(const QString &text, int column)
{
    Column &indexed = column_of(column);
    update(indexed);
    // A text not in the hash yields a default Rows, which gives find_row its -1 and count its 0.
    return indexed.rows.value(text);
}

// The reference points into m_columns and holds only until another column is appended.
ChoiceIndex::Column &ChoiceIndex::column_of(int column)
{
    for (Column &indexed : m_columns) {
        if (indexed.column == column)
            return indexed;
    }
    m_columns.append(Column());
    m_columns.last().column = column;
    return m_columns.last();
}

void ChoiceIndex::update(Column &column)
{
    if (m_stale) {
        // Every column is emptied, not just the one asked for, because clearing the mark below
        // would otherwise leave the others with old rows.
        for (Column &indexed : m_columns) {
            indexed.rows.clear();
            indexed.indexed = 0;
        }
        m_stale = false;
    }
    const int count = m_list->rowCount();
    if (column.indexed > count) {
        column.rows.clear();
        column.indexed = 0;
    }
    // Only rows not yet read are visited. With texts A, B, A, the hash holds A (first 0, count 2)
    // and B (first 1, count 1); after B is appended, only row 3 is read and B's count becomes 2.
    for (int row = column.indexed; row < count; ++row) {
        const QStandardItem *cell = m_list->item(row, column.column);
        if (cell == nullptr)
            continue;
        // The first row of a text is the one a scan from the top would meet.
        Rows &rows = column.rows[cell->text()];
        if (rows.count++ == 0)
            rows.first = row;
    }
    column.indexed = count;
}

// The signal comes after the insertion, so rowCount includes the new rows: two rows appended to
// five give last 6 and a count of 7, and the index stays valid.
void ChoiceIndex::rows_inserted(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(first)
    if (parent.isValid())
        return;
    // Rows added at the end join at the next lookup; rows put before others move them.
    if (last + 1 != m_list->rowCount())
        invalidate();
}

void ChoiceIndex::columns_inserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    Q_UNUSED(first)
    // Columns added after the others move no cell.
    if (last + 1 != m_list->columnCount())
        invalidate();
}

void ChoiceIndex::data_changed(const QModelIndex &top_left, const QModelIndex &,
                               const QVector<int> &roles)
{
    if (top_left.parent().isValid())
        return;
    // An empty role list means that any role may have changed, so it counts as a text change.
    if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole))
        invalidate();
}

void ChoiceIndex::invalidate()
{
    m_stale = true;
}
