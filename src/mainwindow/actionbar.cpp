/*
 * Connects the main window's buttons, menus, popups and tree view to the catalog's commands, and
 * keeps the attribute panel in step with the selected elements. Commands run on the catalog's
 * element, attribute row and history objects. A selection change reaches
 * hierarchie_gestion_selection(), which follows it at once or, while a command or a replay runs,
 * only notes it for deferred_selection_follow(). The panel is then rebuilt through m_refresh,
 * which calls panel_fill(). Pointers to the window's widgets and document are copied at
 * construction, so the window must have set them before.
 */
#include "actionbar.h"

#include "contextmenus.h"
#include "mainwindow.h"
#include "number.h"
#include "ui_mainwindow.h"
#include "widgetpaste.h"

#include "attributes/attributeeditor.h"
#include "attributes/attributesdetailloader.h"
#include "attributes/linkadd.h"
#include "attributes/linkaddagain.h"
#include "attributes/panelfiller.h"
#include "attributes/panelrefresh.h"
#include "catalogs/mainbar.h"
#include "document/ui/catalogdatas.h"
#include "formulas/formula.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/catalognames.h"
#include "foundation/elementkinds.h"
#include "foundation/helpids.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/busywindow.h"
#include "foundation/ui/choiceswidget.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/helpmarks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/popupplacement.h"
#include "foundation/workpulse.h"
#include "host/tarvelodatas.h"
#include "library/library.h"
#include "models/attributeswidget.h"
#include "models/modelconfig.h"
#include "models/models.h"
#include "models/orderconfig.h"
#include "models/orderwidget.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/history/actioninfo.h"
#include "tree/material.h"
#include "tree/proxies/specialfilterproxymodel.h"
#include "tree/view/hierarchy.h"
#include "tree/view/viewrows.h"
#include "tree/view/widgethistory.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QStandardItemModel>
#include <QWidgetAction>

#include <functional>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("quillory"), QStringLiteral("ActionBar"), function, detail});
}

// The order of the attributes outside the custom list: 0 ascending by number, 1 descending by
// number, 2 ascending by name, 3 descending by name.
void custom_other_order(int *order, int *column)
{
    // A result that is not an object, has no "other" key or holds something else than an integer
    // there leaves `other` at 0, ascending by number.
    const nlohmann::ordered_json settings = settings_read(order_setting_file);
    int other = 0;
    if (settings.is_object() && settings.contains("other") &&
        settings.at("other").is_number_integer())
        other = int(settings.at("other").get<long long>());
    // The two halves of the value are split below: the remainder by 2 is the direction and the
    // quotient is the column. A stored 2 gives order 0 and column 1, ascending by name; a stored 3
    // gives order 1 and column 1; a stored 7 is out of range and counts as 0.
    if (other < 0 || other > 3)
        other = 0;
    *order = other % 2;
    *column = other / 2;
}

// The material that receives a link at `item`: a component or link stands for its material.
QStandardItem *link_receiver(QStandardItem *item)
{
    // parent() gives null for an item directly under the model's root, so a caller has to check
    // the result before using it as a material. Items of another kind come back unchanged, folders
    // included.
    if (CatalogItem::is_kind(item, ItemKind::component) ||
        CatalogItem::is_kind(item, ItemKind::link))
        return item->parent();
    return item;
}

// Every link element below `parent`, depth first.
void links_below(const QStandardItem *parent, QList<QStandardItem *> *links)
{
    // A null parent ends the loop before it starts. Child rows whose first cell is no element are
    // skipped, and a link is taken without going into its own children.
    for (int row = 0; parent != nullptr && row < parent->rowCount(); ++row) {
        QStandardItem *child = parent->child(row, col_cat_value);
        if (!CatalogItem::is_element(child))
            continue;
        if (CatalogItem::is_kind(child, ItemKind::link))
            links->append(child);
        else
            links_below(child, links);
    }
}

// The dialog is a temporary because nobody needs its answer. hierarchy_modele_save() keeps its
// dialog in a variable to read the response.
void warning(const QString &message)
{
    MessageDialog(message, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), warning_icon);
}

// Buttons whose right click does what their left click does.
void context_menu_as_click(QPushButton *button, QObject *receiver, void (ActionBar::*handler)(),
                           ActionBar *bar)
{
    // Qt emits customContextMenuRequested only under this policy; with the default one the right
    // click would go to the widget's own context menu event. The connection ends with `receiver`.
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(button, &QWidget::customContextMenuRequested, receiver,
                     [bar, handler] { (bar->*handler)(); });
}

} // namespace

