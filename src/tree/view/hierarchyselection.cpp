/*
 * Translates between three ways of naming a tree row: its guid, its cell in the catalog model, and
 * its position in the filtered model the view shows. Selecting goes from guids to cells, from
 * cells through the two filters to view positions, and from there to row ranges handed to the
 * selection model in one call. Reading back starts at the selection model and shares one cached
 * result, m_selected_rows, which counts only while the selection compares equal to the one it was
 * read from. The connections made in the constructor drop that cache when the shown rows change.
 */
#include "hierarchyselection.h"

#include "hierarchy.h"
#include "hierarchyexpansion.h"
#include "viewrows.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/proxies/elementrowsswitch.h"
#include "tree/proxies/searchkindsswitch.h"

#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/workpulse.h"

#include <QHash>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// Read through the index's own model, so for a view row each call passes through the filters; an
// invalid index gives an empty text.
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
        // constFind adds no table for a parent not met yet, and a row past the end of the marks
        // counts as not taken.
        const auto marks = m_marks.constFind(parent);
        return marks != m_marks.cend() && row < marks->size() && marks->at(row);
    }
    void insert(const QModelIndex &parent, int row)
    {
        QVector<bool> &marks = m_marks[parent];
        // The first mark under a parent sizes its table to all the parent's rows, so marking row 7
        // of 500 makes 500 marks at once and the later rows need no growth.
        if (row >= marks.size())
            marks.resize(std::max(row + 1, m_model->rowCount(parent)));
        marks[row] = true;
    }

private:
    const QAbstractItemModel *m_model;
    // The keys are plain positions, which hold only while the model's rows stay where they are.
    // Top-level rows share the table of the invalid index.
    QHash<QModelIndex, QVector<bool>> m_marks;
};

} // namespace

HierarchySelection::HierarchySelection(Hierarchy &view) : m_view(view)
{
    // The lambdas capture this, but their context object is the view, so Qt does not cut them when
    // this object goes. Each connection is therefore kept in m_follows for the destructor; one
    // added here must be kept there too.
    m_follows.append(
        QObject::connect(&m_view, &QTreeView::collapsed, &m_view,
                         [this](const QModelIndex &index) { collapse_changed(index); }));
    // Any change of the shown rows moves or ends the selected ones.
    const QAbstractItemModel *shown = m_view.cat_filter_2();
    const auto forget = [this] { m_selected_rows.reset(); };
    // Both the signal before a change and the one after it are followed: rows read between the two
    // would otherwise stay cached with positions of the old layout.
    m_follows.append(
        QObject::connect(shown, &QAbstractItemModel::rowsAboutToBeInserted, &m_view, forget));
    m_follows.append(QObject::connect(shown, &QAbstractItemModel::rowsInserted, &m_view, forget));
    m_follows.append(
        QObject::connect(shown, &QAbstractItemModel::rowsAboutToBeRemoved, &m_view, forget));
    m_follows.append(QObject::connect(shown, &QAbstractItemModel::rowsRemoved, &m_view, forget));
    m_follows.append(QObject::connect(shown, &QAbstractItemModel::rowsMoved, &m_view, forget));
    m_follows.append(
        QObject::connect(shown, &QAbstractItemModel::columnsInserted, &m_view, forget));
    m_follows.append(QObject::connect(shown, &QAbstractItemModel::columnsRemoved, &m_view, forget));
    m_follows.append(
        QObject::connect(shown, &QAbstractItemModel::layoutAboutToBeChanged, &m_view, forget));
    m_follows.append(QObject::connect(shown, &QAbstractItemModel::layoutChanged, &m_view, forget));
    m_follows.append(
        QObject::connect(shown, &QAbstractItemModel::modelAboutToBeReset, &m_view, forget));
    m_follows.append(QObject::connect(shown, &QAbstractItemModel::modelReset, &m_view, forget));
    // Data counts as well as structure: selected_rows leaves out rows with no selectable cell, and
    // a data change may alter that.
    m_follows.append(QObject::connect(shown, &QAbstractItemModel::dataChanged, &m_view, forget));
}

