#pragma once

#include "actioninfo.h"
#include "attributecutdata.h"
#include "attributedata.h"
#include "attributemodifydata.h"
#include "librarydata.h"

#include "tree/heldcells.h"

#include <QList>

#include <functional>
#include <memory>
#include <vector>

class QStandardItem;

// One bounded list of undo records, oldest first; the document keeps an undo and a redo list.
// The list owns its records: a record lives in exactly one list at a time. The bound counts
// commands: the records a command makes between command_begin and command_end are kept as one.
class ActionsData
{
public:
    static constexpr int nb_max = 50;

    ActionsData() = default;
    ActionsData(const ActionsData &) = delete;
    ActionsData &operator=(const ActionsData &) = delete;
    ~ActionsData();

    // Each adder builds its record, stores it as the newest, applies the limit and returns the
    // record's id.
    int action_add_ele(const QString &name, const QStandardItem *element);
    int action_del_ele(const QString &name, const QString &guid_parent,
                       const QStandardItem *element, int row, const CatalogRow &qs_list);
    // The same with the cells already held, the hold passing to the record.
    int action_del_ele(const QString &name, const QString &guid_parent,
                       const QStandardItem *element, int row, HeldCells qs_list);
    int action_move_ele(const QString &name, const QString &guid_current, int row_current,
                        int row_new);
    int action_move_materials(const QString &name, const QString &guid_parent,
                              const QString &guid_new_folder, const QString &guid_material);
    int action_cut_ele(const QString &name, const QString &guid_parent_new,
                       const QString &guid_current, int row_new);
    int action_change_icon(const QString &name, const QString &guid_current,
                           const QString &icon_new);
    int action_add_attribute(const QString &name, const QString &guid_parent,
                             const QList<AttributeData> &attribute_data);
    int action_modify_attribute(const QString &name, const QString &tooltip,
                                const QString &guid_parent,
                                const QList<AttributeModifyData> &attribute_data);
    int action_del_attribute(const QString &name, const QString &guid_parent,
                             const QList<AttributeData> &attribute_data);
    int action_cut_attribute(const QString &name, const QString &guid_parent_original,
                             const QString &guid_parent_select,
                             const QList<AttributeCutData> &attribute_data);
    int action_library_synchro(const QString &name, const QList<LibraryData> &library_synchro_list);

    // Gathers the records added until the matching command_end into one command. Commands may
    // nest: the outermost one gathers everything.
    void command_begin();
    // Ends a command. At the outermost end, the records gathered become the newest record of the
    // list, the limit then applied: a single record as it is, several as one ActionCommand named
    // `name` (the newest step's name when `name` is empty). Returns the id of the record stored,
    // or -1 (nothing recorded, or a command still open around this one).
    int command_end(const QString &name = QString());
    bool command_open() const { return m_command_depth > 0; }

    // The record ids, oldest first.
    QList<int> action_get_list() const;
    // The records, oldest first, as the history popup lists them.
    QList<ActionInfo *> action_dict() const;
    ActionInfo *action(int id) const;
    ActionInfo *newest() const;
    int size() const { return int(m_records.size()); }

    bool supprimer_action(int id);
    void action_manage_max();
    void action_clear();

    // Where the records that leave the list for good (a clear, the bound) go: to `release`,
    // which frees them when it suits, or, without one, freed at once.
    using Release = std::function<void(std::vector<std::unique_ptr<ActionInfo>> records)>;
    void set_release(Release release) { m_release = std::move(release); }

    // Moving a replayed record between the undo and redo lists: it leaves one list and is
    // stored as the newest of the other, without the limit being applied.
    std::unique_ptr<ActionInfo> take_action(int id);
    void store_action(std::unique_ptr<ActionInfo> record);

private:
    int add(std::unique_ptr<ActionInfo> record);
    void let_go(std::vector<std::unique_ptr<ActionInfo>> records);

    std::vector<std::unique_ptr<ActionInfo>> m_records;
    std::vector<std::unique_ptr<ActionInfo>> m_gathered;
    int m_command_depth = 0;
    Release m_release;
};
