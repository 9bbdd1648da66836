/*
 * Replays history records on the catalog tree in either direction, finding its items by guid
 * because pointers do not outlast the edits. As it goes, a replay stores in the record what the
 * opposite replay needs, such as the former row, text or cells. history_apply calls apply, which
 * picks an action_ method or passes a command to command_apply; that one offers runs of like steps
 * to the block_ methods before replaying them singly. Two states gather along the way: the names
 * waiting for the registries, written by names_flush, and the selection to show afterwards, read
 * through selection().
 */
#include "historyreplay.h"

#include "elementrows.h"
#include "guidlookup.h"
#include "materialregistry.h"

#include "foundation/attributedefault.h"
#include "foundation/logger.h"
#include "foundation/workpulse.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/folder.h"
#include "tree/heldcells.h"
#include "tree/history/actionaddattribute.h"
#include "tree/history/actionaddele.h"
#include "tree/history/actionchangeicon.h"
#include "tree/history/actioncommand.h"
#include "tree/history/actioncutattribute.h"
#include "tree/history/actioncutele.h"
#include "tree/history/actiondelattribute.h"
#include "tree/history/actiondelele.h"
#include "tree/history/actionlibrarysynchro.h"
#include "tree/history/actionmodifyattribute.h"
#include "tree/history/actionmoveele.h"
#include "tree/history/actionmovematerial.h"
#include "tree/nameindex.h"
#include "tree/rowinsertions.h"
#include "tree/rowmoves.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// Answers false, so that a replay can log and give up in one statement.
bool refuse(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("document"), QStringLiteral("HistoryReplay"), function, detail});
    return false;
}

// The value cell carrying the guid among the element's own rows.
QStandardItem *child_by_guid(const QStandardItem *element, const QString &guid)
{
    // The direct rows alone are searched, and the first match counts. The same guid elsewhere in
    // the tree does not disturb this lookup, as it would in guid_get_qs.
    for (int row = 0; row < element->rowCount(); ++row) {
        QStandardItem *cell = element->child(row, col_cat_value);
        if (cell != nullptr && guid_of(cell) == guid)
            return cell;
    }
    return nullptr;
}

// Attribute rows stand before the elements of a parent, so their number is also the row of its
// first element. An item without a catalog item counts none.
int leading_attributes(const QStandardItem *parent)
{
    const CatalogItem *item = CatalogItem::from(parent);
    return item ? item->get_attribute_numbers_list().size() : 0;
}

// The row is cut down to the end of the parent: row 9 in a parent that now has 4 rows appends at
// row 4. Callers test for a negative row themselves.
bool insert_row(QStandardItem *parent, int row, const CatalogRow &cells, const QString &function)
{
    return insert_catalog_row(parent, std::min(row, parent->rowCount()), cells,
                              QStringLiteral("HistoryReplay"), function);
}

// What an element's addition and its deletion hold alike: the element, and its parent, row and
// cells while it is out of the tree.
struct ElementFields
{
    // The pointers lead into the record itself, so what a replay writes through them is kept for
    // the next one. The element's guid is copied, as no replay changes it.
    QString *guid_parent = nullptr;
    QString guid_current;
    int *row_current = nullptr;
    HeldCells *qs_list = nullptr;
};

// Gives nothing for the other kinds of record. Callers that have passed takes_out or puts_back may
// therefore use the result without a test.
std::optional<ElementFields> element_fields(ActionInfo *record)
{
    if (auto *add = dynamic_cast<ActionAddEle *>(record))
        return ElementFields{&add->guid_parent, add->guid_current, &add->row_current,
                             &add->qs_list};
    if (auto *del = dynamic_cast<ActionDelEle *>(record))
        return ElementFields{&del->guid_parent, del->guid_current, &del->row_current,
                             &del->qs_list};
    return std::nullopt;
}

// Whether replaying the record that way takes its element out of the tree (an addition
// undone, a deletion redone), or puts it back (the reverse).
bool takes_out(ActionInfo *record, bool undo)
{
    return undo ? dynamic_cast<ActionAddEle *>(record) != nullptr
                : dynamic_cast<ActionDelEle *>(record) != nullptr;
}

bool puts_back(ActionInfo *record, bool undo)
{
    // What goes out in one direction comes back in the other. Records other than additions and
    // deletions give false for both questions.
    return takes_out(record, !undo);
}

} // namespace

// `current` may be left empty; it is tested before it is called.
HistoryReplay::HistoryReplay(CatalogModel *model, std::function<const QStandardItem *()> current)
    : m_model(model), m_current(std::move(current))
{
}

QStandardItem *HistoryReplay::guid_get_qs(const QString &guid, const QModelIndex &parent,
                                          int column) const
{
    // The leading colons reach the free function. Without them the method would call itself
    // without end.
    return ::guid_get_qs(m_model, guid, parent, column);
}

MaterialRegistry HistoryReplay::registry() const
{
    return MaterialRegistry(m_model ? m_model->root() : nullptr);
}

// The names are flushed after a refusal too, since a command that was rolled back has noted names
// in both directions.
bool HistoryReplay::history_apply(ActionInfo *record, bool undo)
{
    const bool applied = apply(record, undo);
    names_flush();
    return applied;
}

// The waiting list holds one direction at a time. Forgetting A and B and then adding C writes A
// and B out first, so a name that leaves and comes back reaches the registries in that order. The
// elements noted have to stay alive until the flush; those taken out are held by their records.
void HistoryReplay::note_names(bool added, const QStandardItem *element)
{
    if (!m_names_pending.isEmpty() && added != m_names_added)
        names_flush();
    m_names_added = added;
    m_names_pending.append(element);
}

void HistoryReplay::names_flush()
{
    if (m_names_pending.isEmpty())
        return;
    // The whole batch goes to the registries in one call, and the list is already empty when that
    // call starts.
    const QList<const QStandardItem *> pending = m_names_pending;
    m_names_pending.clear();
    if (m_names_added)
        registry().elements_add(pending);
    else
        registry().elements_forget(pending);
}

