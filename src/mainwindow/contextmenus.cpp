/*
 * Builds the right-click menus of an ActionBar, one for the catalog tree and one for the attribute
 * panel. The tree's menu comes from a static table: hierarchie_menu_fill reads the moment's state
 * into a TreeState, walks the sections and passes each entry on offer to tree_entry_add, while
 * attribut_menu_fill adds its entries one by one in code. Both begin with menu_restart and share
 * m_sub_menus, which owns the sub-menus of whichever menu was filled last. Commands reach the bar,
 * the catalog and the search bar directly or through the std::function members set in the
 * constructor.
 */
#include "contextmenus.h"

#include "actionbar.h"
#include "mainwindow.h"
#include "searchbar.h"
#include "ui_mainwindow.h"

#include "document/ui/catalogdatas.h"
#include "foundation/elementkinds.h"
#include "foundation/helpids.h"
#include "foundation/icons.h"
#include "foundation/ui/mycontextmenu.h"
#include "models/modelconfig.h"
#include "models/models.h"
#include "tree/catalogitem.h"
#include "tree/clipboarddatas.h"
#include "tree/material.h"
#include "tree/view/hierarchy.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// The kind is lower-cased before it enters the resource path, so "Attribute" gives
// ":/Images/attribute.png"; an image for a new kind needs a lower-case file name.
QIcon kind_icon(const QString &kind)
{
    return get_icon(QStringLiteral(":/Images/") + kind.toLower() + QStringLiteral(".png"));
}

// Gives an empty string both for a null item and for an item that CatalogItem::from turns into
// null, so callers compare the result with the kind codes without a null check of their own.
QString kind_of(const QStandardItem *item)
{
    const CatalogItem *element = item ? CatalogItem::from(item) : nullptr;
    return element ? element->kind_code() : QString();
}

// An object name is the prefix followed by the kind, "Add_Attribute" for instance. The bar's click
// filter works on these names, so a change here has to be matched there.
const QString add_prefix = QStringLiteral("Add_");
const QString paste_prefix = QStringLiteral("Paste_");

} // namespace

// An empty name matches any name, so the search goes by type alone and stays among the bar's
// direct children. The constructor parents a new instance to the bar, which is how the next call
// finds it and what deletes it with the bar.
ContextMenus *ContextMenus::of(ActionBar *bar)
{
    auto *menus = bar->findChild<ContextMenus *>(QString(), Qt::FindDirectChildrenOnly);
    return menus ? menus : new ContextMenus(bar);
}

// The lambdas capture the bar pointer and not this object; the bar is the parent and so outlives
// them. Each member can be replaced or emptied later, which is why the code that calls them tests
// them first.
ContextMenus::ContextMenus(ActionBar *bar) : QObject(bar), bar(bar)
{
    // A click on an "Add_"/"Paste_" entry is the bar's own filter on the two menus.
    paste_action = [bar](const QString &title, const QString &kind, const QString &id) {
        bar->hierarchy_paste_action(title, kind, id);
    };
    // The formula widget is closed whatever follows. The selection change is announced only when
    // the catalog exists and its call returns true.
    material_to_new_folder = [bar] {
        bar->qly->formula_widget_close();
        if (bar->catalog && bar->catalog->elements().material_to_new_folder())
            bar->hierarchie_selection_change();
    };
    attribute_paste_is_valid = [bar](const QList<QStandardItem *> &selection) {
        return bar->catalog && bar->catalog->clipboards().attribute_paste_is_valid(selection);
    };
    // Each entry gets the kind that was asked for, not one of its own, so the test `model.kind ==
    // kind` in hierarchie_sous_menu_ajouter holds for these models too.
    models_of_kind = [](const QString &kind) {
        QList<ModelEntry> models;
        // The menu puts its own "Sans attribut" first.
        for (const ModelMenuEntry &entry : recherche_type_element(kind))
            if (entry.title != model_none_title())
                models.append(ModelEntry{entry.title, get_icon(entry.icon), entry.tooltip, kind});
        return models;
    };
    // Anything that is neither a material nor a component falls through to the attribute creation,
    // so a new kind with models needs its own branch here.
    model_add = [bar](const QString &kind, const QString &model_name) {
        if (kind == material_code)
            bar->material_add_action(model_name);
        else if (kind == component_code)
            bar->component_add_action(model_name);
        else
            bar->attribut_lancer_creation(model_name);
    };
    search_link = [bar](const QString &name) {
        if (bar->qly->search_bar)
            bar->qly->search_bar->search_link(name);
    };
}

