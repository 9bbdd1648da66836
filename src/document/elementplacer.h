#pragma once

#include "document/copypatterns.h"
#include "document/historyrecorder.h"
#include "foundation/catalognames.h"
#include "foundation/formats.h"
#include "tree/catalogrows.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class MaterialRegistry;
class QStandardItem;

// Places pasted element rows in the open catalog, one row at a time with its children when
// asked: a clone with new identifiers of a copied row, or the very row of a cut element, moved
// as it is at the paste. A copied material gets a name free in the catalog; a link to a
// material the catalog lacks, or one that would close a loop, is refused. In update mode a row
// merges into its namesake instead. The registries follow every placed row.
class ElementPlacer
{
public:
    struct Hooks
    {
        // A copied top-level row was placed.
        std::function<void(const QStandardItem *element)> record_paste;
        // A cut element moved; `row` is where an undo puts it back under `source`.
        std::function<void(const QStandardItem *source, const QStandardItem *element, int row)>
            record_cut;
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
        // Called every few hundred rows copied while a copy is built, before it enters the
        // catalog: a copy of a whole price list takes seconds.
        std::function<void()> building;
    };

    ElementPlacer(const MaterialRegistry &registry, Hooks hooks);
    ~ElementPlacer();

    // The rows to place were made for the paste and nobody else holds them (a price list's rows
    // made for an add): each row placed is the row itself, with its branch, made what its copy
    // would be (its name, links, attribute rows, tooltips), instead of a copy of it; a whole
    // list is then not built twice. A row that is not placed stays with its holder (freed with
    // the holder's rows), or is freed when it was taken out of a row given.
    void set_rows_given(bool given) { m_rows_given = given; }
    // The element rows of a detached element (or of a given row's), taken out of it in their
    // order, a block at a time (see building).
    QList<CatalogRow> element_rows_taken(QStandardItem *element) const;
    // Called now and then by a long step of the paste (see Hooks::building).
    void building() const
    {
        if (m_hooks.building)
            m_hooks.building();
    }

    // A copy of one row, and with `with_children` of its branch, built outside the tree as
    // coller_update would place it under `destination` (which must be able to hold the row's
    // kind, see may_hold). Its cells are empty when there is nothing to place (a refused link);
    // `failed` for a malformed row. A row copied again is cloned from a pattern of it (see
    // CopyPatterns), unless its branch holds a link.
    struct Copy
    {
        CatalogRow cells;
        bool failed = false;
    };
    Copy copy_of(QStandardItem *destination, const CatalogRow &row, bool with_children);
    // Whether the row is sound and `destination` may hold its kind.
    static bool may_hold(const QStandardItem *destination, const CatalogRow &row);
    // Copies of copy_of that came into the tree, in their order: each is recorded.
    void copies_placed(const QList<CatalogRow> &rows);
    // Once the copies of copy_of are all in the tree: their links show and count their
    // materials, the counts taken once for the whole paste.
    void finish() { links_placed(); }
    // Places a copy of one row (and, with children, of its sub-tree); -1 on failure, else 0 or
    // more.
    int coller_update(QStandardItem *destination, const CatalogRow &row, int position,
                      int current_index, bool with_children, bool update, bool top_level);
    // The copy of a row with its attribute rows for `destination`, not in any tree yet, in
    // `clones`: its value cell; the destination itself when it may not hold the row's kind; the
    // placeholder when a link is refused; null for a malformed row.
    QStandardItem *copy_made(QStandardItem *destination, const CatalogRow &row, CatalogRow *clones);
    // Moves the row of a cut element of the tree, with everything below it, to `position`
    // under the destination (a position counted with the element still in its place) and
    // records the move. False, and nothing moves, when the destination may not hold it or
    // refuses a link.
    bool move_cut(QStandardItem *destination, int position, QStandardItem *element);
    // A cut element, not a link, that moved with others (see ElementPastePlacement): recorded as
    // move_cut records it, `row` being where an undo puts it back under `source`.
    void cut_moved(const QStandardItem *source, const QStandardItem *element, int row)
    {
        if (m_hooks.record_cut)
            m_hooks.record_cut(source, element, row);
    }
    bool update_with(QStandardItem *destination, int index, const CatalogRow &row);
    void coller_gestion_nom_ouvrage(QStandardItem *element) const;
    // The row of the destination's child element of the source's kind and name (its namesake),
    // or `fallback`.
    static int recherche_index_valeur(const QStandardItem *destination, const QStandardItem *source,
                                      int fallback);

    // To be called when material names left the registries during the paste (a namesake
    // replaced): the searches of free names start again.
    void names_changed() { m_name_searches.clear(); }

    // Whether that item is the stand-in of a refused link.
    bool is_placeholder(const QStandardItem *item) const { return item == m_placeholder.get(); }
    // The names of the copied links left out because the catalog has no material of their name
    // any more, for the caller to tell.
    const QStringList &links_without_material() const { return m_links_without_material; }
    // Lets go of where the searches of free names stopped, an entry at a time with a beat each:
    // those of a whole list's copies take tenths of a second to free, to be done while the
    // busy window shows.
    void name_searches_release();
    // The clipboard key of an element row: its name, or its name, " - " and its description
    // (attribute 207; a link's description cell) when that is not empty.
    static QString element_key(const CatalogRow &row);

private:
    // The copies of a row, with their children (`with_children`), built outside the tree for
    // `holder`: the row's copy, or the copies of its children when the holder may not take the
    // row's kind (*own_row then false), or none for a refused link; one empty row on failure.
    std::vector<CatalogRow> copy_built(QStandardItem *holder, const CatalogRow &row,
                                       bool with_children, bool *own_row = nullptr);
    // The pattern of a row copied again, built as its copies are but without their names; null
    // when its branch holds a link, whose copy depends on the catalog's names and on where it
    // goes.
    const CatalogRow *pattern_built(QStandardItem *destination, const CatalogRow &row,
                                    bool with_children);
    // A copy's element made from a pattern: named as copy_made names it.
    void pattern_element_made(QStandardItem *element);
    // After copies came into the catalog: their links show and count their materials.
    void links_placed();
    // The materials that may not hold a link to `name`: itself, and every material holding a
    // link to one of them, in the catalog or among the copies still being built.
    void forbid_links(const QString &name, QSet<QString> &names) const;
    bool link_accepted(const QStandardItem *destination, const QString &target) const;
    // The material a copied link names now: its own name, or, when the material was renamed
    // since the copy, the name of the link the copy was taken from (the guid still finds it,
    // and it was renamed with its material); empty when there is none.
    QString link_target(const QStandardItem *copied) const;
    void log(const QString &function, const QString &detail) const;
    // Registers the upper-case name of a material holding a link, once.
    void link_holder_add(const QString &name) const;

    const MaterialRegistry &m_registry;
    // The registries of a placer whose registry's root is in no catalog model, then its names.
    CatalogNames m_own_names;
    CatalogNames &m_names;
    Hooks m_hooks;
    std::unique_ptr<QStandardItem> m_placeholder;
    QStringList m_links_without_material;
    // The links copied since the copies last came into the catalog.
    struct PendingLink
    {
        QStandardItem *description;
        QString target;
        QString holder;
    };
    QList<PendingLink> m_pending_links;
    int m_copied = 0;
    bool m_rows_given = false;
    CopyPatterns m_patterns;
    // Set while a pattern is built; `m_pattern_refused` when it met a link.
    bool m_pattern_building = false;
    bool m_pattern_refused = false;
    // Where the search of a free name stopped for each name copied (see find_new_title_upper).
    mutable QHash<QString, TitleSearch> m_name_searches;
};