bool HistoryReplay::apply(ActionInfo *record, bool undo)
{
    WorkPulse::beat();
    // A command is passed on before the selection is touched: its steps come back through apply or
    // block_apply, and each settles there whether the cells are still sure.
    if (auto *command = dynamic_cast<ActionCommand *>(record))
        return command_apply(*command, undo);
    // A step that takes rows out may let go of cells put in before it.
    if (!puts_back(record, undo))
        cells_unsure();
    // The two methods are named after the record whose undo they carry out. Redoing a deletion
    // takes the element out just as undoing an addition does, so both end in action_add_ele, and
    // the opposite pair ends in action_del_ele.
    if (dynamic_cast<ActionAddEle *>(record))
        return undo ? action_add_ele(record) : action_del_ele(record);
    if (dynamic_cast<ActionDelEle *>(record))
        return undo ? action_del_ele(record) : action_add_ele(record);
    // This replay exchanges the present state with the one in the record, so the same call serves
    // undo and redo. The cut, icon and modification records work alike.
    if (dynamic_cast<ActionMoveEle *>(record))
        return action_move_ele(record);
    if (dynamic_cast<ActionCutEle *>(record))
        return action_cut_ele(record);
    if (dynamic_cast<ActionMoveMaterial *>(record))
        return action_move_material(record, undo);
    if (dynamic_cast<ActionChangeIcon *>(record))
        return action_change_icon(record);
    if (dynamic_cast<ActionAddAttribute *>(record))
        return undo ? action_add_attribute(record) : action_del_attribute(record);
    if (dynamic_cast<ActionDelAttribute *>(record))
        return undo ? action_del_attribute(record) : action_add_attribute(record);
    if (dynamic_cast<ActionModifyAttribute *>(record))
        return action_modify_attribute(record);
    if (dynamic_cast<ActionCutAttribute *>(record))
        return action_cut_attribute(record, undo);
    if (dynamic_cast<ActionLibrarySynchro *>(record))
        return action_library_synchro(record, undo);
    return refuse(QStringLiteral("history_apply"),
                  QStringLiteral("unknown record ") + record->action_name);
}

// Replays the steps of one user command as a whole: either they all succeed, or those already done
// are replayed the other way and the command is refused.
bool HistoryReplay::command_apply(ActionCommand &command, bool undo)
{
    const std::vector<std::unique_ptr<ActionInfo>> &steps = command.steps();
    const int count = int(steps.size());
    // An undo replays the steps from the newest, a redo from the oldest.
    const std::function<ActionInfo *(int)> step = [&](int n) {
        // With five steps, n = 0 is step 4 in an undo and step 0 in a redo; the code below can
        // count upwards in both cases.
        return steps[size_t(undo ? count - 1 - n : n)].get();
    };
    // The busy window tells how far the replay is, in steps.
    WorkPulse::Progress progress(count);
    for (int n = 0; n < count; ++n) {
        // A block may do several steps at once. Zero means that it did none and that step n is
        // replayed alone.
        const int replayed = block_apply(step, n, count, undo);
        if (replayed > 0) {
            // The loop adds one more: a block of 4 steps from n = 3 sets n to 6, and the next
            // round starts at 7.
            n += replayed - 1;
            progress.set_done(n + 1);
            continue;
        }
        ActionInfo *record = step(n);
        // Only the elements' own steps leave the registries behind for a while.
        if (dynamic_cast<ActionAddEle *>(record) == nullptr &&
            dynamic_cast<ActionDelEle *>(record) == nullptr)
            names_flush();
        // When an undo of five steps is refused at n = 2, steps 4 and 3 have been undone. The loop
        // below redoes 3 and then 4, the order in which they were first made. The refused step
        // itself is left out.
        if (apply(record, undo)) {
            progress.set_done(n + 1);
            continue;
        }
        // The command goes back whole: the steps already replayed are replayed the other way.
        for (int back = n - 1; back >= 0; --back)
            apply(step(back), !undo);
        // The steps and their way back have both left choices here. None applies to a command that
        // did not happen.
        m_replay_selection = ReplaySelection();
        return refuse(QStringLiteral("command_apply"),
                      QStringLiteral("step %1 of %2 refused").arg(n + 1).arg(count));
    }
    return true;
}

// Tries to replay a run of like steps from step n as one change of the tree. The result is the
// number of steps done, or 0 when step n has to go through apply.
int HistoryReplay::block_apply(const std::function<ActionInfo *(int)> &step, int n, int count,
                               bool undo)
{
    // The last step has no follower and cannot start a run.
    if (n + 1 >= count)
        return 0;
    ActionInfo *record = step(n);
    // A put-back lets go of no cell, so it returns before the call to cells_unsure that the other
    // blocks end with.
    if (puts_back(record, undo))
        return block_put_back(step, n, count, undo);
    int replayed = 0;
    if (takes_out(record, undo))
        replayed = block_take_out(step, n, count, undo);
    else if (dynamic_cast<ActionCutEle *>(record) != nullptr) {
        // Moves inside one parent are tried first, as block_move refuses a run whose source and
        // target are the same.
        replayed = block_move_within(step, n, count);
        if (replayed == 0)
            replayed = block_move(step, n, count);
    }
    if (replayed > 0)
        cells_unsure();
    return replayed;
}

// Puts back a run of elements that share a parent. The rows are gathered first and inserted
// together, with the same result as one action_del_ele per step.
int HistoryReplay::block_put_back(const std::function<ActionInfo *(int)> &step, int n, int count,
                                  bool undo)
{
    // Each element goes back at its row as the ones before it left the parent.
    RowInsertions rows;
    QVector<QStandardItem *> elements;
    // The steps of a run name one parent: it is looked up once.
    QString parent_guid;
    QStandardItem *parent = nullptr;
    // The busy window's bar follows the steps gathered: a whole price list is one run.
    WorkPulse::Progress gathering(count - n);
    for (int k = n; k < count && puts_back(step(k), undo); ++k) {
        gathering.advance();
        // puts_back was true for this step, so the fields are there.
        const std::optional<ElementFields> fields = element_fields(step(k));
        if (parent == nullptr || *fields->guid_parent != parent_guid) {
            parent_guid = *fields->guid_parent;
            parent = guid_get_qs(parent_guid);
        }
        QStandardItem *at = parent;
        const CatalogRow cells = fields->qs_list->cells();
        // A step that does not fit ends the run without refusing it. The steps before it still go
        // in as a block, and command_apply then tries this one by itself.
        if (at == nullptr || cells.size() != col_cat_count || *fields->row_current < 0 ||
            (!rows.isEmpty() && at != rows.parent()))
            break;
        if (rows.isEmpty())
            rows = RowInsertions(at);
        // Order matters, because a row counts the elements put back before it. If B and then C
        // were deleted from A, B, C, D, both left from row 1; the undo adds C at 1 and then B at
        // 1, which gives A, B, C, D again.
        rows.add(*fields->row_current, cells);
        elements.append(cells.first());
    }
    // A single element gains nothing from a block and goes through action_del_ele.
    if (elements.size() < 2)
        return 0;
    // Names and selection follow the insertion, so a failed one notes nothing and leaves the steps
    // to apply.
    if (!rows.apply(QStringLiteral("HistoryReplay"), QStringLiteral("action_del_ele")))
        return 0;
    for (const QStandardItem *element : qAsConst(elements))
        note_names(true, element);
    placed_select(elements);
    return int(elements.size());
}

