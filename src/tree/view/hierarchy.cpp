#include "hierarchy.h"

#include "expansionmenus.h"
#include "rowdrag.h"
#include "valuecolumn.h"
#include "viewrows.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/catalogrows.h"
#include "tree/elementrowsswitch.h"
#include "tree/nestingdepth.h"
#include "tree/pastednames.h"
#include "tree/searchkindsswitch.h"
#include "tree/specialfilterproxymodel.h"

#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/ui/busywindow.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/splash.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPixmap>
#include <QScrollBar>

#include <QSortFilterProxyModel>
#include <QTimerEvent>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// Up to this many rows are opened one by one rather than in a batch laid out once.
constexpr int few_rows_to_expand = 16;

QString guid_of(const QModelIndex &index)
{
    return index.data(guid_role).toString();
}

// Rows of a view marked as taken, one table of marks for each parent: thousands of rows of
// one folder cost one table, not one set entry each.
class TakenRows
{
public:
    explicit TakenRows(const QAbstractItemModel *model) : m_model(model) {}

    bool contains(const QModelIndex &parent, int row) const
    {
        const auto marks = m_marks.constFind(parent);
        return marks != m_marks.cend() && row < marks->size() && marks->at(row);
    }
    void insert(const QModelIndex &parent, int row)
    {
        QVector<bool> &marks = m_marks[parent];
        if (row >= marks.size())
            marks.resize(std::max(row + 1, m_model->rowCount(parent)));
        marks[row] = true;
    }

private:
    const QAbstractItemModel *m_model;
    QHash<QModelIndex, QVector<bool>> m_marks;
};

} // namespace

Hierarchy::Hierarchy(QWidget *parent)
    : QTreeView(parent), m_cat_model(new CatalogModel(this)),
      m_cat_filter_1(new SpecialFilterProxyModel(this)),
      m_cat_rows(new ElementRowsSwitch(m_cat_filter_1, this)),
      m_cat_filter_2(new SearchKindsSwitch(this))
{
    m_cat_filter_1->setRecursiveFilteringEnabled(true);
    m_cat_filter_1->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_cat_filter_1->setSortLocaleAware(true);
    m_cat_filter_1->setFilterRole(type_role);
    m_cat_filter_1->setFilterRegularExpression(kinds_expression());
    m_cat_filter_1->setSourceModel(m_cat_model);
    m_cat_rows->set_searching(text_search_on());
    m_cat_rows->setSourceModel(m_cat_model);

    m_cat_filter_2->setSourceModel(m_cat_rows);
    setModel(m_cat_filter_2);

    get_look_treeview(this);
    setAutoScrollMargin(32);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Catalog rows are one line each. Equal heights spare the per-pixel scrolling the height of
    // every open row, and the value column is fitted to the rows in sight only: opening
    // thousands of rows then costs their layout alone.
    setUniformRowHeights(true);
    header()->setResizeContentsPrecision(0);

    connect(this, &QTreeView::expanded, this, &Hierarchy::header_manage);
    connect(this, &QTreeView::collapsed, this, &Hierarchy::collapse_changed);
    follow_moves(nullptr);
    // Any change of the shown rows moves or ends the selected ones.
    const auto forget = [this] { m_selected_rows.reset(); };
    connect(m_cat_filter_2, &QAbstractItemModel::rowsAboutToBeInserted, this, forget);
    connect(m_cat_filter_2, &QAbstractItemModel::rowsInserted, this, forget);
    connect(m_cat_filter_2, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
    connect(m_cat_filter_2, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(m_cat_filter_2, &QAbstractItemModel::rowsMoved, this, forget);
    connect(m_cat_filter_2, &QAbstractItemModel::columnsInserted, this, forget);
    connect(m_cat_filter_2, &QAbstractItemModel::columnsRemoved, this, forget);
    connect(m_cat_filter_2, &QAbstractItemModel::layoutAboutToBeChanged, this, forget);
    connect(m_cat_filter_2, &QAbstractItemModel::layoutChanged, this, forget);
    connect(m_cat_filter_2, &QAbstractItemModel::modelAboutToBeReset, this, forget);
    connect(m_cat_filter_2, &QAbstractItemModel::modelReset, this, forget);
    connect(m_cat_filter_2, &QAbstractItemModel::dataChanged, this, forget);
}

void Hierarchy::follow_moves(CatalogModel *former)
{
    if (former != nullptr)
        disconnect(former, nullptr, this, nullptr);
    connect(m_cat_model, &CatalogModel::rows_leaving_awhile, this, &Hierarchy::rows_leaving);
    connect(m_cat_model, &CatalogModel::rows_back, this, &Hierarchy::rows_back);
}

void Hierarchy::rows_leaving(const QList<QStandardItem *> &cells)
{
    // The open rows among them and below them are opened again when they are back.
    m_reopened.clear();
    QStringList folders;
    QStringList materials;
    for (const QStandardItem *cell : cells) {
        const QModelIndex shown = map_to_filter(cell->index());
        if (shown.isValid() && isExpanded(shown))
            m_reopened.append(guid_of(shown));
        if (cell->hasChildren())
            expanded_rows(cell, folders, materials);
    }
    m_reopened += folders + materials;
}

void Hierarchy::rows_back(const QList<QStandardItem *> &)
{
    if (m_reopened.isEmpty())
        return;
    const QVector<QModelIndex> rows = view_rows_of(m_reopened);
    m_reopened.clear();
    // More rows may come and go in the same command: the rows are only noted as open here, and
    // the view is laid out once, when the command's rows are all in place. So is the header
    // sized for them (see size_header).
    const QSignalBlocker quiet(this);
    scheduleDelayedItemsLayout();
    for (const QModelIndex &row : rows) {
        if (row.isValid())
            expand(row);
    }
    if (m_batch_depth > 0)
        return;
    if (m_header_owed++ == 0) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_header_owed > 0)
                    size_header(0);
            },
            Qt::QueuedConnection);
    }
}

Hierarchy::~Hierarchy() = default;

void Hierarchy::set_description_show(bool show)
{
    m_description_show = show;
    header_manage();
}

void Hierarchy::log(const QString &function, const QString &detail) const
{
    logger.print({QStringLiteral("hierarchy"), QStringLiteral("Hierarchy"), function, detail});
}

QRegularExpression Hierarchy::kinds_expression()
{
    return QRegularExpression(pattern_filter, QRegularExpression::CaseInsensitiveOption);
}

// --- Loading, mapping and selection

void Hierarchy::loading_model(QAbstractItemModel *model, const QStringList &expanded_list,
                              const QStringList &selected_list, const QString &catalog_name)
{
    auto *catalog = qobject_cast<CatalogModel *>(model);
    if (catalog == nullptr) {
        log(QStringLiteral("loading_model"), QStringLiteral("not a catalog model"));
        return;
    }
    CatalogModel *former = m_cat_model;
    m_cat_model = catalog;
    if (former != catalog)
        follow_moves(former);
    catalog->setParent(this);
    catalog->set_catalog_name(catalog_name);
    m_cat_filter_1->setSourceModel(catalog);
    set_filter_role(m_cat_filter_1, type_role);
    set_filter_expression(m_cat_filter_1, kinds_expression());
    m_cat_rows->setSourceModel(catalog);
    m_cat_rows->set_searching(text_search_on());

    if (!expanded_list.isEmpty())
        expand_list(expanded_list);
    header_manage();
    if (!selected_list.isEmpty() && selectionModel() != nullptr)
        tree_select_list(selected_list);

    // The former tree goes once the new one is painted: freeing a big catalog takes about as
    // long as reading it. Paint requests are posted at low priority, and a deferred delete of
    // that priority posted after one comes after it.
    if (former != catalog) {
        viewport()->update();
        QCoreApplication::postEvent(former, new QDeferredDeleteEvent, Qt::LowEventPriority);
    }
}

