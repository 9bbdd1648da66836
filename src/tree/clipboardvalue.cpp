#include "clipboardvalue.h"

#include "foundation/logger.h"

ClipboardValue ClipboardValue::copies(const CatalogRow &cells)
{
    for (const QStandardItem *cell : cells) {
        if (cell != nullptr && !is_detached(cell))
            logger.print({QStringLiteral("hierarchy"), QStringLiteral("ClipboardValue"),
                          QStringLiteral("copies"), QStringLiteral("a cell is in a tree")});
    }
    ClipboardValue value;
    value.m_holds_copies = true;
    value.m_copies = HeldCells(cells);
    return value;
}

ClipboardValue ClipboardValue::references(const CatalogRow &cells)
{
    ClipboardValue value;
    value.m_references.reserve(cells.size());
    for (QStandardItem *cell : cells)
        value.m_references.append(ItemReference(cell));
    return value;
}

CatalogRow ClipboardValue::cells() const
{
    if (m_holds_copies)
        return m_copies.cells();
    CatalogRow cells;
    cells.reserve(m_references.size());
    for (const ItemReference &reference : m_references)
        cells.append(reference.item());
    return cells;
}

int ClipboardValue::size() const
{
    return m_holds_copies ? m_copies.size() : m_references.size();
}

QStandardItem *ClipboardValue::first() const
{
    if (m_holds_copies) {
        const CatalogRow cells = m_copies.cells();
        return cells.isEmpty() ? nullptr : cells.first();
    }
    return m_references.isEmpty() ? nullptr : m_references.first().item();
}
