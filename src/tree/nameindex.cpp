/*
 * Finds a model's element cells by text or guid without walking the tree: the tables are built at
 * the first question, then kept up from the model's row signals. Rows taken out keep their entries
 * and are marked away, so that putting them back is cheap; lookups therefore filter by the cell's
 * model. Part of the state lives on the cells (m_indexed, m_away, m_ahead), which is why a cell
 * must be held by one index at a time. The cell_* functions bring in new texts, new guids and ends
 * of cells, searching the live indexes for the holder under one lock.
 */
#include "nameindex.h"

#include "catalogitem.h"
#include "catalogrows.h"

#include "foundation/itemroles.h"
#include "foundation/workpulse.h"

#include <QMutex>
#include <QStandardItemModel>
#include <QVector>

#include <algorithm>
#include <utility>

namespace {

// The indexes alive, for the cells that tell of a new text or of their end. Models built by a
// reader in another thread register too, hence the lock.
QMutex &live_lock()
{
    static QMutex lock;
    return lock;
}

// The list has no guard of its own: callers take live_lock first. That lock is not recursive, so
// nothing run under it may call alone() or leave_other_index().
QVector<NameIndex *> &live_indexes()
{
    static QVector<NameIndex *> indexes;
    return indexes;
}

// Calls `visit` on every element cell below `parent`, depth first; attribute rows are passed
// over.
template <typename Visit> void walk_elements(const QStandardItem *parent, Visit &&visit)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *cell = parent->child(row, col_cat_value);
        if (!CatalogItem::is_element(cell))
            continue;
        visit(static_cast<CatalogItem *>(cell));
        if (cell->hasChildren())
            walk_elements(cell, visit);
    }
}

// The rows from the tree's root down to the cell.
QVector<int> tree_position(const QStandardItem *cell)
{
    // The third child of the first top-level row gives {0, 2}. Compared element by element, {0}
    // comes before {0, 2}, so a parent sorts ahead of its children and the order is that of the
    // tree read downwards.
    QVector<int> rows;
    for (; cell != nullptr; cell = cell->parent())
        rows.prepend(cell->row());
    return rows;
}

} // namespace

NameIndex::NameIndex(QStandardItemModel *model) : m_model(model)
{
    // Removals are heard beforehand, while the rows can still be read from their parent, and
    // insertions afterwards, once they can. A reset drops the tables on both sides, in case a
    // question asked in between has built them again.
    connect(model, &QAbstractItemModel::rowsInserted, this, &NameIndex::rows_inserted);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &NameIndex::rows_removed);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &NameIndex::drop);
    connect(model, &QAbstractItemModel::modelReset, this, &NameIndex::drop);
    const QMutexLocker locker(&live_lock());
    live_indexes().append(this);
}

NameIndex::~NameIndex()
{
    // The cells may outlive the index, so their marks are cleared while the tables still lead to
    // them.
    drop();
    const QMutexLocker locker(&live_lock());
    live_indexes().removeOne(this);
}

QList<QStandardItem *> NameIndex::elements_named(const QString &name)
{
    if (!m_built)
        build();
    QList<QStandardItem *> found;
    const auto named = m_names.constFind(name);
    if (named == m_names.constEnd())
        return found;
    // An entry may belong to a cell that is away or indexed ahead of its insertion; its model then
    // differs and it is left out.
    if (named->first->model() == m_model)
        found.append(named->first);
    if (named->namesakes > 0) {
        for (CatalogItem *cell : m_namesakes.value(name)) {
            if (cell->model() == m_model)
                found.append(cell);
        }
    }
    if (found.size() > 1) {
        // Namesakes are few: their order in the tree is worked out when asked.
        QVector<QPair<QVector<int>, QStandardItem *>> ordered;
        for (QStandardItem *cell : qAsConst(found))
            ordered.append({tree_position(cell), cell});
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        found.clear();
        for (const auto &entry : qAsConst(ordered))
            found.append(entry.second);
    }
    return found;
}

int NameIndex::element_count()
{
    if (!m_built)
        build();
    // Away cells keep their guid entry: 10 entries with 3 away make 7 elements.
    return m_guids.size() - m_away;
}