// Takes out a run of elements that share a parent, in one change of the tree. The first loop looks
// the elements up without touching a row; the records are written after the rows are out.
int HistoryReplay::block_take_out(const std::function<ActionInfo *(int)> &step, int n, int count,
                                  bool undo)
{
    QStandardItem *parent = nullptr;
    QList<QStandardItem *> elements;
    QVector<int> rows;
    // The rows of the parent met so far: an element met twice ends the run.
    std::vector<bool> met;
    // The busy window's bar follows the steps gathered, then the rows held and recorded: a
    // whole price list is one run.
    std::optional<WorkPulse::Progress> progress(std::in_place, count - n);
    for (int k = n; k < count && takes_out(step(k), undo); ++k) {
        progress->advance();
        QStandardItem *element = guid_get_qs(element_fields(step(k))->guid_current);
        const int row = element != nullptr ? element->row() : -1;
        // A step whose element is missing or has another parent ends the run and is tried by
        // itself later.
        if (!CatalogItem::is_element(element) || row < 0 ||
            (!elements.isEmpty() && catalog_parent(element) != parent))
            break;
        // The first element fixes the parent. Nothing is taken while the run is gathered, so the
        // size of `met` stays right.
        if (elements.isEmpty()) {
            parent = catalog_parent(element);
            met.assign(size_t(parent->rowCount()), false);
        }
        if (met[size_t(row)])
            break;
        met[size_t(row)] = true;
        rows.append(row);
        elements.append(element);
    }
    // The gathering ends here, and a second progress with its own total follows.
    progress.reset();
    if (elements.size() < 2)
        return 0;
    // The rows taken, in the order of the steps.
    const std::optional<QList<CatalogRow>> taken = take_catalog_rows_at(
        parent, rows, QStringLiteral("HistoryReplay"), QStringLiteral("action_add_ele"));
    if (!taken || taken->size() != elements.size())
        return 0;
    // Out of the tree, the cells are held at once: a holder letting go would free them. Each
    // record then takes its row's hold.
    progress.emplace(2 * qint64(elements.size()));
    // Each row gets its holder before a record is written. Assigning to a record replaces the hold
    // it had, and by then the new cells must already have theirs.
    std::vector<HeldCells> held;
    held.reserve(size_t(taken->size()));
    for (const CatalogRow &row : *taken) {
        progress->advance();
        held.emplace_back(row);
    }
    // The rows were read while the parent was complete, but a record needs the row its element had
    // at its own turn. Rows 2, 3 and 4 taken in that order become 2, 2 and 2.
    const QVector<int> at_turn = rows_at_turn(rows);
    // The root is named by the guid the model keeps, the one guid_get_qs compares first.
    const QString guid_parent = parent == m_model->root() ? m_model->root_guid() : guid_of(parent);
    for (int k = 0; k < elements.size(); ++k) {
        progress->advance();
        const std::optional<ElementFields> fields = element_fields(step(n + k));
        note_names(false, elements.at(k));
        *fields->qs_list = std::move(held[size_t(k)]);
        *fields->guid_parent = guid_parent;
        *fields->row_current = at_turn.at(k);
    }
    // What the last step selects, once the others are gone.
    if (parent == m_model->root() && parent->rowCount() == leading_attributes(parent))
        replay_select({guid_of(elements.last())}, true, true, false);
    else
        select_after_taking(parent, at_turn.last());
    return int(elements.size());
}

// Moves a run of elements from one parent to another as one removal and one insertion. Each record
// ends up naming the place its element came from, which makes it ready for the opposite replay.
int HistoryReplay::block_move(const std::function<ActionInfo *(int)> &step, int n, int count)
{
    // Elements that move, one after the other, from one parent into another, each from its row
    // at its turn to the row its step names as the former ones were placed.
    QStandardItem *source = nullptr;
    QStandardItem *target = nullptr;
    QList<ActionCutEle *> records;
    QVector<int> rows;
    // The rows of the source met so far: an element met twice ends the run.
    std::vector<bool> met;
    for (int k = n; k < count; ++k) {
        auto *cut = dynamic_cast<ActionCutEle *>(step(k));
        QStandardItem *element = cut != nullptr ? guid_get_qs(cut->guid_current) : nullptr;
        QStandardItem *from = element != nullptr ? catalog_parent(element) : nullptr;
        // The steps of a run name one target: it is looked up once.
        QStandardItem *to =
            cut == nullptr ? nullptr
            : !records.isEmpty() && cut->guid_parent_new == records.last()->guid_parent_new
                ? target
                : guid_get_qs(cut->guid_parent_new);
        // A target inside the moved element would cut the branch off from the tree, so such a step
        // is left to action_cut_ele, which refuses it.
        if (!CatalogItem::is_element(element) || from == nullptr || to == nullptr ||
            cut->row_new < 0 || is_within(to, element))
            break;
        if (records.isEmpty()) {
            // A run inside one parent belongs to block_move_within. A row beyond the target's end
            // is left to action_cut_ele, whose insertion cuts it down to the end.
            if (from == to || cut->row_new > to->rowCount())
                break;
            source = from;
            target = to;
            met.assign(size_t(source->rowCount()), false);
        } else if (from != source || to != target) {
            break;
        }
        // The row is the one before the run, since nothing moves until the run is complete.
        const int row = element->row();
        if (row < 0 || met[size_t(row)])
            break;
        met[size_t(row)] = true;
        rows.append(row);
        records.append(cut);
    }
    if (records.size() < 2)
        return 0;
    // The elements change parents within the tree: their names stay as they are.
    const NameIndex::Passage passage(&m_model->name_index());
    const std::optional<QList<CatalogRow>> taken = take_catalog_rows_at(
        source, rows, QStringLiteral("HistoryReplay"), QStringLiteral("action_cut_ele"));
    if (!taken || taken->size() != records.size())
        return 0;
    const std::vector<HeldCells> held = HeldCells::already_held(*taken);
    RowInsertions placed(target);
    placed.reserve(int(records.size()));
    for (int k = 0; k < records.size(); ++k)
        placed.add(records.at(k)->row_new, taken->at(k));
    // The elements are out of the source at this point, so a failed insertion has to be made good
    // before the steps are left to apply.
    if (!placed.apply(QStringLiteral("HistoryReplay"), QStringLiteral("action_cut_ele"))) {
        // Back where they were: put in from the first row on, each lands at its own.
        QVector<int> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        // For rows 5 and 2 the order is 1, 0: row 2 is filled before row 5, so the rows above each
        // one are complete when it goes in.
        std::sort(order.begin(), order.end(), [&rows](int a, int b) { return rows[a] < rows[b]; });
        RowInsertions back(source);
        for (const int k : order)
            back.add(rows.at(k), taken->at(k));
        back.apply(QStringLiteral("HistoryReplay"), QStringLiteral("action_cut_ele"));
        return 0;
    }
    const QString guid_source = source == m_model->root() ? m_model->root_guid() : guid_of(source);
    // Elements from rows 2 and 3 left from row 2 in turn. The opposite replay runs backwards and
    // puts the second at 2, then the first at 2, which restores their order.
    const QVector<int> at_turn = rows_at_turn(rows);
    QStringList guids;
    guids.reserve(records.size());
    for (int k = 0; k < records.size(); ++k) {
        records.at(k)->guid_parent_new = guid_source;
        records.at(k)->row_new = at_turn.at(k);
        guids.append(records.at(k)->guid_current);
    }
    replay_select(guids, true, true, true);
    return int(records.size());
}

