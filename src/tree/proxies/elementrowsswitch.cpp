#include "elementrowsswitch.h"

#include "tree/catalogitem.h"

#include "foundation/itemroles.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <algorithm>
#include <unordered_set>

namespace {

// Whether the row of `holder` is an element row. A row whose cells are still to come (see
// insert_catalog_rows) counts as none until its cells are told.
bool element_row(const QStandardItem *holder, int row)
{
    return CatalogItem::is_element(holder->child(row, col_cat_value));
}

// The rows of `holder` before its first element row, counted forward: a folder of thousands of
// materials leads with a few attribute rows.
int leading_rows(const QStandardItem *holder)
{
    int count = 0;
    while (count < holder->rowCount() && !element_row(holder, count))
        ++count;
    return count;
}

// A component or a link holds attribute rows only: no command nests an element in them, and
// the reader and the conversions read none there. Asked for each closed component a view lays
// out, the kind spares reading its last row.
bool may_hold_elements(const QStandardItem *holder)
{
    const CatalogItem *cell = CatalogItem::from(holder);
    return cell == nullptr ||
           (cell->kind() != ItemKind::component && cell->kind() != ItemKind::link);
}

// Whether `holder` holds an element row, read from its last row: element rows follow the
// attribute rows.
bool holds_element_rows(const QStandardItem *holder)
{
    const int rows = holder->rowCount();
    return rows > 0 && element_row(holder, rows - 1);
}

} // namespace

ElementRowsSwitch::ElementRowsSwitch(QSortFilterProxyModel *search, QObject *parent)
    : ShownModelProxy(parent), m_search(search)
{
}

ElementRowsSwitch::~ElementRowsSwitch() = default;

// --- Outside a search

QStandardItem *ElementRowsSwitch::root() const
{
    return m_cells != nullptr ? m_cells->invisibleRootItem() : nullptr;
}

QStandardItem *ElementRowsSwitch::holder_of(const QModelIndex &source) const
{
    if (!source.isValid())
        return root();
    const auto *up = static_cast<const QStandardItem *>(source.internalPointer());
    return up != nullptr ? up->child(source.row(), source.column()) : nullptr;
}

QStandardItem *ElementRowsSwitch::item_of(const QModelIndex &index) const
{
    if (!index.isValid())
        return root();
    auto *holder = static_cast<QStandardItem *>(index.internalPointer());
    return holder->child(index.row() + lead(holder), index.column());
}

void ElementRowsSwitch::forget_recent() const
{
    m_recent.fill(RecentLead());
}

int *ElementRowsSwitch::note_recent(const QStandardItem *holder, int *lead) const
{
    std::move_backward(m_recent.begin(), m_recent.end() - 1, m_recent.end());
    m_recent.front() = {holder, lead};
    return lead;
}

int *ElementRowsSwitch::recent_lead(const QStandardItem *holder) const
{
    for (auto recent = m_recent.begin(); recent != m_recent.end(); ++recent) {
        if (recent->holder != holder)
            continue;
        std::rotate(m_recent.begin(), recent, recent + 1);
        return m_recent.front().lead;
    }
    return nullptr;
}

int *ElementRowsSwitch::kept_lead(const QStandardItem *holder) const
{
    if (int *recent = recent_lead(holder))
        return recent;
    const auto found = m_leads.find(holder);
    if (found == m_leads.end())
        return nullptr;
    return note_recent(holder, &found->second);
}

int ElementRowsSwitch::lead(const QStandardItem *holder) const
{
    if (const int *recent = recent_lead(holder))
        return *recent;
    // One look-up, whether the count is kept or is to be kept: a layout asks for the rows of
    // thousands of rows just opened.
    const auto [kept, added] = m_leads.try_emplace(holder, 0);
    if (added)
        kept->second = leading_rows(holder);
    return *note_recent(holder, &kept->second);
}

void ElementRowsSwitch::set_lead(const QStandardItem *holder, int lead)
{
    if (int *kept = kept_lead(holder))
        *kept = lead;
}

void ElementRowsSwitch::forget_leads()
{
    m_leads.clear();
    forget_recent();
}

void ElementRowsSwitch::count_leads_again()
{
    // Rows moved within their parents, none left: every holder asked about is still there.
    for (auto &[holder, lead] : m_leads)
        lead = leading_rows(holder);
}

