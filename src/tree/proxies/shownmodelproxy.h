#pragma once

#include <QAbstractProxyModel>
#include <QList>
#include <QPersistentModelIndex>

#include <functional>

// A proxy model that shows the rows of another model one to one, keeping each shown position's
// row, column and pointer as its own, and passes that model's changes on as its own. The tree's
// switches show a Qt filter this way during a search; outside one, a switch shows its source
// the same way or rows of its own.
class ShownModelProxy : public QAbstractProxyModel
{
    Q_OBJECT

public:
    using QAbstractProxyModel::QAbstractProxyModel;

    // What a view asks, passed on to the shown model while there is one, else answered by the
    // own_ calls below. Asked for every row a view lays out: passed on without a mapping to the
    // source of the shown model.
    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    using QObject::parent;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    // The model whose rows are shown one to one now; null while this model shows rows of its
    // own, or none.
    virtual const QAbstractItemModel *shown() const = 0;
    // The rows this model shows of its own while no model is shown: none, unless a derived
    // model has some.
    virtual QModelIndex own_index(int row, int column, const QModelIndex &parent) const;
    virtual QModelIndex own_parent(const QModelIndex &child) const;
    virtual QModelIndex own_sibling(int row, int column, const QModelIndex &index) const;
    virtual int own_row_count(const QModelIndex &parent) const;
    virtual int own_column_count(const QModelIndex &parent) const;
    virtual bool own_children(const QModelIndex &parent) const;
    virtual Qt::ItemFlags own_flags(const QModelIndex &index) const;
    virtual QVariant own_header(int section, Qt::Orientation orientation, int role) const;

    // A position of `model` made of a row, a column and the pointer a proxy keeps of it.
    static QModelIndex position_of(const QAbstractItemModel *model, int row, int column,
                                   void *pointer);
    // A position of `shown` for one of this model's, and back.
    QModelIndex to_shown(const QAbstractItemModel *shown, const QModelIndex &index) const;
    // A position of the model shown now.
    QModelIndex to_shown(const QModelIndex &index) const { return to_shown(shown(), index); }
    QModelIndex from_shown(const QModelIndex &index) const;
    QList<QPersistentModelIndex> from_shown(const QList<QPersistentModelIndex> &parents) const;

    // Passes the changes of `shown` on as this model's, until unfollow(); its changes of layout
    // go to the two calls below, with its own positions.
    void follow(const QAbstractItemModel *shown);
    void unfollow();
    virtual void layout_about_to_change(const QList<QPersistentModelIndex> &parents,
                                        QAbstractItemModel::LayoutChangeHint hint) = 0;
    virtual void layout_changed(const QList<QPersistentModelIndex> &parents,
                                QAbstractItemModel::LayoutChangeHint hint) = 0;

    // Through a change of layout of the shown rows: keeps each persistent position as `keep`
    // gives it (a persistent position of another model), then moves it to where `back` finds
    // it again once the layout changed.
    void keep_positions(const std::function<QModelIndex(const QModelIndex &)> &keep);
    void move_positions(const std::function<QModelIndex(const QModelIndex &)> &back);

    // Ends the positions kept for the views that no longer lead to their rows from the top: their
    // rows left the shown model before it told of it (a catalog takes the cells of a block of
    // rows out without a word, then removes the emptied rows). Qt would take them for rows of
    // the parent the removal names, and move them to rows that do not exist.
    void end_positions_gone();

    // Shows another model, or the same one another way, as one change of layout: `change` sets
    // it up and follows it. The persistent positions follow their source rows, and end where a
    // row is not shown any more.
    void switch_shown(const std::function<void()> &change);

    // The connections unfollow() ends; a derived model may follow another way through them.
    QList<QMetaObject::Connection> m_followed;

private:
    QModelIndexList m_layout_positions;
    QList<QPersistentModelIndex> m_layout_kept;
};