QList<QStandardItem *> NameIndex::elements_by_uuid(const QUuid &uuid)
{
    if (!m_built)
        build();
    QList<QStandardItem *> found;
    // Equal keys lie side by side in the hash, so the walk can stop at the first other guid.
    for (auto it = m_guids.constFind(uuid); it != m_guids.constEnd() && it.key() == uuid; ++it) {
        if (it.value()->model() == m_model)
            found.append(it.value());
    }
    return found;
}

// Checks the index against a fresh walk of the tree, in both directions, and returns one line for
// each disagreement. It changes nothing, and an index not built yet has nothing to compare.
QStringList NameIndex::mismatches() const
{
    QStringList problems;
    if (!m_built)
        return problems;
    QHash<QString, QSet<CatalogItem *>> walked;
    walk_elements(m_model->invisibleRootItem(),
                  [&walked](CatalogItem *cell) { walked[cell->cell_text()].insert(cell); });
    for (auto it = walked.constBegin(); it != walked.constEnd(); ++it) {
        const QSet<CatalogItem *> indexed = cells_named(it.key());
        for (CatalogItem *cell : it.value()) {
            if (!indexed.contains(cell))
                problems.append(QStringLiteral("'%1' (%2) missing from the index")
                                    .arg(it.key(), cell->kind_code()));
            if (!m_guids.contains(cell->m_guid, cell))
                problems.append(QStringLiteral("the guid of '%1' (%2) missing from the index")
                                    .arg(it.key(), cell->kind_code()));
        }
    }
    int elements = 0;
    for (const QSet<CatalogItem *> &cells : qAsConst(walked))
        elements += cells.size();
    if (m_guids.size() - m_away != elements)
        problems.append(QStringLiteral("%1 guids indexed (%2 away) for %3 elements")
                            .arg(m_guids.size())
                            .arg(m_away)
                            .arg(elements));
    for (auto it = m_namesakes.constBegin(); it != m_namesakes.constEnd(); ++it) {
        if (it.value().isEmpty() || m_names.value(it.key()).namesakes != it.value().size())
            problems.append(QStringLiteral("'%1' kept without cells").arg(it.key()));
    }
    // The away marks are recounted cell by cell, because element_count relies on m_away agreeing
    // with them.
    int away = 0;
    for (auto it = m_names.constBegin(); it != m_names.constEnd(); ++it) {
        const QSet<CatalogItem *> found = walked.value(it.key());
        for (CatalogItem *cell : cells_named(it.key())) {
            if (cell->m_away)
                ++away;
            if (cell->m_away && found.contains(cell))
                problems.append(QStringLiteral("'%1' in the tree, marked away").arg(it.key()));
            else if (!cell->m_away && !found.contains(cell))
                problems.append(QStringLiteral("'%1' in the index, not in the tree").arg(it.key()));
            else if (cell->m_away && cell->model() != nullptr)
                problems.append(QStringLiteral("'%1' away in another tree").arg(it.key()));
        }
    }
    if (away != m_away)
        problems.append(QStringLiteral("%1 entries away, %2 counted").arg(away).arg(m_away));
    return problems;
}

// Must be called once the cell already has its new text: the entry is found under the old text and
// insert reads the new one. Taking the entry out also clears the away mark and its count, so both
// are put back afterwards.
void NameIndex::cell_renamed(CatalogItem *cell, const QString &old_text)
{
    const QMutexLocker locker(&live_lock());
    for (NameIndex *index : qAsConst(live_indexes())) {
        const bool away = cell->m_away;
        if (index->take(cell, old_text)) {
            index->insert(cell);
            if (away) {
                cell->m_away = true;
                ++index->m_away;
            }
            return;
        }
    }
}

void NameIndex::cell_destroyed(CatalogItem *cell)
{
    const QMutexLocker locker(&live_lock());
    for (NameIndex *index : qAsConst(live_indexes())) {
        // passing() has just sorted the list and dropped repeats, so lower_bound lands on the cell
        // and one erase is enough. Left in the list, the pointer would be followed by passages_end
        // after the cell's end.
        if (index->passing(cell))
            index->m_passing.erase(
                std::lower_bound(index->m_passing.begin(), index->m_passing.end(), cell));
    }
    for (NameIndex *index : qAsConst(live_indexes())) {
        if (index->take(cell, cell->cell_text()))
            return;
    }
}