void ElementRowsSwitch::forget_leaving(const QStandardItem *holder, int first, int last)
{
    // The items leaving may be freed after the change: no count may outlive them. Items taken
    // out ahead of the change without a word have left the model already; the others are found
    // by their ancestors among the rows leaving, never by their row numbers, which Qt looks for
    // across the parent's rows once rows before them went.
    std::unordered_set<const QStandardItem *> leaving;
    for (int row = first; row <= last; ++row) {
        if (const QStandardItem *cell = holder->child(row, col_cat_value))
            leaving.insert(cell);
    }
    const QStandardItem *top = root();
    const auto left = [&](const QStandardItem *item) {
        if (item->model() != m_cells)
            return true;
        if (leaving.empty())
            return false;
        for (const QStandardItem *up = item; up != nullptr && up != holder && up != top;
             up = up->parent()) {
            if (leaving.count(up) != 0)
                return true;
        }
        return false;
    };
    for (auto kept = m_leads.begin(); kept != m_leads.end();) {
        if (kept->first != top && left(kept->first))
            kept = m_leads.erase(kept);
        else
            ++kept;
    }
    forget_recent();
}

QModelIndex ElementRowsSwitch::shown_holder(const QStandardItem *holder) const
{
    if (holder == root())
        return QModelIndex();
    return mapFromSource(holder->index());
}

void ElementRowsSwitch::rows_coming(const QModelIndex &parent, int first, int last)
{
    m_change = {};
    const QStandardItem *holder = holder_of(parent);
    const int *kept = holder != nullptr ? kept_lead(holder) : nullptr;
    if (kept == nullptr) {
        // Nobody asked for the holder's rows: there is nothing shown to move. But hasChildren
        // answers without a count, and a view told that an element holds no element row lays it
        // out open and empty, or closed without a mark: its first element rows must be told.
        if (holder == nullptr || holder->model() != m_cells || !may_hold_elements(holder) ||
            holds_element_rows(holder))
            return;
        lead(holder);
        kept = kept_lead(holder);
    }
    m_change.holder = holder;
    m_change.lead = *kept;
    // Rows after the leading ones are element rows: shown as they come.
    if (first > *kept) {
        beginInsertRows(shown_holder(holder), first - *kept, last - *kept);
        m_change.begun = true;
    }
}

void ElementRowsSwitch::rows_came(const QModelIndex &parent, int first, int last)
{
    const RowsChange change = m_change;
    m_change = {};
    const QStandardItem *holder = holder_of(parent);
    if (change.holder == nullptr || change.holder != holder)
        return;
    if (change.begun) {
        endInsertRows();
        return;
    }
    // Rows put among the leading ones: its attribute rows lengthen the lead, its element rows
    // are shown first.
    const int count = last - first + 1;
    int shown_from = first;
    while (shown_from <= last && !element_row(holder, shown_from))
        ++shown_from;
    const int shown = last - shown_from + 1;
    set_lead(holder, change.lead + count);
    if (shown == 0)
        return;
    beginInsertRows(shown_holder(holder), 0, shown - 1);
    set_lead(holder, change.lead + count - shown);
    endInsertRows();
}

void ElementRowsSwitch::rows_leaving(const QModelIndex &parent, int first, int last)
{
    m_change = {};
    const QStandardItem *holder = holder_of(parent);
    const int *kept = holder != nullptr ? kept_lead(holder) : nullptr;
    if (kept != nullptr) {
        m_change.holder = holder;
        // The leading rows among those leaving.
        m_change.lead = *kept - std::max(0, std::min(last + 1, *kept) - first);
        const int from = std::max(first, *kept);
        if (from <= last) {
            beginRemoveRows(shown_holder(holder), from - *kept, last - *kept);
            m_change.begun = true;
        }
    }
    if (holder != nullptr)
        forget_leaving(holder, first, last);
}

void ElementRowsSwitch::rows_left()
{
    const RowsChange change = m_change;
    m_change = {};
    if (change.holder == nullptr)
        return;
    set_lead(change.holder, change.lead);
    if (change.begun)
        endRemoveRows();
}

void ElementRowsSwitch::cells_changed(const QModelIndex &top_left, const QModelIndex &bottom_right,
                                      const QVector<int> &roles)
{
    if (!top_left.isValid() || !bottom_right.isValid())
        return;
    const QStandardItem *holder = holder_of(top_left.parent());
    const int *kept = holder != nullptr ? kept_lead(holder) : nullptr;
    if (kept == nullptr)
        return;
    int lead = *kept;
    // Cells told after their rows (see insert_catalog_rows) may end or lengthen the lead.
    if (top_left.column() == col_cat_value && top_left.row() <= lead) {
        const int now = leading_rows(holder);
        const QModelIndex shown = shown_holder(holder);
        if (now < lead) {
            beginInsertRows(shown, 0, lead - now - 1);
            set_lead(holder, now);
            endInsertRows();
        } else if (now > lead) {
            beginRemoveRows(shown, 0, now - lead - 1);
            set_lead(holder, now);
            endRemoveRows();
        }
        lead = now;
    }
    const int top = std::max(top_left.row(), lead);
    if (top > bottom_right.row())
        return;
    auto *pointer = const_cast<QStandardItem *>(holder);
    emit dataChanged(createIndex(top - lead, top_left.column(), pointer),
                     createIndex(bottom_right.row() - lead, bottom_right.column(), pointer), roles);
}

