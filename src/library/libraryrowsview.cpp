#include "libraryrowsview.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/ui/busywindow.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/splash.h"

#include "document/paste/ui/elementpastequestions.h"

#include "tree/catalogitem.h"
#include "tree/catalogrows.h"
#include "tree/view/draggedelements.h"
#include "tree/view/hierarchy.h"
#include "tree/view/rowdrag.h"
#include "tree/view/valuecolumn.h"
#include "tree/view/viewrows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <utility>

LibraryRowsView::LibraryRowsView(QWidget *parent) : QTreeView(parent)
{
    get_look_treeview(this);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setIconSize(QSize(20, 20));
    setExpandsOnDoubleClick(false);
    setAutoScrollMargin(32);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One line a row: a list of millions of rows is laid out by its height alone.
    setUniformRowHeights(true);
    header()->setResizeContentsPrecision(0);
    connect(this, &QTreeView::expanded, this, &LibraryRowsView::header_manage);
}

LibraryRowsView::~LibraryRowsView() = default;

void LibraryRowsView::log(const QString &function, const QString &detail) const
{
    logger.print({QStringLiteral("library"), QStringLiteral("LibraryRowsView"), function, detail});
}

void LibraryRowsView::set_rows_model(LibraryRowsModel *model)
{
    m_model = model;
    setModel(model);
}

void LibraryRowsView::header_manage()
{
    if (!switches::debug)
        setColumnHidden(col_cat_number, true);
    header()->setFixedHeight(Hierarchy::header_height);
    if (model() != nullptr && model()->rowCount() > 0)
        fit_value_column(*this);
}

QVector<LibraryRowsView::Node> LibraryRowsView::selected_nodes() const
{
    QVector<Node> nodes;
    if (m_model == nullptr || selectionModel() == nullptr)
        return nodes;
    // Read from the selection's runs, never a position per row: a Shift+click selects a list
    // of millions of rows.
    const QVector<SelectedRun> runs = selected_runs(selectionModel());
    int count = 0;
    for (const SelectedRun &run : runs)
        count += run.count();
    nodes.reserve(count);
    for (const SelectedRun &run : runs) {
        const Node parent = m_model->node(run.parent);
        for (int row = run.first; row <= run.last; ++row)
            nodes.append(m_model->shown_child(parent, row));
    }
    if (runs.isEmpty() || runs.first().parent == runs.last().parent)
        return nodes;
    // In the order of their rows, as the catalog trees give their selection.
    QVector<std::pair<int, Node>> rows;
    rows.reserve(count);
    int at = 0;
    for (const SelectedRun &run : runs) {
        for (int row = run.first; row <= run.last; ++row)
            rows.append({row, nodes.at(at++)});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto &left, const auto &right) { return left.first < right.first; });
    for (int k = 0; k < rows.size(); ++k)
        nodes[k] = rows.at(k).second;
    return nodes;
}

int LibraryRowsView::selected_count() const
{
    return selected_row_count(selectionModel());
}

LibraryRowsView::Node LibraryRowsView::first_selected_node() const
{
    if (m_model == nullptr || selectionModel() == nullptr)
        return CompactRows::top;
    // The run of the lowest row number: the first of selected_nodes().
    const QVector<SelectedRun> runs = selected_runs(selectionModel());
    const SelectedRun *first = nullptr;
    for (const SelectedRun &run : runs) {
        if (first == nullptr || run.first < first->first)
            first = &run;
    }
    return first != nullptr ? m_model->shown_child(m_model->node(first->parent), first->first)
                            : CompactRows::top;
}

void LibraryRowsView::tree_selection_manage()
{
    if (selectionModel() == nullptr || m_model == nullptr || m_model->rows() == nullptr)
        return;
    const QModelIndex last = last_selected_row(selectionModel(), col_cat_value);
    if (!last.isValid())
        return;
    const CompactRows &rows = *m_model->rows();
    const ItemKind kept = rows.kind(m_model->node(last));
    // The rows of another kind, a block of neighbours at a time (see runs_where).
    QItemSelection dropped;
    for (const SelectedRun &run : selected_runs(selectionModel())) {
        const Node parent = m_model->node(run.parent);
        runs_where(
            run.first, run.last,
            [&](int row) { return rows.kind(m_model->shown_child(parent, row)) != kept; },
            [&](int first, int last) {
                dropped.select(m_model->index(first, 0, run.parent),
                               m_model->index(last, col_cat_count - 1, run.parent));
            });
    }
    if (!dropped.isEmpty())
        selectionModel()->select(dropped, QItemSelectionModel::Deselect);
}