void NameIndex::cell_reguided(CatalogItem *cell, const QUuid &old_uuid)
{
    const QMutexLocker locker(&live_lock());
    for (NameIndex *index : qAsConst(live_indexes())) {
        // Removing the exact pair of guid and cell succeeds just in the index that holds the cell,
        // so this also serves as the search for it.
        if (index->m_guids.remove(old_uuid, cell) > 0) {
            index->m_guids.insert(cell->m_guid, cell);
            return;
        }
    }
}

// The first cell of a name sits in the name's own entry, and a set is created when a second one
// comes, so unique names cost no set. Three cells A, B and C of one name give first = A, the set
// {B, C} and namesakes = 2. The cell must not be held already, or the guid table would get a
// second entry for it.
void NameIndex::insert(CatalogItem *cell)
{
    const QString &text = cell->cell_text();
    Named &named = m_names[text];
    if (named.first == nullptr) {
        named.first = cell;
    } else if (named.first != cell) {
        QSet<CatalogItem *> &namesakes = m_namesakes[text];
        namesakes.insert(cell);
        named.namesakes = int(namesakes.size());
    }
    m_guids.insert(cell->uuid(), cell);
    cell->m_indexed = true;
}

// The first cell and its namesakes as one set; empty for an unknown name, whose default entry has
// no first cell.
QSet<CatalogItem *> NameIndex::cells_named(const QString &text) const
{
    const Named named = m_names.value(text);
    QSet<CatalogItem *> cells =
        named.namesakes > 0 ? m_namesakes.value(text) : QSet<CatalogItem *>();
    if (named.first != nullptr)
        cells.insert(named.first);
    return cells;
}

void NameIndex::build()
{
    drop();
    // Built at the first question after a big change: after an open, over hundreds of thousands
    // of elements, with the busy window kept painted. A question asked meanwhile (from an event
    // answered then) builds the whole index itself: this build then stops.
    const int build = ++m_builds;
    bool superseded = false;
    walk_elements(m_model->invisibleRootItem(), [this, build, &superseded](CatalogItem *cell) {
        if (superseded)
            return;
        // Held by the index of the catalog it came from, away there.
        if (cell->m_indexed)
            leave_other_index(cell);
        insert(cell);
        WorkPulse::beat();
        // Events answered during the beat can drop or rebuild the tables, which moves m_builds on;
        // the remaining calls of the walk then insert nothing.
        superseded = m_builds != build;
    });
    // The tables are now in the state the newer build or the drop left them in; setting m_built
    // here could declare a dropped index complete.
    if (superseded)
        return;
    // Thousands of rows taken out and put back (a delete and its undo) leave the tables at
    // their size, instead of shrinking them on the way out and growing them again.
    m_names.reserve(m_names.size());
    m_guids.reserve(m_guids.size());
    for (QSet<CatalogItem *> &cells : m_namesakes)
        cells.reserve(cells.size());
    m_built = true;
}

// Also clears what an unfinished build left. The marks on the cells go first, while the tables
// still lead to them: one left set would make a later insertion take the cell for held.
void NameIndex::drop()
{
    const auto forget = [](CatalogItem *cell) {
        cell->m_indexed = false;
        cell->m_away = false;
        cell->m_ahead = false;
    };
    for (const Named &named : qAsConst(m_names))
        forget(named.first);
    for (const QSet<CatalogItem *> &cells : qAsConst(m_namesakes)) {
        for (CatalogItem *cell : cells)
            forget(cell);
    }
    m_names.clear();
    m_namesakes.clear();
    m_guids.clear();
    m_away = 0;
    m_passing.clear();
    m_passing_sorted = true;
    m_built = false;
    // A build under way stops: the tree it walks is going.
    ++m_builds;
}

