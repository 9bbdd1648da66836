/*
 * Keeps, for each parent a paste names, a list of its cells in which a cut element stays as a
 * marked entry, and converts between positions in that list and rows of the tree. The list is read
 * from the tree at the first call for that parent and not again, so a parent must be held before
 * its rows change, and later changes must be reported through placed, left or removed.
 */
#include "pasteplaces.h"

#include "foundation/itemroles.h"

#include <QStandardItem>

#include <algorithm>

PastePlaces::Rows &PastePlaces::rows_of(const QStandardItem *parent)
{
    // A null parent gets an empty list.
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

void PastePlaces::hold(const QStandardItem *parent)
{
    rows_of(parent);
}

int PastePlaces::tree_row(const QStandardItem *destination, int counted)
{
    const Rows &rows = rows_of(destination);
    const int end = std::clamp(counted, 0, int(rows.counted.size()));
    if (rows.gone == 0)
        return end;
    // Each marked entry before the position is a row the tree lacks: with A, B, C counted and B
    // gone, counted row 2 is tree row 1.
    int row = end;
    for (int i = 0; i < end; ++i)
        row -= rows.counted[size_t(i)].gone ? 1 : 0;
    return row;
}

int PastePlaces::counted_row(const QStandardItem *destination, int tree_row)
{
    const Rows &rows = rows_of(destination);
    if (rows.gone == 0)
        return std::clamp(tree_row, 0, int(rows.counted.size()));
    int seen = 0;
    for (int i = 0; i < int(rows.counted.size()); ++i) {
        if (rows.counted[size_t(i)].gone)
            continue;
        // In that same list tree row 1 gives back counted row 2, B being passed over; a row past
        // the last one remaining falls through to the end of the list.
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
    std::vector<Counted> &rows = rows_of(destination).counted;
    const int at = std::clamp(counted, 0, int(rows.size()));
    std::vector<Counted> added;
    added.reserve(size_t(elements.size()));
    for (const QStandardItem *element : elements)
        added.push_back({element, false});
    // One splice keeps the elements in their order and shifts what follows, marked entries
    // included.
    rows.insert(rows.begin() + at, added.cbegin(), added.cend());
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
    // The first is looked for, the others follow it among the rows still counted in the tree.
    int i = 0;
    while (i < int(rows.counted.size()) &&
           (rows.counted[size_t(i)].cell != elements.first() || rows.counted[size_t(i)].gone))
        ++i;
    for (int k = 0; k < elements.size(); ++k) {
        while (i < int(rows.counted.size()) && rows.counted[size_t(i)].gone)
            ++i;
        // A list of one that is not found returns from here without another call, which ends the
        // recursion.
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
    std::vector<Counted> &rows = rows_of(parent).counted;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Marked entries are passed over: an element that left and was placed again under the same
        // parent is erased at its new position, not its old one.
        if (rows.at(i).cell == element && !rows.at(i).gone) {
            rows.erase(rows.begin() + long(i));
            return;
        }
    }
}
