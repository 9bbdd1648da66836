#pragma once

#include "tree/catalogrows.h"
#include "tree/heldcells.h"
#include "tree/history/attributecutdata.h"
#include "tree/history/attributedata.h"
#include "tree/history/attributemodifydata.h"
#include "tree/history/librarydata.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

class ActionsData;
class QStandardItem;

// The values of an attribute edit: number -> [old text, new text], in the order of the edit.
using AttributeChanges = QVector<QPair<QString, QStringList>>;

// Turns each undoable edit into one record of the undo list, with the name, icon and tooltip
// the history popups show; the records of one user command are kept together as one step. Every
// edit first changes the tree, then calls one recorder. A recorder that accepts its arguments
// pushes the record (the list keeps the newest 50), empties the redo list and answers true;
// otherwise it logs one line and records nothing.
//
// Attribute recorders take a number label: "@number@" for one attribute, or a group label
// ("Groupe Layer", ...) for a whole group.
class HistoryRecorder
{
    Q_DECLARE_TR_FUNCTIONS(HistoryRecorder)

public:
    HistoryRecorder(ActionsData &undo_list, ActionsData &redo_list);

    // Called after each record pushed (the undo buttons follow the list).
    void set_recorded_hook(std::function<void()> hook) { m_recorded_hook = std::move(hook); }

    bool history_add_ele(const QStandardItem *element, bool paste = false);
    // `qs_list` are the three cells taken out of the tree, children included.
    bool history_del_ele(const QStandardItem *parent, const QStandardItem *element, int row,
                         const CatalogRow &qs_list);
    // The elements of `cells` taken out of `parent` one after the other, each from its row in
    // `rows` at its turn, recorded as history_del_ele records each; `held` holds each row's
    // cells and passes to its record. The number of records made.
    int history_del_eles(const QStandardItem *parent, const QList<CatalogRow> &cells,
                         const QVector<int> &rows, std::vector<HeldCells> held);
    bool history_move_ele(const QStandardItem *element, int row_before, int row_after);
    // `element` is the pasted element; `row` where an undo puts it back under `guid_parent`.
    bool history_cut_ele(const QString &guid_parent, const QStandardItem *element, int row);
    // `guid_material`: the material that named the new folder.
    bool history_move_materials(const QString &guid_folder, const QString &guid_material,
                                const QString &guid_new_folder, const QString &material_name);
    // Called before the folder's icon changes.
    bool history_change_icon(const QStandardItem *folder);
    bool history_add_attribute(const QString &guid_parent, const QList<AttributeData> &rows,
                               const QString &owner_name, const QString &number_label);
    bool history_del_attribute(const QString &guid_parent, const QList<AttributeData> &rows,
                               const QString &owner_name, const QString &number_label);
    bool history_cut_attribute(const QString &guid_source, const QString &guid_target,
                               const QList<AttributeCutData> &rows, const QString &source_name,
                               const QString &number_label);
    // `attribute_data` holds what a replay writes back (the old values); `changes` only names
    // the record and its tooltip.
    bool history_modify_attribute(const QString &guid_parent,
                                  const QList<AttributeModifyData> &attribute_data,
                                  const QString &owner_name, const AttributeChanges &changes,
                                  const QString &group_label = QString());
    // Records the list as it is (the record keeps that very list); nothing when it is empty.
    bool history_library_synchro(const QList<LibraryData> &library_synchro_list);

    // The records of one user command, between these two, are kept as one undo step (see
    // ActionsData::command_begin); `name` names a command of several steps. True when the end
    // stored a record.
    void command_begin();
    bool command_end(const QString &name);

    // Names and tooltip, as the popups show them.
    static QString element_name(const QString &title, const QStandardItem *element,
                                bool with_kind = true);
    static QString attribute_rows_name(const QString &owner_name, const QString &single_title,
                                       const QString &group_title, const QString &number_label);
    static QString modify_name(const QString &owner_name, const AttributeChanges &changes,
                               const QString &group_label);
    static QString modify_tooltip(const QString &name, const AttributeChanges &changes);
    // The name of a command of several steps: "Supprimer : 30 éléments".
    static QString command_name(const QString &title, int count);
    // The number label of one attribute: "@120@".
    static QString number_label(const QString &number);

private:
    // After a record was pushed.
    bool recorded();
    // The element's name as element_name gives it, its texts translated once per command: a
    // command records thousands of elements.
    QString element_name_of(const char *title, const QStandardItem *element);
    QString translated(const char *source);
    bool refuse(const QString &function, const QString &detail) const;

    ActionsData &m_undo_list;
    ActionsData &m_redo_list;
    std::function<void()> m_recorded_hook;
    QHash<const char *, QString> m_translated;
};
