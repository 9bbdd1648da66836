#pragma once

#include <QAbstractProxyModel>
#include <QList>
#include <QPersistentModelIndex>

#include <functional>

// A proxy model that shows the rows of another model one to one, keeping each shown position's
// row, column and pointer as its own, and passes that model's changes on as its own. The tree's
// switches show a Qt filter this way during a search.
class ShownModelProxy : public QAbstractProxyModel
{
    Q_OBJECT

public:
    using QAbstractProxyModel::QAbstractProxyModel;

protected:
    // A position of `model` made of a row, a column and the pointer a proxy keeps of it.
    static QModelIndex position_of(const QAbstractItemModel *model, int row, int column,
                                   void *pointer);
    // A position of `shown` for one of this model's, and back.
    QModelIndex to_shown(const QAbstractItemModel *shown, const QModelIndex &index) const;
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
};