ContextMenus::~ContextMenus() = default;

// The last return is a fallback: an unknown or empty kind is also labelled "Attribut".
QString ContextMenus::kind_label(const QString &kind)
{
    if (kind == folder_code)
        return tr("Dossier");
    if (kind == material_code)
        return tr("Ouvrage");
    if (kind == component_code)
        return tr("Composant");
    if (kind == link_code)
        return tr("Lien");
    return tr("Attribut");
}

// The menu belongs to m_sub_menus and the returned pointer is only borrowed: it dies at the next
// menu_restart. Growth of the vector moves the unique_ptrs but not the menus, so pointers handed
// out earlier in the same filling stay valid.
MyContextMenu *ContextMenus::new_sub_menu(const QString &help_id)
{
    m_sub_menus.push_back(std::make_unique<MyContextMenu>());
    MyContextMenu *menu = m_sub_menus.back().get();
    menu->setWhatsThis(help_id);
    connect(menu, &MyContextMenu::help_request, bar->qly, &Mainwindow::help_request);
    return menu;
}

// The menu is cleared first, so its actions go before the sub-menus they point to. The sub-menu
// list is common to both menus: filling one also destroys the sub-menus of the other, which must
// therefore be refilled before it is shown again.
bool ContextMenus::menu_restart(MyContextMenu *menu)
{
    menu->clear();
    m_sub_menus.clear();
    return bar->qly->catalog_open();
}

// An empty clipboard answers false before the selection is even read. With rows in it, an unset
// attribute_paste_is_valid counts as consent. The catalog must exist, as it is used without a
// test.
bool ContextMenus::attribute_clipboard_pastable() const
{
    const ClipboardDatas &clipboard = bar->catalog->clipboards().paste_source(attribute_code);
    if (clipboard.len_datas() == 0)
        return false;
    return !attribute_paste_is_valid ||
           attribute_paste_is_valid(bar->hierarchy->get_qs_selection_list());
}

// -------------------------------------------------------------------------------------------
// The tree's menu

// What one right click on the tree offers: read once, before the entries are added.
struct ContextMenus::TreeState
{
    // The pointers are borrowed. tree_entry_add copies the whole state into the action of each
    // entry with a command, so a click works with the values read when the menu was filled,
    // current_name among them.
    ContextMenus *menus = nullptr;
    ActionBar *bar = nullptr;
    Ui_MainWindow *ui = nullptr;
    Hierarchy *view = nullptr;
    QString current_kind;
    QString current_name;
    // The kinds that may be pasted at the current row.
    QStringList pastable_kinds;
    bool changed = false;
    bool links_shown = false;
};

// One entry of the tree's menu. An entry with a button runs the command of that button and is
// offered while the button is enabled: the command rules (commandrules.h) set the buttons for
// the selection before each right click. The menu's own entries say when they are offered.
struct ContextMenus::TreeEntry
{
    // What the entry opens, which also names add and paste entries (Add_/Paste_ and the kind).
    enum class SubMenu
    {
        none,
        expand,
        collapse,
        add,
        // Kept apart from `add` because its list is built from the link buttons by
        // hierarchie_sous_menu_lien and not from the models of a kind.
        add_link,
        paste,
    };

    // The text, in the context "ContextMenus"; none for a separator.
    const char *text;
    // May be null only for a separator or when icon_of is set, since tree_entry_add dereferences
    // it otherwise.
    const QString *icon = nullptr;
    // The command's button: its tooltip, its help id and, by default, whether it is offered.
    QPushButton *Ui_MainWindow::*button = nullptr;
    // Takes precedence over the button's state when set. An entry with neither a rule nor a button
    // is never offered.
    bool (*offered)(const TreeState &state, const TreeEntry &entry) = nullptr;
    // A plain function pointer, so the lambdas of the table can capture nothing and take all they
    // need from the state. Null for entries that open a sub-menu.
    void (*run)(const TreeState &state) = nullptr;
    // The value sets which other fields are required: `add`, `add_link` and `paste` need a kind,
    // `add` also needs a button for its help id, and `paste` needs help_id.
    SubMenu sub_menu = SubMenu::none;
    // The element kind of an add or paste entry.
    const QString *kind = nullptr;
    // The help id of an entry without a button.
    const QString *help_id = nullptr;
    // An icon that follows the state instead of `icon`.
    const QString &(*icon_of)(const TreeState &state) = nullptr;
};

