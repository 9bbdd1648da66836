/*
 * Holds a clipboard entry in one of three forms: copies it owns, a pending copy recorded as a row
 * snapshot, or references to live cells. The readers first check for a pending copy and answer
 * from its snapshot where they can. Asking for actual cells goes through held_copies, which turns
 * the snapshot into cells once, for all values sharing it.
 */
#include "clipboardvalue.h"

#include "catalogitem.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"

ClipboardValue ClipboardValue::copies(const CatalogRow &cells)
{
    for (const QStandardItem *cell : cells) {
        // Only logged: the whole row still goes to HeldCells below.
        if (cell != nullptr && !is_detached(cell))
            logger.print({QStringLiteral("hierarchy"), QStringLiteral("ClipboardValue"),
                          QStringLiteral("copies"), QStringLiteral("a cell is in a tree")});
    }
    ClipboardValue value;
    value.m_holds_copies = true;
    value.m_copies = HeldCells(cells);
    return value;
}

ClipboardValue ClipboardValue::copy_of(const CatalogRow &row)
{
    ClipboardValue value;
    value.m_pending = std::make_shared<Pending>();
    value.m_pending->snapshot = std::make_shared<const RowSnapshot>(row);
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

const HeldCells &ClipboardValue::held_copies() const
{
    if (!m_pending)
        return m_copies;
    // Pending is shared, so this const call changes what each copied value sees. The cells are
    // made before the snapshot is dropped; a paste still holding the record keeps it alive.
    if (!m_pending->made) {
        m_pending->copies = HeldCells(m_pending->snapshot->cells());
        m_pending->snapshot.reset();
        m_pending->made = true;
    }
    return m_pending->copies;
}

CatalogRow ClipboardValue::cells() const
{
    if (m_holds_copies || m_pending)
        return held_copies().cells();
    CatalogRow cells;
    cells.reserve(m_references.size());
    // A destroyed cell stays as a null in its place: a cut [parent, element] whose element is gone
    // still gives two entries, so index 1 keeps its meaning.
    for (const ItemReference &reference : m_references)
        cells.append(reference.item());
    return cells;
}

std::shared_ptr<const RowSnapshot> ClipboardValue::paste_record() const
{
    // Once the cells are made the snapshot is gone, and the caller has to use cells() instead.
    if (!m_pending || m_pending->made || m_pending->snapshot->isEmpty())
        return nullptr;
    return m_pending->snapshot;
}

int ClipboardValue::size() const
{
    if (m_pending && !m_pending->made)
        return m_pending->snapshot->isEmpty() ? 0 : col_cat_count;
    return m_holds_copies || m_pending ? held_copies().size() : m_references.size();
}

QStandardItem *ClipboardValue::first() const
{
    if (m_holds_copies || m_pending) {
        const CatalogRow cells = held_copies().cells();
        return cells.isEmpty() ? nullptr : cells.first();
    }
    return m_references.isEmpty() ? nullptr : m_references.first().item();
}

std::optional<QString> ClipboardValue::first_text() const
{
    if (m_pending && !m_pending->made) {
        if (m_pending->snapshot->isEmpty())
            return std::nullopt;
        return m_pending->snapshot->first_text();
    }
    const QStandardItem *cell = first();
    return cell != nullptr ? std::optional<QString>(cell->text()) : std::nullopt;
}

bool ClipboardValue::is_element_row() const
{
    if (m_pending && !m_pending->made)
        return m_pending->snapshot->is_element_row();
    const CatalogRow row = cells();
    // The size is tested first because first() needs a non-empty list.
    return row.size() == col_cat_count && CatalogItem::is_element(row.first());
}