void Hierarchy::header_manage()
{
    size_header(1);
}

void Hierarchy::size_header(int fits)
{
    // The sizings owed to rows that came back come first, one each as when they were done at
    // once: a column wider than the limit is narrowed by one sizing and fitted by the next.
    fits += std::exchange(m_header_owed, 0);
    if (!switches::debug)
        setColumnHidden(col_cat_number, true);
    setColumnHidden(col_cat_desc, !m_description_show);
    header()->setFixedHeight(header_height);
    if (!m_description_show || model()->rowCount() == 0)
        return;
    for (int fit = 0; fit < fits; ++fit)
        fit_value_column(*this);
}

QModelIndex Hierarchy::map_to_model(const QModelIndex &index) const
{
    QModelIndex mapped;
    if (!index.isValid())
        mapped = QModelIndex();
    else if (index.model() == m_cat_model)
        return index;
    else if (index.model() == m_cat_filter_1)
        mapped = m_cat_filter_1->mapToSource(index);
    else if (index.model() == m_cat_rows)
        mapped = m_cat_rows->mapToSource(index);
    else if (index.model() == m_cat_filter_2)
        mapped = m_cat_rows->mapToSource(m_cat_filter_2->mapToSource(index));
    if (!mapped.isValid())
        log(QStringLiteral("map_to_model"), QStringLiteral("position not mapped"));
    return mapped;
}

QModelIndex Hierarchy::map_to_filter(const QModelIndex &index) const
{
    QModelIndex mapped;
    if (!index.isValid())
        mapped = QModelIndex();
    else if (index.model() == m_cat_filter_2)
        return index;
    else if (index.model() == m_cat_rows)
        mapped = m_cat_filter_2->mapFromSource(index);
    else if (index.model() == m_cat_filter_1)
        mapped = m_cat_filter_2->mapFromSource(
            m_cat_rows->mapFromSource(m_cat_filter_1->mapToSource(index)));
    else if (index.model() == m_cat_model)
        mapped = m_cat_filter_2->mapFromSource(m_cat_rows->mapFromSource(index));
    if (!mapped.isValid())
        log(QStringLiteral("map_to_filter"), QStringLiteral("position not shown"));
    return mapped;
}

QStandardItem *Hierarchy::get_parent(const QStandardItem *item) const
{
    return catalog_parent(item);
}

QStandardItem *Hierarchy::get_qs_by_qm(const QModelIndex &index) const
{
    if (!index.isValid()) {
        log(QStringLiteral("get_qs_by_qm"), QStringLiteral("invalid position"));
        return nullptr;
    }
    const QModelIndex source = map_to_model(index);
    return source.isValid() ? m_cat_model->itemFromIndex(source) : nullptr;
}

QModelIndex Hierarchy::get_qm_by_guid(const QString &guid, bool with_filter) const
{
    if (guid.isEmpty()) {
        log(QStringLiteral("get_qm_by_guid"), QStringLiteral("empty guid"));
        return QModelIndex();
    }
    // The root's own position is no row.
    if (guid == m_cat_model->root_guid())
        return QModelIndex();
    if (with_filter)
        return view_rows_of({guid}).first();
    const QStandardItem *cell = m_cat_model->get_qs_by_guid(guid);
    if (cell == nullptr || cell->column() != col_cat_value) {
        log(QStringLiteral("get_qm_by_guid"), QStringLiteral("not found : ") + guid);
        return QModelIndex();
    }
    return cell->index();
}

QVector<QModelIndex> Hierarchy::view_rows_of(const QStringList &guids) const
{
    return shown_rows_of(guids, false).rows;
}

QVector<QStandardItem *> Hierarchy::cells_of(const QStringList &guids) const
{
    QVector<QUuid> uuids;
    uuids.reserve(guids.size());
    for (const QString &guid : guids)
        uuids.append(QUuid::fromString(guid));
    return value_cells_of(*m_cat_model, uuids);
}

Hierarchy::ShownRows Hierarchy::shown_rows_of(const QStringList &guids, bool with_elements) const
{
    return shown_rows_of(cells_of(guids), with_elements, &guids);
}

Hierarchy::ShownRows Hierarchy::shown_rows_of(const QVector<QStandardItem *> &cells,
                                              bool with_elements, const QStringList *guids) const
{
    const auto named = [&cells, guids](int position) {
        const QStandardItem *cell = cells.at(position);
        return guids != nullptr  ? guids->at(position)
               : cell != nullptr ? cell->data(guid_role).toString()
                                 : QString();
    };
    const auto shown = [this](const QStandardItem *cell) {
        return cell != nullptr && cell->model() == m_cat_model
                   ? m_cat_filter_2->mapFromSource(m_cat_rows->mapFromSource(cell->index()))
                   : QModelIndex();
    };
    ShownRows found;
    found.rows.reserve(cells.size());
    if (with_elements)
        found.elements.reserve(cells.size());
    const QString *kind = nullptr;
    for (int position = 0; position < cells.size(); ++position) {
        const QStandardItem *cell = cells.at(position);
        const QModelIndex row = shown(cell);
        found.rows.append(row);
        if (!with_elements) {
            if (!row.isValid())
                log(QStringLiteral("get_qm_by_guid"),
                    QStringLiteral("not shown : ") + named(position));
            continue;
        }
        const bool attribute = CatalogItem::is_kind(cell, ItemKind::attribute);
        const QStandardItem *element_cell = attribute ? cell->parent() : cell;
        const QModelIndex element = attribute ? shown(element_cell) : row;
        found.elements.append(element);
        if (!element.isValid()) {
            log(QStringLiteral("get_qm_by_guid"), QStringLiteral("not shown : ") + named(position));
            continue;
        }
        const CatalogItem *item = CatalogItem::from(element_cell);
        if (item == nullptr)
            found.one_kind = false;
        else if (kind == nullptr)
            kind = &item->kind_code();
        else if (item->kind_code() != *kind)
            found.one_kind = false;
    }
    return found;
}

QModelIndex Hierarchy::get_qm_filter_by_qs(const QStandardItem *item) const
{
    if (item == nullptr || item->model() != m_cat_model) {
        log(QStringLiteral("get_qm_filter_by_qs"), QStringLiteral("not an item of the catalog"));
        return QModelIndex();
    }
    return map_to_filter(item->index());
}

QModelIndex Hierarchy::get_current_qm_filter() const
{
    if (selectionModel() == nullptr)
        return QModelIndex();
    const QVector<QModelIndex> rows = selected_rows(selectionModel(), col_cat_value);
    if (rows.isEmpty())
        return QModelIndex();
    return *std::max_element(rows.begin(), rows.end());
}

QStandardItem *Hierarchy::get_current_qs() const
{
    const QModelIndex current = get_current_qm_filter();
    return current.isValid() ? get_qs_by_qm(current) : nullptr;
}

QStringList Hierarchy::get_root_children_name(bool upper) const
{
    return m_cat_model->get_children_name(upper);
}

QVector<QModelIndex> Hierarchy::get_qm_filter_selection_list() const
{
    if (selectionModel() == nullptr) {
        log(QStringLiteral("get_qm_filter_selection_list"), QStringLiteral("no selection model"));
        return {};
    }
    const QItemSelection selection = selectionModel()->selection();
    if (m_selected_rows && m_selected_rows->selection == selection)
        return m_selected_rows->rows;
    QVector<QModelIndex> rows = selected_rows(selectionModel(), col_cat_value);
    const auto by_row = [](const QModelIndex &left, const QModelIndex &right) {
        return left.row() < right.row();
    };
    // Thousands of rows of one folder come in order: the sort's buffer is spared them.
    if (!std::is_sorted(rows.cbegin(), rows.cend(), by_row))
        std::stable_sort(rows.begin(), rows.end(), by_row);
    m_selected_rows = SelectedRows{selection, rows, std::nullopt};
    return rows;
}