// A titled section of the tree's menu. Its title comes before its first entry offered, or,
// with a rule of its own, whenever the rule holds.
struct ContextMenus::TreeSection
{
    const char *title;
    std::vector<TreeEntry> entries;
    bool (*title_shown)(const TreeState &state) = nullptr;
};

namespace {

using TreeState = ContextMenus::TreeState;
using TreeEntry = ContextMenus::TreeEntry;
using SubMenu = ContextMenus::TreeEntry::SubMenu;

// The button is named by a pointer to member and resolved on the state's ui, so the static table
// is tied to no particular window. In Qt, isEnabled is also false while a parent widget is
// disabled.
bool button_on(QPushButton *Ui_MainWindow::*button, const TreeState &state)
{
    return (state.ui->*button)->isEnabled();
}

// The rules of the entries that no button carries.
bool changes_to_save(const TreeState &state, const TreeEntry &)
{
    // Replaces the button's own state for the save entries; their buttons then serve only for the
    // tooltip and the help id.
    return state.changed;
}

// Needed for an entry without a button, which would otherwise be left out: the loop reads a
// missing rule as "ask the button".
bool always(const TreeState &, const TreeEntry &)
{
    return true;
}

// The rule of the separator above the two fold entries: it appears if at least one of them will,
// so no line is left hanging at the end of the section.
bool fold_buttons_on(const TreeState &state, const TreeEntry &)
{
    return button_on(&Ui_MainWindow::expand_all_bt, state) ||
           button_on(&Ui_MainWindow::collapse_all_bt, state);
}

// Looks at the current row alone; the kinds of the other selected rows play no part.
bool material_current(const TreeState &state, const TreeEntry &)
{
    return state.current_kind == material_code;
}

bool links_shown(const TreeState &state, const TreeEntry &)
{
    return state.links_shown;
}

// The element clipboard of the kind holds rows that may go at the current row.
bool elements_pastable(const TreeState &state, const TreeEntry &entry)
{
    // The kind is tested first, so the clipboard is consulted only for kinds that the current row
    // accepts. The entry must carry a kind.
    return state.pastable_kinds.contains(*entry.kind) &&
           state.bar->catalog->clipboards().paste_source(*entry.kind).len_datas() > 0;
}

// The models section shows its first entry whenever it shows.
bool model_buttons_on(const TreeState &state, const TreeEntry &)
{
    // With model_bt disabled and model_add_bt enabled, the entry that shows the models is still
    // offered. The attribute panel's menu differs: there each entry follows its own button.
    return button_on(&Ui_MainWindow::model_bt, state) ||
           button_on(&Ui_MainWindow::model_add_bt, state);
}

// Decides a section title and not an entry, hence no TreeEntry parameter. With paste_bt alone
// enabled the title is shown although the paste entries belong to the next section.
bool edit_buttons_on(const TreeState &state)
{
    return button_on(&Ui_MainWindow::del_bt, state) || button_on(&Ui_MainWindow::cut_bt, state) ||
           button_on(&Ui_MainWindow::copy_bt, state) || button_on(&Ui_MainWindow::paste_bt, state);
}

// The icon announces what a click will do: while descriptions are shown it is the "off" one. It
// returns a reference, so both icons must be objects that outlive the call.
const QString &description_icon(const TreeState &state)
{
    return state.view->description_show() ? description_off_icon : description_on_icon;
}

} // namespace

