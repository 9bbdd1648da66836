#pragma once

#include "catalogrows.h"
#include "heldcells.h"
#include "itemreference.h"
#include "rowsnapshot.h"

#include <QVector>

#include <memory>
#include <optional>

// What one clipboard entry gives a paste: either copies that the clipboard owns (a copied
// element row with its sub-tree, copied attribute rows three cells after three), or references
// to cells of a live tree (a cut: [parent, element] or [element, value cells...]; a library
// add: the library row's own three cells).
class ClipboardValue
{
public:
    ClipboardValue() = default;
    // Takes the detached copies; cells already in a tree are left to that tree.
    static ClipboardValue copies(const CatalogRow &cells);
    // The copy of an element row of a tree with its branch, guids kept, as it is now; its cells
    // are made at the first ask for them (see RowSnapshot), and the values copied from this one
    // share them.
    static ClipboardValue copy_of(const CatalogRow &row);
    static ClipboardValue references(const CatalogRow &cells);

    // The copies, or the referenced cells as they are found now (null where one is gone).
    CatalogRow cells() const;
    // For a copy_of value whose cells were not made: the record of the row, from which a paste
    // makes its own copy (RowSnapshot::copy_cells), the value left as it is. Null for any
    // other value.
    std::shared_ptr<const RowSnapshot> paste_record() const;
    int size() const;
    // The first cell, or null.
    QStandardItem *first() const;
    // The first cell's text, nothing without a first cell; a copy not made yet is not made for
    // it.
    std::optional<QString> first_text() const;
    // Whether the value is an element's row of three cells; a copy not made yet is not made
    // for it.
    bool is_element_row() const;

private:
    // A copy_of value's row, until its cells are asked for.
    struct Pending
    {
        // Shared with the pastes that make their copies from it.
        std::shared_ptr<const RowSnapshot> snapshot;
        HeldCells copies;
        bool made = false;
    };
    // The copies, made first when they are pending.
    const HeldCells &held_copies() const;

    bool m_holds_copies = false;
    HeldCells m_copies;
    std::shared_ptr<Pending> m_pending;
    QVector<ItemReference> m_references;
};