HierarchySelection::~HierarchySelection()
{
    // The view outlives its parts: its models may still change while it goes.
    for (const QMetaObject::Connection &follow : qAsConst(m_follows))
        QObject::disconnect(follow);
}

void HierarchySelection::log(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("hierarchy"), QStringLiteral("HierarchySelection"), function, detail});
}

void HierarchySelection::set_selected_guid_list(const QStringList &guids)
{
    m_selected_uuids.clear();
    m_selected_uuids.reserve(guids.size());
    // A text that is no guid becomes a null uuid and keeps its place, so the list has as many
    // entries as were given.
    for (const QString &guid : guids)
        m_selected_uuids.append(QUuid::fromString(guid));
}

QStringList HierarchySelection::selected_guid_list() const
{
    QStringList guids;
    guids.reserve(m_selected_uuids.size());
    // The text is Qt's lower-case form without braces: a guid handed in with capitals or braces
    // comes back spelled differently.
    for (const QUuid &uuid : m_selected_uuids)
        guids.append(uuid.toString(QUuid::WithoutBraces));
    return guids;
}

QVector<QModelIndex> HierarchySelection::view_rows_of(const QStringList &guids) const
{
    // No elements are asked for, so an attribute guid gives the attribute's own row, and the
    // result has one entry for each guid in the given order.
    return shown_rows_of(guids, false).rows;
}

QVector<QStandardItem *> HierarchySelection::cells_of(const QStringList &guids) const
{
    QVector<QUuid> uuids;
    uuids.reserve(guids.size());
    for (const QString &guid : guids)
        uuids.append(QUuid::fromString(guid));
    // The answer is parallel to guids, which lets callers use one position for both lists; a text
    // that is no guid gets a null cell.
    return value_cells_of(*m_view.cat_model(), uuids);
}

HierarchySelection::ShownRows HierarchySelection::shown_rows_of(const QStringList &guids,
                                                                bool with_elements) const
{
    return shown_rows_of(cells_of(guids), with_elements, &guids);
}

// Appends one entry for each cell to rows, and to elements when asked, invalid positions included:
// rows_select reads cells, rows and elements by the same position, so skipping an entry would pair
// rows with the wrong cells.
HierarchySelection::ShownRows
HierarchySelection::shown_rows_of(const QVector<QStandardItem *> &cells, bool with_elements,
                                  const QStringList *guids) const
{
    // The name for a log line: the guid as the caller gave it, else the one stored in the cell,
    // else an empty text for a null cell.
    const auto named = [&cells, guids](int position) {
        const QStandardItem *cell = cells.at(position);
        return guids != nullptr  ? guids->at(position)
               : cell != nullptr ? cell->data(guid_role).toString()
                                 : QString();
    };
    // Maps in the order the filters are stacked, cat_rows first and cat_filter_2 on its result. A
    // cell that has left the catalog's model, or belongs to another, gives an invalid position,
    // since its index would mean nothing to these filters.
    const auto shown = [this](const QStandardItem *cell) {
        return cell != nullptr && cell->model() == m_view.cat_model()
                   ? m_view.cat_filter_2()->mapFromSource(
                         m_view.cat_rows()->mapFromSource(cell->index()))
                   : QModelIndex();
    };
    ShownRows found;
    found.rows.reserve(cells.size());
    if (with_elements)
        found.elements.reserve(cells.size());
    // Points at the kind of the first element shown; the later ones are compared with it.
    const QString *kind = nullptr;
    for (int position = 0; position < cells.size(); ++position) {
        // Mapping a row maps its parents first: the saved expansion of an open catalog maps
        // every folder of it.
        WorkPulse::beat();
        const QStandardItem *cell = cells.at(position);
        const QModelIndex row = shown(cell);
        found.rows.append(row);
        if (!with_elements) {
            if (!row.isValid())
                log(QStringLiteral("get_qm_by_guid"),
                    QStringLiteral("not shown : ") + named(position));
            continue;
        }
        // An attribute's cell is a child of its element's cell. From here on only the element has
        // to be shown: an attribute row that is filtered out keeps its invalid entry in rows, but
        // is neither logged nor skipped.
        const bool attribute = CatalogItem::is_kind(cell, ItemKind::attribute);
        const QStandardItem *element_cell = attribute ? cell->parent() : cell;
        const QModelIndex element = attribute ? shown(element_cell) : row;
        found.elements.append(element);
        if (!element.isValid()) {
            log(QStringLiteral("get_qm_by_guid"), QStringLiteral("not shown : ") + named(position));
            continue;
        }
        const CatalogItem *item = CatalogItem::from(element_cell);
        // Elements not shown never get here and do not count. Of shown kinds A, A, B the first
        // sets the kind and the third turns one_kind false; a cell that is no catalog item does
        // the same, having no kind to compare.
        if (item == nullptr)
            found.one_kind = false;
        else if (kind == nullptr)
            kind = &item->kind_code();
        else if (item->kind_code() != *kind)
            found.one_kind = false;
    }
    return found;
}

