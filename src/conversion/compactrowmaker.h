#pragma once

#include "compactrows.h"

#include "tree/catalogrows.h"

#include <functional>

class QStandardItem;
class QStandardItemModel;
class TarveloDatas;

// Makes the catalog rows of compact elements with the row factory, as the database readers made
// them while they read: the element's row (with its description's 207 row), its attribute rows
// in order, then the rows of its children. What a copy of the element makes is thus the same
// whether it was made at the reading or later.
class CompactRowMaker
{
public:
    CompactRowMaker(const CompactRows &rows, TarveloDatas *tarvelo);

    // Called every few hundred elements made: a branch of a whole price list takes seconds,
    // during which the busy window is to be painted.
    void set_building(std::function<void()> building) { m_building = std::move(building); }

    // The element's row with its attribute rows and, with `branch`, its whole branch,
    // detached; empty when the node is no element.
    CatalogRow make(CompactRows::Node node, bool branch = true) const;
    // The rows of every top-level element, appended under `root` in order.
    void make_all(QStandardItem *root) const;
    // The text the attribute's row shows (a choice's display text, a decimal with the host's
    // separator, ...), as its row would be made.
    QString attribute_text(CompactRows::Node node, const CompactRows::Attribute &attribute) const;
    // The host's list the node's filling (111) is picked from, or null.
    QStandardItemModel *filling_list_of(CompactRows::Node node) const;

private:
    // Fills `element` (the value cell of the node's row) with its attribute rows and, with
    // `branch`, its children.
    void fill(QStandardItem *element, CompactRows::Node node, bool branch = true) const;
    CatalogRow element_row(CompactRows::Node node) const;
    static void append(QStandardItem *parent, const CatalogRow &row);

    const CompactRows &m_rows;
    TarveloDatas *m_tarvelo;
    std::function<void()> m_building;
    mutable int m_made = 0;
};