// Copies the window's pointers, then builds the menus, dialogs and helpers and connects them. The
// order counts: the detail loader is fetched before m_filler and m_refresh are made with it, and
// both exist before views_connect() uses them. The catalog, the host data and the loader are
// tested for null before use here, while the hierarchy view is used without a test and must exist.
ActionBar::ActionBar(Mainwindow *qly)
    : QObject(qly), qly(qly), ui(qly->ui.get()), hierarchy(qly->ui->hierarchy),
      catalog(qly->catalog), tarvelo(qly->tarvelo_datas),
      creation(qly->tarvelo_datas ? qly->tarvelo_datas->creation_line : nullptr),
      formula_editor_widget(qly->formula_editor_widget)
{
    // 2. Menus.
    material_menu = new MyContextMenu();
    material_menu->setWhatsThis(help_material_new);
    component_menu = new MyContextMenu();
    component_menu->setWhatsThis(help_component_new);
    attribute_menu = new MyContextMenu();
    attribute_menu->setWhatsThis(help_attribute_new);
    hierarchy_menu = new MyContextMenu();
    detail_menu = new MyContextMenu();
    for (MyContextMenu *menu :
         {material_menu, component_menu, attribute_menu, hierarchy_menu, detail_menu})
        connect(menu, &MyContextMenu::help_request, qly, &Mainwindow::help_request);
    // These two menus are watched because eventFilter() turns a click on their "Add_" and "Paste_"
    // actions into the matching command. The three other menus get their rows from
    // model_menu_show(), whose buttons are connected directly.
    hierarchy_menu->installEventFilter(this);
    detail_menu->installEventFilter(this);

    // 3. The attribute-set choice of 18358.
    choices_widget = new ChoicesWidget(qly);
    if (tarvelo)
        connect(choices_widget, &ChoicesWidget::save_modif_choice, tarvelo,
                &TarveloDatas::tarvelo_18358_choise_end);
    connect(qly, &Mainwindow::langue_change, choices_widget, &ChoicesWidget::retranslate);

    // 4. The attribute chooser and the panel.
    attributes_widget = qly->attributes_widget;
    if (attributes_widget)
        connect(attributes_widget, &AttributesWidget::add_attributs, this,
                &ActionBar::attribute_add_list);
    attributes_detail_loader = qly->attributes_detail_loader;
    m_filler = new PanelFiller(attributes_detail_loader);
    m_filler->attribute_set_choice = [this] { attribute_set_choice(); };
    // The callbacks of the filler look at `catalog` when they are called, and answer with an empty
    // list or false when there is no document.
    m_filler->forbidden_names = [this] {
        const CatalogNames *names = catalog != nullptr ? catalog->registry().names() : nullptr;
        return names != nullptr ? names->material_upper_list.names() : QStringList();
    };
    m_filler->material_linked = [this](const QString &name) {
        return catalog != nullptr && catalog->registry().link_count(name) > 0;
    };
    m_filler->link_structure = [this](const QString &name, QStandardItem *preview_parent) {
        // The set starts empty for each call, so names met in an earlier preview do not count in
        // this one.
        QSet<QString> visited;
        return catalog != nullptr &&
               catalog->registry().link_get_structure(name, preview_parent, visited);
    };
    // The refresher gets panel_fill() as its work and this object as its parent, so it is freed
    // with the bar and is missing from the destructor's list.
    m_refresh = new PanelRefresh(
        attributes_detail_loader, [this] { return panel_fill(); }, this);
    panel_context_set();
    if (attributes_detail_loader)
        connect(qly, &Mainwindow::langue_change, attributes_detail_loader,
                &AttributesDetailLoader::editors_forget);
    // The editors kept for the first selections are built again in the new language.
    connect(qly, &Mainwindow::langue_change, this, &ActionBar::panel_stock);

    // 6. The models window.
    models_widget = qly->models_widget;

    // The multiple-add dialog, kept for the window's life.
    number_widget = new Number();
    connect(number_widget, &Number::number_closed, this,
            [this](const QList<QPair<QString, QString>> &entries, const QString &kind,
                   const QString &model) { item_ajouter_action(entries, kind, model); });
    connect(qly, &Mainwindow::langue_change, number_widget, &Number::retranslate);

    // The paste chooser: an entry, or a kind's whole clipboard.
    paste_widget = new WidgetPaste();
    connect(paste_widget, &WidgetPaste::coller_menu, this,
            [this](const QString &title, const QString &kind, const QString &id, bool whole) {
                hierarchy_paste_action(title, kind, id, whole);
            });

    // The add-link dialogs: loops are taken from the document's registries.
    link_add_widget = new LinkAdd(catalog, hierarchy);
    // The names go out in upper case, as link_menu_show() also sends them, so both link dialogs
    // receive the forbidden list in the same form. Without a catalog the list is empty.
    link_add_widget->forbidden_lookup = [this](const QString &material) {
        QSet<QString> names;
        if (catalog)
            catalog->registry().link_get_forbidden_list(material, names);
        QStringList upper;
        for (const QString &name : qAsConst(names))
            upper.append(name.toUpper());
        return upper;
    };
    connect(link_add_widget, &LinkAdd::link_add_signal, this, &ActionBar::lien_ajouter_action);
    link_again_widget = new LinKAddAgain();
    // Both link dialogs end in lien_ajouter_action(), so a new link and a repeated one are checked
    // and added in the same way.
    connect(link_again_widget, &LinKAddAgain::link_creation_signal, this,
            &ActionBar::lien_ajouter_action);

    // 9. The history popups.
    undo_widget = new WidgetHistory(qly, WidgetHistory::mode_undo);
    redo_widget = new WidgetHistory(qly, WidgetHistory::mode_redo);
    connect(undo_widget, &WidgetHistory::undo_selection_signal, this, &ActionBar::undo_action);
    connect(redo_widget, &WidgetHistory::redo_selection_signal, this, &ActionBar::redo_action);

    // The display-order dialog; the panel re-reads the order on each save.
    order_widget = new OrderWidget(tarvelo, attributes_widget);
    order_widget->catalog_attributes = [this] {
        // `this->qly` is spelled out because the constructor's parameter of the same name hides
        // the member, and the lambda captures `this` alone. The order is read at the time of the
        // call, so the list follows the order then in force.
        return catalog ? catalog->get_attributes_list(this->qly->attributes_order_col,
                                                      this->qly->attributes_order)
                       : QStringList();
    };
    connect(order_widget, &OrderWidget::order_edit_signal, this,
            &ActionBar::attributes_order_changed);
    connect(qly, &Mainwindow::langue_change, order_widget, &OrderWidget::retranslate);

    // 10. The custom order, when the window starts with it.
    if (qly->attributes_order_custom)
        qly->attributes_order_list = order_read_config(app_settings_path);

    // 11. and 12.
    buttons_connect();
    // Must come after the filler and the refresher are made: it calls m_refresh->watch() and
    // panel_stock(), which uses m_filler.
    views_connect();
    // Selection changes noted while a command ran are caught up when the history reports its end.
    if (catalog)
        connect(&catalog->history(), &CatalogHistory::command_ended_signal, this,
                &ActionBar::deferred_selection_follow);
}

// Deletes what was created without a parent. The attribute-set choice and the two history popups
// were given the window as parent and go with it, so deleting them here as well would be wrong.
ActionBar::~ActionBar()
{
    delete number_widget;
    delete paste_widget;
    delete order_widget;
    delete link_add_widget;
    delete link_again_widget;
    delete m_filler;
    for (MyContextMenu *menu :
         {material_menu, component_menu, attribute_menu, hierarchy_menu, detail_menu})
        delete menu;
}

// Hands the loader what it may use of the window, the document and this bar. Most callbacks
// capture `this`, so they must not be called once the bar is gone.
void ActionBar::panel_context_set()
{
    if (!attributes_detail_loader)
        return;
    PanelContext context;
    context.catalog = catalog;
    context.hierarchy = hierarchy;
    context.tarvelo = tarvelo;
    context.panel = ui->attributes_detail;
    context.attribut_clic = [this] { qly->attribut_clic(); };
    context.formula_widget_close = [this] { qly->formula_widget_close(); };
    context.catalog_settings = [this] {
        if (qly->main_bar != nullptr)
            qly->main_bar->catalogue_modifier_parametres();
    };
    context.attributs_ajouter = [this] { attributs_ajouter(); };
    context.attributes_order_changed = [this](int order, int column, bool custom) {
        attributes_order_changed(order, column, custom);
    };
    context.attributes_order_custom_clicked = [this] { attributes_order_custom_clicked(); };
    // Links and name registries follow a material's title and description through the document.
    if (catalog) {
        // The two renaming callbacks capture the document pointer itself and not the bar. Without
        // a document they are left unset, so code using the context has to allow for that.
        CatalogDatas *document = catalog;
        context.material_code_renamed = [document](const QString &old_title,
                                                   const QString &new_title) {
            document->registry().material_code_renamed(old_title, new_title);
        };
        context.material_desc_changed = [document](const QString &name,
                                                   const QString &description) {
            document->registry().material_desc_changed(name, description);
        };
    }
    context.goto_material = [this](const QString &name) { goto_material(name); };
    context.goto_component = [this](const QString &material, const QString &component) {
        goto_component(material, component);
    };
    // The state is put together anew at each call, so a change made by attributes_order_changed()
    // is seen the next time it is asked for. The fields follow the order of OrderState: direction,
    // column, custom flag, custom list.
    context.order_state = [this] {
        return OrderState{qly->attributes_order, qly->attributes_order_col,
                          qly->attributes_order_custom, qly->attributes_order_list};
    };
    attributes_detail_loader->set_context(context);
    // The panel changes width in two ways, when the splitter is dragged and when the window is
    // resized. Both lead to the same slot.
    connect(ui->splitter, &QSplitter::splitterMoved, attributes_detail_loader,
            &AttributesDetailLoader::width_changed);
    connect(qly, &Mainwindow::ui_resized, attributes_detail_loader,
            &AttributesDetailLoader::width_changed);
}

