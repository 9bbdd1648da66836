#pragma once

#include "foundation/itemroles.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector>

#include <functional>

class ActionCommand;
class ActionInfo;
class CatalogModel;
class MaterialRegistry;
class QStandardItem;

// Replays one record of the undo history on the open catalog's tree. Each applier exchanges
// what the record holds with what the tree holds, so that the same record replays the other
// way next time; it answers false, having changed nothing, when it cannot be applied. A
// command's record replays its steps. One replay per record: what it selects once it is over
// comes from selection().
class HistoryReplay
{
public:
    // What a replay selects once it is over.
    struct Selection
    {
        // The elements to select, when `cells` does not name them.
        QStringList guids;
        // The elements to select when the replay only put elements in the tree, in their
        // order: nothing has let them go since, and neither their guids are written nor the
        // view looks them up again.
        QVector<QStandardItem *> cells;
        bool scroll_to = false;
        bool expand = false;
    };

    // `current`: the tree's current element when a step asks for it (null for none).
    HistoryReplay(CatalogModel *model, std::function<const QStandardItem *()> current);

    // Applies the record the way of an undo (`undo`) or of a redo.
    bool history_apply(ActionInfo *record, bool undo);
    // The elements the replay put in the tree, else what its last step chose; no guid for
    // nothing to select.
    Selection selection() const;

    // Moves every material of `folder`, in order, into `new_folder` (one of its folders).
    static void materials_into_folder(QStandardItem *folder, QStandardItem *new_folder);

private:
    // history_apply without the registries' catching up (see note_names).
    bool apply(ActionInfo *record, bool undo);
    // Replays every step of a command; a step that cannot apply takes back the steps already
    // replayed, and the command is refused whole.
    bool command_apply(ActionCommand &command, bool undo);
    // Replays at once the run of steps from `n` on (of `count`) that put neighbouring rows of
    // one parent back, take them out, or move them from one parent to another or within one, as
    // each step
    // would have done alone (the records exchanged alike); the number of steps replayed, none
    // when the steps from `n` on make no such run.
    int block_apply(const std::function<ActionInfo *(int)> &step, int n, int count, bool undo);
    int block_put_back(const std::function<ActionInfo *(int)> &step, int n, int count, bool undo);
    int block_take_out(const std::function<ActionInfo *(int)> &step, int n, int count, bool undo);
    int block_move(const std::function<ActionInfo *(int)> &step, int n, int count);
    // The same for elements that move within their own parent, one after the other.
    int block_move_within(const std::function<ActionInfo *(int)> &step, int n, int count);
    // The registries follow the elements a replay takes out or puts back once for a run of
    // them, not once per element: the changes wait here, in their order, until a change of
    // the other way, a step of another kind or the end of the replay.
    void note_names(bool added, const QStandardItem *element);
    void names_flush();
    bool action_add_ele(ActionInfo *record);
    bool action_del_ele(ActionInfo *record);
    bool action_move_ele(ActionInfo *record);
    bool action_cut_ele(ActionInfo *record);
    bool action_change_icon(ActionInfo *record);
    bool action_move_material(ActionInfo *record, bool undo);
    bool action_add_attribute(ActionInfo *record);
    bool action_del_attribute(ActionInfo *record);
    bool action_modify_attribute(ActionInfo *record);
    bool action_cut_attribute(ActionInfo *record, bool undo);
    bool action_library_synchro(ActionInfo *record, bool undo);

    // What taking the element at `row` out of `parent` selects: the row now there, else the
    // one above, else the parent.
    void select_after_taking(const QStandardItem *parent, int row);
    // What the replay selects: the elements its steps put in the tree (`placed`), else what
    // its last step chose.
    void replay_select(const QStringList &guids, bool scroll_to, bool expand, bool placed);
    // The same for elements put in the tree (`placed`), their cells at hand.
    void placed_select(const QVector<QStandardItem *> &cells);
    // A step may let cells put in before it go: the elements placed so far are named by their
    // guids from now on.
    void cells_unsure();
    // The cell of the tree carrying the guid (see guid_get_qs of guidlookup.h).
    QStandardItem *guid_get_qs(const QString &guid, const QModelIndex &parent = QModelIndex(),
                               int column = col_cat_value) const;
    MaterialRegistry registry() const;

    CatalogModel *m_model;
    std::function<const QStandardItem *()> m_current;
    QList<const QStandardItem *> m_names_pending;
    bool m_names_added = false;
    struct ReplaySelection
    {
        QStringList placed;
        // As long as every step of the replay put elements back, the elements placed are kept
        // as their cells with their guids, not written as texts, and `placed` is empty.
        QVector<QStandardItem *> placed_cells;
        QVector<QUuid> placed_uuids;
        bool cells_sure = true;
        bool placed_scroll = false;
        bool placed_expand = false;
        QStringList last;
        bool last_scroll = false;
        bool last_expand = false;
    };
    ReplaySelection m_replay_selection;
};
