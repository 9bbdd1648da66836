/*
 * Keeps detached template rows keyed by source row and branch flag, and produces copies by cloning
 * them recursively. copied_again() counts the copies made without a template, so a caller can tell
 * when to build one and hand it to keep(); refuse() turns that answer off for good.
 */
#include "copypatterns.h"

#include "foundation/itemroles.h"
#include "tree/catalogitem.h"

namespace {

void rows_cloned(const QStandardItem *pattern, QStandardItem *copy,
                 const std::function<void(QStandardItem *)> &element_made)
{
    if (CatalogItem::is_element(copy))
        element_made(copy);
    const int rows = pattern->rowCount();
    if (rows == 0)
        return;
    // The copy's table of children is made at its size at once, not grown row after row.
    copy->setColumnCount(col_cat_count);
    copy->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        // Each position must hold a cell, since its clone is called unchecked.
        for (int column = 0; column < col_cat_count; ++column)
            copy->setChild(row, column, pattern->child(row, column)->clone());
        // Only the value cell is searched for child rows, which are cloned beneath its
        // counterpart.
        const QStandardItem *holder = pattern->child(row, col_cat_value);
        if (holder->hasChildren())
            rows_cloned(holder, copy->child(row, col_cat_value), element_made);
    }
}

} // namespace

CopyPatterns::~CopyPatterns()
{
    // The kept cells belong to this object; those returned by clone() are left to its caller.
    for (const CatalogRow &pattern : qAsConst(m_patterns))
        qDeleteAll(pattern);
}

const CatalogRow *CopyPatterns::pattern(const QStandardItem *row, bool with_children) const
{
    const auto found = m_patterns.constFind({row, with_children});
    return found != m_patterns.constEnd() ? &found.value() : nullptr;
}

bool CopyPatterns::copied_again(const QStandardItem *row, bool with_children)
{
    // A new key starts at 0: the first call makes it 1 and returns false, the second makes it 2
    // and returns true. A refused row stays at -1.
    int &copies = m_copies[{row, with_children}];
    if (copies < 0)
        return false;
    return ++copies > 1;
}

const CatalogRow *CopyPatterns::keep(const QStandardItem *row, bool with_children,
                                     const CatalogRow &pattern)
{
    // The pointer leads into the hash entry itself and must not outlive it.
    return &m_patterns.insert({row, with_children}, pattern).value();
}

void CopyPatterns::refuse(const QStandardItem *row, bool with_children)
{
    m_copies.insert({row, with_children}, -1);
}

CatalogRow CopyPatterns::clone(const CatalogRow &pattern,
                               const std::function<void(QStandardItem *)> &element_made)
{
    CatalogRow copy;
    copy.reserve(pattern.size());
    for (const QStandardItem *cell : pattern)
        copy.append(cell->clone());
    rows_cloned(pattern.first(), copy.first(), element_made);
    return copy;
}
