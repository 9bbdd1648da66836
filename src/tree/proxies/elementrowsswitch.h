#pragma once

#include "shownmodelproxy.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>

#include <array>
#include <memory_resource>
#include <unordered_map>

class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;

// The rows of a catalog a tree shows, between the catalog model and the tree's kinds switch.
//
// Outside a text search the tree shows the element rows and no attribute row. An element's
// attribute rows lead and its element rows follow them, so a parent's shown rows are its rows
// from the first element row on: a shown row is its catalog row less the parent's leading rows.
// That count is kept for each parent whose rows were asked for, and followed through the
// catalog's changes; nothing is kept per row, and a block of rows coming or going costs its
// signals alone.
//
// During a text search it shows the rows of the search filter, a QSortFilterProxyModel over the
// same catalog, which is followed only then: its owner drops its row tables once the search's
// conditions are taken away, since their upkeep would cost every later change of the catalog. Going
// into a search and out of it is one change of layout, whose persistent positions (open, selected
// and current rows) follow their rows, and end where a row is not shown. The source positions are
// the catalog's in both states.
class ElementRowsSwitch : public ShownModelProxy
{
    Q_OBJECT

public:
    // `search` is the filter shown during a text search; it is given this model's source by its
    // owner, and is not owned.
    explicit ElementRowsSwitch(QSortFilterProxyModel *search, QObject *parent = nullptr);
    ~ElementRowsSwitch() override;

    // Shows the search filter's rows, or the catalog's element rows.
    void set_searching(bool searching);
    bool searching() const { return m_searching; }

    void setSourceModel(QAbstractItemModel *source) override;
    QModelIndex mapToSource(const QModelIndex &index) const override;
    QModelIndex mapFromSource(const QModelIndex &source) const override;

    // Sorts the search filter's rows during a search; the catalog's own order is never changed
    // from a view.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    // A change of a parent's rows between its two signals.
    struct RowsChange
    {
        const QStandardItem *holder = nullptr;
        int lead = 0;
        // Whether this model's own signal was already sent, at the catalog's first one.
        bool begun = false;
    };

    // --- outside a search: the catalog's element rows
    QStandardItem *root() const;
    // The item whose rows `source` (a catalog position, or the root) holds, never made.
    QStandardItem *holder_of(const QModelIndex &source) const;
    // The item a shown row stands for, or null.
    QStandardItem *item_of(const QModelIndex &index) const;
    // The count of leading rows of `holder` that are not element rows, kept from the first ask.
    int lead(const QStandardItem *holder) const;
    // The kept count, or null when nobody asked for the holder's rows since it came.
    int *kept_lead(const QStandardItem *holder) const;
    void set_lead(const QStandardItem *holder, int lead);
    void forget_leads();
    // After a change of layout, which moves rows within their parents.
    void count_leads_again();
    // Forgets the holders that leave with the rows `first` to `last` of `holder`.
    void forget_leaving(const QStandardItem *holder, int first, int last);
    QModelIndex shown_holder(const QStandardItem *holder) const;
    void rows_coming(const QModelIndex &parent, int first, int last);
    void rows_came(const QModelIndex &parent, int first, int last);
    void rows_leaving(const QModelIndex &parent, int first, int last);
    void rows_left();
    void cells_changed(const QModelIndex &top_left, const QModelIndex &bottom_right,
                       const QVector<int> &roles);
    void follow_catalog(const QAbstractItemModel *model);

    // The search filter during a search, else none: the rows below are this model's own.
    const QAbstractItemModel *shown() const override;
    QModelIndex own_index(int row, int column, const QModelIndex &parent) const override;
    QModelIndex own_parent(const QModelIndex &child) const override;
    QModelIndex own_sibling(int row, int column, const QModelIndex &index) const override;
    int own_row_count(const QModelIndex &parent) const override;
    int own_column_count(const QModelIndex &parent) const override;
    bool own_children(const QModelIndex &parent) const override;
    Qt::ItemFlags own_flags(const QModelIndex &index) const override;
    QVariant own_header(int section, Qt::Orientation orientation, int role) const override;

    // A change of layout of the shown rows: the persistent positions are kept as catalog
    // positions meanwhile, and the leads counted again.
    void layout_about_to_change(const QList<QPersistentModelIndex> &parents,
                                QAbstractItemModel::LayoutChangeHint hint) override;
    void layout_changed(const QList<QPersistentModelIndex> &parents,
                        QAbstractItemModel::LayoutChangeHint hint) override;

    QSortFilterProxyModel *m_search;
    QPointer<QStandardItemModel> m_cells;
    bool m_searching = false;

    // A count is kept for each material a view opens: thousands at once after a paste. Their
    // entries come from a pool of this model's own, not one allocation each, and go back to it.
    mutable std::pmr::unsynchronized_pool_resource m_lead_pool;
    mutable std::pmr::unordered_map<const QStandardItem *, int> m_leads{&m_lead_pool};
    // The holders last asked about, the latest first: a view laying out a parent's rows asks in
    // turn about the parent, its own parent and each row, which one kept holder would miss.
    struct RecentLead
    {
        const QStandardItem *holder = nullptr;
        int *lead = nullptr;
    };
    mutable std::array<RecentLead, 3> m_recent;
    // Forgets the recent holders, when kept counts go.
    void forget_recent() const;
    // The count of a recent holder, put first; null when the holder is not among them.
    int *recent_lead(const QStandardItem *holder) const;
    // Puts the kept count first among the recent holders.
    int *note_recent(const QStandardItem *holder, int *lead) const;
    RowsChange m_change;
    bool m_columns_followed = false;
};
