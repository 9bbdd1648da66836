/*
 * Decides where a dragged payload may go and copies its rows there. The event overload of
 * drop_manager checks the drag format, the pointer's place and the source, then the second
 * overload judges the payload against the target row; with `add` it goes on to drop_add, without
 * it nothing is copied. drop_add obtains rows that exist only from the drop on, and
 * drop_add_hierarchy checks nesting, clones and inserts, names the copies, then selects them. The
 * hover row and its timer are shared by these steps and are cleared before copying starts.
 */
#include "hierarchydrop.h"

#include "hierarchy.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/catalogrows.h"
#include "tree/nestingdepth.h"
#include "tree/pastednames.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/ui/busywindow.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/splash.h"

#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSet>
#include <QSignalBlocker>
#include <QTimerEvent>

#include <functional>

HierarchyDrop::HierarchyDrop(Hierarchy &view) : m_view(view) {}

void HierarchyDrop::log(const QString &function, const QString &detail) const
{
    logger.print({QStringLiteral("hierarchy"), QStringLiteral("HierarchyDrop"), function, detail});
}

// A running QBasicTimer repeats, so it is stopped at its first event. The view receives the
// events, and false tells it that this one belongs to another timer.
bool HierarchyDrop::hover_timeout(QTimerEvent *event)
{
    if (event->timerId() != m_hover_timer.timerId())
        return false;
    m_hover_timer.stop();
    // The index is persistent and turns invalid if its row is removed during the wait. After an
    // expansion it is cleared; a row that was already open keeps it, so resting there longer
    // starts no new wait.
    if (m_hover_index.isValid() && !m_view.isExpanded(m_hover_index)) {
        m_view.expand(m_hover_index);
        m_hover_index = QPersistentModelIndex();
    }
    return true;
}

void HierarchyDrop::hover_stop()
{
    m_hover_timer.stop();
    m_hover_index = QPersistentModelIndex();
}

void HierarchyDrop::hover_start(const QModelIndex &index)
{
    // Called for every decision about a row: restarting the timer for an unchanged row would push
    // the opening back each time the pointer moves.
    if (index == m_hover_index)
        return;
    m_hover_index = index;
    // The view is the receiver because this class is no QObject. Starting a QBasicTimer that
    // already runs stops the former wait first.
    m_hover_timer.start(Hierarchy::hover_delay_ms, &m_view);
}

DropPosition HierarchyDrop::drop_position(const QPoint &position, const QModelIndex &index) const
{
    if (!index.isValid())
        return DropPosition::on_viewport;
    // The rule of the view's own drop indicator, read from the pointer rather than from the
    // indicator, which the view stops updating while it is hidden.
    const QRect rect = m_view.visualRect(index);
    // A row 24 high gives 24 / 5.5 = 4.36, so a margin of 4: offsets 0 to 3 from the top count as
    // above, 20 to 23 as below, 4 to 19 as on the row. A height of 100 would give 18 and is held
    // to 12.
    const int margin = qBound(2, qRound(qreal(rect.height()) / 5.5), 12);
    if (position.y() - rect.top() < margin)
        return DropPosition::above_item;
    if (rect.bottom() - position.y() < margin)
        return DropPosition::below_item;
    // The strict test leaves out the edges of the rectangle, so a pointer on the row's leftmost or
    // rightmost pixel counts as on the viewport.
    if (rect.contains(position, true))
        return DropPosition::on_item;
    return DropPosition::on_viewport;
}

bool HierarchyDrop::drop_manager(QDropEvent *event, bool add)
{
    const QMimeData *data = event->mimeData();
    if (data == nullptr || !data->hasFormat(Hierarchy::drag_format)) {
        event->ignore();
        return false;
    }
    const QModelIndex index = m_view.indexAt(event->pos());
    const DropPosition position = drop_position(event->pos(), index);
    if (position == DropPosition::below_item) {
        m_view.setDropIndicatorShown(false);
        event->ignore();
        return false;
    }
    // The source is null when the drag comes from another application. DragSource is no QObject,
    // so the cast goes across to the other base of the widget.
    const auto *source = dynamic_cast<const DragSource *>(event->source());
    if (source == nullptr) {
        event->ignore();
        return false;
    }
    // Shown again before the decision, because an earlier refusal may have hidden it; the decision
    // below can hide it once more.
    m_view.setDropIndicatorShown(true);
    if (!drop_manager(source, index, position, add)) {
        event->ignore();
        return false;
    }
    event->accept();
    return true;
}

