#pragma once

#include <QItemSelection>
#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QStringList>
#include <QUuid>
#include <QVector>

#include <optional>

class Hierarchy;
class QStandardItem;

// The selection of a catalog tree (a Hierarchy): selects rows by guids or by cells of the
// catalog at hand, reads the selected rows back in row order, keeps the selected rows to one
// kind, selects every row shown (Ctrl+A) and scrolls to a row. It owns the last non-empty
// selection kept by the window that shows the view, and the selected rows read last, kept
// while neither the selection nor the shown rows change.
class HierarchySelection
{
public:
    explicit HierarchySelection(Hierarchy &view);
    ~HierarchySelection();
    HierarchySelection(const HierarchySelection &) = delete;
    HierarchySelection &operator=(const HierarchySelection &) = delete;

    // The last non-empty selection, written by the window that shows the view on every
    // non-empty selection change outside a search; a search and its clearing select it again.
    void set_selected_guid_list(const QStringList &guids);
    // The same, as the elements' guids: thousands of selected elements are kept in one block,
    // their texts made only when a search needs them.
    void set_selected_uuids(QVector<QUuid> uuids) { m_selected_uuids = std::move(uuids); }
    // The last selection kept by set_selected_guid_list or set_selected_uuids, as guids.
    QStringList selected_guid_list() const;

    // The selected row that comes last in position order.
    QModelIndex get_current_qm_filter() const;
    QStandardItem *get_current_qs() const;
    // View positions (column 0) of the fully selected rows, sorted by row number alone.
    QVector<QModelIndex> get_qm_filter_selection_list() const;
    QList<QStandardItem *> get_qs_selection_list() const;
    QList<QStandardItem *> tree_selection_get_list() const;
    QStringList get_guid_selection_list() const;
    // Keeps only the selected rows of the kind of the most recently selected one.
    void tree_selection_manage();
    // Ctrl+A: every row shown, as the tree view selects them, given to the selection model as
    // whole rows already, one range per run of neighbouring rows: the tree view's own asks the
    // selection model to widen each range to its row, which compares it with every other range
    // (seconds for the open folders of a big catalog). False when the view's own must do it
    // (no selection model or model, or a selection mode of one row or none).
    bool select_all();
    // Clears the selection when the collapsed row holds the first selected row.
    void collapse_changed(const QModelIndex &index);
    // Selects the rows of the guids (an attribute row stands for its element; an ancestor of
    // a row already taken is left out), optionally expanding each and scrolling to the last.
    bool tree_select_list(const QStringList &guid_selection_list, bool scroll_to = true,
                          bool expand = false);
    // The same for cells of the catalog's tree already at hand (a replay's placed elements),
    // which spares looking each one up again by its guid.
    bool tree_select_list(const QVector<QStandardItem *> &cells, bool scroll_to = true,
                          bool expand = false);
    bool tree_scroll_to(const QModelIndex &index);
    // Selects the first component shown, else the first material.
    bool select_first_formula();
    // Guids of the row's ancestors as the view shows them, nearest first.
    QStringList get_guid_parent_list(const QString &guid) const;

    // The view positions of the rows of the guids, found in one walk of the model; invalid
    // for a row not shown.
    QVector<QModelIndex> view_rows_of(const QStringList &guids) const;

private:
    struct ShownRows
    {
        // The guids' own rows.
        QVector<QModelIndex> rows;
        // With elements asked for: the rows of their elements (an attribute row stands for its
        // element), and whether the elements shown are all of one kind.
        QVector<QModelIndex> elements;
        bool one_kind = true;
    };
    // The cells of the guids, in their order; null for a guid not found.
    QVector<QStandardItem *> cells_of(const QStringList &guids) const;
    ShownRows shown_rows_of(const QStringList &guids, bool with_elements) const;
    // tree_select_list for the rows found for the cells.
    bool rows_select(const QVector<QStandardItem *> &cells, const ShownRows &shown_rows,
                     bool scroll_to, bool expand);
    // The same for the cells (null for none); `guids`, when given, name them in the log.
    ShownRows shown_rows_of(const QVector<QStandardItem *> &cells, bool with_elements,
                            const QStringList *guids = nullptr) const;
    // Whether the selected rows are all of one kind: none is then dropped by
    // tree_selection_manage, whichever came last.
    bool selection_of_one_kind() const;
    void log(const QString &function, const QString &detail) const;

    Hierarchy &m_view;
    // The connections that follow the view's collapses and its shown rows.
    QVector<QMetaObject::Connection> m_follows;
    QVector<QUuid> m_selected_uuids;
    // The selected rows in row order, kept while neither the selection nor the shown rows
    // change: the buttons and the panel ask for them several times after each command, which
    // may have selected thousands of rows.
    struct SelectedRows
    {
        QItemSelection selection;
        QVector<QModelIndex> rows;
        // Their value cells, once asked for.
        std::optional<QList<QStandardItem *>> items;
    };
    mutable std::optional<SelectedRows> m_selected_rows;
};