// Moves a run of elements inside one parent by working out the final order first and then
// replacing the stretch of rows that differs. An element may come up twice in the run, as its
// moves are followed by number.
int HistoryReplay::block_move_within(const std::function<ActionInfo *(int)> &step, int n, int count)
{
    // Elements of one parent that move within it, one after the other: each is taken from its
    // row at its turn and put at the row its step names among the rows left.
    QStandardItem *parent = nullptr;
    QString parent_guid;
    QList<ActionCutEle *> records;
    QVector<int> rows;
    for (int k = n; k < count; ++k) {
        auto *cut = dynamic_cast<ActionCutEle *>(step(k));
        QStandardItem *element = cut != nullptr ? guid_get_qs(cut->guid_current) : nullptr;
        QStandardItem *from = element != nullptr ? catalog_parent(element) : nullptr;
        if (!CatalogItem::is_element(element) || from == nullptr || cut->row_new < 0)
            break;
        // The steps of a run name one parent: it is looked up once.
        if (parent == nullptr) {
            // The first step has to name the parent the element is already in; otherwise it is a
            // move between parents and block_move's affair.
            if (guid_get_qs(cut->guid_parent_new) != from)
                break;
            parent = from;
            parent_guid = cut->guid_parent_new;
        } else if (from != parent || cut->guid_parent_new != parent_guid) {
            break;
        }
        const int row = element->row();
        if (row < 0)
            break;
        rows.append(row);
        records.append(cut);
    }
    if (records.size() < 2)
        return 0;
    // Elements are known here by their row before the run, and move() answers the row the element
    // had at its turn. In A, B, C, D, moving A to row 2 and then C to row 0 gives the turn rows 0
    // and 1, and the order 2, 1, 0, 3.
    RowMoves moves(parent->rowCount());
    QVector<int> at_turn(rows.size());
    for (int k = 0; k < rows.size(); ++k)
        at_turn[k] = moves.move(rows.at(k), records.at(k)->row_new);
    // The parent's rows put back in their new order, from the first that changed place to the
    // last: one change of the tree.
    const QVector<int> order = moves.order();
    int first = 0;
    while (first < order.size() && order.at(first) == first)
        ++first;
    // With the order 2, 1, 0, 3 the stretch runs from place 0 to place 2, and the row at 3 is not
    // touched.
    int last = int(order.size()) - 1;
    while (last > first && order.at(last) == last)
        --last;
    // When the moves cancel out the tree stays as it is, but the records are still turned round
    // below.
    if (first < order.size()) {
        QList<CatalogRow> stretch;
        stretch.reserve(last - first + 1);
        for (int place = first; place <= last; ++place) {
            // The stretch is read before a row is replaced, so giving up here leaves the tree as
            // it was.
            stretch.append(catalog_row_at(parent, order.at(place)));
            if (stretch.last().isEmpty())
                return 0;
        }
        // The elements stay within the tree: their names stay as they are.
        const NameIndex::Passage passage(&m_model->name_index());
        const std::optional<QList<CatalogRow>> gone =
            replace_catalog_rows(parent, first, last - first + 1, stretch,
                                 QStringLiteral("HistoryReplay"), QStringLiteral("action_cut_ele"));
        if (!gone)
            return 0;
    }
    const QString guid_parent = parent == m_model->root() ? m_model->root_guid() : guid_of(parent);
    QStringList guids;
    guids.reserve(records.size());
    // Each record now names the row its element had at its turn, which is where the opposite
    // replay sends it.
    for (int k = 0; k < records.size(); ++k) {
        records.at(k)->guid_parent_new = guid_parent;
        records.at(k)->row_new = at_turn.at(k);
        guids.append(records.at(k)->guid_current);
    }
    replay_select(guids, true, true, true);
    return int(records.size());
}

// Notes what to select after the replay. Elements put in the tree add up over the steps, whereas
// any other choice replaces the one before it.
void HistoryReplay::replay_select(const QStringList &guids, bool scroll_to, bool expand,
                                  bool placed)
{
    if (placed) {
        // These elements are known by guid, so the cells noted so far are turned into guids first;
        // the list then keeps the order of the steps.
        cells_unsure();
        m_replay_selection.placed += guids;
        m_replay_selection.placed_scroll = scroll_to;
        m_replay_selection.placed_expand = expand;
        return;
    }
    m_replay_selection.last = guids;
    m_replay_selection.last_scroll = scroll_to;
    m_replay_selection.last_expand = expand;
}

