#include "elementpasteplacement.h"

#include "elementpasteplan.h"
#include "pasteplaces.h"

#include "document/elementplacer.h"
#include "document/historyrecorder.h"
#include "document/materialregistry.h"
#include "document/outofboundsvalues.h"
#include "foundation/itemroles.h"
#include "foundation/workpulse.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/heldcells.h"
#include "tree/nameindex.h"
#include "tree/rowinsertions.h"

#include <algorithm>
#include <vector>

namespace {

// Element rows of a copy that come in after it when it holds more, a block at a time.
constexpr int branch_block = 4096;

} // namespace

ElementPastePlacement::ElementPastePlacement(const ElementPastePlan &plan, CatalogModel *model,
                                             ElementPlacer &placer,
                                             const MaterialRegistry &registry,
                                             HistoryRecorder &recorder)
    : m_plan(plan), m_model(model), m_placer(placer), m_registry(registry), m_recorder(recorder)
{
}

void ElementPastePlacement::place(const QList<PasteDestination> &records)
{
    PastePlaces places;
    for (const PasteDestination &record : records)
        places.hold(record.destination.item());

    // A paste of a cut moves thousands of elements: their entries come from one arena, freed
    // at once, instead of an allocation each.
    std::pmr::monotonic_buffer_resource arena;
    Moved moved(&arena);
    for (const PasteDestination &record : records) {
        if (!place_record(record, places, moved))
            break;
    }
    const QList<QStandardItem *> waiting = m_waiting.keys();
    for (QStandardItem *destination : waiting)
        flush(destination);
    // The branches of copies the tree refused go back to them, with their records.
    for (auto branch = m_branches.cbegin(); branch != m_branches.cend(); ++branch)
        insert_catalog_rows(branch.key(), -1, branch.value(),
                            QStringLiteral("ElementPastePlacement"), QStringLiteral("place"));
    m_branches.clear();
    m_placer.finish();
}

bool ElementPastePlacement::place_record(const PasteDestination &record, PastePlaces &places,
                                         Moved &moved)
{
    const QVector<ElementPastePlan::Row> &rows = m_plan.rows();
    QStandardItem *destination = record.destination.item();
    QStandardItem *current = record.selected.item();
    if (destination == nullptr || current == nullptr || record.ignored)
        return true;
    // The copies waiting for this destination go in before rows are read or placed there one
    // by one.
    if (record.update || record.replace || m_plan.moving())
        flush(destination);
    int current_index = current == m_model->root() ? m_model->root()->rowCount() : current->row();
    // The rows placed for the record at its insertion row.
    int placed_here = 0;
    for (int k = 0; k < rows.size(); ++k) {
        const int counted = record.insertion_row + placed_here;
        const int position = places.tree_row(destination, counted);
        if (rows.at(k).carried)
            continue;
        if (rows.at(k).cut != nullptr) {
            k += move_cut(k, destination, position, counted, places, moved, &placed_here) - 1;
            continue;
        }
        if (!record.update && !record.replace) {
            // The copies for the record go in one after the other: made whole, they go into the
            // tree together.
            bool stopped = false;
            const int taken =
                copy_together(k, destination, position, counted, places, &placed_here, &stopped);
            if (stopped)
                return false;
            if (taken > 0) {
                k += taken - 1;
                continue;
            }
        }
        if (!paste_one(record, k, position, counted, &current_index, places, &placed_here))
            return false;
    }
    return true;
}

int ElementPastePlacement::move_cut(int k, QStandardItem *destination, int position, int counted,
                                    PastePlaces &places, Moved &moved, int *placed_here)
{
    QStandardItem *element = m_plan.rows().at(k).cut;
    // A cut element has one place: the first destination that takes it.
    if (moved.count(element) != 0)
        return 1;
    // A move reads and changes rows of the tree: the copies waiting go in first.
    flush(destination);
    flush(catalog_parent(element));
    // Neighbours in the tree that go on together move together.
    const int run = move_run(k, destination, moved);
    if (run > 1) {
        move_together(k, run, destination, position, counted, places, moved);
        *placed_here += run;
        return run;
    }
    QStandardItem *source = catalog_parent(element);
    places.hold(source);
    if (m_placer.move_cut(destination, position, element)) {
        moved.insert(element);
        places.left(source, element);
        places.placed(destination, counted, element);
        ++*placed_here;
        m_placed_guids.append(element->data(guid_role).toString());
        m_placed_cells.append(element);
    }
    return 1;
}

