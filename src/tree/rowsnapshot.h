#pragma once

#include "catalogrows.h"
#include "itemkind.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <vector>

// A catalog row with its branch as CatalogModel::clone_line(row, false) copies it (guids kept),
// read now and made into cells only when asked. A copy or cut of thousands of rows keeps what
// their cells hold at that moment in one list, at the cost of a walk, instead of a tree of new
// items; a paste that moves the cut rows never needs the cells.
class RowSnapshot
{
public:
    RowSnapshot() = default;
    // Reads a row of three catalog cells; a row of another shape gives an empty snapshot.
    explicit RowSnapshot(const CatalogRow &row);

    bool isEmpty() const { return m_cells.empty(); }
    // The text of the row's value cell; empty for an empty snapshot.
    QString first_text() const;
    // Whether the row is an element's.
    bool is_element_row() const;
    // New detached cells as clone_line would have made them when the snapshot was taken, the
    // caller owning them; empty for an empty snapshot.
    CatalogRow cells() const;
    // The same cells made as a paste's copy of the row: each cell draws a guid of its own at
    // its first use and a material counts no links yet, as clone_creation makes them; a link
    // keeps the guid of the link it copies, which still finds that link once its material was
    // renamed (the paste gives it its own).
    CatalogRow copy_cells() const;
    // The row's value cell alone, without its rows, as cells() makes it; null for an empty
    // snapshot.
    std::unique_ptr<QStandardItem> value_cell() const;
    // The child element rows a copy of the row takes: how many, the names of the first
    // `named` of them in `names`.
    int child_elements(QStringList *names = nullptr, int named = 0) const;
    // The rows a copy of the row holds, its branch with `branch`: its element rows, and the
    // attribute rows of those in `attribute_rows`.
    int copied_rows(bool branch, int *attribute_rows) const;

private:
    // One cell as a copy keeps it (see the classes' clone_creation), in the order a walk down
    // the branch meets it: a row is its value cell, its child rows, then its two Info cells.
    struct Cell
    {
        QString text;
        // A folder's image, an Info cell's kind code, an attribute's formula check.
        QString extra;
        QUuid guid;
        // The place after the row this value cell begins.
        int end = 0;
        // A value cell's child rows, which follow it.
        int rows = 0;
        // A material's links.
        int links = 0;
        ItemKind kind = ItemKind::info;
        // A row that clone_line refuses (a cell that is no catalog cell, or no Info cell after
        // the value): its value cell's kind only, when it has one.
        bool refused = false;
        bool unknown = false;
        bool room_form = false;
    };

    void read_row(const QStandardItem *value, const QStandardItem *description,
                  const QStandardItem *number);
    void read_cell(const QStandardItem *cell);
    CatalogRow row_at(size_t at, bool as_copy) const;
    QStandardItem *cell_at(size_t at, bool as_copy) const;

    std::vector<Cell> m_cells;
};
