#pragma once

#include "foundation/itemroles.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>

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
        QStringList guids;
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
    // Replays every step of a command; a step that cannot apply takes back the steps already
    // replayed, and the command is refused whole.
    bool command_apply(ActionCommand &command, bool undo);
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

    // What the replay selects: the elements its steps put in the tree (`placed`), else what
    // its last step chose.
    void replay_select(const QStringList &guids, bool scroll_to, bool expand, bool placed);
    // The cell of the tree carrying the guid (see guid_get_qs of guidlookup.h).
    QStandardItem *guid_get_qs(const QString &guid, const QModelIndex &parent = QModelIndex(),
                               int column = col_cat_value) const;
    MaterialRegistry registry() const;

    CatalogModel *m_model;
    std::function<const QStandardItem *()> m_current;
    struct ReplaySelection
    {
        QStringList placed;
        bool placed_scroll = false;
        bool placed_expand = false;
        QStringList last;
        bool last_scroll = false;
        bool last_expand = false;
    };
    ReplaySelection m_replay_selection;
};