const std::vector<ContextMenus::TreeSection> &ContextMenus::tree_sections()
{
    using Ui = Ui_MainWindow;
    // Built once, at the first call, and then shared. The entries are filled by position in the
    // order of TreeEntry's fields, so a field inserted in the middle of that struct shifts every
    // value here; add new ones at the end. Titles and texts are only marked for translation and go
    // through tr at each filling, so they follow the language in use then.
    static const std::vector<TreeSection> sections = {
        {QT_TR_NOOP("Enregistrer"),
         {{QT_TR_NOOP("Enregistrer"), &save_icon, &Ui::save_bt, changes_to_save,
           [](const TreeState &s) { s.bar->qly->catalog_save(); }},
          {QT_TR_NOOP("Mettre à jour les catalogues"), &update_cat_icon, &Ui::update_cat_bt,
           changes_to_save, [](const TreeState &s) { s.bar->qly->catalogue_update(); }}}},
        {QT_TR_NOOP("Affichage"),
         {{QT_TR_NOOP("Afficher / Masquer les descriptions de la hiérarchie"), nullptr, nullptr,
           always,
           [](const TreeState &s) { s.view->set_description_show(!s.view->description_show()); },
           SubMenu::none, nullptr, &help_interface_hierarchy, description_icon},
          {nullptr, nullptr, nullptr, fold_buttons_on},
          {QT_TR_NOOP("Déplier"), &expand_all_icon, &Ui::expand_all_bt, nullptr, nullptr,
           SubMenu::expand},
          {QT_TR_NOOP("Replier"), &collapse_all_icon, &Ui::collapse_all_bt, nullptr, nullptr,
           SubMenu::collapse}}},
        {QT_TR_NOOP("Déplacement"),
         {{QT_TR_NOOP("Monter"), &move_up_icon, &Ui::move_up_bt, nullptr,
           [](const TreeState &s) { s.bar->monter(); }},
          {QT_TR_NOOP("Descendre"), &move_down_icon, &Ui::move_down_bt, nullptr,
           [](const TreeState &s) { s.bar->descendre(); }},
          {QT_TR_NOOP("Déplacer les ouvrages dans un nouveau dossier"), &merge_icon, nullptr,
           material_current,
           [](const TreeState &s) {
               if (s.menus->material_to_new_folder)
                   s.menus->material_to_new_folder();
           },
           SubMenu::none, nullptr, &help_interface_hierarchy}}},
        {QT_TR_NOOP("Ajouter"),
         {{QT_TR_NOOP("Dossier"), &folder_icon, &Ui::folder_add_bt, nullptr,
           [](const TreeState &s) { s.bar->folder_add(); }},
          {QT_TR_NOOP("Ouvrage"), &material_icon, &Ui::material_add_bt, nullptr, nullptr,
           SubMenu::add, &material_code},
          {QT_TR_NOOP("Composant"), &component_icon, &Ui::component_add_bt, nullptr, nullptr,
           SubMenu::add, &component_code},
          {QT_TR_NOOP("Lien"), &link_icon, &Ui::link_add_bt, nullptr, nullptr, SubMenu::add_link,
           &link_code},
          {QT_TR_NOOP("Attribut"), &attribute_add_icon, &Ui::attribute_add_bt, nullptr, nullptr,
           SubMenu::add, &attribute_code}}},
        // The title follows the edit buttons, the paste button among them; the links of a
        // material come at the end of the section without it.
        {QT_TR_NOOP("Édition"),
         {{QT_TR_NOOP("Supprimer"), &delete_icon, &Ui::del_bt, nullptr,
           [](const TreeState &s) { s.bar->hierarchie_supprimer(); }},
          {QT_TR_NOOP("Couper"), &cut_icon, &Ui::cut_bt, nullptr,
           [](const TreeState &s) { s.bar->hierarchy_cut(); }},
          {QT_TR_NOOP("Copier"), &copy_icon, &Ui::copy_bt, nullptr,
           [](const TreeState &s) { s.bar->hierarchy_copy(); }},
          {QT_TR_NOOP("Afficher les liens"), &search_icon, nullptr, links_shown,
           [](const TreeState &s) {
               // current_name is the text of the current row when the menu was filled; links_shown
               // has already made sure that this row is a material.
               if (s.menus->search_link)
                   s.menus->search_link(s.current_name);
           }}},
         edit_buttons_on},
        {QT_TR_NOOP("Coller"),
         {{QT_TR_NOOP("Dossier"), &folder_icon, nullptr, elements_pastable, nullptr, SubMenu::paste,
           &folder_code, &help_folder_paste},
          {QT_TR_NOOP("Ouvrage"), &material_icon, nullptr, elements_pastable, nullptr,
           SubMenu::paste, &material_code, &help_material_paste},
          {QT_TR_NOOP("Composant"), &component_icon, nullptr, elements_pastable, nullptr,
           SubMenu::paste, &component_code, &help_component_paste},
          {QT_TR_NOOP("Lien"), &link_icon, nullptr, elements_pastable, nullptr, SubMenu::paste,
           &link_code, &help_link_paste},
          {QT_TR_NOOP("Attribut"), &paste_icon, nullptr,
           [](const TreeState &s, const TreeEntry &) {
               // Attributes have a rule of their own because their paste is judged against the
               // whole selection, not against the kinds accepted by the current row.
               return s.menus->attribute_clipboard_pastable();
           },
           nullptr, SubMenu::paste, &attribute_code, &help_attribute_paste}}},
        {QT_TR_NOOP("Modèles"),
         {{QT_TR_NOOP("Afficher les modèles"), &attribute_model_show_icon, &Ui::model_bt,
           model_buttons_on,
           [](const TreeState &s) {
               if (s.bar->models_widget)
                   s.bar->models_widget->model_personnaliser();
           }},
          {QT_TR_NOOP("Enregister attributs actuels comme nouveau modèle"),
           &attribute_model_save_icon, &Ui::model_add_bt, nullptr,
           [](const TreeState &s) { s.bar->hierarchy_modele_save(); }}}},
        {QT_TR_NOOP("Bible externe"),
         {{QT_TR_NOOP("Afficher bibliothèque externe"), &external_bdd_show_icon, &Ui::library_bt,
           nullptr, [](const TreeState &s) { s.bar->hierarchie_bible_afficher(); }}}},
    };
    return sections;
}

