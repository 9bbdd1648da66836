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

#include "tree/catalogitem.h"
#include "tree/catalogrows.h"
#include "tree/view/hierarchy.h"

#include <QCoreApplication>
#include <QDrag>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>

#include <QSignalBlocker>

#include <algorithm>

namespace {

// The catalog trees' menu texts.
QString tree_text(const char *text)
{
    return QCoreApplication::translate("Hierarchy", text);
}

} // namespace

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
    if (model() == nullptr || model()->rowCount() == 0)
        return;
    const int limit = header()->width() - 50;
    const int former = columnWidth(col_cat_value);
    if (former > limit) {
        setColumnWidth(col_cat_value, limit);
        return;
    }
    resizeColumnToContents(col_cat_value);
    if (columnWidth(col_cat_value) < former)
        setColumnWidth(col_cat_value, former);
    header()->setSectionResizeMode(col_cat_value, QHeaderView::Interactive);
}

QVector<LibraryRowsView::Node> LibraryRowsView::selected_nodes() const
{
    QVector<Node> nodes;
    if (m_model == nullptr || selectionModel() == nullptr)
        return nodes;
    QModelIndexList rows = selectionModel()->selectedRows(col_cat_value);
    // In the order of their rows, as the catalog trees give their selection.
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const QModelIndex &left, const QModelIndex &right) { return left.row() < right.row(); });
    nodes.reserve(rows.size());
    for (const QModelIndex &row : qAsConst(rows))
        nodes.append(m_model->node(row));
    return nodes;
}

