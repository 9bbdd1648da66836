#pragma once

#include "shownmodelproxy.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QRegularExpression>

#include <functional>

class SearchKindsProxyModel;

// The model a catalog tree view shows, over the tree's first filter. Outside a search of kinds
// it shows the first filter's rows one to one and keeps nothing of them; during one it shows
// the rows a SearchKindsProxyModel of its own lets through, which is given the first filter as
// its source only then. A row that leaves a block of the tree thus costs one filter's upkeep,
// not two, outside a search.
//
// The view keeps this one model for its whole life: going into a search of kinds and out of it
// is a change of layout, whose persistent positions (open, selected and current rows) follow
// their rows, and end where a row is not shown. Its source positions are the first filter's in
// both states.
class SearchKindsSwitch : public ShownModelProxy
{
    Q_OBJECT

public:
    explicit SearchKindsSwitch(QObject *parent = nullptr);
    ~SearchKindsSwitch() override;

    // The searched kinds, matched on the kind of each row's value cell; an empty expression
    // shows every row of the source. True when they changed.
    bool set_kinds(const QRegularExpression &kinds);
    QRegularExpression kinds() const;

    void setSourceModel(QAbstractItemModel *source) override;
    QModelIndex mapToSource(const QModelIndex &index) const override;
    QModelIndex mapFromSource(const QModelIndex &source) const override;

    // Counts the rows asked for, for the row beat below; the rows come from the shown model.
    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;

    // Called every few thousand rows asked for while set (none by default): a view laying out
    // hundreds of thousands of rows in one step of its own so keeps the busy window painted.
    void set_row_beat(std::function<void()> beat);

private:
    // Asked for every row the view lays out: kept as a flag, not read from the kinds filter.
    bool searching() const;
    void set_kinds_source(QAbstractItemModel *source);
    // The source, or the kinds filter during a search.
    const QAbstractItemModel *shown() const override;
    // A change of layout of the shown rows: the persistent positions are kept as positions of
    // the shown model meanwhile.
    void layout_about_to_change(const QList<QPersistentModelIndex> &parents,
                                QAbstractItemModel::LayoutChangeHint hint) override;
    void layout_changed(const QList<QPersistentModelIndex> &parents,
                        QAbstractItemModel::LayoutChangeHint hint) override;

    SearchKindsProxyModel *m_kinds;
    bool m_searching = false;
    QMetaObject::Connection m_source_gone;
    std::function<void()> m_row_beat;
    mutable int m_rows_asked = 0;
};