// Reads the state once, then walks the table in order, so the order of the table is the order of
// the menu. It returns false only when menu_restart does, and the caller then shows nothing; a
// menu with few entries still returns true.
bool ContextMenus::hierarchie_menu_fill()
{
    Mainwindow *qly = bar->qly;
    MyContextMenu *menu = bar->hierarchy_menu;
    if (!menu_restart(menu))
        return false;
    // Null when the tree has no current row; the kind and the name then stay empty and the element
    // null.
    const QStandardItem *current = bar->hierarchy->get_current_qs();
    const CatalogItem *element = current ? CatalogItem::from(current) : nullptr;
    TreeState state;
    state.menus = this;
    state.bar = bar;
    state.ui = bar->ui;
    state.view = bar->hierarchy;
    state.current_kind = kind_of(current);
    state.current_name = current ? current->text() : QString();
    // With no current element only folders may be pasted.
    state.pastable_kinds =
        element ? element->get_type_possibilities().keys() : QStringList{folder_code};
    state.changed = qly->catalog->modified();
    // The order of these tests matters: kind_of gives material_code only for a non-null element,
    // so the first test must come before the cast and the call on it. The two search buttons must
    // be unchecked, so the entry is absent while either search is on.
    state.links_shown = state.current_kind == material_code &&
                        static_cast<const Material *>(element)->used_by_links_count() != 0 &&
                        !state.ui->search_bt->isChecked() &&
                        !state.ui->search_error_bt->isChecked();

    for (const TreeSection &section : tree_sections()) {
        // True once the section's title is in the menu. When a section has its own title rule and
        // the rule fails, this stays false and the entries are added without a title: that is how
        // the links entry can appear with every edit button disabled.
        bool titled = section.title_shown && section.title_shown(state);
        if (titled)
            menu->add_title(tr(section.title));
        for (const TreeEntry &entry : section.entries) {
            // A rule, if there is one, decides alone; otherwise the button does. Separators go
            // through the same test.
            const bool offered = entry.offered ? entry.offered(state, entry)
                                               : entry.button && button_on(entry.button, state);
            if (!offered)
                continue;
            // Separators leave the loop here, before the title and before tree_entry_add, which
            // needs a text and an icon.
            if (!entry.text) {
                menu->addSeparator();
                continue;
            }
            // Adds the title on the first entry offered. With move_up_bt disabled and move_down_bt
            // enabled, "Monter" is skipped, then "Descendre" brings in "Déplacement" and itself;
            // if nothing is offered, no title is left alone.
            if (!titled && !section.title_shown) {
                menu->add_title(tr(section.title));
                titled = true;
            }
            tree_entry_add(state, entry);
        }
    }
    return true;
}

