/*
 * Keeps a list of undo records, oldest first, and owns them. Each action_* factory builds one
 * record and passes it to add, which either lists it or, between command_begin and command_end,
 * gathers it as a step of the running command. Listing a new record also drops the oldest ones
 * beyond nb_max. Dropped and cleared records leave through let_go, while take_action and
 * store_action move single records out and in.
 */
#include "actionsdata.h"

#include "actionaddattribute.h"
#include "actionaddele.h"
#include "actionchangeicon.h"
#include "actioncommand.h"
#include "actioncutattribute.h"
#include "actioncutele.h"
#include "actiondelattribute.h"
#include "actiondelele.h"
#include "actionlibrarysynchro.h"
#include "actionmodifyattribute.h"
#include "actionmoveele.h"
#include "actionmovematerial.h"

#include <algorithm>
#include <iterator>
#include <utility>

ActionsData::~ActionsData() = default;

int ActionsData::add(std::unique_ptr<ActionInfo> record)
{
    // The id is read first because the record is moved away below.
    const int id = record->action_id;
    // A step gathered here is not in m_records, so action() does not find it by the returned id.
    // The limit applies once the command is listed as one record.
    if (m_command_depth > 0) {
        m_gathered.push_back(std::move(record));
        return id;
    }
    m_records.push_back(std::move(record));
    action_manage_max();
    return id;
}

// Commands nest: only the outermost command_end makes a record, so each begin needs its own end.
void ActionsData::command_begin()
{
    ++m_command_depth;
}

// Returns the id of the listed record, or -1 when nothing was listed: no command open, an inner
// command closed, or no step gathered.
int ActionsData::command_end(const QString &name)
{
    if (m_command_depth == 0)
        return -1;
    // The depth drops before the emptiness test, so a command without steps is still closed. At
    // depth 2 the first end leaves 1 and returns, and the steps stay gathered for the outer
    // command.
    if (--m_command_depth > 0 || m_gathered.empty())
        return -1;
    std::vector<std::unique_ptr<ActionInfo>> steps = std::move(m_gathered);
    // A moved-from vector has no guaranteed content; clearing it makes sure the next command
    // starts empty.
    m_gathered.clear();
    // A single step is listed as itself, with its own name and icon, and the command's name is not
    // used. The depth is 0 by now, so add puts it in m_records.
    if (steps.size() == 1)
        return add(std::move(steps.front()));
    // The fallback name is that of the last step, and it has to be read before the steps are moved
    // into the command.
    const QString shown = name.isEmpty() ? steps.back()->action_name : name;
    return add(std::make_unique<ActionCommand>(shown, std::move(steps)));
}

int ActionsData::action_add_ele(const QString &name, const QStandardItem *element)
{
    return add(std::make_unique<ActionAddEle>(name, element));
}

// Wraps the cells in a new holder; the overload below takes over a holder the caller already has.
int ActionsData::action_del_ele(const QString &name, const QString &guid_parent,
                                const QStandardItem *element, int row, const CatalogRow &qs_list)
{
    return add(std::make_unique<ActionDelEle>(name, guid_parent, element, row, HeldCells(qs_list)));
}

int ActionsData::action_del_ele(const QString &name, const QString &guid_parent,
                                const QStandardItem *element, int row, HeldCells qs_list)
{
    return add(std::make_unique<ActionDelEle>(name, guid_parent, element, row, std::move(qs_list)));
}

int ActionsData::action_move_ele(const QString &name, const QString &guid_current, int row_current,
                                 int row_new)
{
    return add(std::make_unique<ActionMoveEle>(name, guid_current, row_current, row_new));
}

int ActionsData::action_move_materials(const QString &name, const QString &guid_parent,
                                       const QString &guid_new_folder, const QString &guid_material)
{
    return add(
        std::make_unique<ActionMoveMaterial>(name, guid_parent, guid_new_folder, guid_material));
}

int ActionsData::action_cut_ele(const QString &name, const QString &guid_parent_new,
                                const QString &guid_current, int row_new)
{
    return add(std::make_unique<ActionCutEle>(name, guid_parent_new, guid_current, row_new));
}

int ActionsData::action_change_icon(const QString &name, const QString &guid_current,
                                    const QString &icon_new)
{
    return add(std::make_unique<ActionChangeIcon>(name, guid_current, icon_new));
}