QList<QStandardItem *> Hierarchy::get_qs_selection_list() const
{
    const QVector<QModelIndex> rows = get_qm_filter_selection_list();
    if (selectionModel() == nullptr)
        return {};
    if (m_selected_rows && m_selected_rows->items)
        return *m_selected_rows->items;
    QList<QStandardItem *> items;
    items.reserve(rows.size());
    for (const QModelIndex &index : rows) {
        if (QStandardItem *item = get_qs_by_qm(index))
            items.append(item);
        else
            log(QStringLiteral("get_qs_selection_list"), QStringLiteral("row without item"));
    }
    if (m_selected_rows)
        m_selected_rows->items = items;
    return items;
}

QList<QStandardItem *> Hierarchy::tree_selection_get_list() const
{
    return get_qs_selection_list();
}

QStringList Hierarchy::get_guid_selection_list() const
{
    QStringList guids;
    for (const QStandardItem *item : get_qs_selection_list())
        guids.append(item->data(guid_role).toString());
    return guids;
}

void Hierarchy::tree_selection_manage()
{
    if (selectionModel() == nullptr || selection_of_one_kind())
        return;
    // The kind of the last row in the order of the selection's ranges.
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty())
        return;
    const QItemSelectionRange &last = selection.last();
    const QString kept =
        last.model()->index(last.bottom(), col_cat_value, last.parent()).data(type_role).toString();
    // The rows kept, as runs of neighbouring rows: a whole tree selected (Ctrl+A) leaves its
    // folders in one range, where a range per dropped row would make the selection model
    // compare each with every other.
    QItemSelection kept_rows;
    for (const QItemSelectionRange &range : selection) {
        const QModelIndex parent = range.parent();
        const QAbstractItemModel *rows_model = range.model();
        int run_start = -1;
        const auto close_run = [&](int end) {
            if (run_start >= 0)
                kept_rows.append(
                    QItemSelectionRange(rows_model->index(run_start, range.left(), parent),
                                        rows_model->index(end, range.right(), parent)));
            run_start = -1;
        };
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const bool keep =
                rows_model->index(row, col_cat_value, parent).data(type_role).toString() == kept;
            if (keep && run_start < 0)
                run_start = row;
            else if (!keep)
                close_run(row - 1);
        }
        close_run(range.bottom());
    }
    selectionModel()->select(kept_rows, QItemSelectionModel::ClearAndSelect);
}

void Hierarchy::selectAll()
{
    const QAbstractItemModel *rows_model = model();
    const SelectionMode mode = selectionMode();
    if (selectionModel() == nullptr || rows_model == nullptr || mode == SingleSelection ||
        mode == NoSelection) {
        QTreeView::selectAll();
        return;
    }
    // The rows shown, depth first.
    QVector<QModelIndex> shown;
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        const int rows = rows_model->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            if (isRowHidden(row, parent))
                continue;
            const QModelIndex index = rows_model->index(row, 0, parent);
            shown.append(index);
            if (isExpanded(index))
                walk(index);
        }
    };
    walk(QModelIndex());
    if (shown.isEmpty())
        return;
    const auto whole_row = [rows_model](const QModelIndex &index, const QModelIndex &parent) {
        return QItemSelectionRange(index.siblingAtColumn(0),
                                   index.siblingAtColumn(rows_model->columnCount(parent) - 1));
    };
    // The ranges in the tree view's order: a parent's run is put aside while its children's
    // runs are made, and resumed after them; the runs still open at the end come last, the
    // outermost first. The kind kept by tree_selection_manage is the last range's.
    QItemSelection selection;
    QModelIndex previous;
    QModelIndex previous_parent;
    QItemSelectionRange current;
    QVector<QItemSelectionRange> put_aside;
    for (int i = 0; i < shown.size(); ++i) {
        QModelIndex index = shown.at(i);
        const QModelIndex parent = index.parent();
        if (previous.isValid() && parent == previous_parent) {
            if (std::abs(previous.row() - index.row()) > 1) {
                if (current.isValid())
                    selection.append(current);
                current = whole_row(index, parent);
            } else {
                current =
                    QItemSelectionRange(current.topLeft(), whole_row(index, parent).bottomRight());
            }
        } else if (previous.isValid() && parent == previous.siblingAtColumn(0)) {
            put_aside.append(current);
            current = whole_row(index, parent);
        } else {
            if (current.isValid())
                selection.append(current);
            if (put_aside.isEmpty()) {
                current = whole_row(index, parent);
            } else {
                current = put_aside.takeLast();
                index = current.bottomRight();
                --i;
                previous = index;
                previous_parent = current.parent();
                continue;
            }
        }
        previous = index;
        previous_parent = parent;
    }
    if (current.isValid())
        selection.append(current);
    for (const QItemSelectionRange &range : qAsConst(put_aside))
        selection.append(range);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

bool Hierarchy::selection_of_one_kind() const
{
    const QList<QStandardItem *> items = get_qs_selection_list();
    if (items.size() != get_qm_filter_selection_list().size())
        return false;
    const QString *kind = nullptr;
    for (const QStandardItem *item : items) {
        const CatalogItem *element = CatalogItem::from(item);
        if (element == nullptr)
            return false;
        if (kind == nullptr)
            kind = &element->kind_code();
        else if (element->kind_code() != *kind)
            return false;
    }
    return true;
}

void Hierarchy::collapse_changed(const QModelIndex &index)
{
    const QString guid = guid_of(index);
    if (guid.isEmpty() || selectionModel() == nullptr || !selectionModel()->hasSelection())
        return;
    const QVector<QModelIndex> selected = get_qm_filter_selection_list();
    if (selected.isEmpty())
        return;
    if (get_guid_parent_list(guid_of(selected.first())).contains(guid))
        selectionModel()->clearSelection();
}

bool Hierarchy::tree_select_list(const QStringList &guid_selection_list, bool scroll_to,
                                 bool expand)
{
    if (selectionModel() == nullptr) {
        log(QStringLiteral("tree_select_list"), QStringLiteral("no selection model"));
        return false;
    }
    if (guid_selection_list.isEmpty())
        return true;
    const QVector<QStandardItem *> cells = cells_of(guid_selection_list);
    return rows_select(cells, shown_rows_of(cells, true, &guid_selection_list), scroll_to, expand);
}

bool Hierarchy::tree_select_list(const QVector<QStandardItem *> &cells, bool scroll_to, bool expand)
{
    if (selectionModel() == nullptr) {
        log(QStringLiteral("tree_select_list"), QStringLiteral("no selection model"));
        return false;
    }
    if (cells.isEmpty())
        return true;
    return rows_select(cells, shown_rows_of(cells, true), scroll_to, expand);
}