void ElementRowsSwitch::follow_catalog(const QAbstractItemModel *model)
{
    using Model = QAbstractItemModel;
    // Columns change alike under every shown parent.
    const auto columns_coming = [this](const QModelIndex &parent, int first, int last) {
        const QModelIndex shown = mapFromSource(parent);
        m_columns_followed = !parent.isValid() || shown.isValid();
        if (m_columns_followed)
            beginInsertColumns(shown, first, last);
    };
    const auto columns_leaving = [this](const QModelIndex &parent, int first, int last) {
        const QModelIndex shown = mapFromSource(parent);
        m_columns_followed = !parent.isValid() || shown.isValid();
        if (m_columns_followed)
            beginRemoveColumns(shown, first, last);
    };
    m_followed = {
        connect(model, &Model::rowsAboutToBeInserted, this, &ElementRowsSwitch::rows_coming),
        connect(model, &Model::rowsInserted, this, &ElementRowsSwitch::rows_came),
        connect(model, &Model::rowsAboutToBeRemoved, this, &ElementRowsSwitch::rows_leaving),
        connect(model, &Model::rowsRemoved, this, &ElementRowsSwitch::rows_left),
        connect(model, &Model::rowsAboutToBeMoved, this,
                [this] { layout_about_to_change({}, NoLayoutChangeHint); }),
        connect(model, &Model::rowsMoved, this, [this] { layout_changed({}, NoLayoutChangeHint); }),
        connect(model, &Model::columnsAboutToBeInserted, this, columns_coming),
        connect(model, &Model::columnsInserted, this,
                [this] {
                    if (m_columns_followed)
                        endInsertColumns();
                }),
        connect(model, &Model::columnsAboutToBeRemoved, this, columns_leaving),
        connect(model, &Model::columnsRemoved, this,
                [this] {
                    if (m_columns_followed)
                        endRemoveColumns();
                }),
        connect(model, &Model::columnsAboutToBeMoved, this,
                [this] { layout_about_to_change({}, NoLayoutChangeHint); }),
        connect(model, &Model::columnsMoved, this,
                [this] { layout_changed({}, NoLayoutChangeHint); }),
        connect(model, &Model::dataChanged, this, &ElementRowsSwitch::cells_changed),
        connect(model, &Model::headerDataChanged, this, &ElementRowsSwitch::headerDataChanged),
        connect(model, &Model::layoutAboutToBeChanged, this,
                [this] { layout_about_to_change({}, NoLayoutChangeHint); }),
        connect(model, &Model::layoutChanged, this,
                [this] { layout_changed({}, NoLayoutChangeHint); }),
        connect(model, &Model::modelAboutToBeReset, this, [this] { beginResetModel(); }),
        connect(model, &Model::modelReset, this,
                [this] {
                    forget_leads();
                    endResetModel();
                }),
    };
}

// --- During a search

const QAbstractItemModel *ElementRowsSwitch::shown() const
{
    if (m_searching)
        return m_search;
    return nullptr;
}

// --- Both

void ElementRowsSwitch::layout_about_to_change(const QList<QPersistentModelIndex> &parents,
                                               QAbstractItemModel::LayoutChangeHint)
{
    emit layoutAboutToBeChanged(from_shown(parents));
    keep_positions([this](const QModelIndex &position) { return mapToSource(position); });
}

void ElementRowsSwitch::layout_changed(const QList<QPersistentModelIndex> &parents,
                                       QAbstractItemModel::LayoutChangeHint)
{
    if (!m_searching)
        count_leads_again();
    move_positions([this](const QModelIndex &source) { return mapFromSource(source); });
    emit layoutChanged(from_shown(parents));
}

void ElementRowsSwitch::set_searching(bool searching)
{
    if (searching == m_searching)
        return;
    if (sourceModel() == nullptr) {
        m_searching = searching;
        return;
    }
    switch_shown([this, searching] {
        forget_leads();
        m_searching = searching;
        if (searching)
            follow(m_search);
        else
            follow_catalog(sourceModel());
    });
}