// Several materials can carry one name, so the result is a list. A material that the view's filter
// hides has no valid index and is left out; an empty result therefore means that none of them can
// be shown.
QList<QModelIndex> ActionBar::get_qm_filter_by_material_name(const QString &name) const
{
    QList<QModelIndex> indexes;
    if (hierarchy == nullptr || catalog == nullptr)
        return indexes;
    for (const QStandardItem *material : catalog->registry().materials_named(name)) {
        const QModelIndex index = hierarchy->get_qm_filter_by_qs(material);
        if (index.isValid())
            indexes.append(index);
    }
    return indexes;
}

void ActionBar::goto_material(const QString &name)
{
    // The search ends before the lookup, because a material that the filter hides counts as not
    // found below. Moving this call down would make the message appear for materials that a search
    // has merely hidden.
    qly->search_end();
    const QStandardItem *material = catalog->get_qs_by_material_name(name);
    if (material == nullptr || get_qm_filter_by_material_name(name).isEmpty()) {
        MessageDialog(tr("L'ouvrage n'a pas été trouvé."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      warning_icon);
        return;
    }
    hierarchy->tree_select_list({material->data(guid_role).toString()}, true, true);
}

// Goes to a component through its material, since the component's name is looked up inside that
// material. A missing material and a missing component get different messages, and both return
// without touching the selection.
void ActionBar::goto_component(const QString &material_name, const QString &component_name)
{
    qly->search_end();
    const auto *material = static_cast<Material *>(catalog->get_qs_by_material_name(material_name));
    if (material == nullptr) {
        MessageDialog(tr("L'ouvrage n'a pas été trouvé."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      warning_icon);
        return;
    }
    const QStandardItem *component = material->get_component_by_name(component_name);
    // A component that exists but has no row in the filtered view is reported like one that does
    // not exist, as there would be no row to select.
    if (component == nullptr || hierarchy == nullptr ||
        !hierarchy->get_qm_filter_by_qs(component).isValid()) {
        MessageDialog(tr("Le composant n'a pas été trouvé."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      warning_icon);
        return;
    }
    hierarchy->tree_select_list({component->data(guid_role).toString()}, true, false);
}

void ActionBar::buttons_connect()
{
    // A left click undoes the newest record. A right click on the same button opens the list, as
    // either click on the list button beside it does. The redo pair below works the same way.
    connect(ui->undo_bt, &QPushButton::clicked, this, &ActionBar::undo_button_pressed);
    ui->undo_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->undo_bt, &QWidget::customContextMenuRequested, this, &ActionBar::undo_menu);
    connect(ui->undo_list_bt, &QPushButton::clicked, this, &ActionBar::undo_menu);
    context_menu_as_click(ui->undo_list_bt, this, &ActionBar::undo_menu, this);
    connect(ui->redo_bt, &QPushButton::clicked, this, &ActionBar::redo_button_pressed);
    ui->redo_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->redo_bt, &QWidget::customContextMenuRequested, this, &ActionBar::redo_menu);
    connect(ui->redo_list_bt, &QPushButton::clicked, this, &ActionBar::redo_menu);
    context_menu_as_click(ui->redo_list_bt, this, &ActionBar::redo_menu, this);

    // One row per button: its handler, its help id and whether a right click acts like a left one.
    // The help id is held by pointer so that null can mean no help mark on the tooltip. A new
    // command button needs just a row here, provided its handler takes no arguments.
    const struct
    {
        QPushButton *button;
        void (ActionBar::*handler)();
        const QString *help_id;
        bool right_click;
    } buttons[] = {
        {ui->expand_all_bt, &ActionBar::expand_menu_show, &help_interface_hierarchy, false},
        {ui->collapse_all_bt, &ActionBar::collapse_menu_show, &help_interface_hierarchy, false},
        {ui->move_up_bt, &ActionBar::monter, &help_interface_hierarchy, false},
        {ui->move_down_bt, &ActionBar::descendre, &help_interface_hierarchy, false},
        {ui->folder_add_bt, &ActionBar::folder_add, &help_folder_new, false},
        {ui->material_add_bt, &ActionBar::material_add, &help_material_new, false},
        {ui->material_list_bt, &ActionBar::material_menu_show, nullptr, true},
        {ui->component_add_bt, &ActionBar::component_add, &help_component_new, false},
        {ui->component_list_bt, &ActionBar::component_menu_show, nullptr, true},
        {ui->link_add_bt, &ActionBar::link_add, &help_link_new, false},
        {ui->link_list_bt, &ActionBar::link_menu_popup, nullptr, true},
        {ui->attribute_add_bt, &ActionBar::attributs_ajouter, &help_attribute_new, false},
        {ui->attribute_list_bt, &ActionBar::attributs_menu_afficher, nullptr, true},
        {ui->del_bt, &ActionBar::hierarchie_supprimer, nullptr, false},
        {ui->cut_bt, &ActionBar::hierarchy_cut, nullptr, false},
        {ui->copy_bt, &ActionBar::hierarchy_copy, nullptr, false},
        {ui->paste_bt, &ActionBar::hierarchie_coller, nullptr, false},
        {ui->paste_list_bt, &ActionBar::hierarchie_coller_menu_afficher, nullptr, true},
        {ui->model_add_bt, &ActionBar::hierarchy_modele_save, &help_model_new, false},
        {ui->library_bt, &ActionBar::hierarchie_bible_afficher, &help_library_what, false},
    };
    for (const auto &entry : buttons) {
        connect(entry.button, &QPushButton::clicked, this, entry.handler);
        if (entry.right_click)
            context_menu_as_click(entry.button, this, entry.handler, this);
        if (entry.help_id)
            help_modify_tooltips(entry.button, *entry.help_id, qly->help_tooltip);
    }
    // The edit buttons' help ids follow the selected kind; only their tooltips are marked.
    for (QPushButton *button : {ui->del_bt, ui->cut_bt, ui->copy_bt, ui->paste_bt})
        help_modify_tooltips(button, QStringLiteral("SPE"), qly->help_tooltip);

    // First the formula editor's question, then the models window.
    connect(ui->model_bt, &QPushButton::clicked, qly, &Mainwindow::formula_widget_close);
    connect(ui->model_bt, &QPushButton::clicked, this, [this] {
        if (models_widget)
            models_widget->model_personnaliser();
    });
    help_modify_tooltips(ui->model_bt, help_model_what, qly->help_tooltip);
}

void ActionBar::views_connect()
{
    // The view keeps its selection model when a catalog is opened: connected once.
    connect(hierarchy->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ActionBar::hierarchie_gestion_selection);
    // Each open installs a new model, whose changes the panel follows.
    m_refresh->watch(hierarchy->cat_model());
    // The call above covers a model that is already installed; this signal covers those installed
    // later. Without it the refresher would keep watching the model of the catalog opened before.
    // The stock is renewed too, since its sample elements belong to that model.
    connect(hierarchy->cat_filter_1(), &QAbstractProxyModel::sourceModelChanged, this, [this] {
        m_refresh->watch(hierarchy->cat_model());
        panel_stock();
    });
    panel_stock();
    hierarchy->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(hierarchy, &QWidget::customContextMenuRequested, this,
            &ActionBar::hierarchie_menu_contextuel);
    connect(hierarchy, &QAbstractItemView::clicked, this, &ActionBar::hierarchie_simple_clic);
    // The double click toggles the row itself, once.
    hierarchy->setExpandsOnDoubleClick(false);
    connect(hierarchy, &QAbstractItemView::doubleClicked, this, &ActionBar::hierarchie_double_clic);

    QListWidget *panel = ui->attributes_detail;
    connect(panel->selectionModel(), &QItemSelectionModel::selectionChanged, qly,
            &Mainwindow::attribut_clic);
    connect(panel, &QWidget::customContextMenuRequested, this,
            &ActionBar::attribut_menu_contextuel);
    hierarchy->setWhatsThis(help_interface_hierarchy);
    panel->setWhatsThis(help_interface_attribute);
}

// -------------------------------------------------------------------------------------------
// Selection and the attribute panel

void ActionBar::hierarchie_simple_clic()
{
    // A click on a row that is already selected changes no selection and so sends no
    // selectionChanged. The buttons are brought up to date here for that case.
    qly->buttons_manage();
}

// Opens or closes the row, whichever column was clicked, by asking about the cell in the value
// column. views_connect() turns Qt's own toggle off; with both active, the row would open and
// close again on one double click.
void ActionBar::hierarchie_double_clic(const QModelIndex &index)
{
    library_selection_changed();
    const QModelIndex first = index.siblingAtColumn(col_cat_value);
    if (!first.isValid())
        return;
    if (hierarchy->isExpanded(first))
        hierarchy->collapse(first);
    else
        hierarchy->expand(first);
}

// Tells the library window which element is current, but only while that window is visible. A
// hidden one needs no news, because hierarchie_bible_afficher() passes the current element when it
// opens the window.
void ActionBar::library_selection_changed()
{
    if (qly->library_widget && qly->library_widget->isVisible()) {
        qly->library_widget->bring_forward();
        qly->library_widget->hierarchy_selection_changed(qly->library_current_item());
    }
}

// Slot for the tree's selection changes. A command can change the selection several times while it
// works, and following each change would rebuild the panel from a half-finished state; so during
// that time only a flag is set, and one catch-up follows at the end.
void ActionBar::hierarchie_gestion_selection()
{
    if (selection_deferred()) {
        m_selection_pending = true;
        return;
    }
    // Runs before the panel is refreshed, so that panel_fill() reads the selection as this call
    // leaves it.
    hierarchy->tree_selection_manage();
    // After a command on a whole price list each of these steps lasts a tenth of a second or
    // more: a shown busy window is painted between them.
    WorkPulse::now();
    hierarchie_selection_change();
}

bool ActionBar::selection_deferred() const
{
    // Both tests are needed. command_running() covers a single command, while m_replaying covers a
    // run of several history records, including the moments between two of them.
    return m_replaying || (catalog && catalog->history().command_running());
}

// Catches up on a noted selection change. It is called when a command ends, and by
// history_replay() after its run. The end of each record inside a replay also arrives here, but
// selection_deferred() is still true then, so three replayed records lead to one refresh and not
// three.
void ActionBar::deferred_selection_follow()
{
    if (!m_selection_pending || selection_deferred())
        return;
    // The flag is cleared before the selection is followed, so that a change arriving during the
    // follow is noted afresh and not lost. The counter goes up afterwards, and
    // command_selection_follow() reads it.
    m_selection_pending = false;
    hierarchie_gestion_selection();
    ++m_ends_followed;
}

// Refreshes after a command without doing the work twice. `ends_before` is m_ends_followed as read
// before the command. If it was 4 and is now 5, the command's end already led to a refresh, and
// with nothing pending only the library is told. If it is still 4, or the refresh is pending, the
// full path runs.
void ActionBar::command_selection_follow(int ends_before)
{
    if (m_ends_followed != ends_before && !m_refresh->pending()) {
        library_selection_changed();
        return;
    }
    hierarchie_selection_change();
}

// Also called directly when the selection is the same but the panel's content or order is not, as
// after adding or deleting attributes. In those cases no selection signal would start the rebuild.
void ActionBar::hierarchie_selection_change()
{
    library_selection_changed();
    m_refresh->rebuild();
}

// The work that m_refresh runs. It clears the panel, fills it for the selection, updates the
// buttons and brings the formula editor along. The returned list is the selection the panel was
// filled for, empty when there was nothing to show.
QList<QStandardItem *> ActionBar::panel_fill()
{
    if (hierarchy->model() && hierarchy->model()->rowCount() > 0)
        hierarchy->header_manage();
    const QList<QStandardItem *> selection = hierarchy->get_qs_selection_list();
    // Asked before the panel is cleared, because formula_follow() needs this attribute number once
    // the new rows are there. An empty number means there is no formula to follow.
    const QString formula_number =
        formula_editor_widget ? formula_editor_widget->formula_selection_changed() : QString();
    if (attributes_detail_loader)
        attributes_detail_loader->panel_clear();

    // The buttons depend on the selection as well, so they are updated on this early way out too.
    if (selection.isEmpty() || !CatalogItem::is_element(selection.first()) ||
        !attributes_detail_loader) {
        qly->buttons_manage();
        return {};
    }
    const SpecialFilterProxyModel *filter = hierarchy->cat_filter_1();
    if (filter && filter->rowCount() > 0) {
        QVector<QUuid> uuids;
        uuids.reserve(selection.size());
        for (const QStandardItem *item : selection) {
            // A cell that is no CatalogItem adds a null id and is not skipped, so the list keeps
            // one entry per selected item in the same order.
            const CatalogItem *cell = CatalogItem::from(item);
            uuids.append(cell != nullptr ? cell->uuid() : QUuid());
        }
        hierarchy->set_selected_uuids(std::move(uuids));
    }

    const PanelFiller::Outcome outcome = m_filler->fill(selection);
    // A stopped fill leaves the buttons and the formula editor alone. The formula is followed only
    // after a complete fill, since its row has to be in the panel to be found.
    if (outcome == PanelFiller::Outcome::stopped)
        return selection;
    qly->buttons_manage();
    if (outcome == PanelFiller::Outcome::filled)
        formula_follow(formula_number);
    return selection;
}

// Prepares editors in advance for a few elements of the open catalog. It runs at construction,
// after a new model is installed and after a change of language, because the stock depends on
// both.
void ActionBar::panel_stock()
{
    const CatalogModel *model = hierarchy->cat_model();
    if (model == nullptr || !attributes_detail_loader)
        return;
    // The first elements stand for the catalog's usual rows.
    constexpr int sampled = 4;
    QList<QStandardItem *> elements;
    // The elements are collected first and stocked after the walk, so stocking does not run in the
    // middle of it. The callback returns true while fewer than 4 materials or components are found
    // and false at the fourth. Folders and links are not collected.
    walk_view_rows(model, QModelIndex(), [&](const QModelIndex &index) {
        QStandardItem *cell = model->itemFromIndex(index);
        if (CatalogItem::is_kind(cell, ItemKind::material) ||
            CatalogItem::is_kind(cell, ItemKind::component))
            elements.append(cell);
        return elements.size() < sampled;
    });
    for (QStandardItem *element : qAsConst(elements))
        m_filler->stock(element);
}

// Keeps an open formula editor on the same attribute when the selection moves. The new panel is
// searched for a formula row with the number that was being edited; if there is none, the editor
// is closed.
void ActionBar::formula_follow(const QString &number)
{
    QListWidget *panel = ui->attributes_detail;
    if (number.isEmpty() || panel->count() == 0 || !formula_editor_widget)
        return;
    for (int row = 0; row < panel->count(); ++row) {
        QListWidgetItem *item = panel->item(row);
        if (item->data(user_data_number).toString() != number ||
            item->data(type_role).toString() != type_formule)
            continue;
        auto *editor = qobject_cast<AttributeEditor *>(panel->itemWidget(item));
        if (editor && editor->reopen_formula_editor())
            return;
        // The first matching row decides. When its editor is missing or does not reopen, the
        // search ends and the formula editor is closed below.
        break;
    }
    formula_editor_widget->close();
}

bool ActionBar::attribute_load_list(const PanelRecord &record, const QModelIndex &element)
{
    // `element` is an index of the view, which shows the catalog through filters. It has to be
    // mapped to the catalog's own model before an item can be read from it.
    const CatalogModel *model = hierarchy->cat_model();
    QStandardItem *owner = model ? model->itemFromIndex(hierarchy->map_to_model(element)) : nullptr;
    if (!owner) {
        log_line(QStringLiteral("attribute_load_list"), QStringLiteral("no element"));
        return false;
    }
    return m_filler->attribute_load_list(record, owner);
}

void ActionBar::attribute_set_choice()
{
    // Reached through the filler's callback. The dialog is shown only if there are sets to choose
    // from, and its answer goes straight to the host data by the connection made in the
    // constructor.
    if (!tarvelo || tarvelo->tarvelo_18358_dict.isEmpty())
        return;
    choices_widget->choice_show(tarvelo->tarvelo_18358_dict, tr("Modèle d'ensemble d'attributs"));
}

// -------------------------------------------------------------------------------------------
// Display order

void ActionBar::attributes_order_changed(int order, int column, bool custom)
{
    ui->attributes_detail->setFocus();
    // A custom order is used only when its list has entries. With an empty list the code falls
    // through to the plain order, using the `order` and `column` given by the caller.
    if (custom) {
        const QStringList list = order_read_config(app_settings_path);
        if (!list.isEmpty()) {
            // In the custom case the arguments are ignored: direction and column come from the
            // settings and apply to the attributes outside the list.
            custom_other_order(&qly->attributes_order, &qly->attributes_order_col);
            qly->attributes_order_custom = true;
            qly->attributes_order_list = list;
            hierarchie_selection_change();
            return;
        }
    }
    qly->attributes_order = order;
    qly->attributes_order_col = column;
    qly->attributes_order_custom = false;
    // The list is emptied together with the flag, so order_state() does not report a custom list
    // that is no longer in use.
    qly->attributes_order_list.clear();
    hierarchie_selection_change();
}

void ActionBar::attributes_order_custom_clicked()
{
    qly->formula_widget_close();
    order_widget->order_show();
}

// -------------------------------------------------------------------------------------------
// Attributes

void ActionBar::attributs_ajouter()
{
    // Offers the attributes that the element lacks. The numbers already on the first selected
    // element are excluded, and so is the code attribute. The choice comes back through the
    // chooser's signal to attribute_add_list().
    qly->formula_widget_close();
    const QList<QStandardItem *> selection = hierarchy->get_qs_selection_list();
    const CatalogItem *element = CatalogItem::from(selection.value(0));
    if (!element || !attributes_widget)
        return;
    QStringList excluded = element->get_attribute_numbers_list();
    excluded.prepend(attribut_default_obj.current);
    attributes_widget->attribute_show(QString(), ui->attribute_add_bt, excluded);
}

void ActionBar::attribute_add_list(const QStringList &numbers)
{
    // Adding attributes leaves the selection as it was, so no signal would refresh the panel. It
    // is rebuilt here, but only if the command returns true.
    if (catalog && catalog->attribute_rows().attribute_add_list(numbers))
        hierarchie_selection_change();
}

// The commands below come with their own changes; until then they do nothing.

void ActionBar::attributs_menu_afficher()
{
    model_menu_show(attribute_menu, attribute_code, ui->attribute_list_bt, false);
}

// -------------------------------------------------------------------------------------------
// Undo and redo

void ActionBar::history_replay(const QList<int> &action_ids, bool undo)
{
    if (!catalog)
        return;
    qly->formula_widget_close();
    const ActionsData &list =
        undo ? catalog->history().undo_records() : catalog->history().redo_records();
    // Sized by the element rows the records concern. It lives until the end of the function, so
    // the refresh after the replay is covered as well.
    BusyWindow busy(catalog->loading(), catalog->history().history_element_rows(action_ids, undo));
    // From here until the flag is cleared, selection changes are only noted.
    m_replaying = true;
    for (int id : action_ids) {
        // The record is looked up by id just before its use, because a replay changes the list it
        // comes from. A null result means an earlier step removed it, and the run ends.
        ActionInfo *record = list.action(id);
        if (record == nullptr)
            break;
        // A replay that cannot apply takes the older records of its list with it: the run
        // stops there.
        catalog->history().history_pressed(record, undo);
    }
    // Has to be cleared before deferred_selection_follow() below, which returns at once while the
    // flag is set and would leave the panel on the old selection.
    m_replaying = false;
    // The selection and the panel follow under the busy window, painted before them and
    // between their steps: after a replay of a whole price list each takes a tenth of a second
    // or more.
    busy.paint_now();
    deferred_selection_follow();
    WorkPulse::now();
    // A replay that selects the element already shown does not rebuild the panel by itself.
    m_refresh->flush();
    // Painted last as the busy window goes: what follows its close (the view's layout and
    // paint) is the only stretch left without it.
    busy.paint_now();
}

void ActionBar::undo_button_pressed()
{
    // A single step is a run of one id, so the button takes the same path as a choice of several
    // records in the popup. With nothing to undo, undo_newest() is null and the click does
    // nothing.
    if (catalog && catalog->history().undo_newest())
        history_replay({catalog->history().undo_newest()->action_id}, true);
}

void ActionBar::redo_button_pressed()
{
    if (catalog && catalog->history().redo_newest())
        history_replay({catalog->history().redo_newest()->action_id}, false);
}

void ActionBar::history_popup(WidgetHistory *popup, QWidget *button)
{
    // The list button's own state is tested because the popup can also be asked for by a right
    // click on the neighbouring undo or redo button.
    if (!catalog || !button->isEnabled())
        return;
    qly->formula_widget_close();
    // The popup is filled at each opening, as the records change with every command. Which of the
    // two lists it gets follows from the popup passed in.
    popup->chargement(popup == undo_widget ? catalog->history().undo_records()
                                           : catalog->history().redo_records());
    move_widget_under_button(button, popup);
    popup->show();
}

void ActionBar::undo_menu()
{
    history_popup(undo_widget, ui->undo_list_bt);
}

void ActionBar::redo_menu()
{
    history_popup(redo_widget, ui->redo_list_bt);
}

void ActionBar::undo_action(const QList<int> &action_ids)
{
    history_replay(action_ids, true);
}

void ActionBar::redo_action(const QList<int> &action_ids)
{
    history_replay(action_ids, false);
}

// -------------------------------------------------------------------------------------------
// Tree commands

void ActionBar::expand_menu_show()
{
    // The menu belongs to this function and is freed on return. It therefore needs exec(), which
    // waits for the choice; popup() would return at once and the menu would vanish.
    const std::unique_ptr<MyContextMenu> menu = hierarchy->expand_menu_creation();
    if (menu)
        menu->exec(find_global_point(ui->expand_all_bt));
}

void ActionBar::collapse_menu_show()
{
    const std::unique_ptr<MyContextMenu> menu = hierarchy->collapse_menu_creation();
    if (menu)
        menu->exec(find_global_point(ui->collapse_all_bt));
}

namespace {

// Exactly Control or exactly Shift: the "to the end" and "several at once" forms of commands.
bool single_modifier()
{
    // Other keys such as Alt are masked out and do not matter. Control and Shift together give
    // false, because the masked value then equals neither of the two. The keyboard is asked
    // directly, so the state is that of this moment and not of the last event handled.
    const Qt::KeyboardModifiers modifiers =
        QGuiApplication::queryKeyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    return modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier;
}

} // namespace

void ActionBar::monter()
{
    qly->formula_widget_close();
    // The first argument is the direction, true for up; descendre() passes false. The second is
    // the held modifier, which selects the extended form of the move.
    if (catalog)
        catalog->elements().elements_move(true, single_modifier());
}

void ActionBar::descendre()
{
    qly->formula_widget_close();
    if (catalog)
        catalog->elements().elements_move(false, single_modifier());
}

// The common end of the add commands. The plain buttons give one pair of empty texts, the
// multiple-add dialog gives its list of entries. The model's name is turned into its attribute
// list here, at the last moment, so an edit to the model made while the dialog was open counts.
void ActionBar::item_ajouter_action(const QList<QPair<QString, QString>> &titles,
                                    const QString &kind, const QString &model_name)
{
    qly->formula_widget_close();
    if (catalog)
        catalog->elements().elements_add(titles, kind, creation_liste_attributs(model_name));
}

void ActionBar::add_command(const QString &kind, const QString &model_name)
{
    // Without a model chosen, the built-in model of the kind gives new materials and components
    // their attributes.
    const QString model = !model_name.isEmpty()   ? model_name
                          : kind == folder_code   ? QString()
                          : kind == material_code ? model_material_title()
                                                  : model_component_title();
    // Control alone or Shift alone adds several at once.
    if (single_modifier()) {
        // Nothing is added yet on this path. The dialog reports its entries, with the kind and
        // model it was shown for, through number_closed, which leads to item_ajouter_action().
        windows_mover.move_center_main(number_widget);
        number_widget->number_show(kind, model);
        return;
    }
    // One pair of empty texts asks for a single element without a given title.
    item_ajouter_action({{QString(), QString()}}, kind, model);
}

void ActionBar::folder_add()
{
    add_command(folder_code);
}

void ActionBar::material_add()
{
    add_command(material_code);
}

void ActionBar::component_add()
{
    add_command(component_code);
}

// Builds one row of a model menu as a widget, since a plain action cannot hold two buttons: the
// name, which uses the model, and the options, which open it in the models window.
QWidgetAction *ActionBar::menu_deroulant_chemin(MyContextMenu *menu, const QString &model_name,
                                                const QString &icon, int row, const QString &kind,
                                                const QString &tooltip)
{
    // The menu owns the action, and setDefaultWidget() below gives the row widget to the action.
    // Clearing the menu therefore frees the whole row with its buttons and connections.
    auto *action = new QWidgetAction(menu);
    action->setIconVisibleInMenu(false);
    auto *row_widget = new QWidget(menu);
    QFont font = row_widget->font();
    font.setPointSize(10);
    row_widget->setFont(font);
    row_widget->setMinimumWidth(150);
    row_widget->setFixedHeight(24);
    row_widget->setAutoFillBackground(true);
    // Rows alternate in colour: row 0 is white, row 1 grey, row 2 white again.
    row_widget->setStyleSheet(
        QStringLiteral("QWidget{background-color: %1;} QPushButton{border: none; text-align: "
                       "left; padding-left: 4px;} QPushButton:hover{background-color: #BAD0E7;} "
                       "QPushButton:pressed{background-color: #8FADCC;}")
            .arg(row % 2 == 1 ? QStringLiteral("#E7E7E7") : QStringLiteral("#FFFFFF")));
    auto *layout = new QHBoxLayout(row_widget);
    layout->setContentsMargins(6, 0, 6, 0);
    auto *name = new QPushButton(get_icon(icon), QStringLiteral("   ") + model_name, row_widget);
    name->setObjectName(QStringLiteral("model_name"));
    name->setFlat(true);
    name->setIconSize(QSize(18, 18));
    name->setFixedHeight(24);
    name->setMinimumWidth(150);
    name->setToolTip(tooltip);
    auto *options = new QPushButton(get_icon(options_icon), QString(), row_widget);
    options->setObjectName(QStringLiteral("model_options"));
    options->setFlat(true);
    options->setIconSize(QSize(18, 18));
    options->setFixedSize(24, 24);
    options->setToolTip(tr("Éditer les options de :") + QStringLiteral(" ") + model_name);
    // The entry that stands for no model has nothing to edit, so its options button is off.
    options->setEnabled(model_name != model_none_title());
    layout->addWidget(name);
    layout->addWidget(options);
    // Name and kind are captured by value, because the buttons outlive this call. Any kind other
    // than material or component is handled as attributes.
    connect(name, &QPushButton::clicked, this, [this, model_name, kind] {
        if (kind == material_code)
            material_add_action(model_name);
        else if (kind == component_code)
            component_add_action(model_name);
        else
            attribut_lancer_creation(model_name);
    });
    connect(options, &QPushButton::clicked, this, [this, model_name, kind, menu] {
        // A click on a button inside a menu does not close the menu by itself, so it is closed
        // before the models window opens.
        menu->close();
        if (models_widget)
            models_widget->model_personnaliser(kind, model_name);
    });
    action->setDefaultWidget(row_widget);
    return action;
}

void ActionBar::model_menu_show(MyContextMenu *menu, const QString &kind, QPushButton *button,
                                bool modal)
{
    // The rows are built again at each opening, so models added, renamed or deleted since the last
    // time are shown correctly.
    menu->clear();
    const QString title = kind == material_code    ? tr("Ouvrage")
                          : kind == component_code ? tr("Composant")
                                                   : tr("Attribut");
    menu->add_title(title);
    const QList<ModelMenuEntry> models = recherche_type_element(kind);
    for (int row = 0; row < models.size(); ++row)
        menu->addAction(menu_deroulant_chemin(menu, models.at(row).title, models.at(row).icon, row,
                                              kind, models.at(row).tooltip));
    const QPoint at = find_global_point(button);
    // exec() waits until the menu closes, popup() returns at once. Both work here because the menu
    // is a member and lives on after this call.
    if (modal)
        menu->exec(at);
    else
        menu->popup(at);
}

void ActionBar::material_menu_show()
{
    model_menu_show(material_menu, material_code, ui->material_list_bt, true);
}

void ActionBar::component_menu_show()
{
    model_menu_show(component_menu, component_code, ui->component_list_bt, true);
}

void ActionBar::material_add_action(const QString &model_name)
{
    // The click came from a button embedded in the menu, which would otherwise stay open over the
    // dialog that add_command() may show. The component and attribute versions below close theirs
    // for the same reason.
    material_menu->close();
    add_command(material_code, model_name);
}

void ActionBar::component_add_action(const QString &model_name)
{
    component_menu->close();
    add_command(component_code, model_name);
}

void ActionBar::attribut_lancer_creation(const QString &model_name)
{
    attribute_menu->close();
    // The model's attributes take the same way as a choice in the attribute chooser, including the
    // panel's refresh.
    attribute_add_list(creation_liste_attributs(model_name));
}

void ActionBar::link_add()
{
    QStandardItem *current = hierarchy->get_current_qs();
    if (current == nullptr) {
        warning(tr("Aucun élément de la hiérarchie n'est sélectionné."));
        return;
    }
    // With a component or link current, the link goes to the material that holds it, and the
    // dialog opens with that parent's name.
    QStandardItem *material = link_receiver(current);
    if (material != current && !CatalogItem::is_kind(material, ItemKind::material)) {
        warning(tr("L'élément actuel ne peut pas recevoir de lien, désolé"));
        return;
    }
    windows_mover.move_center_main(link_add_widget);
    link_add_widget->link_creation_show(material->text());
}

void ActionBar::link_menu_popup()
{
    link_menu_show(true);
}

// Offers the targets of links that already exist in the catalog, to be linked again from the
// current material. `popup` decides between a small list under the button and a normal centred
// window; the content is the same.
void ActionBar::link_menu_show(bool popup)
{
    QStandardItem *material = link_receiver(hierarchy->get_current_qs());
    const CatalogModel *model = hierarchy->cat_model();
    if (!CatalogItem::is_kind(material, ItemKind::material) || model == nullptr || !catalog)
        return;
    QList<QStandardItem *> links;
    links_below(model->invisibleRootItem(), &links);
    QList<QStringList> targets;
    QSet<QString> listed;
    // Several links can point to the same target, and the first one found supplies the entry.
    // Links named A, B and A give two targets, A and B. Names that differ in case count as
    // different here.
    for (const QStandardItem *link : qAsConst(links)) {
        const QString name = link->text();
        if (name.isEmpty() || listed.contains(name))
            continue;
        listed.insert(name);
        // The description lies in the link's own row, in another column, and is reached through
        // the parent. A link without a parent item gets an empty description.
        const QStandardItem *parent = link->parent();
        const QStandardItem *description =
            parent != nullptr ? parent->child(link->row(), col_cat_desc) : nullptr;
        targets.append({name, description != nullptr ? description->text() : QString()});
    }
    if (targets.isEmpty()) {
        warning(tr("Aucun lien n'est présent dans ce catalogue."));
        return;
    }
    QSet<QString> loop;
    // Collects the names that would close a loop if linked from this material. They are sent along
    // with the targets, which are not thinned out here.
    catalog->registry().link_get_forbidden_list(material->text(), loop);
    QStringList forbidden;
    for (const QString &name : qAsConst(loop))
        forbidden.append(name.toUpper());
    link_again_widget->link_again_fill(targets, forbidden);
    // The window kind changes between openings: hide first so the new flags take.
    link_again_widget->hide();
    if (popup) {
        // A Qt::Popup window closes by itself on a click outside, which suits the list under the
        // button. The other branch makes it an ordinary window that stays until it is closed.
        link_again_widget->setWindowFlags(Qt::Popup);
        link_again_widget->resize(280, 350);
        move_widget_under_button(ui->link_list_bt, link_again_widget);
    } else {
        link_again_widget->setWindowFlags(Qt::Window);
        windows_mover.move_center_main(link_again_widget);
    }
    link_again_widget->show();
}

// Receives the choices of both link dialogs. An entry that does not hold exactly two texts is
// logged and skipped, and the remaining ones are still added.
void ActionBar::lien_ajouter_action(const QList<QStringList> &links)
{
    qly->formula_widget_close();
    if (!catalog)
        return;
    QList<ElementCommands::TitleEntry> choices;
    for (const QStringList &link : links) {
        if (link.size() != 2) {
            log_line(QStringLiteral("lien_ajouter_action"), QStringLiteral("not a link choice"));
            continue;
        }
        choices.append({link.at(0), link.at(1)});
    }
    catalog->elements().links_add(choices);
}

// The edit buttons' object names carry the kind they act on (delete_Attribute, copy_Folder...).
bool ActionBar::edit_on_attributes(const QPushButton *button) const
{
    // The object name is working state and not just a label: giving the button another name
    // changes which command it runs. "delete_Attribute" leads to the attribute rows,
    // "delete_Folder" to the elements.
    return button->objectName().endsWith(attribute_code);
}

void ActionBar::hierarchie_supprimer()
{
    qly->formula_widget_close();
    if (!catalog)
        return;
    if (edit_on_attributes(ui->del_bt)) {
        // Deleting attributes keeps the same elements selected, so the panel must be rebuilt by
        // hand when something was deleted.
        if (catalog->attribute_rows().attribute_delete())
            hierarchie_selection_change();
        return;
    }
    // Read before the command, so that command_selection_follow() can tell whether the end of the
    // deletion already brought the panel up to date. Read after it, the two values would be equal
    // and the panel would be built twice.
    const int ends = m_ends_followed;
    catalog->elements().catalog_delete();
    command_selection_follow(ends);
}

void ActionBar::hierarchy_cut()
{
    if (!catalog)
        return;
    // The flag passed for elements tells a cut (true) from a copy (false). Attributes have a
    // separate command for each.
    if (edit_on_attributes(ui->cut_bt))
        catalog->attribute_rows().attribute_cut();
    else
        catalog->elements().catalog_copy_action(true);
}

void ActionBar::hierarchy_copy()
{
    if (!catalog)
        return;
    if (edit_on_attributes(ui->copy_bt))
        catalog->attribute_rows().attribute_copy();
    else
        catalog->elements().catalog_copy_action(false);
}

void ActionBar::hierarchie_coller()
{
    qly->formula_widget_close();
    if (!catalog)
        return;
    // Attributes are pasted when the button is set to them or when they were the last thing
    // copied. Otherwise the kind named by the current clipboard is pasted as elements.
    if (edit_on_attributes(ui->paste_bt) ||
        catalog->clipboards().clipboard_current == attribute_code) {
        if (catalog->clipboards().attribute_paste_is_valid(hierarchy->get_qs_selection_list()))
            catalog->attribute_rows().attribute_paste();
    } else if (!catalog->clipboards().clipboard_current.isEmpty()) {
        // An element paste can move the selection and so refresh the panel by itself; the counter
        // avoids a second rebuild. The attribute branch has no such effect and goes to the plain
        // refresh at the end.
        const int ends = m_ends_followed;
        catalog->elements().catalog_paste(catalog->clipboards().clipboard_current);
        command_selection_follow(ends);
        return;
    } else {
        // Nothing has been copied yet, so there is nothing to refresh either.
        return;
    }
    hierarchie_selection_change();
}

void ActionBar::hierarchie_coller_menu_creation(const ClipboardDatas *clipboard,
                                                const QString &kind)
{
    // A kind without entries gets no title, so the chooser shows no empty sections.
    if (clipboard == nullptr || clipboard->len_datas() == 0)
        return;
    // The title is the parent under which the entries are listed. Each entry carries its id, which
    // comes back through coller_menu to hierarchy_paste_action() when the user picks it.
    QStandardItem *title = paste_widget->append_titre(kind);
    for (const ClipboardDatas::Entry &entry : clipboard->datas())
        paste_widget->append_element(title, entry.key, kind, entry.id);
}

void ActionBar::hierarchie_coller_menu_afficher()
{
    qly->formula_widget_close();
    if (!catalog)
        return;
    const CatalogItem *current = CatalogItem::from(hierarchy->get_current_qs());
    // Without a current element only copied folders are offered. Otherwise the element itself says
    // which kinds it can take.
    QStringList kinds{folder_code};
    if (current != nullptr)
        kinds = current->get_type_possibilities().keys();
    paste_widget->clear_menu();
    // The fixed list sets the order of the sections, which would otherwise follow the keys of the
    // possibilities map.
    for (const QString &kind : {folder_code, material_code, component_code, link_code}) {
        if (kinds.contains(kind))
            hierarchie_coller_menu_creation(catalog->clipboards().get_clipboard(kind).first, kind);
    }
    // Attributes are judged against the whole selection and not just the current element. Their
    // section comes last.
    if (catalog->clipboards().attribute_paste_is_valid(hierarchy->get_qs_selection_list()))
        hierarchie_coller_menu_creation(&catalog->clipboards().clipboard_attribute, attribute_code);
    move_widget_under_button(ui->paste_list_bt, paste_widget);
    paste_widget->chargement();
}
void ActionBar::hierarchy_modele_save()
{
    qly->formula_widget_close();
    // An empty panel means there are no attributes to make a model of.
    if (!catalog || ui->attributes_detail->count() == 0)
        return;
    const QList<QStandardItem *> selection = hierarchy->get_qs_selection_list();
    // An empty name means no model was saved, and the question below is not asked.
    const QString name = catalog->elements().attribute_model_save();
    if (name.isEmpty())
        return;
    const MessageDialog question(tr("Voulez-vous afficher les modèles d'attributs ?"), QString(),
                                 QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
                                 tr("Afficher les modèles"), tr("Non"), QString(), QString(),
                                 help_icon);
    // The models window opens on the new model, under the kind of the first selected element. The
    // selection was read before the save for this purpose.
    if (question.response() == QMessageBox::Ok && models_widget)
        models_widget->model_personnaliser(CatalogItem::from(selection.value(0))->kind_code(),
                                           name);
}

// Handles clicks in the two context menus by the object names of their actions. It acts when the
// button is released over an action; a right click or a release elsewhere finds no action, gives
// an empty name and is passed on.
bool ActionBar::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (menu == nullptr || event->type() != QEvent::MouseButtonRelease || !menu->isVisible())
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QAction *action =
        mouse->button() != Qt::RightButton ? menu->actionAt(mouse->pos()) : nullptr;
    const QString name = action ? action->objectName() : QString();
    if (!name.startsWith(QLatin1String("Add")) && !name.startsWith(QLatin1String("Paste")))
        return QObject::eventFilter(watched, event);
    // Closed before the command runs, because several of the commands open a dialog of their own.
    menu->close();
    static const QString add = QStringLiteral("Add_");
    static const QString paste = QStringLiteral("Paste_");
    if (name == add + material_code) {
        material_add();
    } else if (name == add + component_code) {
        component_add();
    } else if (name == add + link_code) {
        link_add();
    } else if (name == add + attribute_code) {
        attributs_ajouter();
    } else if (name.startsWith(paste)) {
        // The text after the prefix is the kind: "Paste_Folder" gives "Folder". It is checked
        // against the five known kinds, so another name starting with "Paste_" does nothing.
        const QString kind = name.mid(paste.size());
        // The whole clipboard of the kind, said as such.
        if (QStringList{folder_code, material_code, component_code, link_code, attribute_code}
                .contains(kind))
            hierarchy_paste_action(WidgetPaste::kind_word(kind), kind, QStringLiteral("0"), true);
    }
    // The base method returns false, so the event still reaches the menu after the command has
    // run.
    return QObject::eventFilter(watched, event);
}

