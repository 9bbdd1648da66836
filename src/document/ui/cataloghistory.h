#pragma once

#include "document/historyrecorder.h"
#include "document/recordrelease.h"
#include "tree/history/actionsdata.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class ActionInfo;
class CatalogModel;
class Hierarchy;

// The undo history of the open catalog: the undo and redo lists, the recorder that fills the
// undo list, the commands that keep a user command's records as one step, and the replay of a
// record, which moves it to the other list. The undo and redo buttons follow the lists through
// its signals.
//
// Each edit changes the tree, then records itself through recorder() (see HistoryRecorder); a
// record made outside a command refreshes the buttons at once.
class CatalogHistory : public QObject
{
    Q_OBJECT

public:
    // What the history needs of the open catalog, each asked when needed (the model changes
    // with each open): the tree a replay changes, the view it selects in (none: no selection),
    // and the mark of a change.
    struct Catalog
    {
        std::function<CatalogModel *()> model;
        std::function<Hierarchy *()> view;
        std::function<void()> mark_modified;
    };
    explicit CatalogHistory(Catalog catalog);

    // Keeps the records of one user command, however many elements it touches, as one undo
    // step, shown once in the history popups; at its end, however the command ends, a command
    // that recorded a change marks the catalog modified and the undo and redo buttons follow.
    // While one runs (command_running), the window leaves its reactions to the tree's changes
    // (the panel of each selection it passes through) to its end.
    //     CatalogHistory::Command command(document.history());
    //     ... edits, each recorded ...
    //     command.set_name(HistoryRecorder::command_name(tr("Supprimer"), count));
    // The name is shown when the command made several records; a single record keeps its own.
    class Command
    {
    public:
        explicit Command(CatalogHistory &history);
        ~Command();
        Command(const Command &) = delete;
        Command &operator=(const Command &) = delete;
        void set_name(const QString &name) { m_name = name; }

    private:
        CatalogHistory &m_history;
        QString m_name;
    };

    HistoryRecorder &recorder() { return m_recorder; }
    bool command_running() const { return m_undo_list.command_open(); }

    void undo_button_manage();
    void redo_button_manage();
    // Empties both lists, as an open does.
    void history_clear();

    // Replays the record, selects what it put back once, then moves it to the other list; one
    // that cannot be applied leaves its list together with the older records of that list.
    bool history_pressed(ActionInfo *record, bool undo = true);
    // The element rows that replaying those records of the undo (or redo) list touches,
    // counted as far as the busy window's threshold.
    int history_element_rows(const QList<int> &action_ids, bool undo) const;

    // The records of the undo (redo) list, oldest first: what the history popups list and the
    // replays find by id. Only the recorder and the replays change the lists.
    const ActionsData &undo_records() const { return m_undo_list; }
    const ActionsData &redo_records() const { return m_redo_list; }
    int undo_count() const { return m_undo_list.size(); }
    int redo_count() const { return m_redo_list.size(); }
    // The record the undo (redo) button replays; null when the list is empty.
    ActionInfo *undo_newest() const { return m_undo_list.newest(); }
    ActionInfo *redo_newest() const { return m_redo_list.newest(); }
    // Keeps `record` as the newest of the undo (or redo) list, as a replay moves a record
    // between them: the bound is not applied.
    void record_store(std::unique_ptr<ActionInfo> record, bool undo);

public slots:
    // The change report of every attribute editor of the panel: one undo step per report.
    bool history_modify_attribute(const QString &guid_parent,
                                  const QList<AttributeModifyData> &attribute_data,
                                  const QString &owner_name, const AttributeChanges &changes,
                                  const QString &group_label = QString());

signals:
    void undo_enabled_signal(bool enabled);
    void redo_enabled_signal(bool enabled);
    // A user command (see Command) ended: what waited for its end (the panel of the selection
    // it changed) may follow.
    void command_ended_signal();

private:
    // A record was made: outside a command, the catalog is marked modified and the buttons
    // follow at once; within one, at its end.
    void recorded();
    // Ends an applied replay: the modified flag, then the record changes list.
    bool replay_end(const ActionInfo *record, bool undo);

    Catalog m_catalog;
    ActionsData m_undo_list;
    ActionsData m_redo_list;
    // A replay is running (history_pressed).
    bool m_replaying = false;
    // The records the lists drop for good, freed once the command that dropped them is shown.
    RecordRelease m_release{[this] { return !command_running() && !m_replaying; }};
    HistoryRecorder m_recorder{m_undo_list, m_redo_list};
    // The command running made a record.
    bool m_command_recorded = false;
};
