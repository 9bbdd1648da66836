#include "pasteplaces.h"

#include "foundation/itemroles.h"

#include <QStandardItem>

#include <algorithm>

PastePlaces::Rows &PastePlaces::rows_of(const QStandardItem *parent)
{
    auto found = m_rows.find(parent);
    if (found == m_rows.end()) {
        Rows rows;
        const int count = parent != nullptr ? parent->rowCount() : 0;
        rows.counted.reserve(count);
        for (int row = 0; row < count; ++row)
            rows.counted.push_back({parent->child(row, col_cat_value), false});
        found = m_rows.insert(parent, rows);
    }
    return found.value();
}

void PastePlaces::Rows::settle()
{
    if (pending.empty())
        return;
    std::vector<Counted> merged;
    merged.reserve(size_t(size()));
    auto source = counted.cbegin();
    for (const Pending &run : pending) {
        // The rows counted before the run are those before its place, less those merged.
        const auto before = long(run.at) - long(merged.size());
        merged.insert(merged.end(), source, source + before);
        source += before;
        const auto cells = pending_cells.cbegin() + run.first;
        merged.insert(merged.end(), cells, cells + run.count);
    }
    merged.insert(merged.end(), source, counted.cend());
    counted.swap(merged);
    pending.clear();
    pending_cells.clear();
}

void PastePlaces::hold(const QStandardItem *parent)
{
    rows_of(parent);
}

int PastePlaces::tree_row(const QStandardItem *destination, int counted)
{
    Rows &rows = rows_of(destination);
    const int end = std::clamp(counted, 0, rows.size());
    if (rows.gone == 0)
        return end;
    rows.settle();
    int row = end;
    for (int i = 0; i < end; ++i)
        row -= rows.counted[size_t(i)].gone ? 1 : 0;
    return row;
}

int PastePlaces::counted_row(const QStandardItem *destination, int tree_row)
{
    Rows &rows = rows_of(destination);
    if (rows.gone == 0)
        return std::clamp(tree_row, 0, rows.size());
    rows.settle();
    int seen = 0;
    for (int i = 0; i < int(rows.counted.size()); ++i) {
        if (rows.counted[size_t(i)].gone)
            continue;
        if (seen == tree_row)
            return i;
        ++seen;
    }
    return int(rows.counted.size());
}

void PastePlaces::placed(const QStandardItem *destination, int counted,
                         const QStandardItem *element)
{
    placed(destination, counted, QList<const QStandardItem *>{element});
}

void PastePlaces::placed(const QStandardItem *destination, int counted,
                         const QList<const QStandardItem *> &elements)
{
    if (elements.isEmpty())
        return;
    Rows &rows = rows_of(destination);
    const int at = std::clamp(counted, 0, rows.size());
    // A run placed before the end of the last one waiting changes the places of those: the
    // waiting ones are spliced first.
    if (!rows.pending.empty() && at < rows.pending.back().at + rows.pending.back().count)
        rows.settle();
    rows.pending.push_back({at, int(rows.pending_cells.size()), int(elements.size())});
    for (const QStandardItem *element : elements)
        rows.pending_cells.push_back({element, false});
}

void PastePlaces::left(const QStandardItem *parent, const QStandardItem *element)
{
    left(parent, QList<const QStandardItem *>{element});
}

void PastePlaces::left(const QStandardItem *parent, const QList<const QStandardItem *> &elements)
{
    if (elements.isEmpty())
        return;
    Rows &rows = rows_of(parent);
    rows.settle();
    // The first is looked for, the others follow it among the rows still counted in the tree.
    int i = 0;
    while (i < int(rows.counted.size()) &&
           (rows.counted[size_t(i)].cell != elements.first() || rows.counted[size_t(i)].gone))
        ++i;
    for (int k = 0; k < elements.size(); ++k) {
        while (i < int(rows.counted.size()) && rows.counted[size_t(i)].gone)
            ++i;
        if (i >= int(rows.counted.size()) || rows.counted[size_t(i)].cell != elements.at(k)) {
            // Not neighbours after all: each is looked for (one not counted here is left be).
            for (int rest = k; rest < elements.size() && elements.size() > 1; ++rest)
                left(parent, elements.at(rest));
            return;
        }
        rows.counted[size_t(i)].gone = true;
        ++rows.gone;
        ++i;
    }
}

void PastePlaces::removed(const QStandardItem *parent, const QStandardItem *element)
{
    Rows &held = rows_of(parent);
    held.settle();
    std::vector<Counted> &rows = held.counted;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows.at(i).cell == element && !rows.at(i).gone) {
            rows.erase(rows.begin() + long(i));
            return;
        }
    }
}
