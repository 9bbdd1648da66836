/*
 * Shows a catalog in a tree view and leaves selection, search, expansion and drops to helper
 * objects. The view's model is m_cat_filter_2, which stands on m_cat_rows and that on m_cat_model;
 * m_cat_filter_1 stands on the catalog as well and is handed to m_cat_rows. map_to_model() and
 * map_to_filter() carry positions between these models, and a position must not be used with a
 * model it was not made for. loading_model() puts another catalog under the same proxies. Rows
 * that a command takes out and puts back are opened again, and the header sizings this calls for
 * are counted and done together.
 */
#include "hierarchy.h"

#include "draggedelements.h"
#include "expansionmenus.h"
#include "hierarchydrop.h"
#include "hierarchyexpansion.h"
#include "hierarchysearch.h"
#include "hierarchyselection.h"
#include "rowdrag.h"
#include "valuecolumn.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/catalogrows.h"
#include "tree/modelrelease.h"
#include "tree/proxies/elementrowsswitch.h"
#include "tree/proxies/searchkindsswitch.h"
#include "tree/proxies/specialfilterproxymodel.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/splash.h"
#include "foundation/workpulse.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTimerEvent>

#include <utility>

namespace {

QString guid_of(const QModelIndex &index)
{
    return index.data(guid_role).toString();
}

} // namespace

// The models have this view as parent, so Qt deletes them with it. The expansion helper gets the
// two layout calls as functions because they are protected in QAbstractItemView and cannot be
// called from outside a view class.
Hierarchy::Hierarchy(QWidget *parent)
    : QTreeView(parent), m_cat_model(new CatalogModel(this)),
      m_cat_filter_1(new SpecialFilterProxyModel(this)),
      m_cat_rows(new ElementRowsSwitch(m_cat_filter_1, this)),
      m_cat_filter_2(new SearchKindsSwitch(this)),
      m_expansion(std::make_unique<HierarchyExpansion>(
          *this, [this] { scheduleDelayedItemsLayout(); },
          [this] { executeDelayedItemsLayout(); })),
      m_search(std::make_unique<HierarchySearch>(*this)),
      m_drop(std::make_unique<HierarchyDrop>(*this))
{
    // A row that fails the filter still stays when one below it passes, so a match deep in the
    // catalog keeps the folders leading to it.
    m_cat_filter_1->setRecursiveFilteringEnabled(true);
    m_cat_filter_1->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_cat_filter_1->setSortLocaleAware(true);
    m_cat_filter_1->setFilterRole(type_role);
    // The role and expression are in place before the source is set, so rows are not first
    // filtered under other settings.
    m_cat_filter_1->setFilterRegularExpression(HierarchySearch::kinds_expression());
    m_cat_filter_1->setSourceModel(m_cat_model);
    m_cat_rows->set_searching(m_search->text_search_on());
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

    // A row opened by hand can bring wider values into sight, so the column is fitted after it.
    // Code that opens many rows has to block this signal, as rows_back() does, or it pays for one
    // sizing per row.
    connect(this, &QTreeView::expanded, this, &Hierarchy::header_manage);
    m_header_owed_timer.setSingleShot(true);
    // An interval of zero fires when control is back in the event loop, thus after the command
    // that moved the rows.
    m_header_owed_timer.setInterval(0);
    connect(&m_header_owed_timer, &QTimer::timeout, this, [this] {
        // Another call of size_header() may have settled the debt before the timer fires; then
        // nothing is left to do. The argument 0 asks for no sizing beyond those owed.
        if (m_header_owed > 0)
            size_header(0);
    });
    follow_moves(nullptr);
    m_selection = std::make_unique<HierarchySelection>(*this);
}

// Called once m_cat_model is the new catalog, since that is the one connected here. The former one
// loses all its connections to this view, so it cannot report rows while it is being released. The
// constructor passes null, having no former catalog.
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
    // Guids are noted rather than positions, because positions end when the rows are taken out.
    QStringList folders;
    QStringList materials;
    for (const QStandardItem *cell : cells) {
        // Must be asked while the rows are still in the model, as a cell already taken out has no
        // position to map.
        const QModelIndex shown = map_to_filter(cell->index());
        if (shown.isValid() && isExpanded(shown))
            m_reopened.append(guid_of(shown));
        if (cell->hasChildren())
            m_expansion->expanded_rows(cell, folders, materials);
    }
    m_reopened += folders + materials;
}

