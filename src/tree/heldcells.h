#pragma once

#include "catalogrows.h"
#include "cellregistry.h"

#include <memory>
#include <memory_resource>
#include <vector>

// Cells held outside the model by an undo record or a clipboard entry: a deleted row waiting
// for its undo, a copied row waiting for its paste.
//
// A held cell that belongs to no tree (no parent item, no model) belongs to its holders and is
// freed when the last of them lets go; a cell inside a tree belongs to that tree and is never
// freed by a holder. Copies of a HeldCells share the cells. A holder that outlives its cells
// (the model freed them) sees them as gone, never as dangling pointers.
class HeldCells
{
public:
    HeldCells() = default;
    // Holds catalog cells; other items cannot be tracked and are left out with a log line.
    explicit HeldCells(const CatalogRow &cells);
    HeldCells(const HeldCells &other);
    HeldCells &operator=(const HeldCells &other);
    HeldCells(HeldCells &&other) noexcept;
    HeldCells &operator=(HeldCells &&other) noexcept;
    ~HeldCells();

    // Holds the cells of `rows` that some holder refers to already, all together (nothing when
    // there are none): rows taken out of the tree to go back at once need no more, since only a
    // holder letting go frees a cell. The other cells get no slot: the thousands of rows of a
    // move, each referred to by its cut entry, are held at the cost of one list.
    static std::vector<HeldCells> already_held(const QList<CatalogRow> &rows);

    // The cells in their order, or an empty list when one of them no longer exists.
    CatalogRow cells() const;
    int size() const { return int(m_slots.size()); }
    bool isEmpty() const { return m_slots.empty(); }
    void clear();

private:
    using Slots = std::pmr::vector<std::shared_ptr<CellSlot>>;

    void retain_all();

    // One list per deleted row: carved where the slots are.
    Slots m_slots{CellRegistry::memory()};
    // The cells as they were given, handed back while they all live: putting thousands of rows
    // back makes no list for each. Empty when the slots were gathered otherwise.
    CatalogRow m_cells;
};
