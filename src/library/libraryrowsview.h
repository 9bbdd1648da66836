#pragma once

#include "libraryrowsmodel.h"

#include "tree/dragsource.h"
#include "tree/view/expansionmenus.h"

#include <QSet>
#include <QTreeView>
#include <QVector>

#include <memory>
#include <optional>

class MyContextMenu;
class QStandardItem;
class Splash;

// The tree of a library tab whose rows are kept compact (LibraryRowsModel): set up as the tab's
// catalog tree is, it selects rows of one kind at a time, drags the catalog rows made for the
// selected elements into the catalog tree, keeps its expansion across a search and offers the
// expand and collapse menus of the catalog trees. Rows are opened by the elements that hold
// rows, found in the compact rows, never by a walk of every row shown: a list of millions of
// rows has a few such elements. The view lays out what many rows opened at once behind the
// busy window.
class LibraryRowsView : public QTreeView, public DragSource, public ExpandableTree
{
    Q_OBJECT

public:
    using Node = LibraryRowsModel::Node;

    // Rows shown at once from which opening them shows the busy window: the view lays out
    // some two million rows a second.
    static constexpr int busy_rows_threshold = 500000;
    // Time from which a search shows the busy window.
    static constexpr int busy_after_ms = 100;

    explicit LibraryRowsView(QWidget *parent = nullptr);
    ~LibraryRowsView() override;

    // The busy window shown while many rows open.
    void set_busy_window(Splash *splash) { m_busy_window = splash; }

    LibraryRowsModel *rows_model() const { return m_model; }
    void set_rows_model(LibraryRowsModel *model);

    // Hides the number column and widens the value column to its contents, as the catalog
    // trees do.
    void header_manage();

    // The selected elements, in the order of their rows.
    QVector<Node> selected_nodes() const;
    // Their count, and the first of them (top when none), without a walk of every one.
    int selected_count() const;
    Node first_selected_node() const;
    // Keeps only the selected rows of the kind of the last one selected.
    void tree_selection_manage();
    // Selects the elements' rows (those shown), scrolling to the last.
    void select_nodes(const QVector<Node> &nodes);

    // The selected folders, materials and components that can be dragged, made into catalog
    // rows, or nothing.
    std::optional<DragObject> drag_get_datas();
    const std::optional<DragObject> &drag_obj() const override { return m_drag_obj; }
    // The rows of the elements a drag carries, made at its drop: the question of an add asked
    // first, then the rows made behind the busy window.
    std::optional<DragObject> drop_rows() const override;

    // The question of an add, asked of the elements before any is made: whether each one
    // holding elements takes them along. The elements whose children go along; nothing when
    // the user cancelled.
    std::optional<QSet<Node>> children_ask(const QVector<Node> &nodes) const;
    // The element rows made for the elements, with their branch where `with_children` (all of
    // them when absent) holds them, counted as far as `limit`.
    int rows_to_make(const QVector<Node> &nodes, const std::optional<QSet<Node>> &with_children,
                     int limit) const;

    // Keeps the rows open now, to open them again when a search ends.
    void save_expansion();
    // Filters on the search, opens every row found and selects the first element found; false,
    // after telling the user, when nothing is found.
    bool search_text(const LibraryRowsModel::Search &search);
    // Shows every row again, open as they were when the expansion was kept.
    bool search_clear();
    // Closes the row when it is open, else opens it and scrolls it to the middle.
    void open_or_close(const QModelIndex &index);

    std::unique_ptr<MyContextMenu> expand_menu_creation();
    std::unique_ptr<MyContextMenu> collapse_menu_creation();

    // The menus' entries.
    QWidget *expandable_view() override { return this; }
    void expand_all() override;
    void expand_all_folders(bool recursive) override;
    bool expand_all_sub_items_selected(bool recursive, const QString &type_ele) override;
    void collapse_all() override;
    void collapse_all_materials(bool recursive) override;
    void collapse_all_sub_items(bool recursive, const QString &type_ele) override;

public slots:
    // Ctrl+A: the view is given every row of the open elements first, behind the busy window
    // when they are many, so that the selection holds every row shown once scrolled through.
    void selectAll() override;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    // A click on the arrow of an element holding many rows opens it behind the busy window.
    void mousePressEvent(QMouseEvent *event) override;
    // A Shift+click or a drag selects the rows between two rows as runs of rows of one parent,
    // found from the elements that hold rows shown: the tree view would look at every row
    // between the two, millions in a price list.
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    // The end of the rows given of a long list reached: more are given, behind the busy window
    // when they are many.
    void verticalScrollbarValueChanged(int value) override;

private:
    // The elements below `node` (the node itself first with `with_node`) that hold rows shown:
    // of that kind, or of any kind for ItemKind::attribute, at every level with `recursive`.
    QVector<Node> holders(Node node, ItemKind kind, bool recursive, bool with_node = false) const;
    // Opens or closes the rows of those elements, the view laid out once afterwards and the
    // value column fitted. With `whole`, the view is given every row of each element (and its
    // parents' rows down to it) first; else an element of many rows opens with its first rows.
    void open_rows(const QVector<Node> &nodes, bool whole = false);
    void close_rows(const QVector<Node> &nodes);
    // The rows from `top` to `bottom` in the order the view shows them, in runs of rows of one
    // parent spanning every column; false when `bottom` is not met below `top`.
    bool rows_between(const QModelIndex &top, const QModelIndex &bottom,
                      QItemSelection &rows) const;
    // The rows the view lays out when the elements open.
    qint64 rows_below(const QVector<Node> &nodes) const;
    QVector<Node> expanded_nodes() const;
    void no_result_message() const;
    void log(const QString &function, const QString &detail) const;

    // The selected elements a drag may carry, in the order of their rows, and the kind of the
    // first one; nothing when none may go.
    QVector<Node> draggable_nodes(QString *kind) const;

    LibraryRowsModel *m_model = nullptr;
    Splash *m_busy_window = nullptr;
    std::optional<DragObject> m_drag_obj;
    // The elements the drag under way carries, and the rows made for its drop.
    QVector<Node> m_drag_nodes;
    mutable int m_drop_made_rows = 0;
    // The rows open before a search.
    QVector<Node> m_expanded_before;
};