void Hierarchy::rows_back(const QList<QStandardItem *> &)
{
    if (m_reopened.isEmpty())
        return;
    // The rows may have come back at other places, so they are looked up again by guid. One that
    // the filters hide has no valid position and is passed over below.
    const QVector<QModelIndex> rows = m_selection->view_rows_of(m_reopened);
    m_reopened.clear();
    // More rows may come and go in the same command: the rows are only noted as open here, and
    // the view is laid out once, when the command's rows are all in place. So is the header
    // sized for them (see size_header).
    const QSignalBlocker quiet(this);
    // The layout must be pending before the loop: QTreeView::expand() then only records the row as
    // open. The blocked signals keep each of these calls from reaching header_manage().
    scheduleDelayedItemsLayout();
    for (const QModelIndex &row : rows) {
        if (row.isValid())
            expand(row);
    }
    if (m_expansion->in_batch())
        return;
    // Only the first debt starts the timer. If rows come back three times in one command, the
    // count reaches 3 and a single timeout does the three sizings.
    if (m_header_owed++ == 0)
        m_header_owed_timer.start();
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

// --- Loading and mapping

void Hierarchy::loading_model(QAbstractItemModel *model, const QStringList &expanded_list,
                              const QStringList &selected_list, const QString &catalog_name)
{
    auto *catalog = qobject_cast<CatalogModel *>(model);
    if (catalog == nullptr) {
        log(QStringLiteral("loading_model"), QStringLiteral("not a catalog model"));
        return;
    }
    // The former catalog stays alive until the proxies have moved to the new one; it is released
    // at the very end.
    CatalogModel *former = m_cat_model;
    m_cat_model = catalog;
    // Needed only for another catalog: the same one loaded again is already connected.
    if (former != catalog)
        follow_moves(former);
    // The view takes ownership of the catalog it is given.
    catalog->setParent(this);
    catalog->set_catalog_name(catalog_name);
    m_cat_filter_1->setSourceModel(catalog);
    // Role and expression go back to what the constructor sets, so the text of a search made in
    // the former catalog does not filter the new one.
    HierarchySearch::set_filter_role(m_cat_filter_1, type_role);
    HierarchySearch::set_filter_expression(m_cat_filter_1, HierarchySearch::kinds_expression());
    // m_cat_filter_1 has moved already. Both must stand on the same catalog, because
    // map_to_filter() takes a source position from one and gives it to the other.
    m_cat_rows->setSourceModel(catalog);
    m_cat_rows->set_searching(m_search->text_search_on());

    if (!expanded_list.isEmpty()) {
        expand_list(expanded_list);
        // Finding the rows to open walks the new tree: the busy window is painted after it.
        WorkPulse::now();
    }
    header_manage();
    if (!selected_list.isEmpty() && selectionModel() != nullptr)
        tree_select_list(selected_list);

    // The former tree goes after the new one is painted, a block of rows at a time: freeing a
    // big catalog takes about as long as reading it.
    if (former != catalog) {
        viewport()->update();
        // Not reached when the catalog shown is loaded again, as it is still in use.
        let_go_model(former);
    }
}

void Hierarchy::header_manage()
{
    size_header(1);
}

// Does `fits` sizings and those owed. With two owed, header_manage() makes it 1 + 2 = 3; the debt
// is set to zero in the same step, so the timer does not repeat them.
void Hierarchy::size_header(int fits)
{
    // The sizings owed to rows that came back come first, one each as when they were done at
    // once: a column wider than the limit is narrowed by one sizing and fitted by the next.
    fits += std::exchange(m_header_owed, 0);
    if (!switches::debug)
        setColumnHidden(col_cat_number, true);
    setColumnHidden(col_cat_desc, !m_description_show);
    header()->setFixedHeight(header_height);
    // With the column hidden or no rows there is nothing to fit, and the sizings owed are dropped,
    // their count being already cleared.
    if (!m_description_show || model()->rowCount() == 0)
        return;
    for (int fit = 0; fit < fits; ++fit)
        fit_value_column(*this);
}

// The model a position belongs to decides the number of steps: one from m_cat_rows or
// m_cat_filter_1, which stand directly on the catalog, two from m_cat_filter_2. A position of
// another model, such as a former catalog, gives an invalid one and a line in the log.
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

// m_cat_filter_1 is not on the way from the catalog to the view, so its position goes down to the
// catalog first and then up through m_cat_rows. A row that a search hides gives an invalid
// position, which callers must expect.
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

// The item stays the catalog's own. Null means that the position was invalid or could not be
// mapped.
QStandardItem *Hierarchy::get_qs_by_qm(const QModelIndex &index) const
{
    if (!index.isValid()) {
        log(QStringLiteral("get_qs_by_qm"), QStringLiteral("invalid position"));
        return nullptr;
    }
    const QModelIndex source = map_to_model(index);
    return source.isValid() ? m_cat_model->itemFromIndex(source) : nullptr;
}

// With with_filter the position is one of the view's model, otherwise one of the catalog's, so
// callers must keep the two apart. An invalid answer covers an empty or unknown guid and the root.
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
        return m_selection->view_rows_of({guid}).first();
    const QStandardItem *cell = m_cat_model->get_qs_by_guid(guid);
    // A row is stood for by its value cell, so a guid found in another column does not count.
    if (cell == nullptr || cell->column() != col_cat_value) {
        log(QStringLiteral("get_qm_by_guid"), QStringLiteral("not found : ") + guid);
        return QModelIndex();
    }
    return cell->index();
}

