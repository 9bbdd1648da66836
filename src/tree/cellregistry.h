#pragma once

#include <memory>
#include <memory_resource>

class CatalogItem;
class QStandardItem;

// One catalog cell as seen by the holders of detached rows (undo records, clipboard entries,
// references). `item` turns null when the cell is destroyed, so no holder is left with a
// dangling pointer; `owners` counts the holders that keep the cell alive while it is detached.
// The cell points back at its slot while the slot lives.
struct CellSlot : std::enable_shared_from_this<CellSlot>
{
    explicit CellSlot(CatalogItem *cell) : item(cell) {}
    // The last holder gone, the cell leaves the registry.
    ~CellSlot();
    CellSlot(const CellSlot &) = delete;
    CellSlot &operator=(const CellSlot &) = delete;

    CatalogItem *item = nullptr;
    int owners = 0;
};

// The slots of the cells that some holder refers to. A cell has at most one slot, shared by
// all its holders, and finds it through its own pointer: holding thousands of rows looks
// nothing up. Cells nobody holds cost nothing.
class CellRegistry
{
public:
    // The shared slot of a cell, made on first use.
    static std::shared_ptr<CellSlot> slot(CatalogItem *item);
    // A holder that keeps the cell alive while it is detached.
    static void retain(CellSlot &slot);
    // Drops such a holder; the last one frees the cell when it belongs to no tree.
    static void release(CellSlot &slot);
    // Called by a held cell's destructor.
    static void cell_destroyed(CatalogItem *item);
    // Number of cells with a slot (for tests).
    static int held_count();
    // Whether some holder refers to the cell.
    static bool is_held(const CatalogItem *item);
    // Where the slots and their holders' lists are carved from.
    static std::pmr::memory_resource *memory();

private:
    friend struct CellSlot;
    // The slot of a cell is ending: the cell leaves the registry.
    static void slot_ended(CellSlot &slot);

    static int s_held_count;
};
