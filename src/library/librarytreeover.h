#pragma once

#include "librarytree.h"

#include "foundation/ui/mycontextmenu.h"

// What a library tab's list does alike through the view that shows it, whichever form the rows
// have: the catalog tree (Hierarchy) or the list of compact rows (LibraryRowsView). Both views
// keep the selection to one kind, fit the value column, clear a search and make the expand and
// collapse menus under the same names.
template <class View> class LibraryTreeOver : public LibraryTree
{
public:
    explicit LibraryTreeOver(View *view) : m_view(view) {}

    QTreeView *view() const override { return m_view; }

    void selection_changed() override
    {
        m_view->tree_selection_manage();
        if (has_rows())
            m_view->header_manage();
    }

    void search_clear() override { m_view->search_clear(); }

    std::unique_ptr<MyContextMenu> expand_menu() override { return m_view->expand_menu_creation(); }
    std::unique_ptr<MyContextMenu> collapse_menu() override
    {
        return m_view->collapse_menu_creation();
    }

protected:
    View *m_view;
};
