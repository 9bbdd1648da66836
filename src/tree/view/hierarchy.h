#pragma once

#include "tree/dragobject.h"
#include "tree/dragsource.h"
#include "tree/dropplacement.h"
#include "tree/rowintake.h"
#include "tree/view/expansionmenus.h"

#include "foundation/elementkinds.h"

#include <QBasicTimer>
#include <QItemSelection>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTreeView>
#include <QUuid>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class CatalogModel;
class ElementRowsSwitch;
class MyContextMenu;
class QSortFilterProxyModel;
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
// Batch expansion and collapse (the menus, a search, loading) run between expand_start and
// expand_end with the view's signals blocked: no expanded or collapsed signal leaves the view,
// so the document's modification handler that the main window connects to them does not run.
// Single expansions by the user and selection changes do reach it.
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
    // The search filter, shown during a text search (see show_search_filter()).
    SpecialFilterProxyModel *cat_filter_1() const { return m_cat_filter_1; }
    ElementRowsSwitch *cat_rows() const { return m_cat_rows; }
    SearchKindsSwitch *cat_filter_2() const { return m_cat_filter_2; }

    // Whether the description column shows; the main window toggles and stores it.
    bool description_show() const { return m_description_show; }
    void set_description_show(bool show);
    // Expansion saved before a search.
    const QStringList &expanded_list() const { return m_expanded_list; }
    // The last non-empty selection, written by the window that shows the view on every
    // non-empty selection change outside a search; a search and its clearing select it again.
    void set_selected_guid_list(const QStringList &guids);
    // The same, as the elements' guids: thousands of selected elements are kept in one block,
    // their texts made only when a search needs them.
    void set_selected_uuids(QVector<QUuid> uuids) { m_selected_uuids = std::move(uuids); }
    // The payload of the last drag started from this view.
    const std::optional<DragObject> &drag_obj() const override { return m_drag_obj; }

    // --- Loading, mapping and selection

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
    // The selected row that comes last in position order.
    QModelIndex get_current_qm_filter() const;
    QStandardItem *get_current_qs() const;
    QStringList get_root_children_name(bool upper = true) const;
    // View positions (column 0) of the fully selected rows, sorted by row number alone.
    QVector<QModelIndex> get_qm_filter_selection_list() const;
    QList<QStandardItem *> get_qs_selection_list() const;
    QList<QStandardItem *> tree_selection_get_list() const;
    QStringList get_guid_selection_list() const;
    // Keeps only the selected rows of the kind of the most recently selected one.
    void tree_selection_manage();
    // Ctrl+A: every row shown, as the tree view selects them, given to the selection model as
    // whole rows already, one range per run of neighbouring rows: the tree view's own asks the
    // selection model to widen each range to its row, which compares it with every other range
    // (seconds for the open folders of a big catalog).
    void selectAll() override;
    // Clears the selection when the collapsed row holds the first selected row.
    void collapse_changed(const QModelIndex &index);
    // Selects the rows of the guids (an attribute row stands for its element; an ancestor of
    // a row already taken is left out), optionally expanding each and scrolling to the last.
    bool tree_select_list(const QStringList &guid_selection_list, bool scroll_to = true,
                          bool expand = false);
    // The same for cells of the catalog's tree already at hand (a replay's placed elements),
    // which spares looking each one up again by its guid.
    bool tree_select_list(const QVector<QStandardItem *> &cells, bool scroll_to = true,
                          bool expand = false);
    bool tree_scroll_to(const QModelIndex &index);
    // Selects the first component shown, else the first material.
    bool select_first_formula();
    // Guids of the row's ancestors as the view shows them, nearest first.
    QStringList get_guid_parent_list(const QString &guid) const;

    // --- Search

    // The expression of a typed text: the text taken literally, then per mode 1 whole text,
    // 2 starts with, 3 ends with; 0 (and any other mode) contains.
    static QRegularExpression search_get_regex(const QString &text, int mode,
                                               QRegularExpression::PatternOptions case_option);
    // Filters the tree on the text (mode 4: a regular expression), expands every row and
    // selects a hit. False, after telling the user, when nothing is found.
    bool search_text(
        const QString &current_text, int search_column = 0,
        const QString &search_number = QString(), const QString &search_type = QString(),
        int search_mode = 0,
        QRegularExpression::PatternOptions search_case = QRegularExpression::CaseInsensitiveOption);
    // The busy window that a search or its end shows on a big catalog (the document's).
    void set_busy_window(Splash *splash);
    // Restores the normal filters, the expansion saved before the search and the selection.
    // False when no filter had to be removed.
    bool search_clear();
    // Whether any cell of the catalog carries a formula error message.
    bool search_formula_with_error() const;
    // The view shows the search filter's rows, until search_clear(). Called before a search sets
    // the filter's conditions: the filter shows the same rows until then, and the rows the search
    // hides leave the view as it follows the filter (the selection hears of those it loses).
    void show_search_filter();

    // --- Expansion and collapse

    void expand_start();
    void expand_end();
    // The menus under the expand and collapse buttons, for one popup. The expand menu goes as
    // far as the kind of the first selected row allows, the collapse menu as far as the kind
    // of the current row.
    std::unique_ptr<MyContextMenu> expand_menu_creation();
    std::unique_ptr<MyContextMenu> collapse_menu_creation();
    QWidget *expandable_view() override { return this; }
    void expand_all() override;
    void expand_all_folders(bool recursive) override;
    bool expand_all_sub_items_selected(bool recursive, const QString &type_ele) override;
    bool expand_all_sub_items(const QStringList &guid_list, bool recursive = true,
                              const QString &type_ele = material_code);
    // Opens the element, and below it the folders (with `recursive`) and, for the kind
    // "Material", the materials (at every level with `recursive`, else its own). Answers the
    // view positions handled.
    QList<QPersistentModelIndex> expand_all_children(const QString &guid, bool recursive,
                                                     const QString &type_ele);
    bool expand_list(const QStringList &guid_list, bool with_children = false);
    // Guids of the expanded folders, then of the expanded materials, depth first.
    QStringList get_qm_model_expanded_list() const;
    void save_qm_model_expanded_list();
    void collapse_all() override;
    void collapse_all_materials(bool recursive) override;
    // Leaves each selected row open with the materials below it (and the folders, for the
    // kind "Folder") closed.
    void collapse_all_sub_items(bool recursive, const QString &type_ele) override;

    // --- Drag and drop

    // The selected folders, materials and components that can be dragged, or nothing.
    std::optional<DragObject> drag_get_datas() const;
    // Decides a drop (and carries it out with `add`): accepts or ignores the event.
    bool drop_manager(QDropEvent *event, bool add);
    // The same decision for a drag from `source` (a catalog tree or a library tab's list)
    // resting on `index` at `position`.
    bool drop_manager(const DragSource *source, const QModelIndex &index, DropPosition position,
                      bool add);
    // drop_add_hierarchy for the payload of `source`, its rows made first when they are made at
    // the drop.
    bool drop_add(const DragSource &source, const DragObject &payload,
                  QStandardItem *qs_target = nullptr, int add_index = -1);
    // Copies the payload's rows, with new guids, under the target (the root when null) at the
    // index (-1 appends), selects and expands the copies, and says rows_dropped. True when a row
    // was added. The copies go through an intake of set_row_intake's, when there is one.
    bool drop_add_hierarchy(const DragObject &payload, QStandardItem *qs_target = nullptr,
                            int add_index = -1);
    // Gives each drop the intake its copies go through (the open catalog's rules for rows
    // brought in); without one they enter as they are.
    void set_row_intake(std::function<std::unique_ptr<RowIntake>()> make)
    {
        m_row_intake = std::move(make);
    }
    // Whether the library tree's selection may go under the target element (a folder may
    // always go to the top level).
    static bool library_possible_to_add(QObject *library_treeview, QStandardItem *qs_target);
    // The same for a selection whose first element is of that kind code.
    static bool library_kind_possible_to_add(const QString &kind, QStandardItem *qs_target);

    // The row waiting to open under a drag (a view position), invalid when none.
    QModelIndex hover_index() const { return m_hover_index; }
    bool hover_timer_active() const { return m_hover_timer.isActive(); }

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
    // Pairs expand_start and expand_end.
    class Batch
    {
    public:
        explicit Batch(Hierarchy *view) : m_view(view) { m_view->expand_start(); }
        ~Batch() { m_view->expand_end(); }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        Hierarchy *m_view;
    };

    // The last selection kept by set_selected_guid_list or set_selected_uuids, as guids.
    QStringList selected_guid_list() const;

    // Follows the catalog's rows from that model on: keeps the open rows of its element rows
    // that leave the tree for a moment (see CatalogModel::rows_leaving_awhile), and notes rows
    // put in during a search.
    void follow_moves(CatalogModel *former);
    void rows_leaving(const QList<QStandardItem *> &cells);
    void rows_back(const QList<QStandardItem *> &cells);
    // header_manage with `fits` sizings of the value column, after those owed.
    void size_header(int fits);

    // expand_all_children for a view row; answers the rows handled.
    QList<QPersistentModelIndex> expand_children(const QModelIndex &element, bool recursive,
                                                 const QString &type_ele);
    // The view positions of the rows of the guids, found in one walk of the model; invalid
    // for a row not shown.
    QVector<QModelIndex> view_rows_of(const QStringList &guids) const;
    struct ShownRows
    {
        // The guids' own rows.
        QVector<QModelIndex> rows;
        // With elements asked for: the rows of their elements (an attribute row stands for its
        // element), and whether the elements shown are all of one kind.
        QVector<QModelIndex> elements;
        bool one_kind = true;
    };
    // The cells of the guids, in their order; null for a guid not found.
    QVector<QStandardItem *> cells_of(const QStringList &guids) const;
    ShownRows shown_rows_of(const QStringList &guids, bool with_elements) const;
    // tree_select_list for the rows found for the cells.
    bool rows_select(const QVector<QStandardItem *> &cells, const ShownRows &shown_rows,
                     bool scroll_to, bool expand);
    // The same for the cells (null for none); `guids`, when given, name them in the log.
    ShownRows shown_rows_of(const QVector<QStandardItem *> &cells, bool with_elements,
                            const QStringList *guids = nullptr) const;
    // Whether the selected rows are all of one kind: none is then dropped by
    // tree_selection_manage, whichever came last.
    bool selection_of_one_kind() const;
    // expand_list for the rows of the guids, already found.
    bool expand_rows(const QVector<QModelIndex> &rows, const QStringList &guid_list,
                     bool with_children);
    // Guids of the expanded folders and materials below the model row, depth first.
    void expanded_rows(const QStandardItem *parent, QStringList &folders,
                       QStringList &materials) const;
    DropPosition drop_position(const QPoint &position, const QModelIndex &index) const;
    void hover_stop();
    void hover_start(const QModelIndex &index);
    // Whether a search's filters are in force, rather than the tree's own.
    bool search_filters_on() const;
    // Whether the search filter's conditions are other than the tree's own (element rows only).
    bool text_search_on() const;
    // Sets a proxy setting only when it differs; true when it changed.
    static bool set_filter_expression(QSortFilterProxyModel *proxy,
                                      const QRegularExpression &expression);
    static bool set_filter_key_column(QSortFilterProxyModel *proxy, int column);
    static bool set_filter_role(QSortFilterProxyModel *proxy, int role);
    // The expression that hides attribute rows (empty in a debug build).
    static QRegularExpression kinds_expression();
    void no_result_message() const;
    void log(const QString &function, const QString &detail) const;

    CatalogModel *m_cat_model = nullptr;
    QPointer<Splash> m_busy_window;
    SpecialFilterProxyModel *m_cat_filter_1 = nullptr;
    ElementRowsSwitch *m_cat_rows = nullptr;
    SearchKindsSwitch *m_cat_filter_2 = nullptr;
    bool m_description_show = true;
    QStringList m_expanded_list;
    QVector<QUuid> m_selected_uuids;
    std::optional<DragObject> m_drag_obj;
    QPersistentModelIndex m_hover_index;
    // The open rows of the rows away for a moment, by guid.
    QStringList m_reopened;
    QBasicTimer m_hover_timer;
    int m_batch_depth = 0;
    // The header sizings put off while rows came back during a command: the next sizing does
    // them first, or the event loop's next turn does.
    int m_header_owed = 0;
    bool m_signals_were_blocked = false;
    // The selected rows in row order, kept while neither the selection nor the shown rows
    // change: the buttons and the panel ask for them several times after each command, which
    // may have selected thousands of rows.
    struct SelectedRows
    {
        QItemSelection selection;
        QVector<QModelIndex> rows;
        // Their value cells, once asked for.
        std::optional<QList<QStandardItem *>> items;
    };
    mutable std::optional<SelectedRows> m_selected_rows;
    std::function<std::unique_ptr<RowIntake>()> m_row_intake;
};