bool HierarchyDrop::drop_manager(const DragSource *source, const QModelIndex &index,
                                 DropPosition position, bool add)
{
    if (source == nullptr || position == DropPosition::below_item)
        return false;
    const std::optional<DragObject> &payload = source->drag_obj();
    // Rows made at the drop are no rows of this view: only their kind decides meanwhile.
    const bool made_at_drop = payload && payload->rows_made_at_drop();
    // Stays empty for rows made at the drop, so the collapsing and the check against the dragged
    // guids below then have nothing to work on.
    const QList<CatalogRow> entries =
        payload && !made_at_drop ? payload->row_list() : QList<CatalogRow>();
    if (!payload || (entries.isEmpty() && !made_at_drop)) {
        log(QStringLiteral("drop_manager"), QStringLiteral("no payload"));
        return false;
    }

    // The empty part of the view takes folders, at the end of the top level.
    if (!index.isValid()) {
        hover_stop();
        if (payload->ele_type() != folder_code)
            return false;
        // The result of drop_add is not passed on: true here means that the place takes the
        // payload, not that a row was added.
        if (add)
            drop_add(*source, *payload);
        return true;
    }

    // The hover row, the expansion and the guid all hang on the value cell, whichever column the
    // pointer is over.
    const QModelIndex row = m_view.map_to_filter(index).siblingAtColumn(col_cat_value);
    if (!row.isValid()) {
        hover_stop();
        return false;
    }
    // The wait starts before the target is judged, so a closed row that refuses the payload still
    // opens and its children can be reached.
    hover_start(row);
    QStandardItem *target = m_view.get_qs_by_qm(row);
    if (!CatalogItem::is_element(target)) {
        log(QStringLiteral("drop_manager"), QStringLiteral("target is no element"));
        return false;
    }

    QSet<QString> dragged;
    {
        // Collapsing the dragged rows would make the view emit its collapsed signals; they are
        // held back until the end of this block.
        const QSignalBlocker blocker(&m_view);
        for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
            if (entry->size() != col_cat_count) {
                log(QStringLiteral("drop_manager"), QStringLiteral("incomplete entry"));
                continue;
            }
            const QStandardItem *value = entry->at(col_cat_value);
            dragged.insert(value->data(guid_role).toString());
            // Both sides are compared as DragSource pointers, since that base lies at another
            // address than the view itself. Rows of another source have no position in this view
            // and are not collapsed.
            if (source == static_cast<const DragSource *>(&m_view) &&
                (CatalogItem::is_kind(value, ItemKind::folder) ||
                 CatalogItem::is_kind(value, ItemKind::material)))
                m_view.collapse(m_view.map_to_filter(value->index()));
        }
    }
    // A row cannot be dropped on itself. The comparison is by guid, so a row of another catalog
    // carrying the same guid is refused as well.
    if (dragged.contains(target->data(guid_role).toString()))
        return false;

    const DropPlace place = drop_placement(target, payload->ele_type(), position);
    if (!place.accepted) {
        // A refusal above a row hides the indicator; a refusal on a row or on the viewport leaves
        // it as it is.
        if (position != DropPosition::on_item && position != DropPosition::on_viewport)
            m_view.setDropIndicatorShown(false);
        return false;
    }
    if (add)
        drop_add(*source, *payload, place.parent, place.row);
    return true;
}

// The top level must be given as a null target: the invisible root has no valid index and would be
// taken for a row that is gone.
bool HierarchyDrop::drop_add(const DragSource &source, const DragObject &payload,
                             QStandardItem *qs_target, int add_index)
{
    if (!payload.rows_made_at_drop())
        return drop_add_hierarchy(payload, qs_target, add_index);
    hover_stop();
    // The source asks its question and makes the rows now: the target is looked for again
    // once the question's own event loop has run.
    const QPersistentModelIndex target =
        QPersistentModelIndex(qs_target != nullptr ? qs_target->index() : QModelIndex());
    const std::optional<DragObject> made = source.drop_rows();
    // Rows still to be made at this point would leave nothing to copy, so such a payload is
    // refused like an empty answer.
    if (!made || made->rows_made_at_drop())
        return false;
    // The persistent index became invalid if the row was removed meanwhile; `qs_target` would then
    // dangle and must not be touched.
    if (qs_target != nullptr && !target.isValid()) {
        log(QStringLiteral("drop_add"), QStringLiteral("target gone"));
        return false;
    }
    return drop_add_hierarchy(*made, qs_target, add_index);
}

