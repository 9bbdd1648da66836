#include "rowinsertions.h"

#include "foundation/workpulse.h"

#include <algorithm>

namespace {

// Counts over the positions 0 to n - 1 (a Fenwick tree): a count changed and a sum of the
// positions before one, and the position where a sum is reached, each in log n steps.
class PositionCounts
{
public:
    explicit PositionCounts(int size) : m_sums(size + 1, 0) {}

    void add(int position, int count)
    {
        for (int at = position + 1; at < m_sums.size(); at += at & -at)
            m_sums[at] += count;
    }
    // The sum of the counts of the positions before `position`.
    int before(int position) const
    {
        int sum = 0;
        for (int at = position; at > 0; at -= at & -at)
            sum += m_sums.at(at);
        return sum;
    }
    // The first position whose count, with those before it, sums to more than `sum`.
    int position_after(int sum) const
    {
        int position = 0;
        int step = 1;
        while (step * 2 < m_sums.size())
            step *= 2;
        for (; step > 0; step /= 2) {
            if (position + step < m_sums.size() && m_sums.at(position + step) <= sum) {
                position += step;
                sum -= m_sums.at(position);
            }
        }
        return position;
    }

private:
    QVector<int> m_sums;
};

} // namespace

RowInsertions::RowInsertions(QStandardItem *parent)
    : m_parent(parent), m_rows_before(parent != nullptr ? parent->rowCount() : 0)
{
}

int RowInsertions::row_count() const
{
    return m_rows_before + int(m_cells.size());
}

void RowInsertions::reserve(int count)
{
    m_rows.reserve(count);
    m_cells.reserve(count);
}

void RowInsertions::add(int row, const CatalogRow &cells)
{
    m_rows.append(std::clamp(row, 0, row_count()));
    m_cells.append(cells);
}

bool RowInsertions::apply(const QString &owner, const QString &function)
{
    if (m_cells.isEmpty())
        return true;
    const int added = int(m_cells.size());
    const int total = m_rows_before + added;
    // Where each added row stands at the end: the last one added where it went, each earlier
    // one at its row among the places the later ones left free.
    QVector<int> final_rows(added);
    PositionCounts free_places(total);
    for (int place = 0; place < total; ++place)
        free_places.add(place, 1);
    for (int k = added - 1; k >= 0; --k) {
        WorkPulse::beat();
        final_rows[k] = free_places.position_after(m_rows.at(k));
        free_places.add(final_rows.at(k), -1);
    }
    const int first = *std::min_element(final_rows.cbegin(), final_rows.cend());
    const int last = *std::max_element(final_rows.cbegin(), final_rows.cend());
    // The stretch from the first to the last added row: the added rows and the parent's rows
    // between them, from its row `first` on.
    QVector<int> added_at(last - first + 1, -1);
    for (int k = 0; k < added; ++k)
        added_at[final_rows.at(k) - first] = k;
    const int kept = last - first + 1 - added;
    QList<CatalogRow> stretch;
    stretch.reserve(last - first + 1);
    int next_kept = first;
    for (int place = 0; place < added_at.size(); ++place) {
        WorkPulse::beat();
        if (added_at.at(place) >= 0)
            stretch.append(m_cells.at(added_at.at(place)));
        else
            stretch.append(catalog_row_at(m_parent, next_kept++));
    }
    const bool placed =
        kept == 0
            ? insert_catalog_rows(m_parent, first, stretch, owner, function)
            : replace_catalog_rows(m_parent, first, kept, stretch, owner, function).has_value();
    if (!placed)
        return false;
    m_rows.clear();
    m_cells.clear();
    m_rows_before = m_parent->rowCount();
    return true;
}

QVector<int> rows_at_turn(const QVector<int> &rows)
{
    QVector<int> at_turn(rows.size());
    if (rows.isEmpty())
        return at_turn;
    PositionCounts taken(*std::max_element(rows.cbegin(), rows.cend()) + 1);
    for (int k = 0; k < rows.size(); ++k) {
        at_turn[k] = rows.at(k) - taken.before(rows.at(k));
        taken.add(rows.at(k), 1);
    }
    return at_turn;
}
