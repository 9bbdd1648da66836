#pragma once

#include <QString>

#include <memory>

class MyContextMenu;
class QWidget;

// What the expand and collapse menus open and close: a catalog tree, or a library tab's list of
// compact rows. `type_ele` is a kind code: folder_code or material_code.
class ExpandableTree
{
public:
    virtual ~ExpandableTree() = default;

    // The view itself: a menu may outlive it.
    virtual QWidget *expandable_view() = 0;
    // Every row.
    virtual void expand_all() = 0;
    // The folders, at every level or the top level only.
    virtual void expand_all_folders(bool recursive) = 0;
    // The selected rows, with the folders below them (with `recursive`) and the materials
    // below them too for material_code (at every level with `recursive`, else the first).
    virtual bool expand_all_sub_items_selected(bool recursive, const QString &type_ele) = 0;
    virtual void collapse_all() = 0;
    // The materials, at every level or the top level only.
    virtual void collapse_all_materials(bool recursive) = 0;
    // Below each selected row, which stays open: the materials, and the folders too for
    // folder_code.
    virtual void collapse_all_sub_items(bool recursive, const QString &type_ele) = 0;
};

// The expand and collapse menus of a tree, popped under the action bar's and the library
// tabs' expand and collapse buttons. `kind` is the kind code of the selection that decides how
// far the menu goes: the whole catalog always, the selection for a folder or a material, the
// folder entries for a folder only.
std::unique_ptr<MyContextMenu> expand_menu(ExpandableTree &view, const QString &kind);
std::unique_ptr<MyContextMenu> collapse_menu(ExpandableTree &view, const QString &kind);