// Works in a fixed order: the nesting check comes before anything is created, naming comes after
// all insertions because it may take copies out again, and the selection comes last, when the
// surviving copies are known. From the creation of the intake on, each way out calls its finish,
// with an empty list when no copy is left.
bool HierarchyDrop::drop_add_hierarchy(const DragObject &payload, QStandardItem *qs_target,
                                       int add_index)
{
    hover_stop();
    const QList<CatalogRow> entries = payload.row_list();
    if (m_view.selectionModel() == nullptr || entries.isEmpty()) {
        log(QStringLiteral("drop_add_hierarchy"), QStringLiteral("no selection model or payload"));
        return false;
    }
    QStandardItem *target =
        qs_target != nullptr ? qs_target : m_view.cat_model()->invisibleRootItem();

    // The branch of a price list's folder brings thousands of rows: they are walked and copied
    // behind the busy window.
    QList<QStandardItem *> values;
    for (const CatalogRow &entry : entries) {
        if (entry.size() == col_cat_count)
            values.append(entry.at(col_cat_value));
    }
    BusyWindow busy(m_view.busy_window(),
                    element_rows_within(values, BusyWindow::element_rows_threshold));
    // Called between rows during the long copy; does nothing while the busy window is absent or
    // hidden.
    const std::function<void()> painted = [this] {
        if (m_view.busy_window() != nullptr && m_view.busy_window()->isVisible())
            BusyWindow::keep_painted();
    };

    // Nothing is copied when one of the rows would nest the catalog too deep to be opened.
    if (!nesting_fits(target, entries)) {
        // Ended before the message opens, so the busy window is not up while the user answers.
        busy.end();
        MessageDialog(NestingDepth::refusal(), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), warning_icon);
        return false;
    }

    const std::unique_ptr<RowIntake> intake = m_row_intake ? m_row_intake() : nullptr;
    QList<QStandardItem *> copies = copy_rows(entries, target, add_index, intake.get(), painted);
    if (copies.isEmpty()) {
        busy.end();
        if (intake != nullptr)
            intake->finish(copies);
        return false;
    }
    if (!name_copies(copies, intake.get())) {
        if (intake != nullptr)
            intake->finish(copies);
        return false;
    }

    // Guids are read only now, since naming may have removed copies from the list and deleted
    // their rows.
    QStringList guids;
    for (const QStandardItem *copy : copies)
        guids.append(copy->data(guid_role).toString());
    painted();
    m_view.tree_select_list(guids, false, true);
    // Follows the selection, which expands the copies: the value column is then fitted with their
    // rows open.
    m_view.header_manage();
    busy.end();
    emit m_view.rows_dropped();
    if (intake != nullptr)
        intake->finish(copies);
    return true;
}

// All or nothing: one row too deep refuses the whole payload. Each entry is measured alone against
// the target, as siblings add no depth to one another. Incomplete entries are passed over here
// because copy_rows skips them too.
bool HierarchyDrop::nesting_fits(const QStandardItem *target, const QList<CatalogRow> &entries)
{
    for (const CatalogRow &entry : entries) {
        const QStandardItem *value =
            entry.size() == col_cat_count ? entry.at(col_cat_value) : nullptr;
        if (value != nullptr && !NestingDepth::fits_under(target, {value}))
            return false;
    }
    return true;
}

QList<QStandardItem *> HierarchyDrop::copy_rows(const QList<CatalogRow> &entries,
                                                QStandardItem *target, int add_index,
                                                RowIntake *intake,
                                                const std::function<void()> &painted)
{
    const CatalogItem *target_element = CatalogItem::from(target);
    // Only folder and material targets are asked about each row's kind; under other targets, and
    // at the top level, rows go on without this check.
    const bool checks_kind =
        target_element != nullptr && (target_element->kind() == ItemKind::folder ||
                                      target_element->kind() == ItemKind::material);
    QList<QStandardItem *> copies;
    // Holds back the selection model's signals while rows go in. It ends with this method, so the
    // selection made later by the caller is announced.
    const QSignalBlocker blocker(m_view.selectionModel());
    // Walked backwards because each row goes in at the same index. With A, B, C at index 2, C
    // lands on 2, B pushes it to 3, then A pushes both: A 2, B 3, C 4. Prepending to `copies`
    // gives the same payload order.
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        const CatalogItem *value =
            entry->size() == col_cat_count ? CatalogItem::from(entry->at(col_cat_value)) : nullptr;
        if (value == nullptr) {
            log(QStringLiteral("drop_add_hierarchy"), QStringLiteral("malformed entry"));
            continue;
        }
        if (checks_kind && !target_element->is_possible_to_add(value->kind_code()))
            continue;
        const CatalogRow copy = CatalogModel::clone_line(*entry, true, true, -1, painted);
        if (copy.size() == col_cat_count && intake != nullptr && !intake->admit(copy)) {
            // Until it is inserted, a copy has no owner but this loop, so a refused one is deleted
            // here, cell by cell.
            qDeleteAll(copy);
            continue;
        }
        // The size is tested first, so an incomplete clone never reaches the insertion.
        if (copy.size() != col_cat_count ||
            !insert_catalog_row(target, add_index, copy, QStringLiteral("Hierarchy"),
                                QStringLiteral("drop_add_hierarchy"))) {
            log(QStringLiteral("drop_add_hierarchy"), QStringLiteral("row not copied"));
            qDeleteAll(copy);
            continue;
        }
        logger.print(QStringLiteral("Copy row ") + QString::number(value->row()) +
                     QStringLiteral(" : ") + value->text() + QStringLiteral(" -- to line : ") +
                     QString::number(add_index) + QStringLiteral(" --> ") + target->text());
        copies.prepend(copy.first());
        painted();
    }
    return copies;
}

