#pragma once

#include "tree/catalogrows.h"

#include <QHash>
#include <QPair>

#include <functional>

class QStandardItem;

// The copies of a row pasted again and again (ten rows pasted onto a thousand materials) are
// made from a pattern of the row: what a copy holds (which attribute rows, which element rows,
// kept or brought up a level) is decided once, when the pattern is built as any copy is built,
// and each further copy clones the pattern's cells row after row. A row is known by its value
// cell and whether its branch goes with it.
class CopyPatterns
{
public:
    CopyPatterns() = default;
    ~CopyPatterns();
    CopyPatterns(const CopyPatterns &) = delete;
    CopyPatterns &operator=(const CopyPatterns &) = delete;

    // The pattern kept for the row, or null.
    const CatalogRow *pattern(const QStandardItem *row, bool with_children) const;
    // Counts a copy of the row made without a pattern; true from its second on, when a pattern
    // pays off.
    bool copied_again(const QStandardItem *row, bool with_children);
    // Keeps the detached cells `pattern` (given) for the row.
    const CatalogRow *keep(const QStandardItem *row, bool with_children, const CatalogRow &pattern);
    // The row's copies are made one by one from now on (a link in its branch).
    void refuse(const QStandardItem *row, bool with_children);

    // A copy of the pattern with new identifiers, detached: each cell cloned as the cell clones
    // itself. `element_made` is called for each element cell of the copy, a holder before the
    // rows it holds, in the order in which a copy built row by row makes them (its names are
    // given in that order).
    static CatalogRow clone(const CatalogRow &pattern,
                            const std::function<void(QStandardItem *)> &element_made);

private:
    using Key = QPair<const QStandardItem *, bool>;
    QHash<Key, CatalogRow> m_patterns;
    // The copies made without a pattern, and -1 for the rows refused.
    QHash<Key, int> m_copies;
};
