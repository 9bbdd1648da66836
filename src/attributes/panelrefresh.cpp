/*
 * Listens to the catalog model and decides, for each signal, whether the elements now in the panel
 * are concerned. A relevant change starts a zero-delay timer, whose timeout rebuilds the panel, so
 * a burst of changes costs one rebuild. Each rebuild replaces the two pointer collections that
 * later signals are tested against: the shown cells and their ancestors. Changes made while the
 * panel is being built or while it writes its own edits are ignored.
 */
#include "panelrefresh.h"

#include "attributesdetailloader.h"

#include "foundation/itemroles.h"

#include <QAbstractItemModel>
#include <QStandardItemModel>

#include <algorithm>
#include <functional>

namespace {

// Roles whose change the panel shows: the texts, and the icon of a folder.
bool shown_roles(const QVector<int> &roles)
{
    // Qt sends an empty role list when any role may have changed, so it counts as shown.
    if (roles.isEmpty())
        return true;
    for (int role : roles) {
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::DecorationRole)
            return true;
    }
    return false;
}

} // namespace

PanelRefresh::PanelRefresh(AttributesDetailLoader *loader,
                           std::function<QList<QStandardItem *>()> rebuild, QObject *parent)
    : QObject(parent), m_loader(loader), m_rebuild(std::move(rebuild))
{
    // With interval 0 the timeout comes once control is back in the event loop, after the running
    // command. Starting it again before then still gives a single timeout.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &PanelRefresh::rebuild);
}

void PanelRefresh::watch(QAbstractItemModel *model)
{
    if (model == m_model)
        return;
    // Only this model's connections are cut, and the stored cells are dropped with them: pointers
    // taken from the former tree must not be compared with cells of the new one.
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_shown_cells.clear();
    m_above_shown.clear();
    m_model = model;
    if (model == nullptr)
        return;
    // Removal is followed before it happens, while the cells can still be looked up; insertion
    // afterwards, once the rows exist. A reset or new layout tells no rows, so both go straight to
    // schedule().
    m_connections = {
        connect(model, &QAbstractItemModel::dataChanged, this, &PanelRefresh::data_changed),
        connect(model, &QAbstractItemModel::rowsInserted, this, &PanelRefresh::rows_changed),
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &PanelRefresh::rows_changed),
        connect(model, &QAbstractItemModel::modelReset, this, &PanelRefresh::schedule),
        connect(model, &QAbstractItemModel::layoutChanged, this, &PanelRefresh::schedule)};
}

void PanelRefresh::rebuild()
{
    // Stopping the timer first makes pending() false, so a direct call or flush() leaves no second
    // rebuild behind. The flag then turns away nested calls and signals raised while the panel is
    // built.
    m_timer.stop();
    if (m_building)
        return;
    m_building = true;
    const QList<QStandardItem *> shown = m_rebuild();
    m_shown_cells.clear();
    m_above_shown.clear();
    // Thousands of elements after a big paste: the table is sized once, not grown step by step.
    m_shown_cells.reserve(shown.size());
    for (const QStandardItem *element : shown) {
        // Elements outside the watched model are left out, as its signals could never concern
        // them.
        if (element == nullptr || element->model() == nullptr || element->model() != m_model.data())
            continue;
        m_shown_cells.push_back(element);
        for (const QStandardItem *above = element->parent(); above != nullptr;
             above = above->parent()) {
            // An ancestor already in the set was added with everything above it, so the climb can
            // stop. A thousand elements of one folder walk the path to the top once.
            if (m_above_shown.contains(above))
                break;
            m_above_shown.insert(above);
        }
    }
    // std::less gives a total order even for pointers into unrelated objects, which a bare < does
    // not promise. is_shown() must search with the same order.
    std::sort(m_shown_cells.begin(), m_shown_cells.end(), std::less<const QStandardItem *>());
    m_building = false;
}

bool PanelRefresh::is_shown(const QStandardItem *cell) const
{
    return std::binary_search(m_shown_cells.cbegin(), m_shown_cells.cend(), cell,
                              std::less<const QStandardItem *>());
}

void PanelRefresh::flush()
{
    // Commands may call this at their end whatever they changed: with nothing pending it does
    // nothing.
    if (pending())
        rebuild();
}

bool PanelRefresh::panel_writing() const
{
    return m_loader != nullptr && m_loader->writing();
}

void PanelRefresh::schedule()
{
    // The checks are repeated here because reset and layout signals arrive without passing through
    // the other handlers.
    if (!m_building && !panel_writing())
        m_timer.start();
}

void PanelRefresh::data_changed(const QModelIndex &top_left, const QModelIndex &bottom_right,
                                const QVector<int> &roles)
{
    // A pending rebuild already covers this change, so the cheap tests come first and spare the
    // walk over the rows.
    if (pending() || m_building || panel_writing() || !shown_roles(roles))
        return;
    for (int row = top_left.row(); row <= bottom_right.row(); ++row) {
        if (touches_shown(top_left.siblingAtRow(row))) {
            schedule();
            return;
        }
    }
}

void PanelRefresh::rows_changed(const QModelIndex &parent, int first, int last)
{
    if (pending() || m_building || panel_writing())
        return;
    // Catches rows coming or going under a shown element, anywhere below it, or under one of its
    // ancestors. A top-level change has an invalid parent and falls through to the row loop.
    if (touches_shown(parent)) {
        schedule();
        return;
    }
    const auto *model = qobject_cast<const QStandardItemModel *>(m_model.data());
    const QStandardItem *holder = model == nullptr   ? nullptr
                                  : parent.isValid() ? cell_at(parent)
                                                     : model->invisibleRootItem();
    if (holder == nullptr || m_shown_cells.empty())
        return;
    // A shown element, or an element above it, leaves the tree. A block of rows leaves the
    // tree emptied first (see take_catalog_rows): whatever it held may have been shown.
    for (int row = first; row <= last; ++row) {
        const QStandardItem *cell = holder->child(row, col_cat_value);
        if (cell == nullptr || is_shown(cell) || m_above_shown.contains(cell)) {
            schedule();
            return;
        }
    }
}

const QStandardItem *PanelRefresh::cell_at(const QModelIndex &index) const
{
    // Read through the parent: the model's itemFromIndex would make a cell for an empty place.
    const auto *model = qobject_cast<const QStandardItemModel *>(m_model.data());
    if (model == nullptr || !index.isValid() || index.model() != model)
        return nullptr;
    // Climbs to the root and comes back down by rows: for row 2 under top-level row 0, it takes
    // the root's child 0, then that cell's child 2. A missing cell on the way gives null.
    const QStandardItem *holder =
        index.parent().isValid() ? cell_at(index.parent()) : model->invisibleRootItem();
    return holder != nullptr ? holder->child(index.row(), index.column()) : nullptr;
}

bool PanelRefresh::touches_shown(const QModelIndex &index) const
{
    if (m_shown_cells.empty() || !index.isValid() || index.model() != m_model)
        return false;
    // A change in any column is brought back to the value column, so an edited description cell is
    // tested through its row's main cell.
    const QModelIndex cell = index.siblingAtColumn(col_cat_value);
    const QStandardItem *item = cell_at(cell);
    for (const QStandardItem *at = item; at != nullptr; at = at->parent()) {
        if (is_shown(at))
            return true;
    }
    // A removed row holds a shown element below it.
    return item != nullptr && m_above_shown.contains(item);
}