// Works in separate passes over the copies. All of them go through add_materials before the first
// link is judged, so a link that precedes its material in the payload is not judged too early.
// Links are added only for the copies that remain, and the catalog's links are updated once at the
// end.
bool HierarchyDrop::name_copies(QList<QStandardItem *> &copies, RowIntake *intake)
{
    // Material names stay unique in the catalog, whatever their case, and the name registries
    // follow the copies; names are given in payload order.
    CatalogModel *catalog = m_view.cat_model();
    PastedNames names(catalog->catalog_names());
    for (QStandardItem *copy : copies)
        names.add_materials(copy);
    // A link to a material the catalog lacks is left out, as a paste leaves it out.
    QStringList links_left_out;
    for (auto copy = copies.begin(); copy != copies.end();) {
        if (!names.leave_out_links_without_material(*copy, &links_left_out)) {
            ++copy;
            continue;
        }
        // A copy without a catalog parent stands at the top level, so its row is taken from the
        // invisible root.
        QStandardItem *holder = catalog_parent(*copy);
        (holder != nullptr ? holder : catalog->invisibleRootItem())->removeRow((*copy)->row());
        // removeRow has deleted the item, so its pointer leaves the list at once; erase returns
        // the next copy to look at.
        copy = copies.erase(copy);
    }
    if (intake != nullptr && !links_left_out.isEmpty())
        intake->links_left_out(links_left_out);
    // False is returned only with an empty list, which the caller then hands to the intake's
    // finish.
    if (copies.isEmpty())
        return false;
    for (QStandardItem *copy : copies)
        names.add_links(copy);
    names.update_links(catalog);
    return true;
}

bool HierarchyDrop::library_possible_to_add(QObject *library_treeview, QStandardItem *qs_target)
{
    const auto log_line = [](const QString &detail) {
        logger.print({QStringLiteral("hierarchy"), QStringLiteral("Hierarchy"),
                      QStringLiteral("library_possible_to_add"), detail});
    };
    auto *library = qobject_cast<Hierarchy *>(library_treeview);
    if (library == nullptr) {
        log_line(QStringLiteral("not a catalog tree"));
        return false;
    }
    const QList<QStandardItem *> selected = library->get_qs_selection_list();
    if (selected.isEmpty())
        return false;
    // Only the first selected row is judged. The list is sorted by row number alone, so row 0
    // inside a folder comes before row 3 of the top level.
    const CatalogItem *first = CatalogItem::from(selected.first());
    if (first == nullptr) {
        log_line(QStringLiteral("not a catalog item"));
        return false;
    }
    return library_kind_possible_to_add(first->kind_code(), qs_target);
}

bool HierarchyDrop::library_kind_possible_to_add(const QString &kind, QStandardItem *qs_target)
{
    const auto log_line = [](const QString &detail) {
        logger.print({QStringLiteral("hierarchy"), QStringLiteral("Hierarchy"),
                      QStringLiteral("library_possible_to_add"), detail});
    };
    // A null target, or one that is no element, falls through to the rule of the top level, which
    // takes folders only.
    if (const CatalogItem *target = CatalogItem::from(qs_target); CatalogItem::is_element(target)) {
        if (target->is_possible_to_add(kind))
            return true;
        log_line(QStringLiteral("refused under ") + target->kind_code());
        return false;
    }
    if (kind == folder_code)
        return true;
    log_line(QStringLiteral("only folders go to the top level"));
    return false;
}