// Notes elements just put back. While nothing but put-backs has happened, the cells themselves are
// kept and need no lookup later; after that, the guids are kept.
void HistoryReplay::placed_select(const QVector<QStandardItem *> &cells)
{
    ReplaySelection &chosen = m_replay_selection;
    for (const QStandardItem *cell : cells) {
        const CatalogItem *element = CatalogItem::from(cell);
        // An element knows its uuid; for another cell it is parsed from the guid text.
        const QUuid uuid = element != nullptr ? element->uuid() : QUuid::fromString(guid_of(cell));
        // The uuids run in parallel with placed_cells. The text form is without braces, as in
        // cells_unsure, so that equal guids compare equal as texts.
        if (chosen.cells_sure)
            chosen.placed_uuids.append(uuid);
        else
            chosen.placed.append(uuid.toString(QUuid::WithoutBraces));
    }
    if (chosen.cells_sure)
        chosen.placed_cells += cells;
    chosen.placed_scroll = true;
    chosen.placed_expand = true;
}

// Gives up the kept cells for their guids. A row taken out may be freed later, and a pointer to
// its cell would then lead nowhere.
void HistoryReplay::cells_unsure()
{
    ReplaySelection &chosen = m_replay_selection;
    if (!chosen.cells_sure)
        return;
    // There is no way back within a replay: later put-backs are noted by guid as well.
    chosen.cells_sure = false;
    // Only put-backs came before: the guids are those of their cells, in their order.
    for (const QUuid &uuid : qAsConst(chosen.placed_uuids))
        chosen.placed.append(uuid.toString(QUuid::WithoutBraces));
    chosen.placed_uuids.clear();
    chosen.placed_cells.clear();
}

HistoryReplay::Selection HistoryReplay::selection() const
{
    // The elements a replay put in the tree are shown, else what its last step chose.
    const ReplaySelection &chosen = m_replay_selection;
    // Uuids are left here as long as the cells are sure. The sort works on a copy, because
    // placed_uuids has to keep the order of placed_cells.
    if (!chosen.placed_uuids.isEmpty()) {
        // A guid met twice is selected once, by its guid.
        QVector<QUuid> sorted = chosen.placed_uuids;
        // Ordered by their bytes: QUuid's own order works out each one's variant first.
        std::sort(sorted.begin(), sorted.end(), [](const QUuid &a, const QUuid &b) {
            return std::memcmp(&a, &b, sizeof(QUuid)) < 0;
        });
        // Equal values are neighbours once sorted, so one pass finds a guid that came up twice.
        if (std::adjacent_find(sorted.cbegin(), sorted.cend()) == sorted.cend())
            return {{}, chosen.placed_cells, chosen.placed_scroll, chosen.placed_expand};
        QStringList placed;
        for (const QUuid &uuid : chosen.placed_uuids)
            placed.append(uuid.toString(QUuid::WithoutBraces));
        placed.removeDuplicates();
        return {placed, {}, chosen.placed_scroll, chosen.placed_expand};
    }
    if (!chosen.placed.isEmpty()) {
        // An element that several steps moved is listed once per move: A, B, A becomes A, B, with
        // the first mention kept.
        QStringList placed = chosen.placed;
        placed.removeDuplicates();
        return {placed, {}, chosen.placed_scroll, chosen.placed_expand};
    }
    return {chosen.last, {}, chosen.last_scroll, chosen.last_expand};
}

// Moves the materials directly under `folder` into `new_folder`. The new folder, itself a row of
// `folder`, is passed over because of its kind.
void HistoryReplay::materials_into_folder(QStandardItem *folder, QStandardItem *new_folder)
{
    const int insertion = CatalogItem::from(new_folder)->get_insertion_index();
    // From the last row up, taking a row does not shift those still to be visited. As each
    // material goes in at the same index, before the one placed last, M1, M2 and M3 keep their
    // order.
    for (int row = folder->rowCount() - 1; row >= 0; --row) {
        if (!CatalogItem::is_kind(folder->child(row, col_cat_value), ItemKind::material))
            continue;
        const CatalogRow cells = folder->takeRow(row);
        if (!insert_catalog_row(new_folder, insertion, cells, QStringLiteral("HistoryReplay"),
                                QStringLiteral("materials_into_folder")))
            qDeleteAll(cells);
    }
}

// -------------------------------------------------------------------------------------------
// Elements

bool HistoryReplay::action_add_ele(ActionInfo *record)
{
    // Takes the element out of the tree and into its record, for an addition undone or a deletion
    // redone.
    const std::optional<ElementFields> fields = element_fields(record);
    if (!fields)
        return refuse(QStringLiteral("action_add_ele"), QStringLiteral("wrong record"));
    QStandardItem *element = guid_get_qs(fields->guid_current);
    // Without a row the element has no place to be taken from, and nothing could be recorded to
    // put it back.
    if (!CatalogItem::is_element(element) || element->row() < 0)
        return refuse(QStringLiteral("action_add_ele"), QStringLiteral("no element"));
    QStandardItem *parent = catalog_parent(element);
    // The replay takes back what its record brought, even where links now name its materials
    // (its own links, or links made before it to a name it took): they named nothing before.
    note_names(false, element);
    // The row is read before the removal, as an item out of the tree has none. Parent and row are
    // recorded afresh because the element may have moved since the record was made.
    const int row = element->row();
    *fields->qs_list = HeldCells(parent->takeRow(row));
    *fields->guid_parent = parent == m_model->root() ? m_model->root_guid() : guid_of(parent);
    *fields->row_current = row;
    select_after_taking(parent, row);
    return true;
}

// Chooses what to select after an element left `row`: the one that moved up into its place, else
// the last one, else the parent.
void HistoryReplay::select_after_taking(const QStandardItem *parent, int row)
{
    const int first = leading_attributes(parent);
    const int count = parent->rowCount();
    // No element is left. Under the root there is nothing to show instead, so the former choice
    // stands.
    if (count == first) {
        if (parent != m_model->root())
            replay_select({guid_of(parent)}, true, true, false);
    } else {
        // With 2 attribute rows and elements at rows 2 to 4, taking row 4 leaves 4 rows: the
        // smaller of 4 and 3 is 3, the new last element. The lower bound keeps the choice off the
        // attribute rows.
        const QStandardItem *next = parent->child(std::max(first, std::min(row, count - 1)));
        replay_select({guid_of(next)}, true, true, false);
    }
}