bool ElementPastePlacement::paste_one(const PasteDestination &record, int k, int position,
                                      int counted, int *current_index, PastePlaces &places,
                                      int *placed_here)
{
    QStandardItem *destination = record.destination.item();
    flush(destination);
    const CatalogRow &row = m_plan.rows().at(k).cells;
    const bool children = m_plan.rows().at(k).branch;
    // Whether the row goes at the record's insertion row, not in a namesake's place.
    bool in_turn = true;
    if (record.replace) {
        const int namesake = ElementPlacer::recherche_index_valeur(destination, row.first(), -1);
        QStandardItem *old = namesake >= 0 ? destination->child(namesake) : nullptr;
        if (old != nullptr && m_registry.material_delete(old)) {
            m_placer.names_changed();
            places.removed(destination, old);
            const CatalogRow cells = destination->takeRow(namesake);
            m_recorder.history_del_ele(destination, cells.first(), namesake, cells);
            m_replaced = true;
            position = namesake;
            *current_index = namesake;
            in_turn = false;
        } else if (old == nullptr) {
            position = destination->rowCount();
            *current_index = position;
            in_turn = false;
        } else if (!m_kept_namesakes.contains(old->text())) {
            // A linked namesake stays: the row goes beside it, and the user is told.
            m_kept_namesakes.append(old->text());
        }
        if (!in_turn)
            counted = places.counted_row(destination, position);
    }
    const int before = destination->rowCount();
    if (m_placer.coller_update(destination, row, position, *current_index, children, record.update,
                               true) == -1)
        return false;
    const bool inserted = destination->rowCount() > before;
    const int at = std::min(std::max(position, 0), destination->rowCount() - 1);
    const QStandardItem *placed = nullptr;
    if (record.update) {
        placed =
            destination->child(ElementPlacer::recherche_index_valeur(destination, row.first(), -1));
    } else if (inserted) {
        placed = destination->child(at);
        places.placed(destination, counted, placed);
        *placed_here += in_turn ? 1 : 0;
    }
    if (placed != nullptr && CatalogItem::is_element(placed)) {
        const QString guid = placed->data(guid_role).toString();
        m_placed_guids.append(guid);
        m_placed_one_by_one = true;
        if (record.update)
            m_merged_rows.insert(k);
        else
            m_placed_copies.append({guid, children, row.first()});
    }
    return true;
}

void ElementPastePlacement::flush(QStandardItem *destination)
{
    const auto waiting = m_waiting.find(destination);
    if (waiting == m_waiting.end() || waiting->isEmpty())
        return;
    // A refusal is logged by the tree; the copies stay with their records.
    waiting->apply(QStringLiteral("ElementPastePlacement"), QStringLiteral("place"));
    m_waiting.erase(waiting);
    for (auto branch = m_branches.begin(); branch != m_branches.end();) {
        if (catalog_parent(branch.key()) != destination) {
            ++branch;
            continue;
        }
        branch_placed(branch.key(), branch.value());
        branch = m_branches.erase(branch);
    }
}

void ElementPastePlacement::branch_placed(QStandardItem *element, const QList<CatalogRow> &rows)
{
    for (int first = 0; first < rows.size(); first += branch_block) {
        const QList<CatalogRow> block = rows.mid(first, branch_block);
        if (!insert_catalog_rows(element, element->rowCount(), block,
                                 QStringLiteral("ElementPastePlacement"),
                                 QStringLiteral("place"))) {
            for (const CatalogRow &refused : rows.mid(first))
                qDeleteAll(refused);
            return;
        }
        m_placer.building();
    }
}

int ElementPastePlacement::move_run(int k, const QStandardItem *destination,
                                    const Moved &moved) const
{
    // Rows of the clipboard, from `k` on, whose cut elements stand one after the other under
    // one parent other than the destination, which may hold them; links, checked one by one,
    // move alone.
    const QVector<ElementPastePlan::Row> &rows = m_plan.rows();
    const QStandardItem *source = catalog_parent(rows.at(k).cut);
    if (source == destination || source == nullptr ||
        CatalogItem::is_kind(rows.at(k).cut, ItemKind::link) ||
        !ElementPlacer::may_hold(destination, catalog_row_at(source, rows.at(k).cut->row())))
        return 0;
    // The elements of a clipboard are of one kind: the destination that holds the first holds
    // them all.
    const QString kind = CatalogItem::from(rows.at(k).cut)->kind_code();
    int run = 0;
    for (int j = k; j < rows.size(); ++j) {
        const QStandardItem *element = rows.at(j).cut;
        if (element == nullptr || rows.at(j).carried || moved.count(element) != 0 ||
            catalog_parent(element) != source || element->row() != rows.at(k).cut->row() + run ||
            CatalogItem::from(element)->kind_code() != kind || is_within(destination, element))
            break;
        ++run;
    }
    return run;
}

void ElementPastePlacement::move_together(int k, int run, QStandardItem *destination, int position,
                                          int counted, PastePlaces &places, Moved &moved)
{
    const QVector<ElementPastePlan::Row> &rows = m_plan.rows();
    QStandardItem *source = catalog_parent(rows.at(k).cut);
    places.hold(source);
    const int from = rows.at(k).cut->row();
    const int at =
        position < 0 || position > destination->rowCount() ? destination->rowCount() : position;
    // The rows leave one parent for another as they are: their names stay indexed.
    const NameIndex::Passage passage(&m_model->name_index());
    const QList<CatalogRow> taken = take_catalog_rows(source, from, run);
    const std::vector<HeldCells> held = HeldCells::already_held(taken);
    QList<const QStandardItem *> elements;
    if (!insert_catalog_rows(destination, at, taken, QStringLiteral("ElementPastePlacement"),
                             QStringLiteral("place"))) {
        insert_catalog_rows(source, from, taken, QStringLiteral("ElementPastePlacement"),
                            QStringLiteral("place"));
        return;
    }
    for (const CatalogRow &cells : taken) {
        QStandardItem *element = cells.first();
        // Each is recorded as it would have moved alone: from the row the former one left.
        m_placer.cut_moved(source, element, from);
        moved.insert(element);
        elements.append(element);
        m_placed_guids.append(element->data(guid_role).toString());
        m_placed_cells.append(element);
    }
    places.left(source, elements);
    places.placed(destination, counted, elements);
}

