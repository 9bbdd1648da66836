#pragma once

#include "foundation/elementkinds.h"

#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QVector>

#include <functional>

class Hierarchy;
class QStandardItem;

// Which rows of a catalog tree (a Hierarchy) are open: opens and closes them for the expand
// and collapse menus, a search and loading, in batches laid out once, and reads and keeps the
// open rows (the expansion saved before a search). It owns the expansion saved and the depth of
// the batch under way.
//
// A batch (expand_start to expand_end) runs with the view's signals blocked: no expanded or
// collapsed signal leaves the view, so the document's modification handler that the main window
// connects to them does not run. Single expansions by the user do reach it.
class HierarchyExpansion
{
public:
    // Pairs expand_start and expand_end.
    class Batch
    {
    public:
        explicit Batch(HierarchyExpansion *expansion) : m_expansion(expansion)
        {
            m_expansion->expand_start();
        }
        ~Batch() { m_expansion->expand_end(); }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        HierarchyExpansion *m_expansion;
    };

    // `lay_out_later` notes that the view is to be laid out once the rows are opened;
    // `lay_out_now` lays out what was noted.
    HierarchyExpansion(Hierarchy &view, std::function<void()> lay_out_later,
                       std::function<void()> lay_out_now);

    void expand_start();
    void expand_end();
    // Whether a batch is under way.
    bool in_batch() const { return m_batch_depth > 0; }

    void expand_all();
    void expand_all_folders(bool recursive);
    bool expand_all_sub_items_selected(bool recursive, const QString &type_ele);
    bool expand_all_sub_items(const QStringList &guid_list, bool recursive = true,
                              const QString &type_ele = material_code);
    // Opens the element, and below it the folders (with `recursive`) and, for the kind
    // "Material", the materials (at every level with `recursive`, else its own). Answers the
    // view positions handled.
    QList<QPersistentModelIndex> expand_all_children(const QString &guid, bool recursive,
                                                     const QString &type_ele);
    bool expand_list(const QStringList &guid_list, bool with_children = false);
    // expand_list for the rows of the guids, already found.
    bool expand_rows(const QVector<QModelIndex> &rows, const QStringList &guid_list,
                     bool with_children);
    void collapse_all();
    void collapse_all_materials(bool recursive);
    // Leaves each selected row open with the materials below it (and the folders, for the
    // kind "Folder") closed.
    void collapse_all_sub_items(bool recursive, const QString &type_ele);

    // Expansion saved before a search.
    const QStringList &expanded_list() const { return m_expanded_list; }
    // Guids of the expanded folders, then of the expanded materials, depth first.
    QStringList get_qm_model_expanded_list() const;
    void save_qm_model_expanded_list();
    // Guids of the expanded folders and materials below the model row, depth first.
    void expanded_rows(const QStandardItem *parent, QStringList &folders,
                       QStringList &materials) const;

private:
    // The same, beating as it goes (a whole catalog's walk) when `beating`.
    void expanded_rows(const QStandardItem *parent, QStringList &folders, QStringList &materials,
                       bool beating) const;
    // expand_all_children for a view row; answers the rows handled.
    QList<QPersistentModelIndex> expand_children(const QModelIndex &element, bool recursive,
                                                 const QString &type_ele);
    void log(const QString &function, const QString &detail) const;

    Hierarchy &m_view;
    std::function<void()> m_lay_out_later;
    std::function<void()> m_lay_out_now;
    QStringList m_expanded_list;
    int m_batch_depth = 0;
    bool m_signals_were_blocked = false;
};