// Puts the element back from its record, for a deletion undone or an addition redone.
bool HistoryReplay::action_del_ele(ActionInfo *record)
{
    const std::optional<ElementFields> fields = element_fields(record);
    if (!fields)
        return refuse(QStringLiteral("action_del_ele"), QStringLiteral("wrong record"));
    const int row_current = *fields->row_current;
    HeldCells *qs_list = fields->qs_list;
    QStandardItem *parent = guid_get_qs(*fields->guid_parent);
    const CatalogRow cells = qs_list->cells();
    // The parent is missing when it is itself out of the tree, and the cells are missing when the
    // record's element is still in it.
    if (parent == nullptr || cells.size() != col_cat_count || row_current < 0)
        return refuse(QStringLiteral("action_del_ele"), QStringLiteral("no parent, row or cells"));
    if (!insert_row(parent, row_current, cells, QStringLiteral("action_del_ele")))
        return false;
    // The registries hear of the element once it is really in the tree.
    note_names(true, cells.first());
    placed_select({cells.first()});
    return true;
}

bool HistoryReplay::action_move_ele(ActionInfo *record)
{
    auto *move = dynamic_cast<ActionMoveEle *>(record);
    if (move == nullptr)
        return refuse(QStringLiteral("action_move_ele"), QStringLiteral("wrong record"));
    QStandardItem *element = guid_get_qs(move->guid_current);
    QStandardItem *parent = element ? catalog_parent(element) : nullptr;
    if (parent == nullptr)
        return refuse(QStringLiteral("action_move_ele"), QStringLiteral("no element"));
    const int from = element->row();
    const int to = move->row_new;
    // The parent's count includes the element, so with 5 rows the last place is 4. A move to its
    // own row is refused as well.
    if (to < 0 || to == from || to >= parent->rowCount())
        return refuse(QStringLiteral("action_move_ele"), QStringLiteral("no row to move to"));
    const CatalogRow cells = parent->takeRow(from);
    if (!insert_row(parent, to, cells, QStringLiteral("action_move_ele")))
        return false;
    // The record now leads back. In A, B, C, D a move from row 1 to row 3 gives A, C, D, B, and
    // the next replay takes B from 3 to 1.
    move->row_new = from;
    replay_select({move->guid_current}, true, true, true);
    return true;
}

// Moves an element to the parent and row in its record, then stores the place it left, so the next
// replay brings it back.
bool HistoryReplay::action_cut_ele(ActionInfo *record)
{
    auto *cut = dynamic_cast<ActionCutEle *>(record);
    if (cut == nullptr)
        return refuse(QStringLiteral("action_cut_ele"), QStringLiteral("wrong record"));
    QStandardItem *element = guid_get_qs(cut->guid_current);
    QStandardItem *parent = element ? catalog_parent(element) : nullptr;
    QStandardItem *target = guid_get_qs(cut->guid_parent_new);
    if (!CatalogItem::is_element(element) || parent == nullptr || target == nullptr ||
        cut->row_new < 0)
        return refuse(QStringLiteral("action_cut_ele"), QStringLiteral("no element or place"));
    // The element cannot go below itself.
    for (const QStandardItem *at = target; at != nullptr; at = at->parent()) {
        if (at == element)
            return refuse(QStringLiteral("action_cut_ele"), QStringLiteral("into itself"));
    }
    const int from = element->row();
    const CatalogRow cells = parent->takeRow(from);
    // When the target is the same parent, the row counts among the rows left without the element.
    if (!insert_row(target, cut->row_new, cells, QStringLiteral("action_cut_ele"))) {
        // The element is out of the tree here, so it returns to its old row before the refusal.
        insert_row(parent, from, cells, QStringLiteral("action_cut_ele"));
        return false;
    }
    cut->guid_parent_new = parent == m_model->root() ? m_model->root_guid() : guid_of(parent);
    cut->row_new = from;
    replay_select({cut->guid_current}, true, true, true);
    return true;
}

bool HistoryReplay::action_change_icon(ActionInfo *record)
{
    auto *change = dynamic_cast<ActionChangeIcon *>(record);
    if (change == nullptr)
        return refuse(QStringLiteral("action_change_icon"), QStringLiteral("wrong record"));
    // Gives null both for a missing item and for one that is not a folder.
    auto *folder = dynamic_cast<Folder *>(CatalogItem::from(guid_get_qs(change->guid_current)));
    if (folder == nullptr)
        return refuse(QStringLiteral("action_change_icon"), QStringLiteral("no folder"));
    // The path is exchanged, so that a save after the replay writes the icon shown.
    const QString former = folder->icon_path_str();
    folder->set_icon_path_str(change->icon_new);
    change->icon_new = former;
    // The selection is renewed when the folder is the current item, without scrolling or
    // unfolding; for another folder the user's choice is left alone.
    if (m_current && m_current() == folder)
        replay_select({change->guid_current}, false, false, false);
    return true;
}

// An undo takes the materials out of the new folder and then removes it into the record. A redo
// puts the folder back and moves the materials into it again.
bool HistoryReplay::action_move_material(ActionInfo *record, bool undo)
{
    auto *move = dynamic_cast<ActionMoveMaterial *>(record);
    if (move == nullptr)
        return refuse(QStringLiteral("action_move_material"), QStringLiteral("wrong record"));
    QStandardItem *folder = guid_get_qs(move->guid_parent);
    if (!CatalogItem::is_kind(folder, ItemKind::folder))
        return refuse(QStringLiteral("action_move_material"), QStringLiteral("no folder"));
    if (undo) {
        QStandardItem *made = guid_get_qs(move->guid_new_folder);
        // The new folder has to be a direct child, since its row is used as a row of `folder`
        // below.
        if (!CatalogItem::is_kind(made, ItemKind::folder) || made->parent() != folder)
            return refuse(QStringLiteral("action_move_material"), QStringLiteral("no new folder"));
        const int at = made->row();
        // Each material goes in just below the new folder, from the last to the first, so M1 and
        // M2 end up there in that order. Rows of another kind stay inside the new folder and leave
        // with it.
        for (int row = made->rowCount() - 1; row >= 0; --row) {
            if (!CatalogItem::is_kind(made->child(row), ItemKind::material))
                continue;
            insert_row(folder, at + 1, made->takeRow(row), QStringLiteral("action_move_material"));
        }
        // The insertions were made below the new folder, so its own row has not changed.
        move->qs_list = HeldCells(folder->takeRow(made->row()));
        replay_select({move->guid_parent}, true, false, false);
    } else {
        const CatalogRow cells = move->qs_list.cells();
        if (cells.size() != col_cat_count)
            return refuse(QStringLiteral("action_move_material"), QStringLiteral("no cells"));
        // The folder goes back at the end of its parent, where the move made it.
        if (!insert_row(folder, folder->rowCount(), cells, QStringLiteral("action_move_material")))
            return false;
        // The tree has the cells again, so the record gives up its hold.
        move->qs_list.clear();
        // The folder is in the tree by now, and its first cell is the item that takes the
        // materials.
        materials_into_folder(folder, cells.first());
        replay_select({move->guid_new_folder}, true, true, true);
    }
    return true;
}