void LibraryRowsView::tree_selection_manage()
{
    if (selectionModel() == nullptr)
        return;
    const QModelIndexList rows = selectionModel()->selectedRows(col_cat_value);
    if (rows.isEmpty())
        return;
    const QString kept = rows.last().data(type_role).toString();
    QItemSelection dropped;
    for (const QModelIndex &row : rows) {
        if (row.data(type_role).toString() != kept)
            dropped.select(row, row.siblingAtColumn(col_cat_count - 1));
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

// --- Drag

std::optional<DragObject> LibraryRowsView::drag_get_datas()
{
    const QVector<Node> nodes = selected_nodes();
    if (nodes.isEmpty() || m_model == nullptr) {
        log(QStringLiteral("drag_get_datas"), QStringLiteral("nothing selected"));
        return std::nullopt;
    }
    const CompactRows &rows = *m_model->rows();
    // The rows made for a former drag or add are not wanted any more.
    m_model->forget_made();
    QList<CatalogRow> dragged;
    QString kind;
    for (const Node node : nodes) {
        const ItemKind element = rows.kind(node);
        if (element != ItemKind::folder && element != ItemKind::material &&
            element != ItemKind::component) {
            log(QStringLiteral("drag_get_datas"), QStringLiteral("kind not dragged"));
            continue;
        }
        QStandardItem *cell = m_model->made(node);
        const CatalogItem *item = CatalogItem::from(cell);
        if (item == nullptr)
            continue;
        if (element == ItemKind::folder &&
            item->get_children_type_list().contains(component_code)) {
            log(QStringLiteral("drag_get_datas"), QStringLiteral("folder holding components"));
            continue;
        }
        const CatalogRow row = catalog_row_at(catalog_parent(cell), cell->row());
        if (row.isEmpty())
            continue;
        if (kind.isEmpty())
            kind = item->kind_code();
        dragged.append(row);
    }
    if (dragged.isEmpty()) {
        log(QStringLiteral("drag_get_datas"), QStringLiteral("nothing to drag"));
        return std::nullopt;
    }
    return DragObject(dragged, kind);
}

void LibraryRowsView::startDrag(Qt::DropActions supportedActions)
{
    Q_UNUSED(supportedActions)
    m_drag_obj = drag_get_datas();
    auto *data = new QMimeData;
    data->setData(Hierarchy::drag_format, QByteArrayLiteral("1"));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    const QPixmap cursor(copy_icon);
    if (!cursor.isNull())
        drag->setDragCursor(cursor, Qt::CopyAction);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

// --- Search

QVector<LibraryRowsView::Node> LibraryRowsView::expanded_nodes() const
{
    QVector<Node> nodes;
    if (m_model == nullptr)
        return nodes;
    // Only folders and elements with elements below them open.
    QVector<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeLast();
        const int count = m_model->rowCount(parent);
        for (int row = 0; row < count; ++row) {
            const QModelIndex index = m_model->index(row, 0, parent);
            if (m_model->rows()->child_count(m_model->node(index)) > 0 && isExpanded(index)) {
                nodes.append(m_model->node(index));
                pending.append(index);
            }
        }
    }
    return nodes;
}

void LibraryRowsView::expand_nodes(const QVector<Node> &nodes)
{
    for (const Node node : nodes) {
        const QModelIndex index = m_model->index_of(node);
        if (index.isValid())
            expand(index);
    }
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
    QVector<Node> hits;
    if (!m_model->search(search, &hits)) {
        no_result_message();
        return false;
    }
    batch([this] { expandAll(); });
    if (!hits.isEmpty())
        select_nodes({hits.first()});
    return true;
}

bool LibraryRowsView::search_clear()
{
    if (m_model == nullptr || !m_model->search_clear())
        return false;
    batch([this] { expand_nodes(m_expanded_before); });
    return true;
}

// --- Expansion menus

QModelIndexList LibraryRowsView::rows_of_kind(const QModelIndex &parent, ItemKind kind,
                                              bool recursive) const
{
    QModelIndexList found;
    const int count = model()->rowCount(parent);
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = model()->index(row, 0, parent);
        const ItemKind row_kind = m_model->rows()->kind(m_model->node(index));
        if (row_kind == kind)
            found.append(index);
        // Only folders and materials hold elements.
        if (recursive && (row_kind == ItemKind::folder || row_kind == ItemKind::material) &&
            model()->hasChildren(index))
            found += rows_of_kind(index, kind, true);
    }
    return found;
}

void LibraryRowsView::batch(const std::function<void()> &change)
{
    {
        // Each row opened would fit the value column to its rows again.
        const QSignalBlocker blocker(this);
        change();
    }
    header_manage();
}

void LibraryRowsView::expand_kind(ItemKind kind, bool recursive)
{
    for (const QModelIndex &index : rows_of_kind(QModelIndex(), kind, recursive))
        expand(index);
}

void LibraryRowsView::collapse_kind(ItemKind kind, bool recursive)
{
    for (const QModelIndex &index : rows_of_kind(QModelIndex(), kind, recursive))
        collapse(index);
}

void LibraryRowsView::expand_selection(bool recursive, bool folders_only)
{
    for (const Node node : selected_nodes()) {
        const QModelIndex index = m_model->index_of(node);
        if (!index.isValid())
            continue;
        expand(index);
        if (!recursive)
            continue;
        if (folders_only) {
            for (const QModelIndex &folder : rows_of_kind(index, ItemKind::folder, true))
                expand(folder);
        } else {
            expandRecursively(index);
        }
    }
}

void LibraryRowsView::collapse_selection(ItemKind kind)
{
    // Each selected row stays open, with the materials below it (and the folders, for the
    // kind folder) closed.
    for (const Node node : selected_nodes()) {
        const QModelIndex index = m_model->index_of(node);
        if (!index.isValid())
            continue;
        for (const QModelIndex &below : rows_of_kind(index, ItemKind::material, true))
            collapse(below);
        if (kind != ItemKind::folder)
            continue;
        for (const QModelIndex &below : rows_of_kind(index, ItemKind::folder, true))
            collapse(below);
    }
}

std::unique_ptr<MyContextMenu> LibraryRowsView::expand_menu_creation()
{
    if (m_model == nullptr || !m_model->has_rows())
        return nullptr;
    const QVector<Node> selected = selected_nodes();
    const ItemKind kind =
        selected.isEmpty() ? ItemKind::attribute : m_model->rows()->kind(selected.first());
    auto menu = std::make_unique<MyContextMenu>(QString(), QIcon(), false);
    const QPointer<LibraryRowsView> view(this);
    const auto entry = [&menu, view](const QString &icon, const char *text, auto run) {
        menu->add_action(get_icon(icon), tree_text(text), [view, run] {
            if (view)
                view->batch([&view, &run] { run(*view); });
        });
    };
    menu->add_title(tree_text("Catalogue"));
    entry(catalog_icon, "Tous le catalogue", [](LibraryRowsView &view) { view.expandAll(); });
    entry(catalog_icon, "Tous le catalogue (Dossiers)",
          [](LibraryRowsView &view) { view.expand_kind(ItemKind::folder, true); });
    entry(catalog_icon, "Tous le catalogue (Dossiers du 1er niveau)",
          [](LibraryRowsView &view) { view.expand_kind(ItemKind::folder, false); });
    if (kind != ItemKind::folder && kind != ItemKind::material)
        return menu;
    menu->add_title(tree_text("Sélection"));
    entry(selection_all_icon, "Sélection",
          [](LibraryRowsView &view) { view.expand_selection(true, false); });
    if (kind != ItemKind::folder)
        return menu;
    entry(selection_all_icon, "Sélection (Dossiers)",
          [](LibraryRowsView &view) { view.expand_selection(true, true); });
    menu->add_title(tree_text("Sélection (1er niveau)"));
    entry(selection_1_icon, "Sélection (1er niveau)",
          [](LibraryRowsView &view) { view.expand_selection(false, false); });
    return menu;
}

std::unique_ptr<MyContextMenu> LibraryRowsView::collapse_menu_creation()
{
    if (m_model == nullptr || !m_model->has_rows())
        return nullptr;
    const QModelIndex current = currentIndex();
    const ItemKind kind =
        current.isValid() ? m_model->rows()->kind(m_model->node(current)) : ItemKind::attribute;
    auto menu = std::make_unique<MyContextMenu>(QString(), QIcon(), false);
    const QPointer<LibraryRowsView> view(this);
    const auto entry = [&menu, view](const QString &icon, const char *text, auto run) {
        menu->add_action(get_icon(icon), tree_text(text), [view, run] {
            if (view)
                view->batch([&view, &run] { run(*view); });
        });
    };
    menu->add_title(tree_text("Catalogue"));
    entry(catalog_icon, "Tous le catalogue", [](LibraryRowsView &view) { view.collapseAll(); });
    entry(catalog_icon, "Tous le catalogue (Ouvrages)",
          [](LibraryRowsView &view) { view.collapse_kind(ItemKind::material, true); });
    if (kind != ItemKind::folder && kind != ItemKind::material)
        return menu;
    menu->add_title(tree_text("Sélection"));
    entry(selection_all_icon, "Sélection",
          [](LibraryRowsView &view) { view.collapse_selection(ItemKind::folder); });
    if (kind != ItemKind::folder)
        return menu;
    entry(selection_all_icon, "Sélection (Ouvrages)",
          [](LibraryRowsView &view) { view.collapse_selection(ItemKind::material); });
    return menu;
}