QModelIndex Hierarchy::get_qm_filter_by_qs(const QStandardItem *item) const
{
    // The model is compared because an item of a former catalog can still exist while that catalog
    // is being released, and it has no row in this view.
    if (item == nullptr || item->model() != m_cat_model) {
        log(QStringLiteral("get_qm_filter_by_qs"), QStringLiteral("not an item of the catalog"));
        return QModelIndex();
    }
    return map_to_filter(item->index());
}

QStringList Hierarchy::get_root_children_name(bool upper) const
{
    return m_cat_model->get_children_name(upper);
}

// --- Selection

void Hierarchy::set_selected_uuids(QVector<QUuid> uuids)
{
    m_selection->set_selected_uuids(std::move(uuids));
}

QStandardItem *Hierarchy::get_current_qs() const
{
    return m_selection->get_current_qs();
}

QList<QStandardItem *> Hierarchy::get_qs_selection_list() const
{
    return m_selection->get_qs_selection_list();
}

QStringList Hierarchy::get_guid_selection_list() const
{
    return m_selection->get_guid_selection_list();
}

void Hierarchy::tree_selection_manage()
{
    m_selection->tree_selection_manage();
}

void Hierarchy::selectAll()
{
    // The helper may decline by answering false, and Qt's own selection then takes over.
    if (!m_selection->select_all())
        QTreeView::selectAll();
}

bool Hierarchy::tree_select_list(const QStringList &guid_selection_list, bool scroll_to,
                                 bool expand)
{
    return m_selection->tree_select_list(guid_selection_list, scroll_to, expand);
}

bool Hierarchy::tree_select_list(const QVector<QStandardItem *> &cells, bool scroll_to, bool expand)
{
    return m_selection->tree_select_list(cells, scroll_to, expand);
}

// --- Search

bool Hierarchy::search_clear()
{
    return m_search->search_clear();
}

void Hierarchy::set_busy_window(Splash *splash)
{
    m_busy_window = splash;
}

Splash *Hierarchy::busy_window() const
{
    return m_busy_window;
}

// --- Expansion and collapse

const QStringList &Hierarchy::expanded_list() const
{
    return m_expansion->expanded_list();
}

void Hierarchy::expand_all()
{
    m_expansion->expand_all();
}

void Hierarchy::expand_all_folders(bool recursive)
{
    m_expansion->expand_all_folders(recursive);
}

bool Hierarchy::expand_all_sub_items_selected(bool recursive, const QString &type_ele)
{
    return m_expansion->expand_all_sub_items_selected(recursive, type_ele);
}

bool Hierarchy::expand_list(const QStringList &guid_list, bool with_children)
{
    return m_expansion->expand_list(guid_list, with_children);
}

QStringList Hierarchy::get_qm_model_expanded_list() const
{
    return m_expansion->get_qm_model_expanded_list();
}

void Hierarchy::save_qm_model_expanded_list()
{
    m_expansion->save_qm_model_expanded_list();
}

void Hierarchy::collapse_all()
{
    m_expansion->collapse_all();
}

void Hierarchy::collapse_all_materials(bool recursive)
{
    m_expansion->collapse_all_materials(recursive);
}

void Hierarchy::collapse_all_sub_items(bool recursive, const QString &type_ele)
{
    m_expansion->collapse_all_sub_items(recursive, type_ele);
}