int ElementPastePlacement::copy_together(int k, QStandardItem *destination, int position,
                                         int counted, PastePlaces &places, int *placed_here,
                                         bool *stopped)
{
    const QVector<ElementPastePlan::Row> &rows = m_plan.rows();
    QList<CatalogRow> copies;
    QList<bool> branches;
    QList<const QStandardItem *> sources;
    int j = k;
    bool failed = false;
    // What the destination cannot hold is pasted by coller_update, which brings its children
    // instead. The rows of a clipboard are of one kind: the destination is asked once.
    if (!ElementPlacer::may_hold(destination, rows.at(k).cells))
        return 0;
    const QString kind = CatalogItem::from(rows.at(k).cells.first())->kind_code();
    for (; j < rows.size(); ++j) {
        const ElementPastePlan::Row &row = rows.at(j);
        if (row.cut != nullptr || row.carried || row.cells.size() != col_cat_count ||
            !CatalogItem::is_element(row.cells.first()) ||
            CatalogItem::from(row.cells.first())->kind_code() != kind)
            break;
        ElementPlacer::Copy copy = m_placer.copy_of(destination, row.cells, row.branch);
        if (copy.failed) {
            failed = true;
            break;
        }
        if (copy.cells.isEmpty())
            continue;
        copies.append(copy.cells);
        branches.append(row.branch);
        sources.append(row.cells.first());
        WorkPulse::beat();
    }
    // A copy of a whole price list comes in first, its rows after it a block at a time, the
    // busy window painted between: one change of the tree walks every cell it brings without a
    // pause. The names of the other copies are indexed before they come in.
    for (const CatalogRow &copy : qAsConst(copies)) {
        if (copy.first()->rowCount() > branch_block)
            m_branches.insert(copy.first(), m_placer.element_rows_taken(copy.first()));
        m_model->name_index().index_ahead(copy.first(), [this] { m_placer.building(); });
        WorkPulse::beat();
    }
    // The copies wait, with those of the records before, to go into the tree at once.
    auto waiting = m_waiting.find(destination);
    if (waiting == m_waiting.end())
        waiting = m_waiting.insert(destination, RowInsertions(destination));
    for (int n = 0; n < copies.size(); ++n)
        waiting->add(position + n, copies.at(n));
    m_placer.copies_placed(copies);
    QList<const QStandardItem *> elements;
    for (int n = 0; n < copies.size(); ++n) {
        QStandardItem *element = copies.at(n).first();
        elements.append(element);
        const QString guid = element->data(guid_role).toString();
        m_placed_guids.append(guid);
        m_placed_cells.append(element);
        m_placed_copies.append({guid, branches.at(n), sources.at(n)});
        WorkPulse::beat();
    }
    places.placed(destination, counted, elements);
    *placed_here += int(copies.size());
    *stopped = failed;
    return j - k;
}

QStringList ElementPastePlacement::placed_guids() const
{
    // Moved elements and copies placed together are placed once each: only the row found at a
    // place a copy was pasted to one by one may come again.
    if (!m_placed_one_by_one)
        return m_placed_guids;
    QStringList guids = m_placed_guids;
    guids.removeDuplicates();
    return guids;
}

QVector<QStandardItem *> ElementPastePlacement::placed_cells() const
{
    if (m_placed_one_by_one || m_replaced || m_placed_cells.size() != m_placed_guids.size())
        return {};
    return m_placed_cells;
}

void ElementPastePlacement::check(OutOfBoundsValues &brought) const
{
    // Under the names the copies bear in the catalog: a copied material is often renamed. A
    // copy holds the values of the row it was copied from, or fewer (a link refused): the
    // copies of a row that brings nothing to tell are not walked.
    QHash<QPair<const QStandardItem *, bool>, bool> quiet_sources;
    for (const PlacedCopy &copy : m_placed_copies) {
        const QPair<const QStandardItem *, bool> source{copy.source, copy.branch};
        auto quiet = quiet_sources.find(source);
        if (quiet == quiet_sources.end())
            quiet = quiet_sources.insert(source, brought.brings_nothing(copy.source, copy.branch));
        if (!quiet.value())
            brought.check_element(m_model->get_qs_by_guid(copy.guid), copy.branch);
    }
    const QVector<ElementPastePlan::Row> &rows = m_plan.rows();
    for (int k = 0; k < rows.size(); ++k) {
        if (m_merged_rows.contains(k))
            brought.check_element(rows.at(k).cells.first(), rows.at(k).branch);
    }
}
