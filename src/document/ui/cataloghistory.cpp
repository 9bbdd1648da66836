/*
 * Replays the records of the undo and redo lists on the tree, and keeps the lists, the catalog's
 * modified mark and the two buttons in step. A record made outside a command marks and refreshes
 * at once through recorded(); one made within a Command is only noted, and the end of the
 * outermost Command does that work once. A replay goes through history_pressed, then replay_end,
 * which hands the record to the opposite list. Records dropped by the lists go to m_release, whose
 * condition for freeing reads both the command state and m_replaying.
 */
#include "cataloghistory.h"

#include "document/historyreplay.h"
#include "foundation/logger.h"
#include "foundation/ui/busywindow.h"
#include "tree/catalogmodel.h"
#include "tree/history/actionaddele.h"
#include "tree/history/actioncommand.h"
#include "tree/history/actioncutele.h"
#include "tree/history/actiondelele.h"
#include "tree/history/actionmovematerial.h"
#include "tree/view/hierarchy.h"

#include <algorithm>
#include <functional>

namespace {

bool refuse(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("document"), QStringLiteral("CatalogHistory"), function, detail});
    return false;
}

} // namespace

CatalogHistory::CatalogHistory(Catalog catalog) : m_catalog(std::move(catalog))
{
    m_recorder.set_recorded_hook([this] { recorded(); });
    // Both lists give their dropped records to one holder instead of destroying them on the spot,
    // so a command or replay still at work does not lose a record under it.
    const auto release = [this](std::vector<std::unique_ptr<ActionInfo>> records) {
        m_release.hold(std::move(records));
    };
    m_undo_list.set_release(release);
    m_redo_list.set_release(release);
}

CatalogHistory::Command::Command(CatalogHistory &history) : m_history(history)
{
    m_history.m_recorder.command_begin();
}

CatalogHistory::Command::~Command()
{
    // The recorder closes this command first, so command_running() below answers for a command
    // still open around it: only the outermost end marks the catalog, lets records go and emits
    // the signal.
    m_history.m_recorder.command_end(m_name);
    if (!m_history.command_running() && m_history.m_command_recorded) {
        m_history.m_command_recorded = false;
        m_history.m_catalog.mark_modified();
    }
    m_history.redo_button_manage();
    m_history.undo_button_manage();
    if (!m_history.command_running()) {
        m_history.m_release.command_ended();
        emit m_history.command_ended_signal();
    }
}

void CatalogHistory::recorded()
{
    // Within a command the mark and the buttons follow once, when it ends.
    if (command_running()) {
        m_command_recorded = true;
        return;
    }
    m_catalog.mark_modified();
    redo_button_manage();
    undo_button_manage();
    m_release.command_ended();
}

bool CatalogHistory::history_modify_attribute(const QString &guid_parent,
                                              const QList<AttributeModifyData> &attribute_data,
                                              const QString &owner_name,
                                              const AttributeChanges &changes,
                                              const QString &group_label)
{
    return m_recorder.history_modify_attribute(guid_parent, attribute_data, owner_name, changes,
                                               group_label);
}

void CatalogHistory::undo_button_manage()
{
    emit undo_enabled_signal(m_undo_list.size() > 0);
}

void CatalogHistory::redo_button_manage()
{
    emit redo_enabled_signal(m_redo_list.size() > 0);
}

void CatalogHistory::history_clear()
{
    m_undo_list.action_clear();
    m_redo_list.action_clear();
    // A catalog opened: the former one's records go with it.
    m_release.release_all();
}