void ActionBar::hierarchy_paste_action(const QString &title, const QString &kind, const QString &id,
                                       bool whole)
{
    if (!catalog)
        return;
    // Same pattern as in hierarchie_supprimer(): the counter is read first, and the selection is
    // followed only if the paste returned true. With `whole` set the entire clipboard of the kind
    // is pasted, and the filter above passes "0" as the id.
    const int ends = m_ends_followed;
    if (catalog->elements().hierarchy_paste_action(title, kind, id, whole))
        command_selection_follow(ends);
}
void ActionBar::hierarchie_bible_afficher()
{
    qly->formula_widget_close();
    Library *library = qly->library_widget;
    if (!library)
        return;
    // A minimised window still counts as visible in Qt, and raise() does not restore it, so
    // showNormal() comes first. Returning here keeps an open library window as the user left it.
    if (library->isVisible()) {
        if (library->isMinimized())
            library->showNormal();
        library->raise();
        library->activateWindow();
        return;
    }
    library->show_library(qly->library_current_item(), qly, QStringLiteral("Ajout"));
}

void ActionBar::hierarchie_menu_contextuel(const QPoint &point)
{
    // For scroll areas such as this view Qt gives the point in the coordinates of the viewport,
    // not of the widget. It is passed on unchanged, as is the panel's point below.
    ContextMenus::of(this)->hierarchie_menu_contextuel(point);
}

void ActionBar::attribut_menu_contextuel(const QPoint &point)
{
    ContextMenus::of(this)->attribut_menu_contextuel(point);
}
