/*
 * Counts holders of catalog cells through the registry's shared slots. Slots are gathered first
 * and then retained together; clear gives each retain back with one release, and the destructor
 * and move assignment go through it. Moves hand the slots over without touching the counts.
 * Readers look at the slot's item, which is null once the cell is gone.
 */
#include "heldcells.h"

#include "catalogitem.h"
#include "cellregistry.h"

#include "foundation/logger.h"

#include <algorithm>

HeldCells::HeldCells(const CatalogRow &cells)
{
    m_slots.reserve(size_t(cells.size()));
    for (QStandardItem *cell : cells) {
        CatalogItem *catalog_cell = CatalogItem::from(cell);
        if (catalog_cell == nullptr) {
            logger.print({QStringLiteral("hierarchy"), QStringLiteral("HeldCells"),
                          QStringLiteral("HeldCells"), QStringLiteral("not a catalog cell")});
            continue;
        }
        m_slots.push_back(CellRegistry::slot(catalog_cell));
    }
    // The given list is kept only when each cell got a slot. With one cell left out, the liveness
    // check in cells() would not cover it.
    if (m_slots.size() == size_t(cells.size()))
        m_cells = cells;
    retain_all();
}

// Copying a pmr vector would fall back to the default memory resource, so the registry's is passed
// explicitly. The copy then retains the slots in its own name.
HeldCells::HeldCells(const HeldCells &other)
    : m_slots(other.m_slots, CellRegistry::memory()), m_cells(other.m_cells)
{
    retain_all();
}

HeldCells &HeldCells::operator=(const HeldCells &other)
{
    if (this != &other) {
        // The copy retains before the move assignment releases the old cells, so a cell held by
        // both sides never drops to zero holders in between.
        HeldCells copy(other);
        *this = std::move(copy);
    }
    return *this;
}

HeldCells::HeldCells(HeldCells &&other) noexcept
    : m_slots(std::move(other.m_slots)), m_cells(std::move(other.m_cells))
{
    // The source must end up without slots, or its destructor would release holds that now belong
    // to this object.
    other.m_slots.clear();
    other.m_cells.clear();
}

HeldCells &HeldCells::operator=(HeldCells &&other) noexcept
{
    if (this != &other) {
        clear();
        m_slots = std::move(other.m_slots);
        m_cells = std::move(other.m_cells);
        other.m_slots.clear();
        other.m_cells.clear();
    }
    return *this;
}

HeldCells::~HeldCells()
{
    clear();
}

void HeldCells::retain_all()
{
    for (const std::shared_ptr<CellSlot> &slot : m_slots)
        CellRegistry::retain(*slot);
}

// Returns either no element or a single holder. That holder has no m_cells, so its cells() builds
// the list from the slots.
std::vector<HeldCells> HeldCells::already_held(const QList<CatalogRow> &rows)
{
    HeldCells held;
    for (const CatalogRow &row : rows) {
        for (QStandardItem *cell : row) {
            CatalogItem *catalog_cell = CatalogItem::from(cell);
            if (CellRegistry::is_held(catalog_cell))
                held.m_slots.push_back(CellRegistry::slot(catalog_cell));
        }
    }
    if (held.isEmpty())
        return {};
    held.retain_all();
    std::vector<HeldCells> all;
    all.push_back(std::move(held));
    return all;
}

CatalogRow HeldCells::cells() const
{
    if (!m_cells.isEmpty()) {
        const bool all_live = std::all_of(
            m_slots.cbegin(), m_slots.cend(),
            [](const std::shared_ptr<CellSlot> &slot) { return slot->item != nullptr; });
        // One dead cell voids the whole row, since m_cells would otherwise hand out a dangling
        // pointer.
        return all_live ? m_cells : CatalogRow();
    }
    CatalogRow cells;
    cells.reserve(int(m_slots.size()));
    for (const std::shared_ptr<CellSlot> &slot : m_slots) {
        if (slot->item == nullptr)
            return CatalogRow();
        cells.append(slot->item);
    }
    return cells;
}

void HeldCells::clear()
{
    // Releasing may free a cell whose children are held here too: take the list first.
    Slots taken(CellRegistry::memory());
    // Both vectors use the registry's memory, as swapping pmr vectors with different resources is
    // undefined.
    taken.swap(m_slots);
    m_cells.clear();
    for (const std::shared_ptr<CellSlot> &slot : taken)
        CellRegistry::release(*slot);
}
