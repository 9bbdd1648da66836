#pragma once

#include "tree/dragobject.h"
#include "tree/dragsource.h"
#include "tree/dropplacement.h"
#include "tree/rowintake.h"
#include "tree/view/expansionmenus.h"

#include "foundation/elementkinds.h"

#include <QItemSelection>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QTreeView>
#include <QUuid>
#include <QVector>

#include <memory>
#include <optional>

class CatalogModel;
class ElementRowsSwitch;
class HierarchyDrop;
class HierarchyExpansion;
class HierarchySearch;
class HierarchySelection;
class MyContextMenu;
class QStandardItem;
class SearchKindsSwitch;
class Splash;
class SpecialFilterProxyModel;

// The tree view of one catalog: the main window's tree and the tree of every library tab.
//
// The catalog model sits behind two proxies. The first (an ElementRowsSwitch) shows the
// catalog's element rows outside a text search, and during one the rows of the search filter
// (a SpecialFilterProxyModel over the catalog, `cat_filter_1`), which carries the text
// condition; the second (a SearchKindsSwitch) shows the first's rows as they are, and carries
// the searched kinds during a search. The second proxy is the view's model for the view's whole
// life: loading a catalog replaces only the sources of the first proxy and of the search filter,
// so the selection model and every connection made to the view survive a change of catalog.
//
// Positions come in four sorts: model positions, search-filter positions, first-proxy positions
// and view positions (second proxy). Operations taking a position accept any of them. A row is
// found again by the guid of its value cell.
//
// The view owns its models, maps positions between them and fits its header; its parts do the
// rest, one job each: the selection (HierarchySelection), which rows are open
// (HierarchyExpansion), the text search (HierarchySearch) and the drops (HierarchyDrop). The
// view keeps the calls most of the program makes and hands them to its parts.
//
// Library trees start drags, the main tree accepts drops: a drop copies the dragged library
// rows with new guids. The drag data carry no rows; the target reads them from the source view.
class Hierarchy : public QTreeView, public DragSource, public ExpandableTree
{
    Q_OBJECT

public:
    // The marker format of a drag between catalog trees; its content is the one byte "1".
    static inline const QString drag_format =
        QStringLiteral("application/x-qabstractitemmodeldatalist");
    // How long the pointer rests on a row during a drag before the row opens.
    static constexpr int hover_delay_ms = 600;
    static constexpr int header_height = 24;

    explicit Hierarchy(QWidget *parent = nullptr);
    ~Hierarchy() override;

    CatalogModel *cat_model() const { return m_cat_model; }
    // The search filter, shown during a text search (see HierarchySearch::show_search_filter()).
    SpecialFilterProxyModel *cat_filter_1() const { return m_cat_filter_1; }
    ElementRowsSwitch *cat_rows() const { return m_cat_rows; }
    SearchKindsSwitch *cat_filter_2() const { return m_cat_filter_2; }

    // Whether the description column shows; the main window toggles and stores it.
    bool description_show() const { return m_description_show; }
    void set_description_show(bool show);
    // Expansion saved before a search.
    const QStringList &expanded_list() const;
    // The last non-empty selection, as the elements' guids (see
    // HierarchySelection::set_selected_uuids).
    void set_selected_uuids(QVector<QUuid> uuids);
    // The payload of the last drag started from this view.
    const std::optional<DragObject> &drag_obj() const override { return m_drag_obj; }

    // The parts of the view, one job each.
    HierarchySelection &selection() const { return *m_selection; }
    HierarchyExpansion &expansion() const { return *m_expansion; }
    HierarchySearch &search() const { return *m_search; }
    HierarchyDrop &drop() const { return *m_drop; }

    // --- Loading and mapping

    // Installs a freshly read catalog (the view takes the model) with its expansion and
    // selection. Anything but a CatalogModel changes nothing.
    void loading_model(QAbstractItemModel *model, const QStringList &expanded_list,
                       const QStringList &selected_list, const QString &catalog_name);
    // Hides the number column (and the description column when asked) and widens the value
    // column to its contents; it never narrows by itself.
    void header_manage();

    QModelIndex map_to_model(const QModelIndex &index) const;
    QModelIndex map_to_filter(const QModelIndex &index) const;
    // The item's parent; the model's root for a top-level item.
    QStandardItem *get_parent(const QStandardItem *item) const;
    QStandardItem *get_qs_by_qm(const QModelIndex &index) const;
    // The row whose value cell carries the guid: a model position, or a view position with
    // `with_filter` (rows the proxies hide are then not found).
    QModelIndex get_qm_by_guid(const QString &guid, bool with_filter = false) const;
    QModelIndex get_qm_filter_by_qs(const QStandardItem *item) const;
    QStringList get_root_children_name(bool upper = true) const;