bool Hierarchy::rows_select(const QVector<QStandardItem *> &cells, const ShownRows &shown_rows,
                            bool scroll_to, bool expand)
{
    // An attribute row stands for its element, whether the view shows attribute rows or not.
    const QVector<QModelIndex> &rows = shown_rows.elements;
    // An element is taken once, and not after a row below it; an attribute's element is taken
    // for each attribute named. The rows are compared as rows, not by their guids, which the
    // view would fetch through its filters for each of thousands of rows.
    TakenRows taken(model());
    QSet<const QStandardItem *> attributes_taken;
    // The rows of each parent: runs of neighbouring rows become one range of the selection, which
    // the selection then keeps in step at every change of the tree as one, not row by row.
    QHash<QModelIndex, QVector<int>> rows_of_parent;
    QList<QModelIndex> parents;
    QModelIndex scroll_target;
    for (int position = 0; position < rows.size(); ++position) {
        const QModelIndex &row = rows.at(position);
        if (!row.isValid())
            continue;
        const bool attribute = shown_rows.rows.at(position) != row;
        const QModelIndex parent = row.parent();
        if (attribute) {
            const QStandardItem *cell = cells.at(position);
            if (attributes_taken.contains(cell))
                continue;
            attributes_taken.insert(cell);
        } else if (taken.contains(parent, row.row())) {
            continue;
        }
        taken.insert(parent, row.row());
        // A row's ancestors are all there once one of them is: the walk that put it there went
        // on to the top.
        for (QModelIndex ancestor = parent; ancestor.isValid();) {
            const QModelIndex above = ancestor.parent();
            if (taken.contains(above, ancestor.row()))
                break;
            taken.insert(above, ancestor.row());
            ancestor = above;
        }
        auto found = rows_of_parent.find(parent);
        if (found == rows_of_parent.end()) {
            if (parent.isValid() && !isExpanded(parent))
                QTreeView::expand(parent);
            parents.append(parent);
            found = rows_of_parent.insert(parent, {});
        }
        found.value().append(row.row());
        scroll_target = row;
    }
    if (parents.isEmpty())
        return true;
    QItemSelection selection;
    const QAbstractItemModel *shown = model();
    for (const QModelIndex &parent : qAsConst(parents)) {
        QVector<int> &numbers = rows_of_parent[parent];
        std::sort(numbers.begin(), numbers.end());
        for (int first = 0; first < numbers.size();) {
            int last = first;
            while (last + 1 < numbers.size() && numbers.at(last + 1) <= numbers.at(last) + 1)
                ++last;
            selection.select(shown->index(numbers.at(first), col_cat_value, parent),
                             shown->index(numbers.at(last), col_cat_count - 1, parent));
            first = last + 1;
        }
    }

    // The rows open before the view is laid out for the selection and scrolled to the last
    // one: the view is laid out once, and rows opening above the last one cannot push it out of
    // sight afterwards.
    const bool expanded = !expand || expand_rows(shown_rows.rows, {}, false);
    selectionModel()->select(selection,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Rows all of one kind leave nothing to drop.
    if (!shown_rows.one_kind)
        tree_selection_manage();
    if (scroll_to && scroll_target.isValid())
        tree_scroll_to(scroll_target);
    return expanded;
}

bool Hierarchy::tree_scroll_to(const QModelIndex &index)
{
    const QModelIndex row = map_to_filter(index);
    if (!row.isValid()) {
        log(QStringLiteral("tree_scroll_to"), QStringLiteral("invalid position"));
        return false;
    }
    scrollTo(row, QAbstractItemView::PositionAtCenter);
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    return true;
}

bool Hierarchy::select_first_formula()
{
    if (model()->rowCount() == 0)
        return false;
    QModelIndex first = first_row_of_kind(model(), component_code);
    if (!first.isValid())
        first = first_row_of_kind(model(), material_code);
    if (!first.isValid()) {
        log(QStringLiteral("select_first_formula"), QStringLiteral("no component or material"));
        return false;
    }
    return tree_select_list({guid_of(first)});
}

QStringList Hierarchy::get_guid_parent_list(const QString &guid) const
{
    QStringList parents;
    if (guid.isEmpty())
        return parents;
    const QModelIndex row = get_qm_by_guid(guid, true);
    for (QModelIndex parent = row.parent(); parent.isValid(); parent = parent.parent())
        parents.append(guid_of(parent));
    return parents;
}

// --- Search

QRegularExpression Hierarchy::search_get_regex(const QString &text, int mode,
                                               QRegularExpression::PatternOptions case_option)
{
    QString pattern;
    pattern.reserve(text.size() * 2);
    for (const QChar character : text) {
        if (!character.isLetterOrNumber() && character != QLatin1Char('_'))
            pattern.append(QLatin1Char('\\'));
        pattern.append(character);
    }
    switch (mode) {
    case 1:
        pattern = QLatin1Char('^') + pattern + QLatin1Char('$');
        break;
    case 2:
        pattern.prepend(QLatin1Char('^'));
        break;
    case 3:
        pattern.append(QLatin1Char('$'));
        break;
    default:
        break;
    }
    return QRegularExpression(pattern, case_option);
}

bool Hierarchy::set_filter_expression(QSortFilterProxyModel *proxy,
                                      const QRegularExpression &expression)
{
    if (proxy->filterRegularExpression() == expression)
        return false;
    proxy->setFilterRegularExpression(expression);
    return true;
}

bool Hierarchy::set_filter_key_column(QSortFilterProxyModel *proxy, int column)
{
    if (proxy->filterKeyColumn() == column)
        return false;
    proxy->setFilterKeyColumn(column);
    return true;
}

bool Hierarchy::set_filter_role(QSortFilterProxyModel *proxy, int role)
{
    if (proxy->filterRole() == role)
        return false;
    proxy->setFilterRole(role);
    return true;
}

void Hierarchy::no_result_message() const
{
    MessageDialog(tr("Aucun élément n'a été trouvé"), QString(), QMessageBox::Ok, QMessageBox::Ok,
                  QStringLiteral("Ok"), QString(), QString(), QString(), warning_icon);
}

bool Hierarchy::search_text(const QString &current_text, int search_column,
                            const QString &search_number, const QString &search_type,
                            int search_mode, QRegularExpression::PatternOptions search_case)
{
    const bool regex_mode = search_mode == 4;
    const QRegularExpression raw(current_text, search_case);
    const QRegularExpression expression =
        regex_mode ? raw : search_get_regex(current_text, search_mode, search_case);
    const int column = search_column == col_cat_number ? col_cat_number : col_cat_value;

    // Every row of the catalog is filtered again.
    BusyWindow busy(m_busy_window, m_cat_model ? m_cat_model->element_count() : 0);
    setUpdatesEnabled(false);
    show_search_filter();
    // Each setting filters the whole catalog again: with no expression first, the passes of
    // the column and role let every row through at once, and only the last one searches.
    m_cat_filter_1->setFilterRegularExpression(QRegularExpression());
    set_filter_key_column(m_cat_filter_1, column);
    set_filter_role(m_cat_filter_1, Qt::DisplayRole);
    if (column == col_cat_number) {
        set_filter_expression(m_cat_filter_1, expression);
    } else {
        m_cat_filter_1->set_custom_filter(search_number, search_type);
        m_cat_filter_1->set_literal_filter(expression, current_text, regex_mode ? -1 : search_mode);
        // Always set again: the conditions take effect at the next filtering.
        m_cat_filter_1->setFilterRegularExpression(expression);
        // A literal search that finds nothing is tried as a regular expression.
        if (!regex_mode && m_cat_filter_1->rowCount() == 0)
            m_cat_filter_1->setFilterRegularExpression(raw);
    }
    if (m_cat_filter_1->rowCount() == 0) {
        setUpdatesEnabled(true);
        busy.end();
        no_result_message();
        return false;
    }
    m_cat_filter_2->set_kinds(
        switches::debug || search_type.isEmpty()
            ? QRegularExpression()
            : QRegularExpression(search_type, QRegularExpression::CaseInsensitiveOption));
    setUpdatesEnabled(true);
    if (model()->rowCount() == 0) {
        busy.end();
        no_result_message();
        return false;
    }

    {
        Batch batch(this);
        expandAll();
    }

    // Hits, each standing for the element of its row, kept when its kind is searched.
    const auto find_hits = [&](const QRegularExpression &pattern) {
        QStringList hits;
        QSet<QString> kept;
        walk_view_rows(m_cat_filter_1, QModelIndex(), [&](const QModelIndex &index) {
            const QModelIndex cell = index.siblingAtColumn(column);
            if (!pattern.match(cell.data(Qt::DisplayRole).toString()).hasMatch())
                return true;
            QModelIndex element = index;
            if (element.data(type_role).toString() == attribute_code)
                element = element.parent();
            if (!element.isValid())
                return true;
            const QString kind = element.data(type_role).toString();
            const QString guid = guid_of(element);
            if (!search_type.isEmpty() && search_type.contains(kind) && !kept.contains(guid)) {
                kept.insert(guid);
                hits.append(guid);
            }
            return true;
        });
        return hits;
    };
    QStringList hits = find_hits(expression);
    if (!regex_mode && hits.isEmpty())
        hits = find_hits(raw);

    if (!hits.isEmpty()) {
        const QStringList selected = selected_guid_list();
        if (selected.isEmpty()) {
            tree_select_list({hits.first()});
        } else {
            const QSet<QString> hit_set(hits.cbegin(), hits.cend());
            const auto kept =
                std::find_if(selected.cbegin(), selected.cend(),
                             [&hit_set](const QString &guid) { return hit_set.contains(guid); });
            tree_select_list(kept != selected.cend() ? QStringList{*kept} : selected);
        }
    }
    header_manage();
    return true;
}

void Hierarchy::set_selected_guid_list(const QStringList &guids)
{
    m_selected_uuids.clear();
    m_selected_uuids.reserve(guids.size());
    for (const QString &guid : guids)
        m_selected_uuids.append(QUuid::fromString(guid));
}

QStringList Hierarchy::selected_guid_list() const
{
    QStringList guids;
    guids.reserve(m_selected_uuids.size());
    for (const QUuid &uuid : m_selected_uuids)
        guids.append(uuid.toString(QUuid::WithoutBraces));
    return guids;
}

void Hierarchy::set_busy_window(Splash *splash)
{
    m_busy_window = splash;
}

bool Hierarchy::search_filters_on() const
{
    return !m_cat_filter_2->kinds().pattern().isEmpty() || m_cat_filter_1->active_custom_filter() ||
           m_cat_filter_1->filterKeyColumn() != col_cat_value ||
           m_cat_filter_1->filterRole() != type_role ||
           m_cat_filter_1->filterRegularExpression() != kinds_expression();
}

bool Hierarchy::text_search_on() const
{
    return pattern_filter.isEmpty() || m_cat_filter_1->active_custom_filter() ||
           m_cat_filter_1->filterKeyColumn() != col_cat_value ||
           m_cat_filter_1->filterRole() != type_role ||
           m_cat_filter_1->filterRegularExpression() != kinds_expression();
}

void Hierarchy::show_search_filter()
{
    m_cat_rows->set_searching(true);
}

bool Hierarchy::search_clear()
{
    // Taking a search's filters away filters every row of the catalog again.
    const bool searched = search_filters_on();
    const BusyWindow busy(m_busy_window,
                          searched && m_cat_model ? m_cat_model->element_count() : 0);
    if (searched) {
        // The rows the search opened are closed before the filters change: the view keeps each
        // open row as a persistent position, which every row the filters take away or bring
        // back would otherwise walk, all of them each time. They are opened again below.
        Batch batch(this);
        collapseAll();
    }
    setUpdatesEnabled(false);
    bool changed = m_cat_filter_2->set_kinds(QRegularExpression());
    // The catalog's element rows are shown before the search filter's conditions are taken
    // away: the filter is not filtered again for the view. A debug build shows every row
    // through the filter.
    m_cat_rows->set_searching(pattern_filter.isEmpty());
    const bool conditions = m_cat_filter_1->active_custom_filter();
    m_cat_filter_1->clear_custom_filter();
    changed |= conditions;
    const bool column_or_role = m_cat_filter_1->filterKeyColumn() != col_cat_value ||
                                m_cat_filter_1->filterRole() != type_role;
    if (column_or_role) {
        // As in a search: the passes of the column and role let every row through at once.
        changed = true;
        m_cat_filter_1->setFilterRegularExpression(QRegularExpression());
        set_filter_key_column(m_cat_filter_1, col_cat_value);
        set_filter_role(m_cat_filter_1, type_role);
    }
    if (set_filter_expression(m_cat_filter_1, kinds_expression()))
        changed = true;
    else if (conditions)
        // The cleared conditions take effect at the next filtering.
        m_cat_filter_1->setFilterRegularExpression(kinds_expression());
    // Its row tables are dropped once its conditions are the tree's own (dropped before, the
    // next setting would filter the whole catalog again to build the top ones): nothing shows
    // them, and their upkeep would cost every change of the catalog. Qt's filter keeps the rows
    // of a folder the search hid as they stood then, and does not follow rows put back under it
    // while hidden (the undo of the delete of its last hit), which this also forgets.
    if (!m_cat_rows->searching())
        m_cat_filter_1->invalidate();
    setUpdatesEnabled(true);

    const QStringList selected = selected_guid_list();
    if (!changed) {
        tree_select_list(selected);
        return false;
    }
    {
        Batch batch(this);
        collapseAll();
        if (!m_expanded_list.isEmpty())
            expand_list(m_expanded_list);
    }
    if (!tree_select_list(selected) && model()->rowCount() > 0)
        tree_select_list({guid_of(model()->index(0, col_cat_value))});
    header_manage();
    return true;
}

bool Hierarchy::search_formula_with_error() const
{
    static const QRegularExpression message(QStringLiteral("^.*\\S+.*$"));
    bool found = false;
    walk_view_rows(m_cat_model, QModelIndex(), [&](const QModelIndex &index) {
        for (int column = 0; column < col_cat_count && !found; ++column) {
            const QVariant text = index.siblingAtColumn(column).data(formule_ok_role);
            found =
                text.userType() == QMetaType::QString && message.match(text.toString()).hasMatch();
        }
        return !found;
    });
    return found;
}

// --- Expansion and collapse

void Hierarchy::expand_start()
{
    if (m_batch_depth++ > 0)
        return;
    m_signals_were_blocked = blockSignals(true);
    // Rows opened from now on are only noted; the view lays itself out once afterwards.
    scheduleDelayedItemsLayout();
}

void Hierarchy::expand_end()
{
    if (m_batch_depth == 0 || --m_batch_depth > 0)
        return;
    blockSignals(m_signals_were_blocked);
    // The view lays out the rows opened at once, hundreds of thousands after a big paste, in
    // one step of its own: a shown busy window is painted meanwhile, nothing else handled.
    m_cat_filter_2->set_row_beat(BusyWindow::repaint_shown);
    executeDelayedItemsLayout();
    m_cat_filter_2->set_row_beat(nullptr);
    header_manage();
}

std::unique_ptr<MyContextMenu> Hierarchy::expand_menu_creation()
{
    const QVector<QModelIndex> selected = get_qm_filter_selection_list();
    return expand_menu(*this, selected.isEmpty() ? QString()
                                                 : selected.first().data(type_role).toString());
}

std::unique_ptr<MyContextMenu> Hierarchy::collapse_menu_creation()
{
    const QModelIndex current =
        selectionModel() != nullptr ? selectionModel()->currentIndex() : QModelIndex();
    return collapse_menu(
        *this, current.isValid() ? current.siblingAtColumn(col_cat_value).data(type_role).toString()
                                 : QString());
}

void Hierarchy::expand_all()
{
    Batch batch(this);
    expandAll();
}

void Hierarchy::expand_all_folders(bool recursive)
{
    if (model()->rowCount() == 0) {
        log(QStringLiteral("expand_all_folders"), QStringLiteral("empty view"));
        return;
    }
    Batch batch(this);
    for (const QModelIndex &folder : rows_of_kind(model(), QModelIndex(), folder_code, recursive)) {
        if (!isExpanded(folder))
            expand(folder);
    }
}

bool Hierarchy::expand_all_sub_items_selected(bool recursive, const QString &type_ele)
{
    const QVector<QModelIndex> rows = selectionModel() != nullptr
                                          ? selected_rows(selectionModel(), col_cat_value)
                                          : QVector<QModelIndex>();
    if (rows.isEmpty()) {
        log(QStringLiteral("expand_all_sub_items_selected"), QStringLiteral("nothing selected"));
        return false;
    }
    QStringList guids;
    for (const QModelIndex &row : rows)
        guids.append(guid_of(row));
    return expand_all_sub_items(guids, recursive, type_ele);
}

bool Hierarchy::expand_all_sub_items(const QStringList &guid_list, bool recursive,
                                     const QString &type_ele)
{
    if (type_ele != folder_code && type_ele != material_code) {
        log(QStringLiteral("expand_all_sub_items"), QStringLiteral("kind : ") + type_ele);
        return false;
    }
    Batch batch(this);
    for (const QModelIndex &element : view_rows_of(guid_list)) {
        if (element.isValid())
            expand_children(element, recursive, type_ele);
    }
    return true;
}

QList<QPersistentModelIndex> Hierarchy::expand_all_children(const QString &guid, bool recursive,
                                                            const QString &type_ele)
{
    QList<QPersistentModelIndex> handled;
    if (guid.isEmpty() || (type_ele != folder_code && type_ele != material_code)) {
        log(QStringLiteral("expand_all_children"), QStringLiteral("bad guid or kind"));
        return handled;
    }
    const QModelIndex element = get_qm_by_guid(guid, true);
    if (!element.isValid())
        return handled;
    return expand_children(element, recursive, type_ele);
}

QList<QPersistentModelIndex> Hierarchy::expand_children(const QModelIndex &element, bool recursive,
                                                        const QString &type_ele)
{
    QList<QPersistentModelIndex> handled;
    if (model()->rowCount(element) == 0) {
        log(QStringLiteral("expand_all_children"),
            QStringLiteral("no child row : ") + guid_of(element));
        return handled;
    }
    Batch batch(this);
    // The element, then the folders and materials below it: each row once.
    QModelIndexList rows{element};
    if (recursive)
        rows += rows_of_kind(model(), element, folder_code, true);
    if (type_ele == material_code)
        rows += rows_of_kind(model(), element, material_code, recursive);
    int opened = 0;
    for (const QModelIndex &row : rows) {
        handled.append(row);
        if (!isExpanded(row)) {
            expand(row);
            ++opened;
        }
    }
    if (opened == 0)
        log(QStringLiteral("expand_all_children"),
            QStringLiteral("nothing to expand : ") + guid_of(element));
    return handled;
}

bool Hierarchy::expand_list(const QStringList &guid_list, bool with_children)
{
    if (guid_list.isEmpty()) {
        log(QStringLiteral("expand_list"), QStringLiteral("empty list"));
        return false;
    }
    return expand_rows(view_rows_of(guid_list), guid_list, with_children);
}

bool Hierarchy::expand_rows(const QVector<QModelIndex> &rows, const QStringList &guid_list,
                            bool with_children)
{
    // The closed rows are counted up to the few opened one by one: past them, the batch opens
    // every row, and the view passes over the open ones itself. Asking the view whether a row is
    // open notes and forgets a persistent position of it, thousands of times for a big paste.
    QVector<QModelIndex> closed;
    const bool few_wanted = !with_children && m_batch_depth == 0;
    for (const QModelIndex &row : rows) {
        if (!few_wanted || closed.size() > few_rows_to_expand)
            break;
        if (row.isValid() && !isExpanded(row))
            closed.append(row);
    }
    // A few rows (those a command has just selected) are opened one by one: each lays out
    // only its own children, where the batch's single layout goes over every row shown.
    if (few_wanted && closed.size() <= few_rows_to_expand) {
        {
            // Opened by the program after a command, as the batch opens them: not animated
            // (an animated opening draws the whole view into a picture first).
            const QSignalBlocker quiet(this);
            const bool animated = isAnimated();
            setAnimated(false);
            for (const QModelIndex &row : qAsConst(closed))
                expand(row);
            setAnimated(animated);
        }
        header_manage();
        return true;
    }
    Batch batch(this);
    // Only noted, even when something laid the view out since the batch began (a collapse
    // does): opened at once, each row would be laid out, and drawn for the animation, alone.
    scheduleDelayedItemsLayout();
    int opened = 0;
    for (const QModelIndex &row : rows) {
        if (row.isValid())
            expand(row);
        // Each row opened is only noted, yet hundreds of thousands take a while.
        if (++opened % 4096 == 0)
            BusyWindow::repaint_shown();
    }
    if (with_children)
        expand_all_sub_items(guid_list, true, material_code);
    return true;
}

QStringList Hierarchy::get_qm_model_expanded_list() const
{
    QStringList folders;
    QStringList materials;
    expanded_rows(m_cat_model->invisibleRootItem(), folders, materials);
    return folders + materials;
}

void Hierarchy::expanded_rows(const QStandardItem *parent, QStringList &folders,
                              QStringList &materials) const
{
    // The model's element rows are walked, not the view's rows: the proxies would map the rows
    // of every material on the way. Element rows follow an element's attribute rows.
    int first = parent->rowCount();
    while (first > 0 && CatalogItem::is_element(parent->child(first - 1, col_cat_value)))
        --first;
    for (int row = first; row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row, col_cat_value);
        const ItemKind kind = CatalogItem::from(cell)->kind();
        if (kind == ItemKind::folder || kind == ItemKind::material) {
            // A row the filters hide is not shown, nor is anything below it.
            const QModelIndex shown =
                m_cat_filter_2->mapFromSource(m_cat_rows->mapFromSource(cell->index()));
            if (!shown.isValid())
                continue;
            if (isExpanded(shown))
                (kind == ItemKind::folder ? folders : materials).append(guid_of(shown));
        }
        if (cell->hasChildren())
            expanded_rows(cell, folders, materials);
    }
}