// When true, a cell's m_indexed mark is enough to say that this index holds it, without a guid
// lookup. Callers going through a branch ask once, which spares the lock for each cell.
bool NameIndex::alone()
{
    const QMutexLocker locker(&live_lock());
    return live_indexes().size() == 1;
}

QStandardItem *NameIndex::item_at(const QModelIndex &parent) const
{
    // Qt gives an invalid index for the parent of top-level rows.
    return parent.isValid() ? m_model->itemFromIndex(parent) : m_model->invisibleRootItem();
}

void NameIndex::rows_inserted(const QModelIndex &parent, int first, int last)
{
    add_rows(item_at(parent), first, last);
}

void NameIndex::rows_removed(const QModelIndex &parent, int first, int last)
{
    remove_rows(item_at(parent), first, last);
}

void NameIndex::add_rows(const QStandardItem *holder, int first, int last)
{
    // Before the first build there is nothing to keep up: the build will walk the tree as it then
    // stands.
    if (!m_built || holder == nullptr)
        return;
    for (int row = first; row <= last; ++row) {
        QStandardItem *cell = holder->child(row, col_cat_value);
        // Back from a passage: its entries never changed.
        if (passing(cell))
            continue;
        add_tree(cell);
    }
}

void NameIndex::remove_rows(const QStandardItem *holder, int first, int last)
{
    if (!m_built || holder == nullptr)
        return;
    for (int row = first; row <= last; ++row) {
        QStandardItem *cell = holder->child(row, col_cat_value);
        // During a passage the top cell of the branch is just noted and nothing is marked, as the
        // row may come straight back. Sorting waits until passing() needs it, so a long removal
        // does not sort at each row.
        if (m_passages > 0 && CatalogItem::is_element(cell)) {
            m_passing.push_back(cell);
            m_passing_sorted = false;
        } else {
            remove_tree(cell);
        }
    }
}

// Brackets a move of rows out of the tree and back in, so that the tables are left alone
// meanwhile. Passages may nest, the last one to end settling the cells, and a null index makes the
// guard do nothing.
NameIndex::Passage::Passage(NameIndex *index) : m_index(index)
{
    if (m_index != nullptr)
        ++m_index->m_passages;
}

NameIndex::Passage::~Passage()
{
    if (m_index != nullptr && --m_index->m_passages == 0)
        m_index->passages_end();
}

bool NameIndex::passing(const QStandardItem *cell)
{
    if (m_passing.empty())
        return false;
    if (!m_passing_sorted) {
        // A cell taken out twice within a passage was noted twice, hence the removal of repeats.
        std::sort(m_passing.begin(), m_passing.end());
        m_passing.erase(std::unique(m_passing.begin(), m_passing.end()), m_passing.end());
        m_passing_sorted = true;
    }
    return std::binary_search(m_passing.cbegin(), m_passing.cend(), cell);
}

void NameIndex::passages_end()
{
    std::vector<const QStandardItem *> passing;
    // Emptied before the cells are settled, so that a later insertion does not take them for still
    // passing.
    passing.swap(m_passing);
    m_passing_sorted = true;
    std::sort(passing.begin(), passing.end());
    passing.erase(std::unique(passing.begin(), passing.end()), passing.end());
    // With no other index alive, a cell marked indexed is held here.
    const bool only = alone();
    for (const QStandardItem *cell : passing) {
        auto *element = static_cast<CatalogItem *>(const_cast<QStandardItem *>(cell));
        // Cells back in this tree need nothing. The others are marked away with their branch,
        // unless another index has taken them over, which the guid table tells.
        if (element->model() != m_model && element->m_indexed &&
            (only || m_guids.contains(element->m_guid, element)))
            remove_tree(element);
    }
}

// Does the indexing of a detached branch before its insertion, so that add_tree can skip the walk.
// No row may be added below the branch in between, since add_tree would not look for it.
void NameIndex::index_ahead(QStandardItem *cell, const std::function<void()> &progress)
{
    if (!m_built || !CatalogItem::is_element(cell) || !is_detached(cell))
        return;
    constexpr int block = 4096;
    int indexed = 0;
    const bool only = alone();
    const auto add = [this, &indexed, &progress, only](CatalogItem *element) {
        enter(element, only);
        // For 10000 elements, progress is called after 4096 and 8192.
        if (progress && ++indexed % block == 0)
            progress();
    };
    auto *element = static_cast<CatalogItem *>(cell);
    add(element);
    walk_elements(cell, add);
    // Set once the whole branch is entered, because add_tree takes the mark as proof of that.
    element->m_ahead = true;
}