void ElementRowsSwitch::setSourceModel(QAbstractItemModel *source)
{
    beginResetModel();
    unfollow();
    forget_leads();
    m_change = {};
    m_cells = qobject_cast<QStandardItemModel *>(source);
    QAbstractProxyModel::setSourceModel(source);
    if (source != nullptr) {
        if (m_searching)
            follow(m_search);
        else
            follow_catalog(source);
    }
    endResetModel();
}

QModelIndex ElementRowsSwitch::mapToSource(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    if (m_searching)
        return m_search->mapToSource(to_shown(index));
    auto *holder = static_cast<QStandardItem *>(index.internalPointer());
    return position_of(sourceModel(), index.row() + lead(holder), index.column(), holder);
}

QModelIndex ElementRowsSwitch::mapFromSource(const QModelIndex &source) const
{
    if (!source.isValid() || source.model() != sourceModel())
        return QModelIndex();
    if (m_searching)
        return from_shown(m_search->mapFromSource(source));
    auto *holder = static_cast<QStandardItem *>(source.internalPointer());
    if (m_cells == nullptr || (holder != root() && !CatalogItem::is_element(holder)))
        return QModelIndex();
    const int row = source.row() - lead(holder);
    return row >= 0 ? createIndex(row, source.column(), holder) : QModelIndex();
}

QModelIndex ElementRowsSwitch::own_index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || m_cells == nullptr || parent.column() > 0)
        return QModelIndex();
    QStandardItem *holder = item_of(parent);
    if (holder == nullptr || column >= holder->columnCount() ||
        row + lead(holder) >= holder->rowCount())
        return QModelIndex();
    return createIndex(row, column, holder);
}

QModelIndex ElementRowsSwitch::own_parent(const QModelIndex &child) const
{
    if (!child.isValid() || m_cells == nullptr)
        return QModelIndex();
    const auto *holder = static_cast<const QStandardItem *>(child.internalPointer());
    return shown_holder(holder);
}

QModelIndex ElementRowsSwitch::own_sibling(int row, int column, const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    if (row == index.row() && column == index.column())
        return index;
    auto *holder = static_cast<QStandardItem *>(index.internalPointer());
    if (row < 0 || column < 0 || column >= holder->columnCount() ||
        row + lead(holder) >= holder->rowCount())
        return QModelIndex();
    return createIndex(row, column, holder);
}

int ElementRowsSwitch::own_row_count(const QModelIndex &parent) const
{
    if (m_cells == nullptr || parent.column() > 0)
        return 0;
    const QStandardItem *holder = item_of(parent);
    return holder != nullptr ? holder->rowCount() - lead(holder) : 0;
}

int ElementRowsSwitch::own_column_count(const QModelIndex &parent) const
{
    if (m_cells == nullptr || parent.column() > 0)
        return 0;
    const QStandardItem *holder = item_of(parent);
    return holder != nullptr ? holder->columnCount() : 0;
}

bool ElementRowsSwitch::own_children(const QModelIndex &parent) const
{
    if (m_cells == nullptr || parent.column() > 0)
        return false;
    const QStandardItem *holder = item_of(parent);
    if (holder == nullptr || !may_hold_elements(holder))
        return false;
    if (!holder->hasChildren() || holder->columnCount() == 0)
        return false;
    // Asked for every row a view lays out: answered from the last row, since element rows
    // follow the attribute rows, without looking for a kept count. Only a last row whose cells
    // are still to come is shown as its parent's count says.
    if (const QStandardItem *last = holder->child(holder->rowCount() - 1, col_cat_value))
        return CatalogItem::is_element(last);
    const int *kept = kept_lead(holder);
    return kept != nullptr && holder->rowCount() > *kept;
}

Qt::ItemFlags ElementRowsSwitch::own_flags(const QModelIndex &index) const
{
    if (!index.isValid() || m_cells == nullptr)
        return sourceModel() != nullptr ? sourceModel()->flags(QModelIndex()) : Qt::NoItemFlags;
    // Asked twice for every row a view lays out: a catalog cell without flags of its own has
    // the default ones.
    const CatalogItem *cell = CatalogItem::from(item_of(index));
    if (cell != nullptr && !cell->has_own_flags()) {
        static const Qt::ItemFlags defaults = QStandardItem().flags();
        return defaults;
    }
    return sourceModel()->flags(mapToSource(index));
}

QVariant ElementRowsSwitch::own_header(int section, Qt::Orientation orientation, int role) const
{
    return sourceModel() != nullptr ? sourceModel()->headerData(section, orientation, role)
                                    : QVariant();
}

void ElementRowsSwitch::sort(int column, Qt::SortOrder order)
{
    if (m_searching)
        m_search->sort(column, order);
}