// -------------------------------------------------------------------------------------------
// Attribute rows

bool HistoryReplay::action_add_attribute(ActionInfo *record)
{
    // The common base of both attribute records, since undoing an addition and redoing a deletion
    // both take the rows out.
    auto *rows = dynamic_cast<ActionAttributeRows *>(record);
    if (rows == nullptr)
        return refuse(QStringLiteral("action_add_attribute"), QStringLiteral("wrong record"));
    QStandardItem *owner = guid_get_qs(rows->guid_parent);
    if (owner == nullptr || rows->attribute_data.isEmpty())
        return refuse(QStringLiteral("action_add_attribute"), QStringLiteral("no owner or rows"));
    // Every row is found before any is taken out.
    for (const AttributeData &data : qAsConst(rows->attribute_data)) {
        if (!CatalogItem::is_kind(child_by_guid(owner, data.guid_current), ItemKind::attribute))
            return refuse(QStringLiteral("action_add_attribute"), QStringLiteral("no row"));
    }
    // From the last entry to the first; each row is recorded as it stands at its turn, the way
    // action_del_attribute expects to find it.
    for (int i = rows->attribute_data.size() - 1; i >= 0; --i) {
        AttributeData &data = rows->attribute_data[i];
        QStandardItem *cell = child_by_guid(owner, data.guid_current);
        data.row_current = cell->row();
        data.qs_list = HeldCells(owner->takeRow(cell->row()));
    }
    replay_select({rows->guid_parent}, true, true, false);
    return true;
}

bool HistoryReplay::action_del_attribute(ActionInfo *record)
{
    auto *rows = dynamic_cast<ActionAttributeRows *>(record);
    if (rows == nullptr)
        return refuse(QStringLiteral("action_del_attribute"), QStringLiteral("wrong record"));
    QStandardItem *owner = guid_get_qs(rows->guid_parent);
    if (owner == nullptr || rows->attribute_data.isEmpty())
        return refuse(QStringLiteral("action_del_attribute"), QStringLiteral("no owner or rows"));
    // Each entry is tested before the first row goes in, so a refusal leaves the owner unchanged.
    for (const AttributeData &data : qAsConst(rows->attribute_data)) {
        if (data.row_current < 0 || data.qs_list.cells().size() != col_cat_count)
            return refuse(QStringLiteral("action_del_attribute"), QStringLiteral("no cells"));
    }
    // The upper rows go in first, which makes the lower row numbers true when their turn comes.
    // The sort has to be stable: entries listed from rows 3 and 2 are taken last first and both
    // record row 2. Kept in list order, the first goes in at 2 and the second then goes in above
    // it, as they stood before.
    std::stable_sort(rows->attribute_data.begin(), rows->attribute_data.end(),
                     [](const AttributeData &a, const AttributeData &b) {
                         return a.row_current < b.row_current;
                     });
    for (const AttributeData &data : qAsConst(rows->attribute_data))
        insert_row(owner, data.row_current, data.qs_list.cells(),
                   QStringLiteral("action_del_attribute"));
    replay_select({rows->guid_parent}, true, false, false);
    return true;
}

// Exchanges the texts of the listed attributes with those in the record. One call undoes and the
// next redoes.
bool HistoryReplay::action_modify_attribute(ActionInfo *record)
{
    auto *modify = dynamic_cast<ActionModifyAttribute *>(record);
    if (modify == nullptr)
        return refuse(QStringLiteral("action_modify_attribute"), QStringLiteral("wrong record"));
    QStandardItem *owner = guid_get_qs(modify->guid_parent);
    if (!CatalogItem::is_element(owner) || modify->attribute_data.isEmpty())
        return refuse(QStringLiteral("action_modify_attribute"), QStringLiteral("no owner"));
    for (AttributeModifyData &data : modify->attribute_data) {
        // This number stands for the owner's own text, not for one of its attribute rows.
        if (data.number_current == attribut_default_obj.current) {
            if (data.value_new != owner->text()) {
                const QString former = owner->text();
                // The registry needs the code before and after, so the former text is read before
                // it is overwritten.
                if (CatalogItem::is_kind(owner, ItemKind::material))
                    registry().material_code_renamed(former, data.value_new);
                owner->setText(data.value_new);
                data.value_new = former;
                replay_select({modify->guid_parent}, true, false, false);
            }
            return true;
        }
        const CatalogRow row =
            CatalogItem::from(owner)->get_attribute_line_by_number(data.number_current);
        if (row.size() != col_cat_count)
            return refuse(QStringLiteral("action_modify_attribute"),
                          QStringLiteral("no row ") + data.number_current);
        QStandardItem *value = row.at(col_cat_value);
        QStandardItem *index = row.at(col_cat_index);
        // With both texts already equal there is nothing to exchange, and the record may stay as
        // it is.
        if (value->text() == data.value_new && index->text() == data.value_index_new)
            continue;
        if (value->text() != data.value_new) {
            if (data.number_current == QLatin1String("207") && !data.guid_desc.isEmpty()) {
                // The description is also shown in a cell of another column, which is found by its
                // own guid through a walk of the whole tree.
                if (QStandardItem *description =
                        guid_get_qs(data.guid_desc, QModelIndex(), col_cat_desc))
                    description->setText(data.value_new);
                // The links show their material's description, as after the edit itself.
                if (CatalogItem::is_kind(owner, ItemKind::material))
                    registry().material_desc_changed(owner->text(), data.value_new);
            }
            // A cell with "7" and a record with "5" swap their texts, so the next replay writes
            // "7" back.
            const QString former = value->text();
            value->setText(data.value_new);
            data.value_new = former;
        }
        // The index text is exchanged apart from the value, as one may differ without the other.
        if (index->text() != data.value_index_new) {
            const QString former = index->text();
            index->setText(data.value_index_new);
            data.value_index_new = former;
        }
    }
    replay_select({modify->guid_parent}, true, false, false);
    return true;
}

