#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <vector>

class AttributesDetailLoader;
class QAbstractItemModel;
class QModelIndex;
class QStandardItem;

// Keeps the attribute panel true to the catalog. The panel's editors hold the tree's cells and
// show what they held when the panel was built; whatever else changes the rows of the elements
// shown (an undo or a redo, a paste of attribute rows, a library synchronisation, a replacement,
// a formula correction) makes the panel be built again from the catalog, once, when the event
// loop next runs or when a command flushes it at its end. The panel's own edits and its own
// building change nothing that it does not show already, and call for nothing.
class PanelRefresh : public QObject
{
    Q_OBJECT

public:
    // `rebuild`: builds the panel anew and returns the elements whose rows it shows; `loader`
    // builds the panel's rows, whose own writes call for nothing.
    PanelRefresh(AttributesDetailLoader *loader, std::function<QList<QStandardItem *>()> rebuild,
                 QObject *parent = nullptr);

    // Follows the changes of that model (the tree of the open catalog), and of that one only.
    void watch(QAbstractItemModel *model);
    // Builds the panel now; whatever was pending is then done.
    void rebuild();
    // Builds the panel now when a change is pending.
    void flush();
    bool pending() const { return m_timer.isActive(); }

private:
    void data_changed(const QModelIndex &top_left, const QModelIndex &bottom_right,
                      const QVector<int> &roles);
    void rows_changed(const QModelIndex &parent, int first, int last);
    // Whether the cell, or an element above it, is shown.
    bool touches_shown(const QModelIndex &index) const;
    // Whether the panel was built from that element.
    bool is_shown(const QStandardItem *cell) const;
    // The cell at that index of the model, or null.
    const QStandardItem *cell_at(const QModelIndex &index) const;
    void schedule();
    // An editor of the panel writes the cells of its edit.
    bool panel_writing() const;

    QPointer<AttributesDetailLoader> m_loader;
    std::function<QList<QStandardItem *>()> m_rebuild;
    // The cells of the elements the panel was last built from, and the cells above them. The
    // changes are followed in the model's own signals, which reach this object before the
    // tree's filters have taken them in: asking the tree then would make its filters map rows
    // that are not theirs yet. The cells are only compared, never read: a shown cell that goes
    // calls for a rebuild, which takes the sets anew. They are no persistent indexes, which
    // the model would keep in step at each row that comes or goes, all of them each time, for a
    // panel built from thousands of selected elements. The shown cells are kept sorted, one
    // list for them all: a set would cost an allocation per element at each rebuild.
    std::vector<const QStandardItem *> m_shown_cells;
    QSet<const QStandardItem *> m_above_shown;
    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_connections;
    QTimer m_timer;
    bool m_building = false;
};