QModelIndex HierarchySelection::get_current_qm_filter() const
{
    if (m_view.selectionModel() == nullptr)
        return QModelIndex();
    const QVector<QModelIndex> rows = selected_rows(m_view.selectionModel(), col_cat_value);
    if (rows.isEmpty())
        return QModelIndex();
    // QModelIndex compares the row number first, then the column, then internal data. Row 7 of one
    // folder thus comes after row 3 of another, wherever the two folders stand in the tree.
    return *std::max_element(rows.begin(), rows.end());
}

QStandardItem *HierarchySelection::get_current_qs() const
{
    const QModelIndex current = get_current_qm_filter();
    return current.isValid() ? m_view.get_qs_by_qm(current) : nullptr;
}

QVector<QModelIndex> HierarchySelection::get_qm_filter_selection_list() const
{
    if (m_view.selectionModel() == nullptr) {
        log(QStringLiteral("get_qm_filter_selection_list"), QStringLiteral("no selection model"));
        return {};
    }
    const QItemSelection selection = m_view.selectionModel()->selection();
    // A changed selection shows itself in this comparison, so no selection signal has to be
    // followed; changes of the rows themselves are caught by the connections.
    if (m_selected_rows && m_selected_rows->selection == selection)
        return m_selected_rows->rows;
    QVector<QModelIndex> rows = selected_rows(m_view.selectionModel(), col_cat_value);
    // Parents are not looked at: rows 2 and 5 of one folder and row 3 of another come out as 2, 3,
    // 5. The stable sort leaves equal row numbers in the order they were read.
    const auto by_row = [](const QModelIndex &left, const QModelIndex &right) {
        return left.row() < right.row();
    };
    // Thousands of rows of one folder come in order: the sort's buffer is spared them.
    if (!std::is_sorted(rows.cbegin(), rows.cend(), by_row))
        std::stable_sort(rows.begin(), rows.end(), by_row);
    // The items stay unset until get_qs_selection_list asks for them, so callers that need only
    // positions do not pay for the lookup.
    m_selected_rows = SelectedRows{selection, rows, std::nullopt};
    return rows;
}

QList<QStandardItem *> HierarchySelection::get_qs_selection_list() const
{
    // Must come before the look at the cached items: it replaces a cache made for another
    // selection, and with it the items that belonged to that one.
    const QVector<QModelIndex> rows = get_qm_filter_selection_list();
    // Without a selection model the call above returns early and leaves the cache alone, which may
    // then still hold items of an earlier selection.
    if (m_view.selectionModel() == nullptr)
        return {};
    if (m_selected_rows && m_selected_rows->items)
        return *m_selected_rows->items;
    QList<QStandardItem *> items;
    items.reserve(rows.size());
    for (const QModelIndex &index : rows) {
        // A row without an item is left out, so this list can be shorter than the rows;
        // selection_of_one_kind compares the two sizes for that reason.
        if (QStandardItem *item = m_view.get_qs_by_qm(index))
            items.append(item);
        else
            log(QStringLiteral("get_qs_selection_list"), QStringLiteral("row without item"));
    }
    if (m_selected_rows)
        m_selected_rows->items = items;
    return items;
}