void Hierarchy::save_qm_model_expanded_list()
{
    // The same list as get_qm_model_expanded_list, without walking into the materials: only
    // folders and materials are listed, and the proxies then map no material of a big catalog.
    QStringList folders;
    QStringList materials;
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model()->rowCount(parent); ++row) {
            const QModelIndex index = model()->index(row, col_cat_value, parent);
            const QString kind = index.data(type_role).toString();
            if (kind == folder_code) {
                if (isExpanded(index))
                    folders.append(guid_of(index));
                walk(index);
            } else if (kind == material_code && isExpanded(index)) {
                materials.append(guid_of(index));
            }
        }
    };
    walk(QModelIndex());
    m_expanded_list = folders + materials;
}

void Hierarchy::collapse_all()
{
    Batch batch(this);
    collapseAll();
}

void Hierarchy::collapse_all_materials(bool recursive)
{
    if (model()->rowCount() == 0) {
        log(QStringLiteral("collapse_all_materials"), QStringLiteral("empty view"));
        return;
    }
    Batch batch(this);
    for (const QModelIndex &material :
         rows_of_kind(model(), QModelIndex(), material_code, recursive)) {
        if (isExpanded(material))
            collapse(material);
    }
}

void Hierarchy::collapse_all_sub_items(bool recursive, const QString &type_ele)
{
    if (type_ele != folder_code && type_ele != material_code) {
        log(QStringLiteral("collapse_all_sub_items"), QStringLiteral("kind : ") + type_ele);
        return;
    }
    const QVector<QModelIndex> selected = selectionModel() != nullptr
                                              ? selected_rows(selectionModel(), col_cat_value)
                                              : QVector<QModelIndex>();
    if (selected.isEmpty()) {
        log(QStringLiteral("collapse_all_sub_items"), QStringLiteral("nothing selected"));
        return;
    }
    Batch batch(this);
    QSet<QPersistentModelIndex> done;
    for (const QModelIndex &row : selected) {
        if (done.contains(row))
            continue;
        done.insert(row);
        expand(row);
        if (model()->rowCount(row) == 0)
            continue;
        QModelIndexList below = rows_of_kind(model(), row, material_code, recursive);
        if (type_ele == folder_code)
            below += rows_of_kind(model(), row, folder_code, recursive);
        for (const QModelIndex &child : below) {
            if (isExpanded(child))
                collapse(child);
        }
    }
}