// Replays attributes moved from one element to another. attribute_delete tells how the target got
// its attribute: true when a row was added to it, false when a row it already had was overwritten.
bool HistoryReplay::action_cut_attribute(ActionInfo *record, bool undo)
{
    auto *cut = dynamic_cast<ActionCutAttribute *>(record);
    if (cut == nullptr)
        return refuse(QStringLiteral("action_cut_attribute"), QStringLiteral("wrong record"));
    QStandardItem *source = guid_get_qs(cut->guid_parent_original);
    QStandardItem *target = guid_get_qs(cut->guid_parent_select);
    if (!is_attribute_owner(source) || !is_attribute_owner(target) || cut->attribute_data.isEmpty())
        return refuse(QStringLiteral("action_cut_attribute"), QStringLiteral("no elements"));
    CatalogItem *s = CatalogItem::from(source);
    CatalogItem *t = CatalogItem::from(target);
    if (undo) {
        // An undo goes from the last entry to the first, the reverse of the order in which a redo
        // moves them.
        for (int i = cut->attribute_data.size() - 1; i >= 0; --i) {
            AttributeCutData &data = cut->attribute_data[i];
            // The row is looked up by attribute number, because the recorded one may have shifted
            // through other steps.
            const int at = t->get_row_attribute_by_number(data.number_current);
            const CatalogRow original = data.qs_list_original.cells();
            if (data.row_original < 0 || at < 0 || original.size() != col_cat_count)
                return refuse(QStringLiteral("action_cut_attribute"), QStringLiteral("no row"));
            data.row_select = at;
            if (data.attribute_delete) {
                data.qs_list_select = HeldCells(target->takeRow(at));
            } else {
                // The target had this attribute before the move, so its row stays and gets its
                // former guid and texts back.
                CatalogItem::from(target->child(at, col_cat_value))->set_guid(data.guid_select);
                target->child(at, col_cat_value)->setText(data.value_select);
                target->child(at, col_cat_index)->setText(data.value_index_select);
            }
            // The place comes from the source's present rows, and the record then takes that row
            // over.
            const int back = s->get_attribute_insertion_index(data.number_current);
            insert_row(source, back, original, QStringLiteral("action_cut_attribute"));
            data.row_original = back;
        }
        replay_select({cut->guid_parent_original}, true, true, false);
    } else {
        for (AttributeCutData &data : cut->attribute_data) {
            const int from = s->get_row_attribute_by_number(data.number_current);
            if (from < 0)
                return refuse(QStringLiteral("action_cut_attribute"), QStringLiteral("no source"));
            if (data.attribute_delete) {
                // These are the cells that the undo took out of the target.
                const CatalogRow cells = data.qs_list_select.cells();
                if (cells.size() != col_cat_count)
                    return refuse(QStringLiteral("action_cut_attribute"), QStringLiteral("cells"));
                data.qs_list_original = HeldCells(source->takeRow(from));
                const int at = t->get_attribute_insertion_index(data.number_current);
                insert_row(target, at, cells, QStringLiteral("action_cut_attribute"));
                data.row_select = at;
            } else {
                // The row is overwritten with the moved attribute's texts and guid, and the
                // source's row then goes into the record for the next undo.
                const int at = t->get_row_attribute_by_number(data.number_current);
                if (at < 0)
                    return refuse(QStringLiteral("action_cut_attribute"), QStringLiteral("target"));
                data.row_select = at;
                target->child(at, col_cat_value)->setText(data.value_original);
                CatalogItem::from(target->child(at, col_cat_value))->set_guid(data.guid_original);
                target->child(at, col_cat_index)->setText(data.value_index_original);
                data.qs_list_original = HeldCells(source->takeRow(from));
            }
        }
        replay_select({cut->guid_parent_select}, true, true, false);
    }
    return true;
}

// Replays a synchronisation entry by entry. An entry either stands for a row that was created or
// for a value that was changed.
bool HistoryReplay::action_library_synchro(ActionInfo *record, bool undo)
{
    auto *synchro = dynamic_cast<ActionLibrarySynchro *>(record);
    if (synchro == nullptr)
        return refuse(QStringLiteral("action_library_synchro"), QStringLiteral("wrong record"));
    QList<LibraryData> &entries = synchro->library_synchro_list;
    const int count = entries.size();
    for (int n = 0; n < count; ++n) {
        // The entry is taken by reference, since its texts, row and cells are rewritten for the
        // opposite replay. An undo starts from the newest entry.
        LibraryData &data = entries[undo ? count - 1 - n : n];
        QStandardItem *element = guid_get_qs(data.guid_parent);
        if (!is_attribute_owner(element))
            return refuse(QStringLiteral("action_library_synchro"), QStringLiteral("no element"));
        if (data.is_creation) {
            if (undo) {
                QStandardItem *cell = child_by_guid(element, data.guid_current);
                if (cell == nullptr)
                    return refuse(QStringLiteral("action_library_synchro"), QStringLiteral("row"));
                // The row is read first, as the cell has none once it is taken out.
                data.row_current = cell->row();
                data.qs_list = HeldCells(element->takeRow(cell->row()));
            } else {
                const CatalogRow cells = data.qs_list.cells();
                if (data.row_current < 0 || cells.size() != col_cat_count)
                    return refuse(QStringLiteral("action_library_synchro"),
                                  QStringLiteral("cells"));
                insert_row(element, data.row_current, cells,
                           QStringLiteral("action_library_synchro"));
                // The row is in the tree again, so the entry is emptied. Until an undo fills it,
                // another redo of it would be refused.
                data.row_current = -1;
                data.qs_list.clear();
            }
            continue;
        }
        QStandardItem *value = child_by_guid(element, data.guid_current);
        if (value == nullptr)
            return refuse(QStringLiteral("action_library_synchro"), QStringLiteral("no value"));
        // Value and record swap their texts, as in action_modify_attribute.
        const QString former = value->text();
        value->setText(data.value_new);
        data.value_new = former;
        if (!data.guid_desc.isEmpty()) {
            if (QStandardItem *description =
                    guid_get_qs(data.guid_desc, QModelIndex(), col_cat_desc))
                description->setText(value->text());
        }
        if (!data.value_index_new.isEmpty()) {
            // The index cell stands in the same row as the value, in its own column.
            QStandardItem *index = element->child(value->row(), col_cat_index);
            if (index != nullptr) {
                const QString former_index = index->text();
                index->setText(data.value_index_new);
                data.value_index_new = former_index;
            }
        }
    }
    // The entries may touch many elements, so the current item is chosen again, without scrolling
    // or unfolding, instead of those that changed.
    if (const QStandardItem *current = m_current ? m_current() : nullptr)
        replay_select({guid_of(current)}, false, false, false);
    return true;
}