void LibraryRowsView::select_nodes(const QVector<Node> &nodes)
{
    if (m_model == nullptr || selectionModel() == nullptr)
        return;
    QItemSelection selection;
    QModelIndex last;
    for (const Node node : nodes) {
        // A row far down a long list is given to the view with those before it.
        if (!m_model->fetch_through(node))
            continue;
        const QModelIndex row = m_model->index_of(node);
        if (!row.isValid())
            continue;
        if (row.parent().isValid() && !isExpanded(row.parent()))
            expand(row.parent());
        selection.select(row, row.siblingAtColumn(col_cat_count - 1));
        last = row;
    }
    if (selection.isEmpty())
        return;
    selectionModel()->select(selection,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selectionModel()->setCurrentIndex(last, QItemSelectionModel::NoUpdate);
    scrollTo(last, QAbstractItemView::PositionAtCenter);
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void LibraryRowsView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (selectionModel() == nullptr || m_model == nullptr || rect.isNull() ||
        selectionBehavior() != SelectRows) {
        QTreeView::setSelection(rect, command);
        return;
    }
    executeDelayedItemsLayout();
    const QRect corners = rect.normalized();
    const QModelIndex top = indexAt(corners.topLeft());
    const QModelIndex bottom = indexAt(corners.bottomRight());
    QItemSelection rows;
    if (!top.isValid() || !bottom.isValid() || !rows_between(top, bottom, rows)) {
        QTreeView::setSelection(rect, command);
        return;
    }
    selectionModel()->select(rows, command);
}

bool LibraryRowsView::rows_between(const QModelIndex &top, const QModelIndex &bottom,
                                   QItemSelection &rows) const
{
    const QHash<Node, QVector<int>> holders = m_model->holder_rows();
    const QModelIndex end = bottom.siblingAtColumn(0);
    struct Run
    {
        QModelIndex parent;
        int first;
        int last;
    };
    // The runs in the order the tree view gives its ranges, which decides the row selected last
    // (see tree_selection_manage): a level's run after the runs below it, but for the levels
    // still open at `end`: its own level's run, then theirs from the top level down.
    QVector<Run> closed;
    QVector<Run> open;
    std::optional<Run> current;
    // The rows of `parent` from `first` on, each open one followed by its rows, up to `end`;
    // whether `end` was met.
    std::function<bool(const QModelIndex &, int)> add = [&](const QModelIndex &parent, int first) {
        const int end_row = end.parent() == parent ? end.row() : -1;
        for (const int row : holders.value(m_model->node(parent))) {
            if (row < first)
                continue;
            if (end_row >= 0 && row >= end_row)
                break;
            const QModelIndex holder = m_model->index(row, 0, parent);
            if (isExpanded(holder) && add(holder, 0)) {
                open.prepend({parent, first, row});
                return true;
            }
        }
        const Run run{parent, first, end_row >= 0 ? end_row : m_model->rowCount(parent) - 1};
        if (end_row >= 0) {
            current = run;
            return true;
        }
        if (run.first <= run.last)
            closed.append(run);
        return false;
    };
    // From the top row's parent up to the top level, each time from the row after the parent
    // just left.
    QModelIndex parent = top.parent();
    int first = top.row();
    while (!add(parent, first)) {
        if (!parent.isValid())
            return false;
        first = parent.row() + 1;
        parent = parent.parent();
    }
    const int last_column = col_cat_count - 1;
    for (const QVector<Run> &runs : {closed, QVector<Run>{*current}, open}) {
        for (const Run &run : runs)
            rows.select(m_model->index(run.first, 0, run.parent),
                        m_model->index(run.last, last_column, run.parent));
    }
    return true;
}

// --- Drag

QVector<LibraryRowsView::Node> LibraryRowsView::draggable_nodes(QString *kind) const
{
    QVector<Node> draggable;
    const auto log_drag = [this](const QString &detail) {
        log(QStringLiteral("drag_get_datas"), detail);
    };
    if (m_model == nullptr || m_model->rows() == nullptr) {
        log_drag(QStringLiteral("nothing selected"));
        return draggable;
    }
    // The elements are told from the compact rows, before any branch is made; each one that
    // may go is taken, and the kind is the first one's.
    const CompactRows &rows = *m_model->rows();
    gather_dragged(
        selected_nodes(), [&rows](Node node) { return std::optional<ItemKind>(rows.kind(node)); },
        [this](Node node) { return m_model->folder_of_components(node); },
        [&](Node node) {
            if (draggable.isEmpty() && kind != nullptr)
                *kind = LibraryRowsModel::kind_code(rows.kind(node));
            draggable.append(node);
            return true;
        },
        log_drag);
    return draggable;
}

std::optional<DragObject> LibraryRowsView::drag_get_datas()
{
    QString kind;
    const QVector<Node> nodes = draggable_nodes(&kind);
    if (nodes.isEmpty())
        return std::nullopt;
    // The rows made for a former drag or add are not wanted any more.
    m_model->forget_made();
    QList<CatalogRow> dragged;
    for (const Node node : nodes) {
        QStandardItem *cell = m_model->made(node);
        if (CatalogItem::from(cell) == nullptr)
            continue;
        const CatalogRow row = catalog_row_at(catalog_parent(cell), cell->row());
        if (!row.isEmpty())
            dragged.append(row);
    }
    if (dragged.isEmpty()) {
        log(QStringLiteral("drag_get_datas"), QStringLiteral("nothing to drag"));
        return std::nullopt;
    }
    return DragObject(dragged, kind);
}

std::optional<QSet<LibraryRowsView::Node>>
LibraryRowsView::children_ask(const QVector<Node> &nodes) const
{
    QSet<Node> with_children;
    const CompactRows *rows = m_model != nullptr ? m_model->rows() : nullptr;
    if (rows == nullptr)
        return with_children;
    // Asked from the compact rows, before any element is made: the branch of a price list's
    // folder is the whole list. Of several elements of one name the last one is asked about,
    // as a paste asks.
    QHash<QString, int> last_of_name;
    for (int k = 0; k < nodes.size(); ++k) {
        if (rows->child_count(nodes.at(k)) > 0)
            last_of_name.insert(rows->name(nodes.at(k)).toString(), k);
    }
    QList<int> asked = last_of_name.values();
    std::sort(asked.begin(), asked.end());
    QStringList names;
    for (int k : qAsConst(asked))
        names.append(rows->name(nodes.at(k)).toString());
    const std::optional<QList<int>> answer =
        ElementPasteQuestions::children_ask(names, [&](int index) {
            const Node node = nodes.at(asked.at(index));
            const int count = rows->child_count(node);
            return ElementPasteQuestions::Children{
                count == 1, ElementPasteQuestions::children_names(count, [&](int row) {
                    return rows->name(rows->child(node, row)).toString();
                })};
        });
    if (!answer)
        return std::nullopt;
    for (int index : *answer)
        with_children.insert(nodes.at(asked.at(index)));
    return with_children;
}

int LibraryRowsView::rows_to_make(const QVector<Node> &nodes,
                                  const std::optional<QSet<Node>> &with_children, int limit) const
{
    const CompactRows *rows = m_model != nullptr ? m_model->rows() : nullptr;
    if (rows == nullptr)
        return 0;
    int count = 0;
    std::function<void(Node)> walk = [&](Node node) {
        ++count;
        for (int row = 0; row < rows->child_count(node) && count < limit; ++row)
            walk(rows->child(node, row));
    };
    for (const Node node : nodes) {
        if (count >= limit)
            break;
        if (!with_children || with_children->contains(node))
            walk(node);
        else
            ++count;
    }
    return count;
}

void LibraryRowsView::startDrag(Qt::DropActions supportedActions)
{
    Q_UNUSED(supportedActions)
    // The drag carries what names the elements; their rows are made at the drop, once the
    // user said what goes along.
    QString kind;
    m_drag_nodes = draggable_nodes(&kind);
    if (!m_drag_nodes.isEmpty())
        m_drag_obj = DragObject::made_at_drop(kind);
    else
        m_drag_obj.reset();
    m_drop_made_rows = 0;
    run_row_drag(this);
    // The drop is over: the rows made for it are not needed any more. Those of a whole price
    // list take seconds to free: the busy window is painted meanwhile.
    m_drag_obj.reset();
    m_drag_nodes.clear();
    if (m_model != nullptr) {
        const BusyWindow freeing(m_busy_window, std::exchange(m_drop_made_rows, 0));
        m_model->forget_made([this] {
            if (m_busy_window != nullptr && m_busy_window->isVisible())
                BusyWindow::keep_painted();
        });
    }
}

std::optional<DragObject> LibraryRowsView::drop_rows() const
{
    if (!m_drag_obj || !m_drag_obj->rows_made_at_drop())
        return m_drag_obj;
    if (m_drag_nodes.isEmpty() || m_model == nullptr)
        return std::nullopt;
    // The question first, as an add asks it, then the rows made behind the busy window.
    const std::optional<QSet<Node>> with_children = children_ask(m_drag_nodes);
    if (!with_children)
        return std::nullopt;
    const int to_make =
        rows_to_make(m_drag_nodes, with_children, BusyWindow::element_rows_threshold);
    const auto painted = [this] {
        if (m_busy_window != nullptr && m_busy_window->isVisible())
            BusyWindow::keep_painted();
    };
    const BusyWindow busy(m_busy_window, to_make);
    m_drop_made_rows = std::max(m_drop_made_rows, to_make);
    m_model->forget_made();
    QList<CatalogRow> dragged;
    for (const Node node : m_drag_nodes) {
        QStandardItem *cell = m_model->made(node, with_children->contains(node), painted);
        if (CatalogItem::from(cell) == nullptr)
            continue;
        const CatalogRow row = catalog_row_at(catalog_parent(cell), cell->row());
        if (!row.isEmpty())
            dragged.append(row);
    }
    painted();
    if (dragged.isEmpty()) {
        log(QStringLiteral("drop_rows"), QStringLiteral("nothing made"));
        return std::nullopt;
    }
    return DragObject(dragged, m_drag_obj->ele_type());
}

// --- Opening and closing rows

QVector<LibraryRowsView::Node> LibraryRowsView::holders(Node node, ItemKind kind, bool recursive,
                                                        bool with_node) const
{
    QVector<Node> found;
    if (m_model == nullptr || m_model->rows() == nullptr)
        return found;
    const CompactRows &rows = *m_model->rows();
    if (with_node && m_model->shown_count(node) > 0)
        found.append(node);
    // Only folders and materials hold rows; elements without rows are passed over at once.
    QVector<Node> pending{node};
    while (!pending.isEmpty()) {
        const Node parent = pending.takeLast();
        const int count = m_model->shown_count(parent);
        for (int row = 0; row < count; ++row) {
            const Node child = m_model->shown_child(parent, row);
            if (m_model->shown_count(child) == 0)
                continue;
            if (kind == ItemKind::attribute || rows.kind(child) == kind)
                found.append(child);
            if (recursive)
                pending.append(child);
        }
    }
    return found;
}

qint64 LibraryRowsView::rows_below(const QVector<Node> &nodes) const
{
    // A long list gives the view its first rows, and as many again when the view lays them out.
    qint64 count = 0;
    for (const Node node : nodes)
        count +=
            std::min<qint64>(m_model->shown_count(node), std::max(2 * LibraryRowsModel::fetch_rows,
                                                                  m_model->given_count(node)));
    return count;
}

void LibraryRowsView::open_rows(const QVector<Node> &nodes, bool whole)
{
    if (m_model == nullptr)
        return;
    QVector<Node> closed;
    // The rows the view lays out anew: those of the elements opened, and with `whole` those
    // given to the elements already open.
    qint64 laid_out = 0;
    for (const Node node : nodes) {
        const QModelIndex index = m_model->index_of(node);
        const bool open = index.isValid() && isExpanded(index);
        // An element past the rows its parent gave the view is given with them.
        if (!open && (index.isValid() || whole))
            closed.append(node);
        if (whole)
            laid_out += m_model->shown_count(node) - (open ? m_model->given_count(node) : 0);
    }
    if (!whole)
        laid_out = rows_below(closed);
    if (!closed.isEmpty() || laid_out > 0) {
        // The view lays out every row it shows: past some hundred thousand rows that takes
        // long enough to want the busy window.
        const BusyWindow busy(m_busy_window, laid_out >= busy_rows_threshold
                                                 ? BusyWindow::element_rows_threshold
                                                 : 0);
        {
            // Rows opened from now on are only noted, and each would fit the value column
            // again: the view lays itself out once, below.
            const QSignalBlocker blocker(this);
            scheduleDelayedItemsLayout();
            if (whole) {
                for (const Node node : nodes) {
                    m_model->fetch_through(node);
                    m_model->fetch_all(node);
                }
            }
            for (const Node node : qAsConst(closed)) {
                const QModelIndex index = m_model->index_of(node);
                if (index.isValid())
                    expand(index);
            }
            executeDelayedItemsLayout();
        }
    }
    header_manage();
}

void LibraryRowsView::close_rows(const QVector<Node> &nodes)
{
    if (m_model == nullptr)
        return;
    {
        const QSignalBlocker blocker(this);
        scheduleDelayedItemsLayout();
        for (const Node node : nodes) {
            const QModelIndex index = m_model->index_of(node);
            if (index.isValid())
                collapse(index);
        }
        executeDelayedItemsLayout();
    }
    header_manage();
}

void LibraryRowsView::open_or_close(const QModelIndex &index)
{
    if (m_model == nullptr || !index.isValid())
        return;
    const Node node = m_model->node(index);
    if (isExpanded(index)) {
        close_rows({node});
        return;
    }
    open_rows({node});
    scrollTo(m_model->index_of(node), QAbstractItemView::PositionAtCenter);
}

void LibraryRowsView::mousePressEvent(QMouseEvent *event)
{
    // The arrow stands left of the row's first cell.
    const QModelIndex index = indexAt(event->pos());
    const bool opening = index.isValid() && !isExpanded(index) &&
                         event->pos().x() < visualRect(index).x() && m_model != nullptr &&
                         rows_below({m_model->node(index)}) >= busy_rows_threshold;
    const BusyWindow busy(m_busy_window, opening ? BusyWindow::element_rows_threshold : 0);
    QTreeView::mousePressEvent(event);
}

void LibraryRowsView::verticalScrollbarValueChanged(int value)
{
    // Scrolled to the last rows it was given of a long list, the view is given more and lays
    // out every row shown again: past some hundred thousand rows, behind the busy window.
    int given = 0;
    if (m_model != nullptr && value == verticalScrollBar()->maximum()) {
        for (QModelIndex parent = indexAt(QPoint(1, viewport()->height() - 1)).parent();
             parent.isValid(); parent = parent.parent()) {
            if (isExpanded(parent) && m_model->canFetchMore(parent)) {
                given = m_model->rowCount(parent);
                break;
            }
        }
    }
    const BusyWindow busy(m_busy_window, 2 * qint64(given) >= busy_rows_threshold
                                             ? BusyWindow::element_rows_threshold
                                             : 0);
    QTreeView::verticalScrollbarValueChanged(value);
    if (given > 0)
        executeDelayedItemsLayout();
}

void LibraryRowsView::selectAll()
{
    const SelectionMode mode = selectionMode();
    if (m_model == nullptr || selectionModel() == nullptr || mode == SingleSelection ||
        mode == NoSelection) {
        QTreeView::selectAll();
        return;
    }
    // The elements whose rows show, each after its parent: an element the view was not given
    // is never open.
    QVector<Node> shown{CompactRows::top};
    QSet<Node> shown_set{CompactRows::top};
    for (const Node node : expanded_nodes()) {
        if (!shown_set.contains(m_model->rows()->parent(node)))
            continue;
        shown.append(node);
        shown_set.insert(node);
    }
    // The view lays out the rows it was not given, then selects every row it shows.
    qint64 to_give = 0;
    qint64 selected = 0;
    for (const Node node : qAsConst(shown)) {
        to_give += m_model->shown_count(node) - m_model->given_count(node);
        selected += m_model->shown_count(node);
    }
    const BusyWindow busy(m_busy_window, to_give + selected >= busy_rows_threshold
                                             ? BusyWindow::element_rows_threshold
                                             : 0);
    if (to_give > 0) {
        scheduleDelayedItemsLayout();
        for (const Node node : qAsConst(shown))
            m_model->fetch_all(node);
        executeDelayedItemsLayout();
        if (m_busy_window != nullptr && m_busy_window->isVisible())
            BusyWindow::keep_painted();
    }
    QTreeView::selectAll();
}

void LibraryRowsView::expand_all()
{
    open_rows(holders(CompactRows::top, ItemKind::attribute, true), true);
}

void LibraryRowsView::expand_all_folders(bool recursive)
{
    open_rows(holders(CompactRows::top, ItemKind::folder, recursive), true);
}

bool LibraryRowsView::expand_all_sub_items_selected(bool recursive, const QString &type_ele)
{
    if (type_ele != folder_code && type_ele != material_code)
        return false;
    const QVector<Node> selected = selected_nodes();
    if (selected.isEmpty()) {
        log(QStringLiteral("expand_all_sub_items_selected"), QStringLiteral("nothing selected"));
        return false;
    }
    // The element, then the folders and materials below it.
    QVector<Node> opened;
    for (const Node node : selected) {
        if (m_model->shown_count(node) > 0)
            opened.append(node);
        if (recursive)
            opened += holders(node, ItemKind::folder, true);
        if (type_ele == material_code)
            opened += holders(node, ItemKind::material, recursive);
    }
    open_rows(opened, true);
    return true;
}

void LibraryRowsView::collapse_all()
{
    {
        const QSignalBlocker blocker(this);
        collapseAll();
    }
    header_manage();
}

void LibraryRowsView::collapse_all_materials(bool recursive)
{
    close_rows(holders(CompactRows::top, ItemKind::material, recursive));
}

void LibraryRowsView::collapse_all_sub_items(bool recursive, const QString &type_ele)
{
    if (type_ele != folder_code && type_ele != material_code)
        return;
    const QVector<Node> selected = selected_nodes();
    if (selected.isEmpty()) {
        log(QStringLiteral("collapse_all_sub_items"), QStringLiteral("nothing selected"));
        return;
    }
    // Each selected row stays open, with the materials below it (and the folders, for the
    // kind folder) closed.
    open_rows(selected, true);
    QVector<Node> closed;
    for (const Node node : selected) {
        closed += holders(node, ItemKind::material, recursive);
        if (type_ele == folder_code)
            closed += holders(node, ItemKind::folder, recursive);
    }
    close_rows(closed);
}

std::unique_ptr<MyContextMenu> LibraryRowsView::expand_menu_creation()
{
    if (m_model == nullptr || !m_model->has_rows())
        return nullptr;
    const QVector<Node> selected = selected_nodes();
    return expand_menu(*this, selected.isEmpty() ? QString()
                                                 : LibraryRowsModel::kind_code(
                                                       m_model->rows()->kind(selected.first())));
}

std::unique_ptr<MyContextMenu> LibraryRowsView::collapse_menu_creation()
{
    if (m_model == nullptr || !m_model->has_rows())
        return nullptr;
    const QModelIndex current = currentIndex();
    return collapse_menu(
        *this, current.isValid()
                   ? LibraryRowsModel::kind_code(m_model->rows()->kind(m_model->node(current)))
                   : QString());
}

// --- Search

QVector<LibraryRowsView::Node> LibraryRowsView::expanded_nodes() const
{
    QVector<Node> nodes;
    for (const Node node : holders(CompactRows::top, ItemKind::attribute, true)) {
        if (isExpanded(m_model->index_of(node)))
            nodes.append(node);
    }
    return nodes;
}

void LibraryRowsView::save_expansion()
{
    if (m_model != nullptr && !m_model->searching())
        m_expanded_before = expanded_nodes();
}

void LibraryRowsView::no_result_message() const
{
    MessageDialog(QCoreApplication::translate("Hierarchy", "Aucun élément n'a été trouvé"),
                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                  QString(), QString(), warning_icon);
}

bool LibraryRowsView::search_text(const LibraryRowsModel::Search &search)
{
    if (m_model == nullptr)
        return false;
    // What a search costs depends on the values the rows hold (their columns, their length)
    // more than on their count: the busy window shows once the search has taken a moment, and
    // is painted from then on, the opening of the rows found included.
    std::optional<BusyWindow> busy;
    QElapsedTimer searching;
    searching.start();
    const auto painted = [this, &busy, &searching] {
        if (!busy && searching.elapsed() >= busy_after_ms)
            busy.emplace(m_busy_window, BusyWindow::element_rows_threshold);
        if (m_busy_window != nullptr && m_busy_window->isVisible())
            BusyWindow::keep_painted();
    };
    QVector<Node> hits;
    if (!m_model->search(search, &hits, painted)) {
        busy.reset();
        no_result_message();
        return false;
    }
    // The rows found open with the first rows of each element, the first hit given with those
    // before it.
    open_rows(holders(CompactRows::top, ItemKind::attribute, true));
    if (!hits.isEmpty())
        select_nodes({hits.first()});
    return true;
}

bool LibraryRowsView::search_clear()
{
    if (m_model == nullptr || !m_model->search_clear())
        return false;
    open_rows(m_expanded_before);
    return true;
}