// --- Drag and drop

std::optional<DragObject> Hierarchy::drag_get_datas() const
{
    const QList<QStandardItem *> items = tree_selection_get_list();
    if (items.isEmpty()) {
        log(QStringLiteral("drag_get_datas"), QStringLiteral("nothing selected"));
        return std::nullopt;
    }
    QList<CatalogRow> rows;
    QString kind;
    for (QStandardItem *item : items) {
        const CatalogItem *element = CatalogItem::from(item);
        const bool draggable = element != nullptr && (element->kind() == ItemKind::folder ||
                                                      element->kind() == ItemKind::material ||
                                                      element->kind() == ItemKind::component);
        if (!draggable) {
            log(QStringLiteral("drag_get_datas"), QStringLiteral("kind not dragged"));
            continue;
        }
        if (element->kind() == ItemKind::folder &&
            element->get_children_type_list().contains(component_code)) {
            log(QStringLiteral("drag_get_datas"), QStringLiteral("folder holding components"));
            continue;
        }
        const QStandardItem *parent = catalog_parent(item);
        const CatalogRow row = catalog_row_at(parent, item->row());
        if (row.isEmpty() || !CatalogItem::is_kind(row.at(col_cat_desc), ItemKind::info) ||
            !CatalogItem::is_kind(row.at(col_cat_number), ItemKind::info)) {
            log(QStringLiteral("drag_get_datas"), QStringLiteral("row without Info cells"));
            continue;
        }
        if (kind.isEmpty())
            kind = element->kind_code();
        rows.append(row);
    }
    if (rows.isEmpty()) {
        log(QStringLiteral("drag_get_datas"), QStringLiteral("nothing to drag"));
        return std::nullopt;
    }
    return DragObject(rows, kind);
}

