#pragma once

#include "document/historyrecorder.h"
#include "tree/catalogrows.h"

#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class MaterialRegistry;
class QStandardItem;

// Places pasted element rows in the open catalog, one row at a time with its children when
// asked: a clone with new identifiers for a copy, with the same ones for a cut. A copied
// material gets a name free in the catalog; a link to a material the catalog lacks, or one
// that would close a loop, is refused. In update mode a row merges into its namesake instead.
// The registries follow every placed row.
class ElementPlacer
{
public:
    struct Hooks
    {
        // A copied top-level row was placed.
        std::function<void(const QStandardItem *element)> record_paste;
        // A cut row was placed; `row` is where an undo puts it back under `guid_parent`.
        std::function<void(const QString &guid_parent, const QStandardItem *element, int row)>
            record_cut;
        // The cut entry of a kind by its key: the cut element's parent and current row, or
        // (null, -1).
        std::function<QPair<QStandardItem *, int>(const QString &kind, const QString &key)>
            cut_source;
        // A merged destination is shown open.
        std::function<void(QStandardItem *destination)> expand;
        // A merge changed attribute values of an element (the entries hold the former values).
        std::function<void(const QStandardItem *element, const QList<AttributeModifyData> &rows,
                           const AttributeChanges &changes)>
            record_modify;
        // A merge added an attribute row to an element.
        std::function<void(const QStandardItem *element, const AttributeData &row,
                           const QString &number)>
            record_add_row;
    };

    ElementPlacer(const MaterialRegistry &registry, Hooks hooks);
    ~ElementPlacer();

    // Places one row (and, with children, its sub-tree); -1 on failure, else 0 or more.
    int coller_update(QStandardItem *destination, const CatalogRow &row, int position,
                      int current_index, bool with_children, bool cut, bool update, bool top_level);
    // The new value cell; the destination itself when it may not hold the row's kind; the
    // placeholder when a link is refused; null for a malformed row.
    QStandardItem *coller_creation(QStandardItem *destination, int position, const CatalogRow &row,
                                   bool cut, bool top_level);
    bool update_with(QStandardItem *destination, int index, const CatalogRow &row);
    void coller_gestion_nom_ouvrage(QStandardItem *element) const;
    static int recherche_index_valeur(const QStandardItem *destination, const QString &name,
                                      int fallback);

    // Whether that item is the stand-in of a refused link.
    bool is_placeholder(const QStandardItem *item) const { return item == m_placeholder.get(); }
    // The clipboard key of an element row: its name, or its name, " - " and its description
    // (attribute 207; a link's description cell) when that is not empty.
    static QString element_key(const CatalogRow &row);

private:
    bool link_accepted(const QStandardItem *destination, const QString &target) const;
    void log(const QString &function, const QString &detail) const;

    const MaterialRegistry &m_registry;
    Hooks m_hooks;
    std::unique_ptr<QStandardItem> m_placeholder;
};
