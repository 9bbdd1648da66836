#pragma once

#include <QString>

#include <memory>

class Hierarchy;
class MyContextMenu;

// The expand and collapse menus of a catalog tree, popped under the action bar's and the
// library tabs' expand and collapse buttons. `kind` is the kind code of the selection that
// decides how far the menu goes: the whole catalog always, the selection for a folder or a
// material, the folder entries for a folder only.
std::unique_ptr<MyContextMenu> expand_menu(Hierarchy &view, const QString &kind);
std::unique_ptr<MyContextMenu> collapse_menu(Hierarchy &view, const QString &kind);
