#pragma once

#include "libraryrowsmodel.h"

#include "tree/dragsource.h"

#include <QTreeView>

#include <functional>
#include <memory>
#include <optional>

class MyContextMenu;
class QStandardItem;

// The tree of a library tab whose rows are kept compact (LibraryRowsModel): set up as the tab's
// catalog tree is, it selects rows of one kind at a time, drags the catalog rows made for the
// selected elements into the catalog tree, keeps its expansion across a search and offers the
// expand and collapse menus of the catalog trees.
class LibraryRowsView : public QTreeView, public DragSource
{
    Q_OBJECT

public:
    using Node = LibraryRowsModel::Node;

    explicit LibraryRowsView(QWidget *parent = nullptr);
    ~LibraryRowsView() override;

    LibraryRowsModel *rows_model() const { return m_model; }
    void set_rows_model(LibraryRowsModel *model);

    // Hides the number column and widens the value column to its contents, as the catalog
    // trees do.
    void header_manage();

    // The selected elements, in the order of their rows.
    QVector<Node> selected_nodes() const;
    // Keeps only the selected rows of the kind of the last one selected.
    void tree_selection_manage();
    // Selects the elements' rows (those shown), scrolling to the last.
    void select_nodes(const QVector<Node> &nodes);

    // The selected folders, materials and components that can be dragged, made into catalog
    // rows, or nothing.
    std::optional<DragObject> drag_get_datas();
    const std::optional<DragObject> &drag_obj() const override { return m_drag_obj; }

    // Keeps the rows open now, to open them again when a search ends.
    void save_expansion();
    // Filters on the search, opens every row found and selects the first element found; false,
    // after telling the user, when nothing is found.
    bool search_text(const LibraryRowsModel::Search &search);
    // Shows every row again, open as they were when the expansion was kept.
    bool search_clear();

    std::unique_ptr<MyContextMenu> expand_menu_creation();
    std::unique_ptr<MyContextMenu> collapse_menu_creation();

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // Runs a change that opens or closes many rows, the value column fitted once afterwards.
    void batch(const std::function<void()> &change);
    QVector<Node> expanded_nodes() const;
    void expand_nodes(const QVector<Node> &nodes);
    // The rows of that kind below `parent`, at every level with `recursive`.
    QModelIndexList rows_of_kind(const QModelIndex &parent, ItemKind kind, bool recursive) const;
    void expand_kind(ItemKind kind, bool recursive);
    void collapse_kind(ItemKind kind, bool recursive);
    void expand_selection(bool recursive, bool folders_only);
    void collapse_selection(ItemKind kind);
    void no_result_message() const;
    void log(const QString &function, const QString &detail) const;

    LibraryRowsModel *m_model = nullptr;
    std::optional<DragObject> m_drag_obj;
    // The rows open before a search.
    QVector<Node> m_expanded_before;
};