// Turns one table entry into an action: icon, text, tooltip, object name and help id first, then
// the sub-menu if the entry has one. Separators must not reach it.
void ContextMenus::tree_entry_add(const TreeState &state, const TreeEntry &entry)
{
    MyContextMenu *menu = bar->hierarchy_menu;
    const QPushButton *button = entry.button ? state.ui->*entry.button : nullptr;
    const QString text = tr(entry.text);
    const QString &icon = entry.icon_of ? entry.icon_of(state) : *entry.icon;
    QString object_name;
    // Only entries that open an add or paste list get an object name; the others are run by their
    // own command.
    if (entry.sub_menu == TreeEntry::SubMenu::add || entry.sub_menu == TreeEntry::SubMenu::add_link)
        object_name = add_prefix + *entry.kind;
    else if (entry.sub_menu == TreeEntry::SubMenu::paste)
        object_name = paste_prefix + *entry.kind;
    // Stays empty for entries without a command. Otherwise the state is captured by value, because
    // it is a local of hierarchie_menu_fill and is gone by the time the user clicks.
    std::function<void()> run;
    if (entry.run)
        run = [run_entry = entry.run, state] { run_entry(state); };
    QString help_id;
    // The button's help id wins over the entry's own, which is read only when there is no button.
    if (button)
        help_id = button->whatsThis();
    else if (entry.help_id)
        help_id = *entry.help_id;
    QAction *action = menu->add_action(get_icon(icon), text, run, button ? button->toolTip() : text,
                                       object_name, help_id);

    Hierarchy *view = state.view;
    switch (entry.sub_menu) {
    case TreeEntry::SubMenu::none:
        break;
    case TreeEntry::SubMenu::expand:
        // The list takes ownership, as QAction::setMenu does not; without this the sub-menu would
        // be destroyed at once.
        m_sub_menus.push_back(view->expand_menu_creation());
        action->setMenu(m_sub_menus.back().get());
        break;
    case TreeEntry::SubMenu::collapse:
        m_sub_menus.push_back(view->collapse_menu_creation());
        action->setMenu(m_sub_menus.back().get());
        break;
    case TreeEntry::SubMenu::add:
    case TreeEntry::SubMenu::add_link: {
        // An add entry opens its list only when the list holds something.
        MyContextMenu *sub = entry.sub_menu == TreeEntry::SubMenu::add_link
                                 ? hierarchie_sous_menu_lien()
                                 : hierarchie_sous_menu_ajouter(*entry.kind, button->whatsThis());
        // Without a sub-menu the action stays directly clickable under its "Add_" object name.
        if (!sub->actions().isEmpty())
            action->setMenu(sub);
        break;
    }
    case TreeEntry::SubMenu::paste:
        // No test for an empty list is needed: the rules of the paste entries offer them only when
        // the clipboard holds at least one row.
        action->setMenu(
            hierarchy_sub_menu_paste(bar->catalog->clipboards().paste_source(*entry.kind),
                                     *entry.kind, text, *entry.help_id));
        break;
    }
}