int CatalogHistory::history_element_rows(const QList<int> &action_ids, bool undo) const
{
    // The count serves a threshold, so it stops there: above the limit the result means "at least
    // this many", not an exact number.
    const int limit = BusyWindow::element_rows_threshold;
    const ActionsData &list = undo ? m_undo_list : m_redo_list;
    // An element is either in the tree or held by its record between an undo and a redo.
    const CatalogModel *model = m_catalog.model();
    // Cells held by the record come first, then the tree is searched by guid. An element found in
    // neither place still counts as one row, through std::max.
    const auto rows = [model, limit](const HeldCells &held, const QString &guid) {
        const CatalogRow cells = held.cells();
        const QStandardItem *element = !cells.isEmpty() ? cells.first()
                                       : model          ? model->get_qs_by_guid(guid)
                                                        : nullptr;
        return std::max(1, element_rows_within(element, limit));
    };
    int touched = 0;
    // A std::function, because a command's steps are counted by calling it again. The limit is
    // tested on entry only, so the total may pass it: with a limit of 100, 99 rows counted and a
    // step of 50, the result is 149.
    std::function<void(const ActionInfo *)> count = [&](const ActionInfo *record) {
        if (touched >= limit)
            return;
        if (const auto *command = dynamic_cast<const ActionCommand *>(record)) {
            for (const std::unique_ptr<ActionInfo> &step : command->steps())
                count(step.get());
        } else if (const auto *deleted = dynamic_cast<const ActionDelEle *>(record)) {
            touched += rows(deleted->qs_list, deleted->guid_current);
        } else if (const auto *added = dynamic_cast<const ActionAddEle *>(record)) {
            touched += rows(added->qs_list, added->guid_current);
        } else if (const auto *cut = dynamic_cast<const ActionCutEle *>(record)) {
            // No held cells are given for a cut, so its element is looked up in the tree by guid.
            touched += rows(HeldCells(), cut->guid_current);
        } else if (const auto *moved = dynamic_cast<const ActionMoveMaterial *>(record)) {
            touched += rows(moved->qs_list, moved->guid_new_folder);
        } else if (record != nullptr) {
            ++touched;
        }
    };
    for (int id : action_ids) {
        if (touched >= limit)
            break;
        count(list.action(id));
    }
    return touched;
}

bool CatalogHistory::history_pressed(ActionInfo *record, bool undo)
{
    if (record == nullptr)
        return refuse(QStringLiteral("history_pressed"), QStringLiteral("no record"));
    const int id = record->action_id;
    Hierarchy *view = m_catalog.view();
    HistoryReplay replay(m_catalog.model(), [view]() -> const QStandardItem * {
        return view != nullptr ? view->get_current_qs() : nullptr;
    });
    // While this is set the condition given to m_release refuses to free anything. It is lowered
    // before command_ended(), which could otherwise free nothing.
    m_replaying = true;
    const bool applied = replay.history_apply(record, undo);
    m_replaying = false;
    m_release.command_ended();
    if (applied) {
        // Cells are preferred to guids, which would have to be looked up.
        const HistoryReplay::Selection chosen = replay.selection();
        if (view != nullptr && !chosen.cells.isEmpty())
            view->tree_select_list(chosen.cells, chosen.scroll_to, chosen.expand);
        else if (view != nullptr && !chosen.guids.isEmpty())
            view->tree_select_list(chosen.guids, chosen.scroll_to, chosen.expand);
        return replay_end(record, undo);
    }
    // A record that cannot apply leaves its list, with the older records, which only apply
    // after it: the button never offers a step that does nothing.
    ActionsData &list = undo ? m_undo_list : m_redo_list;
    const QList<int> ids = list.action_get_list();
    const int position = ids.indexOf(id);
    // With ids 4, 7, 9 and a failing 7, position is 1, so 4 and 7 go and 9 stays. An id not in the
    // list gives -1: nothing is removed and the log says 0 records.
    for (int i = 0; i <= position; ++i)
        list.supprimer_action(ids.at(i));
    refuse(QStringLiteral("history_pressed"),
           QString::number(position + 1) + QStringLiteral(" records dropped"));
    undo_button_manage();
    redo_button_manage();
    return false;
}

void CatalogHistory::record_store(std::unique_ptr<ActionInfo> record, bool undo)
{
    (undo ? m_undo_list : m_redo_list).store_action(std::move(record));
}

bool CatalogHistory::replay_end(const ActionInfo *record, bool undo)
{
    m_catalog.mark_modified();
    // An undone record waits in the redo list, a redone one in the undo list.
    ActionsData &from = undo ? m_undo_list : m_redo_list;
    // Taking the record passes its ownership on without moving the object itself, so it is never
    // in both lists nor destroyed between them.
    std::unique_ptr<ActionInfo> taken = from.take_action(record->action_id);
    if (!taken)
        return refuse(undo ? QStringLiteral("undo_action_end") : QStringLiteral("redo_action_end"),
                      QStringLiteral("no record"));
    record_store(std::move(taken), !undo);
    undo_button_manage();
    redo_button_manage();
    return true;
}
