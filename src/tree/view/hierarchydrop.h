#pragma once

#include "tree/dragobject.h"
#include "tree/dragsource.h"
#include "tree/dropplacement.h"
#include "tree/rowintake.h"

#include <QBasicTimer>
#include <QPersistentModelIndex>

#include <functional>
#include <memory>

class Hierarchy;
class QDropEvent;
class QObject;
class QPoint;
class QStandardItem;
class QTimerEvent;

// The drops on a catalog tree (a Hierarchy): decides where the rows dragged from a catalog
// tree or a library tab's list may go, opens the row the pointer rests on, and copies the
// dragged rows, with new guids, through the open catalog's intake. It owns the row waiting to
// open under a drag, its timer, and the making of each drop's intake.
class HierarchyDrop
{
public:
    explicit HierarchyDrop(Hierarchy &view);

    // Decides a drop (and carries it out with `add`): accepts or ignores the event.
    bool drop_manager(QDropEvent *event, bool add);
    // The same decision for a drag from `source` (a catalog tree or a library tab's list)
    // resting on `index` at `position`.
    bool drop_manager(const DragSource *source, const QModelIndex &index, DropPosition position,
                      bool add);
    // drop_add_hierarchy for the payload of `source`, its rows made first when they are made at
    // the drop.
    bool drop_add(const DragSource &source, const DragObject &payload,
                  QStandardItem *qs_target = nullptr, int add_index = -1);
    // Copies the payload's rows, with new guids, under the target (the root when null) at the
    // index (-1 appends), selects and expands the copies, and says rows_dropped. True when a row
    // was added. The copies go through an intake of set_row_intake's, when there is one.
    bool drop_add_hierarchy(const DragObject &payload, QStandardItem *qs_target = nullptr,
                            int add_index = -1);
    // Gives each drop the intake its copies go through (the open catalog's rules for rows
    // brought in); without one they enter as they are.
    void set_row_intake(std::function<std::unique_ptr<RowIntake>()> make)
    {
        m_row_intake = std::move(make);
    }
    // Whether the library tree's selection may go under the target element (a folder may
    // always go to the top level).
    static bool library_possible_to_add(QObject *library_treeview, QStandardItem *qs_target);
    // The same for a selection whose first element is of that kind code.
    static bool library_kind_possible_to_add(const QString &kind, QStandardItem *qs_target);

    // The row waiting to open under a drag (a view position), invalid when none.
    QModelIndex hover_index() const { return m_hover_index; }
    bool hover_timer_active() const { return m_hover_timer.isActive(); }
    // Opens the row waiting under the drag when the event is its timer's; false for another
    // timer.
    bool hover_timeout(QTimerEvent *event);
    void hover_stop();

private:
    DropPosition drop_position(const QPoint &position, const QModelIndex &index) const;
    // The steps of drop_add_hierarchy. Whether every row fits under the target without nesting
    // the catalog too deep to be opened.
    static bool nesting_fits(const QStandardItem *target, const QList<CatalogRow> &entries);
    // The copies of the rows the target takes, each admitted by the intake (when there is one)
    // and put in at the index, in payload order.
    QList<QStandardItem *> copy_rows(const QList<CatalogRow> &entries, QStandardItem *target,
                                     int add_index, RowIntake *intake,
                                     const std::function<void()> &painted);
    // Names the copies as the catalog's names require and takes out those whose links find no
    // material; false when none is left.
    bool name_copies(QList<QStandardItem *> &copies, RowIntake *intake);
    void hover_start(const QModelIndex &index);
    void log(const QString &function, const QString &detail) const;

    Hierarchy &m_view;
    QPersistentModelIndex m_hover_index;
    QBasicTimer m_hover_timer;
    std::function<std::unique_ptr<RowIntake>()> m_row_intake;
};