void Hierarchy::startDrag(Qt::DropActions supportedActions)
{
    Q_UNUSED(supportedActions)
    m_drag_obj = drag_get_datas();
    run_row_drag(this);
}

void Hierarchy::dragEnterEvent(QDragEnterEvent *event)
{
    event->accept();
    QTreeView::dragEnterEvent(event);
}

void Hierarchy::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    drop_manager(event, false);
}

void Hierarchy::dropEvent(QDropEvent *event)
{
    // The standard handling ends the indicator and the auto-scroll; with this action it
    // inserts nothing into the model.
    event->setDropAction(Qt::IgnoreAction);
    QTreeView::dropEvent(event);
    drop_manager(event, true);
}

void Hierarchy::dragLeaveEvent(QDragLeaveEvent *event)
{
    hover_stop();
    QTreeView::dragLeaveEvent(event);
}

void Hierarchy::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_hover_timer.timerId()) {
        QTreeView::timerEvent(event);
        return;
    }
    m_hover_timer.stop();
    if (m_hover_index.isValid() && !isExpanded(m_hover_index)) {
        expand(m_hover_index);
        m_hover_index = QPersistentModelIndex();
    }
}

void Hierarchy::hover_stop()
{
    m_hover_timer.stop();
    m_hover_index = QPersistentModelIndex();
}

void Hierarchy::hover_start(const QModelIndex &index)
{
    if (index == m_hover_index)
        return;
    m_hover_index = index;
    m_hover_timer.start(hover_delay_ms, this);
}

DropPosition Hierarchy::drop_position(const QPoint &position, const QModelIndex &index) const
{
    if (!index.isValid())
        return DropPosition::on_viewport;
    // The rule of the view's own drop indicator, read from the pointer rather than from the
    // indicator, which the view stops updating while it is hidden.
    const QRect rect = visualRect(index);
    const int margin = qBound(2, qRound(qreal(rect.height()) / 5.5), 12);
    if (position.y() - rect.top() < margin)
        return DropPosition::above_item;
    if (rect.bottom() - position.y() < margin)
        return DropPosition::below_item;
    if (rect.contains(position, true))
        return DropPosition::on_item;
    return DropPosition::on_viewport;
}

bool Hierarchy::drop_manager(QDropEvent *event, bool add)
{
    const QMimeData *data = event->mimeData();
    if (data == nullptr || !data->hasFormat(drag_format)) {
        event->ignore();
        return false;
    }
    const QModelIndex index = indexAt(event->pos());
    const DropPosition position = drop_position(event->pos(), index);
    if (position == DropPosition::below_item) {
        setDropIndicatorShown(false);
        event->ignore();
        return false;
    }
    const auto *source = dynamic_cast<const DragSource *>(event->source());
    if (source == nullptr) {
        event->ignore();
        return false;
    }
    setDropIndicatorShown(true);
    if (!drop_manager(source, index, position, add)) {
        event->ignore();
        return false;
    }
    event->accept();
    return true;
}

bool Hierarchy::drop_manager(const DragSource *source, const QModelIndex &index,
                             DropPosition position, bool add)
{
    if (source == nullptr || position == DropPosition::below_item)
        return false;
    const std::optional<DragObject> &payload = source->drag_obj();
    // Rows made at the drop are no rows of this view: only their kind decides meanwhile.
    const bool made_at_drop = payload && payload->rows_made_at_drop();
    const QList<CatalogRow> entries =
        payload && !made_at_drop ? payload->row_list() : QList<CatalogRow>();
    if (!payload || (entries.isEmpty() && !made_at_drop)) {
        log(QStringLiteral("drop_manager"), QStringLiteral("no payload"));
        return false;
    }

    // The empty part of the view takes folders, at the end of the top level.
    if (!index.isValid()) {
        hover_stop();
        if (payload->ele_type() != folder_code)
            return false;
        if (add)
            drop_add(*source, *payload);
        return true;
    }

    const QModelIndex row = map_to_filter(index).siblingAtColumn(col_cat_value);
    if (!row.isValid()) {
        hover_stop();
        return false;
    }
    hover_start(row);
    QStandardItem *target = get_qs_by_qm(row);
    if (!CatalogItem::is_element(target)) {
        log(QStringLiteral("drop_manager"), QStringLiteral("target is no element"));
        return false;
    }

    QSet<QString> dragged;
    {
        const QSignalBlocker blocker(this);
        for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
            if (entry->size() != col_cat_count) {
                log(QStringLiteral("drop_manager"), QStringLiteral("incomplete entry"));
                continue;
            }
            const QStandardItem *value = entry->at(col_cat_value);
            dragged.insert(value->data(guid_role).toString());
            if (source == static_cast<const DragSource *>(this) &&
                (CatalogItem::is_kind(value, ItemKind::folder) ||
                 CatalogItem::is_kind(value, ItemKind::material)))
                collapse(map_to_filter(value->index()));
        }
    }
    if (dragged.contains(target->data(guid_role).toString()))
        return false;

    const DropPlace place = drop_placement(target, payload->ele_type(), position);
    if (!place.accepted) {
        if (position != DropPosition::on_item && position != DropPosition::on_viewport)
            setDropIndicatorShown(false);
        return false;
    }
    if (add)
        drop_add(*source, *payload, place.parent, place.row);
    return true;
}