QList<QStandardItem *> HierarchySelection::tree_selection_get_list() const
{
    return get_qs_selection_list();
}

QStringList HierarchySelection::get_guid_selection_list() const
{
    QStringList guids;
    for (const QStandardItem *item : get_qs_selection_list()) {
        WorkPulse::beat();
        guids.append(item->data(guid_role).toString());
    }
    return guids;
}

void HierarchySelection::tree_selection_manage()
{
    if (m_view.selectionModel() == nullptr || selection_of_one_kind())
        return;
    // The kind of the last row in the order of the selection's ranges.
    const QItemSelection selection = m_view.selectionModel()->selection();
    if (selection.isEmpty())
        return;
    // With the ranges 2-4 and then 9-10 this reads row 10, even if a range added earlier reaches
    // further down the tree.
    const QItemSelectionRange &last = selection.last();
    const QString kept =
        last.model()->index(last.bottom(), col_cat_value, last.parent()).data(type_role).toString();
    // The rows kept, as runs of neighbouring rows (see runs_where).
    QItemSelection kept_rows;
    // Each range is cut up on its own and keeps its left and right columns: rows 2-8 with another
    // kind at row 5 become 2-4 and 6-8.
    for (const QItemSelectionRange &range : selection) {
        const QModelIndex parent = range.parent();
        const QAbstractItemModel *rows_model = range.model();
        runs_where(
            range.top(), range.bottom(),
            [&](int row) {
                return rows_model->index(row, col_cat_value, parent).data(type_role).toString() ==
                       kept;
            },
            [&](int first, int last) {
                kept_rows.append(
                    QItemSelectionRange(rows_model->index(first, range.left(), parent),
                                        rows_model->index(last, range.right(), parent)));
            });
    }
    // The kept ranges replace the whole selection in one call, so listeners hear of one change and
    // not of one for each dropped row.
    m_view.selectionModel()->select(kept_rows, QItemSelectionModel::ClearAndSelect);
}

