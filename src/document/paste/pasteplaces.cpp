#include "pasteplaces.h"

#include "foundation/itemroles.h"

#include <QStandardItem>

#include <algorithm>

QList<PastePlaces::Counted> &PastePlaces::rows_of(const QStandardItem *parent)
{
    auto found = m_rows.find(parent);
    if (found == m_rows.end()) {
        QList<Counted> rows;
        for (int row = 0; parent != nullptr && row < parent->rowCount(); ++row)
            rows.append({parent->child(row, col_cat_value), false});
        found = m_rows.insert(parent, rows);
    }
    return found.value();
}

void PastePlaces::hold(const QStandardItem *parent)
{
    rows_of(parent);
}

int PastePlaces::tree_row(const QStandardItem *destination, int counted)
{
    const QList<Counted> &rows = rows_of(destination);
    const int end = std::clamp(counted, 0, int(rows.size()));
    int row = end;
    for (int i = 0; i < end; ++i)
        row -= rows.at(i).gone ? 1 : 0;
    return row;
}

int PastePlaces::counted_row(const QStandardItem *destination, int tree_row)
{
    const QList<Counted> &rows = rows_of(destination);
    int seen = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).gone)
            continue;
        if (seen == tree_row)
            return i;
        ++seen;
    }
    return int(rows.size());
}

void PastePlaces::placed(const QStandardItem *destination, int counted,
                         const QStandardItem *element)
{
    QList<Counted> &rows = rows_of(destination);
    rows.insert(std::clamp(counted, 0, int(rows.size())), {element, false});
}

void PastePlaces::left(const QStandardItem *parent, const QStandardItem *element)
{
    for (Counted &row : rows_of(parent)) {
        if (row.cell == element && !row.gone) {
            row.gone = true;
            return;
        }
    }
}

void PastePlaces::removed(const QStandardItem *parent, const QStandardItem *element)
{
    QList<Counted> &rows = rows_of(parent);
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).cell == element && !rows.at(i).gone) {
            rows.removeAt(i);
            return;
        }
    }
}