std::unique_ptr<MyContextMenu> Hierarchy::expand_menu_creation()
{
    // This menu goes by the first selected row, whereas the collapse menu goes by the current one,
    // and the two can differ. An empty kind leaves the entries for the whole catalog.
    const QVector<QModelIndex> selected = m_selection->get_qm_filter_selection_list();
    return expand_menu(*this, selected.isEmpty() ? QString()
                                                 : selected.first().data(type_role).toString());
}

std::unique_ptr<MyContextMenu> Hierarchy::collapse_menu_creation()
{
    const QModelIndex current =
        selectionModel() != nullptr ? selectionModel()->currentIndex() : QModelIndex();
    // The current cell may lie in another column, so the kind is read from the value cell of its
    // row.
    return collapse_menu(
        *this, current.isValid() ? current.siblingAtColumn(col_cat_value).data(type_role).toString()
                                 : QString());
}

// --- Drag

std::optional<DragObject> Hierarchy::drag_get_datas() const
{
    const auto log_drag = [this](const QString &detail) {
        log(QStringLiteral("drag_get_datas"), detail);
    };
    // The rows go as they stand in the catalog, each with its Info cells; the kind is the first
    // row's taken.
    QList<CatalogRow> rows;
    QString kind;
    // Runs only for elements whose kind has been accepted, so CatalogItem::from() has already
    // given an element for this item. Answering false leaves out this row alone; the drag is given
    // up only when no row is taken.
    const auto take = [&](QStandardItem *item) {
        // The whole row is fetched through its parent, because a drag carries the description and
        // number cells along with the value cell.
        const CatalogRow row = catalog_row_at(catalog_parent(item), item->row());
        if (row.isEmpty() || !CatalogItem::is_kind(row.at(col_cat_desc), ItemKind::info) ||
            !CatalogItem::is_kind(row.at(col_cat_number), ItemKind::info)) {
            log_drag(QStringLiteral("row without Info cells"));
            return false;
        }
        // Set by the first row taken and then kept: a folder followed by two materials goes under
        // the folder's kind. A row refused above does not count.
        if (kind.isEmpty())
            kind = CatalogItem::from(item)->kind_code();
        rows.append(row);
        return true;
    };
    const bool taken = gather_dragged(
        m_selection->tree_selection_get_list(),
        [](const QStandardItem *item) {
            const CatalogItem *element = CatalogItem::from(item);
            return element != nullptr ? std::optional<ItemKind>(element->kind()) : std::nullopt;
        },
        [](const QStandardItem *item) {
            // Asked of folders only, after the kind was found, so the element is not null here.
            return CatalogItem::from(item)->get_children_type_list().contains(component_code);
        },
        take, log_drag);
    if (!taken)
        return std::nullopt;
    return DragObject(rows, kind);
}

void Hierarchy::startDrag(Qt::DropActions supportedActions)
{
    Q_UNUSED(supportedActions)
    m_drag_obj = drag_get_datas();
    // m_drag_obj has been filled anew, or emptied when nothing may go, so rows of an earlier drag
    // are not left in it.
    run_row_drag(this);
}

void Hierarchy::dragEnterEvent(QDragEnterEvent *event)
{
    event->accept();
    QTreeView::dragEnterEvent(event);
}

void Hierarchy::dragMoveEvent(QDragMoveEvent *event)
{
    // The standard handling comes first because it sets whether the event is accepted;
    // drop_manager() then has the last word. The same call serves dropEvent(), told apart by its
    // last argument.
    QTreeView::dragMoveEvent(event);
    m_drop->drop_manager(event, false);
}

void Hierarchy::dropEvent(QDropEvent *event)
{
    // The standard handling ends the indicator and the auto-scroll; with this action it
    // inserts nothing into the model.
    event->setDropAction(Qt::IgnoreAction);
    QTreeView::dropEvent(event);
    m_drop->drop_manager(event, true);
}

void Hierarchy::dragLeaveEvent(QDragLeaveEvent *event)
{
    // The drag is no longer over the view, so a hover begun here must not run on to its timeout.
    m_drop->hover_stop();
    QTreeView::dragLeaveEvent(event);
}

void Hierarchy::timerEvent(QTimerEvent *event)
{
    // Qt's views run their own timers through this handler too, for delayed layouts and
    // auto-scroll among others. Those must reach QTreeView, or the layouts scheduled above would
    // not be done on time.
    if (!m_drop->hover_timeout(event))
        QTreeView::timerEvent(event);
}