int ActionsData::action_add_attribute(const QString &name, const QString &guid_parent,
                                      const QList<AttributeData> &attribute_data)
{
    return add(std::make_unique<ActionAddAttribute>(name, guid_parent, attribute_data));
}

int ActionsData::action_modify_attribute(const QString &name, const QString &tooltip,
                                         const QString &guid_parent,
                                         const QList<AttributeModifyData> &attribute_data)
{
    return add(std::make_unique<ActionModifyAttribute>(name, tooltip, guid_parent, attribute_data));
}

int ActionsData::action_del_attribute(const QString &name, const QString &guid_parent,
                                      const QList<AttributeData> &attribute_data)
{
    return add(std::make_unique<ActionDelAttribute>(name, guid_parent, attribute_data));
}

int ActionsData::action_cut_attribute(const QString &name, const QString &guid_parent_original,
                                      const QString &guid_parent_select,
                                      const QList<AttributeCutData> &attribute_data)
{
    return add(std::make_unique<ActionCutAttribute>(name, guid_parent_original, guid_parent_select,
                                                    attribute_data));
}

int ActionsData::action_library_synchro(const QString &name,
                                        const QList<LibraryData> &library_synchro_list)
{
    return add(std::make_unique<ActionLibrarySynchro>(name, library_synchro_list));
}

QList<int> ActionsData::action_get_list() const
{
    QList<int> ids;
    for (const std::unique_ptr<ActionInfo> &record : m_records)
        ids.append(record->action_id);
    return ids;
}

// The pointers are borrowed: they dangle once a record is dropped, cleared or deleted.
QList<ActionInfo *> ActionsData::action_dict() const
{
    QList<ActionInfo *> records;
    for (const std::unique_ptr<ActionInfo> &record : m_records)
        records.append(record.get());
    return records;
}

// Searches listed records only, not the steps inside a command, and returns null for an unknown
// id.
ActionInfo *ActionsData::action(int id) const
{
    for (const std::unique_ptr<ActionInfo> &record : m_records) {
        if (record->action_id == id)
            return record.get();
    }
    return nullptr;
}

ActionInfo *ActionsData::newest() const
{
    return m_records.empty() ? nullptr : m_records.back().get();
}

// The taken record is a temporary, so it is destroyed here at once, without passing through
// m_release.
bool ActionsData::supprimer_action(int id)
{
    return take_action(id) != nullptr;
}

// Keeps the newest nb_max records.
void ActionsData::action_manage_max()
{
    if (m_records.size() <= size_t(nb_max))
        return;
    // With nb_max + 1 records this points at index 1, so only the first record goes.
    const auto kept = m_records.end() - nb_max;
    std::vector<std::unique_ptr<ActionInfo>> oldest(std::make_move_iterator(m_records.begin()),
                                                    std::make_move_iterator(kept));
    // Erases the emptied pointers before let_go runs, so the release callback meets a list already
    // in order.
    m_records.erase(m_records.begin(), kept);
    let_go(std::move(oldest));
}

// Leaves the steps of a running command alone, as they are in m_gathered.
void ActionsData::action_clear()
{
    let_go(std::exchange(m_records, {}));
}

// Hands the records to the release callback if one is set; otherwise they are destroyed when the
// parameter goes out of scope.
void ActionsData::let_go(std::vector<std::unique_ptr<ActionInfo>> records)
{
    if (m_release && !records.empty())
        m_release(std::move(records));
}

// Passes ownership to the caller and keeps the order of the remaining records; null when the id is
// not listed.
std::unique_ptr<ActionInfo> ActionsData::take_action(int id)
{
    const auto found = std::find_if(
        m_records.begin(), m_records.end(),
        [id](const std::unique_ptr<ActionInfo> &record) { return record->action_id == id; });
    if (found == m_records.end())
        return nullptr;
    // The pointer is moved out first, since erasing the entry would otherwise destroy the record.
    std::unique_ptr<ActionInfo> record = std::move(*found);
    m_records.erase(found);
    return record;
}

// Appends a record as the newest, keeping its id. It neither joins a running command nor applies
// the nb_max limit, and a null record is ignored, so a failed take_action can be passed straight
// in.
void ActionsData::store_action(std::unique_ptr<ActionInfo> record)
{
    if (record != nullptr)
        m_records.push_back(std::move(record));
}
