/*
 * Builds the expand and collapse menus from two constant tables whose entries each call one action
 * of an ExpandableTree. The kind of the selection gives the furthest scope offered, and
 * build_menu() walks a table from the top until an entry goes beyond it. The tables must therefore
 * stay sorted by scope, from catalog to folder. Texts are translated and icons loaded only when a
 * menu is built.
 */
#include "expansionmenus.h"

#include "hierarchy.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/ui/mycontextmenu.h"

#include <QPointer>

namespace {

// How far down a menu an entry stands.
enum class MenuScope
{
    // The scopes are compared as numbers, 0, 1 and 2 in this order, so a new one must be inserted
    // at its rank.
    catalog, // always offered
    element, // with a folder or a material
    folder,  // with a folder only
};

// The texts are marked for translation but stored untranslated, which lets the tables be
// compile-time constants and gives a menu the language in force when it is built.
struct MenuEntry
{
    // The title row shown before the entry when it differs from the previous entry's.
    const char *section;
    const char *text;
    // An address is known at compile time, while the string behind it is read in build_menu(), so
    // the tables do not depend on the order in which globals are initialised.
    const QString *icon;
    MenuScope scope;
    // A plain function pointer, so the lambdas in the tables cannot capture anything; the view
    // comes as the argument.
    void (*run)(ExpandableTree &view);
};

constexpr const QString *catalog_picture = &catalog_icon;
constexpr const QString *selection_all_picture = &selection_all_icon;
constexpr const QString *selection_1_picture = &selection_1_icon;

// A folder is offered all six entries, a material the first four, and anything else the first
// three. A catalog entry added after a folder one would be lost to materials.
constexpr MenuEntry expand_entries[] = {
    {QT_TRANSLATE_NOOP("Hierarchy", "Catalogue"),
     QT_TRANSLATE_NOOP("Hierarchy", "Tous le catalogue"), catalog_picture, MenuScope::catalog,
     [](ExpandableTree &view) { view.expand_all(); }},
    {QT_TRANSLATE_NOOP("Hierarchy", "Catalogue"),
     QT_TRANSLATE_NOOP("Hierarchy", "Tous le catalogue (Dossiers)"), catalog_picture,
     MenuScope::catalog, [](ExpandableTree &view) { view.expand_all_folders(true); }},
    {QT_TRANSLATE_NOOP("Hierarchy", "Catalogue"),
     QT_TRANSLATE_NOOP("Hierarchy", "Tous le catalogue (Dossiers du 1er niveau)"), catalog_picture,
     MenuScope::catalog, [](ExpandableTree &view) { view.expand_all_folders(false); }},
    {QT_TRANSLATE_NOOP("Hierarchy", "Sélection"), QT_TRANSLATE_NOOP("Hierarchy", "Sélection"),
     selection_all_picture, MenuScope::element,
     [](ExpandableTree &view) { view.expand_all_sub_items_selected(true, material_code); }},
    {QT_TRANSLATE_NOOP("Hierarchy", "Sélection"),
     QT_TRANSLATE_NOOP("Hierarchy", "Sélection (Dossiers)"), selection_all_picture,
     MenuScope::folder,
     [](ExpandableTree &view) { view.expand_all_sub_items_selected(true, folder_code); }},
    {QT_TRANSLATE_NOOP("Hierarchy", "Sélection (1er niveau)"),
     QT_TRANSLATE_NOOP("Hierarchy", "Sélection (1er niveau)"), selection_1_picture,
     MenuScope::folder,
     [](ExpandableTree &view) { view.expand_all_sub_items_selected(false, material_code); }},
};

// A folder gets all four entries, a material three, anything else two. The codes work the other
// way round from expanding: here folder_code is the wider choice, closing materials and folders,
// so the plain selection entry uses it.
constexpr MenuEntry collapse_entries[] = {
    {QT_TRANSLATE_NOOP("Hierarchy", "Catalogue"),
     QT_TRANSLATE_NOOP("Hierarchy", "Tous le catalogue"), catalog_picture, MenuScope::catalog,
     [](ExpandableTree &view) { view.collapse_all(); }},
    {QT_TRANSLATE_NOOP("Hierarchy", "Catalogue"),
     QT_TRANSLATE_NOOP("Hierarchy", "Tous le catalogue (Ouvrages)"), catalog_picture,
     MenuScope::catalog, [](ExpandableTree &view) { view.collapse_all_materials(true); }},
    {QT_TRANSLATE_NOOP("Hierarchy", "Sélection"), QT_TRANSLATE_NOOP("Hierarchy", "Sélection"),
     selection_all_picture, MenuScope::element,
     [](ExpandableTree &view) { view.collapse_all_sub_items(true, folder_code); }},
    {QT_TRANSLATE_NOOP("Hierarchy", "Sélection"),
     QT_TRANSLATE_NOOP("Hierarchy", "Sélection (Ouvrages)"), selection_all_picture,
     MenuScope::folder,
     [](ExpandableTree &view) { view.collapse_all_sub_items(true, material_code); }},
};

// A kind that is neither folder nor material, such as a component or the empty text of no
// selection, gets the catalog entries only.
MenuScope scope_of(const QString &kind)
{
    if (kind == folder_code)
        return MenuScope::folder;
    if (kind == material_code)
        return MenuScope::element;
    return MenuScope::catalog;
}

template <std::size_t Count>
std::unique_ptr<MyContextMenu> build_menu(ExpandableTree &view, const MenuEntry (&entries)[Count],
                                          const QString &kind)
{
    auto menu = std::make_unique<MyContextMenu>(QString(), QIcon(), false);
    const MenuScope offered = scope_of(kind);
    const char *section = nullptr;
    for (const MenuEntry &entry : entries) {
        if (int(entry.scope) > int(offered))
            break;
        // The texts are compared, not the pointers, since equal literals need not share an
        // address. The three "Catalogue" entries for expanding thus come under one title.
        if (section == nullptr || qstrcmp(section, entry.section) != 0) {
            section = entry.section;
            menu->add_title(Hierarchy::tr(section));
        }
        // The menu may outlive the view it was made for.
        menu->add_action(
            get_icon(*entry.icon), Hierarchy::tr(entry.text),
            [alive = QPointer<QWidget>(view.expandable_view()), target = &view, run = entry.run] {
                // The guard watches the widget because ExpandableTree is no QObject. The bare
                // target pointer may be used only after this test.
                if (alive)
                    run(*target);
            });
    }
    return menu;
}

} // namespace

std::unique_ptr<MyContextMenu> expand_menu(ExpandableTree &view, const QString &kind)
{
    return build_menu(view, expand_entries, kind);
}

std::unique_ptr<MyContextMenu> collapse_menu(ExpandableTree &view, const QString &kind)
{
    return build_menu(view, collapse_entries, kind);
}
