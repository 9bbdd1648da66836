#pragma once

#include "catalogrows.h"

#include <QList>
#include <QString>
#include <QVector>

// Rows put into one parent one after the other, each at the row it names in the parent as the
// rows put in before it left it, and placed in the tree at once when they are all known: as one
// block where they stand together, else as one change of the stretch of rows they spread over
// (replace_catalog_rows), a block of some ten thousand rows at a time, with a beat of the work
// (WorkPulse) between two blocks. A command that puts thousands of rows here and there into one
// parent so costs what its rows cost.
class RowInsertions
{
public:
    explicit RowInsertions(QStandardItem *parent = nullptr);

    QStandardItem *parent() const { return m_parent; }
    bool isEmpty() const { return m_cells.isEmpty(); }
    // The parent's rows, those added so far counted.
    int row_count() const;
    // Room for `count` rows added: thousands are added one after the other.
    void reserve(int count);
    // Adds a row of free cells at `row` (past the end: at the end).
    void add(int row, const CatalogRow &cells);
    // Places the rows added, then forgets them; false, with the cells left to the caller, when
    // the tree refuses them.
    bool apply(const QString &owner, const QString &function);

private:
    QStandardItem *m_parent;
    int m_rows_before;
    QVector<int> m_rows;
    QList<CatalogRow> m_cells;
};

// The rows elements of one parent had when their turn came, taken out one after the other from
// the rows `rows` they had before the first was taken (all different), in that order.
QVector<int> rows_at_turn(const QVector<int> &rows);