bool HierarchySelection::select_all()
{
    const QAbstractItemModel *rows_model = m_view.model();
    const QAbstractItemView::SelectionMode mode = m_view.selectionMode();
    if (m_view.selectionModel() == nullptr || rows_model == nullptr ||
        mode == QAbstractItemView::SingleSelection || mode == QAbstractItemView::NoSelection)
        return false;
    // The rows shown, depth first.
    QVector<QModelIndex> shown;
    // A std::function, because a lambda cannot call itself by name. A hidden row is passed over
    // together with everything below it, and children are entered only under an expanded row.
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        const int rows = rows_model->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            if (m_view.isRowHidden(row, parent))
                continue;
            const QModelIndex index = rows_model->index(row, 0, parent);
            shown.append(index);
            if (m_view.isExpanded(index))
                walk(index);
        }
    };
    walk(QModelIndex());
    // With no row shown there is nothing left for the view's own select-all to do, so the request
    // counts as handled.
    if (shown.isEmpty())
        return true;
    // Spanning the first to the last column matters later too: selected_rows reads such ranges
    // directly and falls back to selectedRows() for others.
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
    // Example: A (row 0) is open with children a0 and a1, and B (row 1) follows. A starts a run;
    // a0 puts it aside and starts another, which a1 extends. B closes a0-a1 and brings back A's
    // run, then is looked at again and extends it. The ranges are a0-a1, then A-B.
    for (int i = 0; i < shown.size(); ++i) {
        QModelIndex index = shown.at(i);
        const QModelIndex parent = index.parent();
        if (previous.isValid() && parent == previous_parent) {
            // Neighbours among the shown siblings differ by more than one when a hidden row lies
            // between them: shown rows 0, 1 and 3 give the runs 0-1 and 3-3.
            if (std::abs(previous.row() - index.row()) > 1) {
                if (current.isValid())
                    selection.append(current);
                current = whole_row(index, parent);
            } else {
                current =
                    QItemSelectionRange(current.topLeft(), whole_row(index, parent).bottomRight());
            }
        } else if (previous.isValid() && parent == previous.siblingAtColumn(0)) {
            // This row is the first shown child of the row before it, so the parent's run waits
            // here until the children are done.
            put_aside.append(current);
            current = whole_row(index, parent);
        } else {
            if (current.isValid())
                selection.append(current);
            if (put_aside.isEmpty()) {
                current = whole_row(index, parent);
            } else {
                current = put_aside.takeLast();
                // The last row of the resumed run stands in for the previous row. It lies in the
                // last column, while children hang under column 0, which is why the parent test
                // above goes through siblingAtColumn(0).
                index = current.bottomRight();
                // Cancels the loop's step, so the same row is compared with the resumed run. Each
                // such turn takes one run out of put_aside: leaving several nested folders at once
                // takes one turn for each level, and the loop still ends.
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
    // If the view ends on c inside b inside A, the ranges come out as c, A, b, and for mixed kinds
    // tree_selection_manage goes by b.
    for (const QItemSelectionRange &range : qAsConst(put_aside))
        selection.append(range);
    m_view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    return true;
}

bool HierarchySelection::selection_of_one_kind() const
{
    const QList<QStandardItem *> items = get_qs_selection_list();
    // Fewer items than rows means some row has no item and so no known kind; the answer is then
    // no.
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
    // Also reached with no fully selected row: an empty list counts as one kind, and
    // tree_selection_manage has nothing to do.
    return true;
}

void HierarchySelection::collapse_changed(const QModelIndex &index)
{
    const QString guid = guid_of(index);
    if (guid.isEmpty() || m_view.selectionModel() == nullptr ||
        !m_view.selectionModel()->hasSelection())
        return;
    const QVector<QModelIndex> selected = get_qm_filter_selection_list();
    if (selected.isEmpty())
        return;
    // The whole chain of ancestors is searched, so collapsing a grandparent of the row clears the
    // selection just as collapsing its parent does.
    if (get_guid_parent_list(guid_of(selected.first())).contains(guid))
        m_view.selectionModel()->clearSelection();
}

bool HierarchySelection::tree_select_list(const QStringList &guid_selection_list, bool scroll_to,
                                          bool expand)
{
    if (m_view.selectionModel() == nullptr) {
        log(QStringLiteral("tree_select_list"), QStringLiteral("no selection model"));
        return false;
    }
    // An empty list is a success that leaves the present selection as it is; it does not clear it.
    if (guid_selection_list.isEmpty())
        return true;
    // The cells are looked up once and passed on beside the rows, because rows_select needs them
    // to tell attributes of one element apart.
    const QVector<QStandardItem *> cells = cells_of(guid_selection_list);
    return rows_select(cells, shown_rows_of(cells, true, &guid_selection_list), scroll_to, expand);
}

bool HierarchySelection::tree_select_list(const QVector<QStandardItem *> &cells, bool scroll_to,
                                          bool expand)
{
    if (m_view.selectionModel() == nullptr) {
        log(QStringLiteral("tree_select_list"), QStringLiteral("no selection model"));
        return false;
    }
    if (cells.isEmpty())
        return true;
    return rows_select(cells, shown_rows_of(cells, true), scroll_to, expand);
}

// Works in three stages: picks the rows to take and groups them by parent, turns each group into
// ranges, then expands, selects and scrolls, in that order. The result speaks only of the
// expansion: it is true when none was asked for, and rows that are not shown do not make it false.
bool HierarchySelection::rows_select(const QVector<QStandardItem *> &cells,
                                     const ShownRows &shown_rows, bool scroll_to, bool expand)
{
    // An attribute row stands for its element, whether the view shows attribute rows or not.
    const QVector<QModelIndex> &rows = shown_rows.elements;
    // An element is taken once, and not after a row below it; an attribute's element is taken
    // for each attribute named. The rows are compared as rows, not by their guids, which the
    // view would fetch through its filters for each of thousands of rows.
    TakenRows taken(m_view.model());
    // Kept apart from the row marks: several attributes share their element's row, so a mark on
    // that row cannot tell whether this attribute was met before.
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
        // The two positions differ when shown_rows_of put the element in place of an attribute. An
        // attribute row that is filtered out differs too, its own position being invalid.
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
        // The marks make the order of the list count: child a followed by its parent A leaves A
        // out, as a marked it on the way up, while A followed by a takes both.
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
            // Done at the first row taken under a parent, whatever expand says: that argument is
            // about opening the selected rows themselves.
            if (parent.isValid() && !m_view.isExpanded(parent))
                m_view.expand(parent);
            // A QHash has no order of its own. This list makes the ranges follow the order in
            // which parents were met, and tree_selection_manage depends on which range is last.
            parents.append(parent);
            found = rows_of_parent.insert(parent, {});
        }
        found.value().append(row.row());
        scroll_target = row;
    }
    // Not one of the rows is shown: the present selection stays, and this is no failure.
    if (parents.isEmpty())
        return true;
    QItemSelection selection;
    const QAbstractItemModel *shown = m_view.model();
    for (const QModelIndex &parent : qAsConst(parents)) {
        QVector<int> &numbers = rows_of_parent[parent];
        std::sort(numbers.begin(), numbers.end());
        // An element named by two of its attributes stands here twice, hence the comparison with
        // <= and not ==. The sorted numbers 4, 5, 5, 6, 9 give the ranges 4-6 and 9-9.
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
    const bool expanded = !expand || m_view.expansion().expand_rows(shown_rows.rows, {}, false);
    m_view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                   QItemSelectionModel::Rows);
    // Rows all of one kind leave nothing to drop.
    if (!shown_rows.one_kind)
        tree_selection_manage();
    if (scroll_to && scroll_target.isValid())
        tree_scroll_to(scroll_target);
    return expanded;
}