    // --- Selection (see HierarchySelection)

    // The value cell of the selected row that comes last in position order.
    QStandardItem *get_current_qs() const;
    // The selected rows' value cells, sorted by row number alone.
    QList<QStandardItem *> get_qs_selection_list() const;
    QStringList get_guid_selection_list() const;
    // Keeps only the selected rows of the kind of the most recently selected one.
    void tree_selection_manage();
    // Ctrl+A (see HierarchySelection::select_all).
    void selectAll() override;
    // Selects the rows of the guids (an attribute row stands for its element; an ancestor of
    // a row already taken is left out), optionally expanding each and scrolling to the last.
    bool tree_select_list(const QStringList &guid_selection_list, bool scroll_to = true,
                          bool expand = false);
    // The same for cells of the catalog's tree already at hand (a replay's placed elements),
    // which spares looking each one up again by its guid.
    bool tree_select_list(const QVector<QStandardItem *> &cells, bool scroll_to = true,
                          bool expand = false);

    // --- Search (see HierarchySearch::search_text)

    // Restores the normal filters, the expansion saved before the search and the selection.
    // False when no filter had to be removed.
    bool search_clear();
    // The busy window that a search, its end or a drop shows on a big catalog (the document's).
    void set_busy_window(Splash *splash);
    Splash *busy_window() const;

    // --- Expansion and collapse (see HierarchyExpansion)

    // The menus under the expand and collapse buttons, for one popup. The expand menu goes as
    // far as the kind of the first selected row allows, the collapse menu as far as the kind
    // of the current row.
    std::unique_ptr<MyContextMenu> expand_menu_creation();
    std::unique_ptr<MyContextMenu> collapse_menu_creation();
    QWidget *expandable_view() override { return this; }
    void expand_all() override;
    void expand_all_folders(bool recursive) override;
    bool expand_all_sub_items_selected(bool recursive, const QString &type_ele) override;
    bool expand_list(const QStringList &guid_list, bool with_children = false);
    // Guids of the expanded folders, then of the expanded materials, depth first.
    QStringList get_qm_model_expanded_list() const;
    void save_qm_model_expanded_list();
    void collapse_all() override;
    void collapse_all_materials(bool recursive) override;
    void collapse_all_sub_items(bool recursive, const QString &type_ele) override;

    // --- Drag (the drops: see HierarchyDrop)

    // The selected folders, materials and components that can be dragged, or nothing.
    std::optional<DragObject> drag_get_datas() const;

signals:
    // A drop copied rows into the catalog: a change the history does not keep.
    void rows_dropped();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // Follows the catalog's rows from that model on: keeps the open rows of its element rows
    // that leave the tree for a moment (see CatalogModel::rows_leaving_awhile), and notes rows
    // put in during a search.
    void follow_moves(CatalogModel *former);
    void rows_leaving(const QList<QStandardItem *> &cells);
    void rows_back(const QList<QStandardItem *> &cells);
    // header_manage with `fits` sizings of the value column, after those owed.
    void size_header(int fits);
    void log(const QString &function, const QString &detail) const;

    CatalogModel *m_cat_model = nullptr;
    QPointer<Splash> m_busy_window;
    SpecialFilterProxyModel *m_cat_filter_1 = nullptr;
    ElementRowsSwitch *m_cat_rows = nullptr;
    SearchKindsSwitch *m_cat_filter_2 = nullptr;
    bool m_description_show = true;
    std::optional<DragObject> m_drag_obj;
    // The open rows of the rows away for a moment, by guid.
    QStringList m_reopened;
    // The header sizings put off while rows came back during a command: the next sizing does
    // them first, or the event loop's next turn does.
    int m_header_owed = 0;
    // Runs the owed sizings at the event loop's next turn: a timer of no interval, which a busy
    // window painted in the middle of the command holds back, where a queued call would have
    // laid out the whole tree there.
    QTimer m_header_owed_timer;
    std::unique_ptr<HierarchySelection> m_selection;
    std::unique_ptr<HierarchyExpansion> m_expansion;
    std::unique_ptr<HierarchySearch> m_search;
    std::unique_ptr<HierarchyDrop> m_drop;
};