bool Hierarchy::drop_add(const DragSource &source, const DragObject &payload,
                         QStandardItem *qs_target, int add_index)
{
    if (!payload.rows_made_at_drop())
        return drop_add_hierarchy(payload, qs_target, add_index);
    hover_stop();
    // The source asks its question and makes the rows now: the target is looked for again
    // once the question's own event loop has run.
    const QPersistentModelIndex target =
        QPersistentModelIndex(qs_target != nullptr ? qs_target->index() : QModelIndex());
    const std::optional<DragObject> made = source.drop_rows();
    if (!made || made->rows_made_at_drop())
        return false;
    if (qs_target != nullptr && !target.isValid()) {
        log(QStringLiteral("drop_add"), QStringLiteral("target gone"));
        return false;
    }
    return drop_add_hierarchy(*made, qs_target, add_index);
}

bool Hierarchy::drop_add_hierarchy(const DragObject &payload, QStandardItem *qs_target,
                                   int add_index)
{
    hover_stop();
    const QList<CatalogRow> entries = payload.row_list();
    if (selectionModel() == nullptr || entries.isEmpty()) {
        log(QStringLiteral("drop_add_hierarchy"), QStringLiteral("no selection model or payload"));
        return false;
    }
    QStandardItem *target = qs_target != nullptr ? qs_target : m_cat_model->invisibleRootItem();
    const CatalogItem *target_element = CatalogItem::from(target);
    const bool checks_kind =
        target_element != nullptr && (target_element->kind() == ItemKind::folder ||
                                      target_element->kind() == ItemKind::material);

    // The branch of a price list's folder brings thousands of rows: they are walked and copied
    // behind the busy window.
    QList<QStandardItem *> values;
    for (const CatalogRow &entry : entries) {
        if (entry.size() == col_cat_count)
            values.append(entry.at(col_cat_value));
    }
    BusyWindow busy(m_busy_window, element_rows_within(values, BusyWindow::element_rows_threshold));
    const std::function<void()> painted = [this] {
        if (m_busy_window != nullptr && m_busy_window->isVisible())
            BusyWindow::keep_painted();
    };

    // Nothing is copied when one of the rows would nest the catalog too deep to be opened.
    for (const CatalogRow &entry : entries) {
        const QStandardItem *value =
            entry.size() == col_cat_count ? entry.at(col_cat_value) : nullptr;
        if (value != nullptr && !NestingDepth::fits_under(target, {value})) {
            busy.end();
            MessageDialog(NestingDepth::refusal(), QString(), QMessageBox::Ok, QMessageBox::Ok,
                          QStringLiteral("Ok"), QString(), QString(), QString(), warning_icon);
            return false;
        }
    }

    const std::unique_ptr<RowIntake> intake = m_row_intake ? m_row_intake() : nullptr;
    QList<QStandardItem *> copies;
    {
        const QSignalBlocker blocker(selectionModel());
        for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
            const CatalogItem *value = entry->size() == col_cat_count
                                           ? CatalogItem::from(entry->at(col_cat_value))
                                           : nullptr;
            if (value == nullptr) {
                log(QStringLiteral("drop_add_hierarchy"), QStringLiteral("malformed entry"));
                continue;
            }
            if (checks_kind && !target_element->is_possible_to_add(value->kind_code()))
                continue;
            const CatalogRow copy = CatalogModel::clone_line(*entry, true, true, -1, painted);
            if (copy.size() == col_cat_count && intake != nullptr && !intake->admit(copy)) {
                qDeleteAll(copy);
                continue;
            }
            if (copy.size() != col_cat_count ||
                !insert_catalog_row(target, add_index, copy, QStringLiteral("Hierarchy"),
                                    QStringLiteral("drop_add_hierarchy"))) {
                log(QStringLiteral("drop_add_hierarchy"), QStringLiteral("row not copied"));
                qDeleteAll(copy);
                continue;
            }
            logger.print(QStringLiteral("Copy row ") + QString::number(value->row()) +
                         QStringLiteral(" : ") + value->text() + QStringLiteral(" -- to line : ") +
                         QString::number(add_index) + QStringLiteral(" --> ") + target->text());
            copies.prepend(copy.first());
            painted();
        }
    }
    if (copies.isEmpty()) {
        busy.end();
        if (intake != nullptr)
            intake->finish(copies);
        return false;
    }

    // Material names stay unique in the catalog, whatever their case, and the name registries
    // follow the copies; names are given in payload order.
    PastedNames names(m_cat_model->catalog_names());
    for (QStandardItem *copy : copies)
        names.add_materials(copy);
    // A link to a material the catalog lacks is left out, as a paste leaves it out.
    QStringList links_left_out;
    for (auto copy = copies.begin(); copy != copies.end();) {
        if (!names.leave_out_links_without_material(*copy, &links_left_out)) {
            ++copy;
            continue;
        }
        QStandardItem *holder = catalog_parent(*copy);
        (holder != nullptr ? holder : m_cat_model->invisibleRootItem())->removeRow((*copy)->row());
        copy = copies.erase(copy);
    }
    if (intake != nullptr && !links_left_out.isEmpty())
        intake->links_left_out(links_left_out);
    if (copies.isEmpty()) {
        if (intake != nullptr)
            intake->finish(copies);
        return false;
    }
    for (QStandardItem *copy : copies)
        names.add_links(copy);
    names.update_links(m_cat_model);

    QStringList guids;
    for (const QStandardItem *copy : copies)
        guids.append(copy->data(guid_role).toString());
    painted();
    tree_select_list(guids, false, true);
    header_manage();
    busy.end();
    emit rows_dropped();
    if (intake != nullptr)
        intake->finish(copies);
    return true;
}

bool Hierarchy::library_possible_to_add(QObject *library_treeview, QStandardItem *qs_target)
{
    const auto log_line = [](const QString &detail) {
        logger.print({QStringLiteral("hierarchy"), QStringLiteral("Hierarchy"),
                      QStringLiteral("library_possible_to_add"), detail});
    };
    auto *library = qobject_cast<Hierarchy *>(library_treeview);
    if (library == nullptr) {
        log_line(QStringLiteral("not a catalog tree"));
        return false;
    }
    const QList<QStandardItem *> selected = library->get_qs_selection_list();
    if (selected.isEmpty())
        return false;
    const CatalogItem *first = CatalogItem::from(selected.first());
    if (first == nullptr) {
        log_line(QStringLiteral("not a catalog item"));
        return false;
    }
    return library_kind_possible_to_add(first->kind_code(), qs_target);
}

bool Hierarchy::library_kind_possible_to_add(const QString &kind, QStandardItem *qs_target)
{
    const auto log_line = [](const QString &detail) {
        logger.print({QStringLiteral("hierarchy"), QStringLiteral("Hierarchy"),
                      QStringLiteral("library_possible_to_add"), detail});
    };
    if (const CatalogItem *target = CatalogItem::from(qs_target); CatalogItem::is_element(target)) {
        if (target->is_possible_to_add(kind))
            return true;
        log_line(QStringLiteral("refused under ") + target->kind_code());
        return false;
    }
    if (kind == folder_code)
        return true;
    log_line(QStringLiteral("only folders go to the top level"));
    return false;
}