bool HierarchySelection::tree_scroll_to(const QModelIndex &index)
{
    // The given position is first mapped by the view; if that leaves nothing valid, the view is
    // not moved.
    const QModelIndex row = m_view.map_to_filter(index);
    if (!row.isValid()) {
        log(QStringLiteral("tree_scroll_to"), QStringLiteral("invalid position"));
        return false;
    }
    m_view.scrollTo(row, QAbstractItemView::PositionAtCenter);
    // scrollTo may also move the view sideways to reach a deeply indented cell; this puts it back
    // to its starting edge.
    m_view.horizontalScrollBar()->setValue(m_view.horizontalScrollBar()->minimum());
    return true;
}

bool HierarchySelection::select_first_formula()
{
    if (m_view.model()->rowCount() == 0)
        return false;
    // The two kinds are sought one after the other over all the rows, so a component far down wins
    // over a material above it.
    QModelIndex first = first_row_of_kind(m_view.model(), component_code);
    if (!first.isValid())
        first = first_row_of_kind(m_view.model(), material_code);
    if (!first.isValid()) {
        log(QStringLiteral("select_first_formula"), QStringLiteral("no component or material"));
        return false;
    }
    return tree_select_list({guid_of(first)});
}

QStringList HierarchySelection::get_guid_parent_list(const QString &guid) const
{
    QStringList parents;
    if (guid.isEmpty())
        return parents;
    const QModelIndex row = m_view.get_qm_by_guid(guid, true);
    // An invalid row has an invalid parent, so the loop ends at once and the list stays empty.
    for (QModelIndex parent = row.parent(); parent.isValid(); parent = parent.parent())
        parents.append(guid_of(parent));
    return parents;
}