void NameIndex::add_tree(QStandardItem *cell)
{
    if (!CatalogItem::is_element(cell))
        return;
    // Indexed with its branch before it came in: its branch has its entries.
    auto *element = static_cast<CatalogItem *>(cell);
    if (element->m_ahead) {
        element->m_ahead = false;
        // Held by this index, unless another took it meanwhile (the cell put in its tree).
        if (element->m_indexed && (alone() || m_guids.contains(element->m_guid, element)))
            return;
    }
    // A branch back from away is walked all the same: rows may have come below it meanwhile.
    const bool only = alone();
    const auto add = [this, only](CatalogItem *each) { enter(each, only); };
    add(element);
    walk_elements(cell, add);
}

// Three cases: a cell held here just loses its away mark; one held by another index is taken out
// of that one and then inserted; an unmarked one is inserted. Without the first case, a row put
// back by an undo would get a second guid entry.
void NameIndex::enter(CatalogItem *element, bool alone)
{
    if (element->m_indexed) {
        // Held here, or, with other indexes alive, perhaps by the one of another catalog.
        const bool here = alone || m_guids.contains(element->m_guid, element);
        if (here) {
            if (element->m_away) {
                element->m_away = false;
                --m_away;
            }
            return;
        }
        leave_other_index(element);
    }
    insert(element);
}

// take() also resets the cell's marks and the other index's away count, so the insertion that
// follows starts afresh.
void NameIndex::leave_other_index(CatalogItem *cell) const
{
    const QMutexLocker locker(&live_lock());
    for (NameIndex *index : qAsConst(live_indexes())) {
        if (index != this && index->take(cell, cell->cell_text()))
            return;
    }
}

// Marks the branch away without touching the tables. Removing a folder with 4 elements below it
// raises m_away by 5 and lowers element_count by as much; a cell already away is not counted
// again.
void NameIndex::remove_tree(QStandardItem *cell)
{
    if (!CatalogItem::is_element(cell))
        return;
    const auto away = [this](CatalogItem *element) {
        if (element->m_indexed && !element->m_away) {
            element->m_away = true;
            ++m_away;
        }
    };
    away(static_cast<CatalogItem *>(cell));
    walk_elements(cell, away);
}

// Removes the cell's entries if this index holds it under that text; on false nothing has changed,
// so callers can try one index after another. The cell's guid must still be the one it was indexed
// under.
bool NameIndex::take(CatalogItem *cell, const QString &text)
{
    const auto named = m_names.find(text);
    if (named == m_names.end())
        return false;
    if (named->first != cell && named->namesakes == 0)
        return false;
    const auto namesakes = named->namesakes > 0 ? m_namesakes.find(text) : m_namesakes.end();
    if (named->first == cell) {
        // A namesake, if any, becomes the first of the name.
        if (namesakes == m_namesakes.end()) {
            // `named` is invalid from here on; namesakes being at the end keeps the block below
            // from using it.
            m_names.erase(named);
        } else {
            // With first = A and the set {B, C}, taking A makes B or C the first, whichever the
            // set yields, and leaves one namesake.
            named->first = *namesakes->cbegin();
            namesakes->remove(named->first);
        }
    } else if (namesakes == m_namesakes.end() || !namesakes->remove(cell)) {
        return false;
    }
    if (namesakes != m_namesakes.end()) {
        // The count must follow the set's size and an empty set must go, since lookups trust the
        // count to decide whether to open the set.
        named->namesakes = int(namesakes->size());
        if (namesakes->isEmpty())
            m_namesakes.erase(namesakes);
    }
    m_guids.remove(cell->m_guid, cell);
    cell->m_indexed = false;
    cell->m_ahead = false;
    if (cell->m_away) {
        cell->m_away = false;
        --m_away;
    }
    return true;
}