// Works like the tree's filling but without a table, since its entries depend on the rows of the
// panel as well as on the buttons. Returns false, with an empty menu, when no catalog is open.
bool ContextMenus::attribut_menu_fill()
{
    Ui_MainWindow *ui = bar->ui;
    Mainwindow *qly = bar->qly;
    MyContextMenu *menu = bar->detail_menu;
    if (!menu_restart(menu))
        return false;
    QListWidget *panel = ui->attributes_detail;
    // Has to run before the button states are read below, as it sets the edit buttons for the
    // panel's current row.
    if (panel->currentItem())
        qly->attribut_clic();
    // Takes the tooltip from the button, and the help id too unless one is given. Text and icon
    // come from the caller.
    const auto button_action = [menu](QPushButton *button, const QString &icon, const QString &text,
                                      const std::function<void()> &run,
                                      const QString &object_name = QString(),
                                      const QString &help_id = QString()) {
        return menu->add_action(get_icon(icon), text, run, button->toolTip(), object_name,
                                help_id.isEmpty() ? button->whatsThis() : help_id);
    };
    const QStandardItem *current = bar->hierarchy->get_current_qs();
    const QString current_kind = kind_of(current);
    // Delete, cut and copy need a selected row here in addition to an enabled button.
    const bool rows_selected = !panel->selectedItems().isEmpty();

    if (qly->catalog->modified()) {
        menu->add_title(tr("Enregistrer"));
        button_action(ui->save_bt, save_icon, tr("Enregistrer"), [qly] { qly->catalog_save(); });
        button_action(ui->update_cat_bt, refresh_icon, tr("Mettre à jour les catalogues"),
                      [qly] { qly->catalogue_update(); });
    }
    if (qly->attributes_order_custom) {
        menu->add_title(tr("Classement"));
        const QString text = tr("Gestion ordre personnalisé");
        menu->add_action(
            get_icon(order_19), text, [this] { bar->attributes_order_custom_clicked(); }, text,
            QString(), help_attribute_order);
    }

    bool attribute_title = false;
    // Adds the title on the first call and does nothing on later ones. Each entry below has its
    // own condition, so whichever is met first brings the title.
    const auto attribute_section = [&] {
        if (!attribute_title)
            menu->add_title(tr("Attribut"));
        attribute_title = true;
    };
    if (ui->attribute_add_bt->isEnabled()) {
        attribute_section();
        // The command is left empty: the entry is recognised by its object name, as in the tree's
        // menu.
        QAction *entry = button_action(ui->attribute_add_bt, attribute_add_icon, tr("Ajouter"), {},
                                       add_prefix + attribute_code);
        MyContextMenu *sub =
            hierarchie_sous_menu_ajouter(attribute_code, ui->attribute_add_bt->whatsThis());
        if (!sub->actions().isEmpty())
            entry->setMenu(sub);
    }
    // The edit buttons act on the panel's rows now that attribut_clic has set them.
    if (rows_selected && ui->del_bt->isEnabled()) {
        attribute_section();
        // Goes through the button itself, so the menu and the toolbar run the same code.
        // QAbstractButton::click does nothing if the button has been disabled since the menu was
        // filled.
        button_action(
            ui->del_bt, delete_icon, tr("Supprimer"), [ui] { ui->del_bt->click(); }, QString(),
            help_attribute_del);
    }
    if (rows_selected && ui->cut_bt->isEnabled()) {
        attribute_section();
        button_action(
            ui->cut_bt, cut_icon, tr("Couper"), [ui] { ui->cut_bt->click(); }, QString(),
            help_attribute_copy);
    }
    if (rows_selected && ui->copy_bt->isEnabled()) {
        attribute_section();
        button_action(
            ui->copy_bt, copy_icon, tr("Copier"), [ui] { ui->copy_bt->click(); }, QString(),
            help_attribute_copy);
    }
    const ClipboardDatas &attributes = bar->catalog->clipboards().paste_source(attribute_code);
    // The enabled paste button is not enough: the attribute clipboard must also hold rows that
    // suit the tree's selection.
    if (ui->paste_bt->isEnabled() && attribute_clipboard_pastable()) {
        attribute_section();
        // Serves three times: as the entry's text, as its tooltip and as the title of its
        // sub-menu. Untranslated it reads "Coller Attribut".
        const QString text = tr("Coller") + QLatin1Char(' ') + kind_label(attribute_code);
        QAction *entry = menu->add_action(get_icon(paste_icon), text, {}, text,
                                          paste_prefix + attribute_code, help_attribute_paste);
        entry->setMenu(
            hierarchy_sub_menu_paste(attributes, attribute_code, text, help_attribute_paste));
    }

    // Withholds both model entries when the tree's current element is a link, whatever the state
    // of their buttons.
    const bool not_link = current_kind != link_code;
    if (ui->model_bt->isEnabled() && not_link) {
        menu->add_title(tr("Modèles"));
        button_action(ui->model_bt, attribute_model_show_icon, tr("Afficher les modèles"), [this] {
            if (bar->models_widget)
                bar->models_widget->model_personnaliser();
        });
    }
    if (ui->model_add_bt->isEnabled() && not_link)
        button_action(ui->model_add_bt, attribute_model_save_icon,
                      tr("Enregister attributs actuels comme nouveau modèle"),
                      [this] { bar->hierarchy_modele_save(); });
    return true;
}

