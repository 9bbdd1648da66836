#pragma once

#include "catalogrows.h"
#include "heldcells.h"
#include "itemreference.h"

#include <QVector>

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
    static ClipboardValue references(const CatalogRow &cells);

    // The copies, or the referenced cells as they are found now (null where one is gone).
    CatalogRow cells() const;
    int size() const;
    // The first cell, or null.
    QStandardItem *first() const;

private:
    bool m_holds_copies = false;
    HeldCells m_copies;
    QVector<ItemReference> m_references;
};