// The point is taken in viewport coordinates and mapped to the screen. popup returns at once
// instead of waiting for a choice, so everything the menu uses must outlive this call; that is why
// the sub-menus are kept in a member.
void ContextMenus::hierarchie_menu_contextuel(const QPoint &point)
{
    if (hierarchie_menu_fill())
        bar->hierarchy_menu->popup(bar->hierarchy->viewport()->mapToGlobal(point));
}

void ContextMenus::attribut_menu_contextuel(const QPoint &point)
{
    if (attribut_menu_fill())
        bar->detail_menu->popup(bar->ui->attributes_detail->viewport()->mapToGlobal(point));
}

// Lists the ways to add an element of the kind: a new attribute, an element without attributes,
// then the models. The menu may come back with no action at all, which the callers test before
// attaching it.
MyContextMenu *ContextMenus::hierarchie_sous_menu_ajouter(const QString &kind,
                                                          const QString &help_id)
{
    MyContextMenu *menu = new_sub_menu(help_id);
    if (kind == attribute_code && bar->ui->attribute_add_bt->isEnabled()) {
        menu->add_title(tr("Ajouter"));
        menu->add_action(get_icon(attribute_add_icon), tr("Ajouter un nouvel attribut"),
                         [this] { bar->attributs_ajouter(); });
    }
    QList<ModelEntry> models;
    // Materials and components thus have at least this entry, even when no model exists.
    if (kind == material_code || kind == component_code)
        models.append(
            ModelEntry{tr("Sans attribut"), get_icon(none_icon), tr("Aucun attribut"), kind});
    if (models_of_kind)
        models.append(models_of_kind(kind));
    // Leaves before the title is added, so a kind without models does not get an empty "Modèles"
    // section.
    if (models.isEmpty())
        return menu;
    menu->add_title(tr("Modèles"));
    const QString none_name = tr("Sans attribut");
    for (const ModelEntry &model : qAsConst(models)) {
        menu->add_action(
            model.icon, model.name,
            [this, kind, model, none_name] {
                // Tells the plain entry from a model by its translated name, captured at the same
                // filling as the entry's text so that the two agree. For attributes a model of
                // that name is an ordinary one and goes to model_add.
                if (model.name == none_name && model.kind == kind && kind != attribute_code) {
                    if (kind == material_code)
                        bar->material_add();
                    else
                        bar->component_add();
                } else if (model_add) {
                    model_add(kind, model.name);
                }
            },
            model.tooltip);
    }
    return menu;
}

// Each entry takes its text from the tooltip of its button and is there only while that button is
// enabled. The tree's menu comes here only with link_add_bt enabled, so link_list_bt then merely
// adds a second entry.
MyContextMenu *ContextMenus::hierarchie_sous_menu_lien()
{
    MyContextMenu *menu = new_sub_menu(help_link_new);
    Ui_MainWindow *ui = bar->ui;
    if (ui->link_add_bt->isEnabled())
        menu->add_action(kind_icon(link_code), ui->link_add_bt->toolTip(),
                         [this] { bar->link_add(); });
    if (ui->link_list_bt->isEnabled())
        menu->add_action(kind_icon(link_code), ui->link_list_bt->toolTip(),
                         [this] { bar->link_menu_show(); });
    return menu;
}

// Makes one entry per row of the clipboard, in the clipboard's order, below the title. An empty
// clipboard gives a menu without title or entries.
MyContextMenu *ContextMenus::hierarchy_sub_menu_paste(const ClipboardDatas &clipboard,
                                                      const QString &kind, const QString &title,
                                                      const QString &help_id)
{
    MyContextMenu *menu = new_sub_menu(help_id);
    if (clipboard.len_datas() == 0)
        return menu;
    menu->add_title(title);
    for (const ClipboardDatas::Entry &entry : clipboard.datas()) {
        // Copied into the action, because the clipboard may be refilled before the user clicks. A
        // row with the key "Mur" reads "Coller Mur" and calls paste_action with that key, the kind
        // and the row's id.
        const QString key = entry.key;
        const QString id = entry.id;
        menu->add_action(kind_icon(kind), tr("Coller") + QLatin1Char(' ') + key,
                         [this, key, kind, id] {
                             if (paste_action)
                                 paste_action(key, kind, id);
                         });
    }
    return menu;
}
