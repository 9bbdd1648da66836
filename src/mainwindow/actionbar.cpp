#include "actionbar.h"

#include "contextmenus.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "attributes/attributeeditor.h"
#include "attributes/attributesdetailloader.h"
#include "attributes/panelfiller.h"
#include "document/ui/catalogdatas.h"
#include "formulas/formula.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/helpids.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/choiceswidget.h"
#include "foundation/ui/helpmarks.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/popupplacement.h"
#include "host/tarvelodatas.h"
#include "models/attributeswidget.h"
#include "models/models.h"
#include "models/orderconfig.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/specialfilterproxymodel.h"
#include "tree/view/hierarchy.h"
#include "tree/view/widgethistory.h"

#include <QListWidget>
#include <QSplitter>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("quillory"), QStringLiteral("ActionBar"), function, detail});
}

// The order of the attributes outside the custom list: 0 ascending by number, 1 descending by
// number, 2 ascending by name, 3 descending by name.
void custom_other_order(int *order, int *column)
{
    const nlohmann::ordered_json settings = settings_read(order_setting_file);
    int other = 0;
    if (settings.is_object() && settings.contains("other") &&
        settings.at("other").is_number_integer())
        other = int(settings.at("other").get<long long>());
    if (other < 0 || other > 3)
        other = 0;
    *order = other % 2;
    *column = other / 2;
}

// Buttons whose right click does what their left click does.
void context_menu_as_click(QPushButton *button, QObject *receiver, void (ActionBar::*handler)(),
                           ActionBar *bar)
{
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(button, &QWidget::customContextMenuRequested, receiver,
                     [bar, handler] { (bar->*handler)(); });
}

} // namespace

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
    panel_context_set();

    // 6. The models window.
    models_widget = qly->models_widget;

    // 9. The history popups.
    undo_widget = new WidgetHistory(qly, WidgetHistory::mode_undo);
    redo_widget = new WidgetHistory(qly, WidgetHistory::mode_redo);
    connect(undo_widget, &WidgetHistory::undo_selection_signal, this, &ActionBar::undo_action);
    connect(redo_widget, &WidgetHistory::redo_selection_signal, this, &ActionBar::redo_action);

    // 10. The custom order, when the window starts with it.
    if (qly->attributes_order_custom)
        qly->attributes_order_list = order_read_config(app_settings_path);

    // 11. and 12.
    buttons_connect();
    views_connect();
}

ActionBar::~ActionBar()
{
    delete m_filler;
    for (MyContextMenu *menu :
         {material_menu, component_menu, attribute_menu, hierarchy_menu, detail_menu})
        delete menu;
}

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
    context.attributs_ajouter = [this] { attributs_ajouter(); };
    context.attributes_order_changed = [this](int order, int column, bool custom) {
        attributes_order_changed(order, column, custom);
    };
    context.attributes_order_custom_clicked = [this] { attributes_order_custom_clicked(); };
    context.order_state = [this] {
        return OrderState{qly->attributes_order, qly->attributes_order_col,
                          qly->attributes_order_custom, qly->attributes_order_list};
    };
    attributes_detail_loader->set_context(context);
    connect(ui->splitter, &QSplitter::splitterMoved, attributes_detail_loader,
            &AttributesDetailLoader::width_changed);
    connect(qly, &Mainwindow::ui_resized, attributes_detail_loader,
            &AttributesDetailLoader::width_changed);
}

void ActionBar::buttons_connect()
{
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
        {ui->link_list_bt, &ActionBar::link_menu_show, nullptr, true},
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
    qly->buttons_manage();
}

void ActionBar::hierarchie_double_clic(const QModelIndex &index)
{
    // The external library window follows the selection once it exists.
    const QModelIndex first = index.siblingAtColumn(col_cat_value);
    if (!first.isValid())
        return;
    if (hierarchy->isExpanded(first))
        hierarchy->collapse(first);
    else
        hierarchy->expand(first);
}

void ActionBar::hierarchie_gestion_selection()
{
    hierarchy->tree_selection_manage();
    hierarchie_selection_change();
}

void ActionBar::hierarchie_selection_change()
{
    if (catalog)
        catalog->change_made = true;
    if (hierarchy->model() && hierarchy->model()->rowCount() > 0)
        hierarchy->header_manage();
    const QList<QStandardItem *> selection = hierarchy->get_qs_selection_list();
    const QString formula_number =
        formula_editor_widget ? formula_editor_widget->formula_selection_changed() : QString();
    if (attributes_detail_loader)
        attributes_detail_loader->panel_clear();

    if (selection.isEmpty() || !CatalogItem::is_element(selection.first()) ||
        !attributes_detail_loader) {
        qly->buttons_manage();
        return;
    }
    const SpecialFilterProxyModel *filter = hierarchy->cat_filter_1();
    const QStringList guids = hierarchy->get_guid_selection_list();
    if (filter && filter->rowCount() > 0 && !guids.isEmpty())
        hierarchy->set_selected_guid_list(guids);

    const PanelFiller::Outcome outcome = m_filler->fill(selection);
    if (outcome == PanelFiller::Outcome::stopped)
        return;
    qly->buttons_manage();
    if (outcome == PanelFiller::Outcome::filled)
        formula_follow(formula_number);
}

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
        break;
    }
    formula_editor_widget->hide();
}

bool ActionBar::attribute_load_list(const PanelRecord &record, const QModelIndex &element)
{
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
    if (!tarvelo || tarvelo->tarvelo_18358_dict.isEmpty())
        return;
    choices_widget->choice_show(tarvelo->tarvelo_18358_dict, tr("Modèle d'ensemble d'attributs"));
}

// -------------------------------------------------------------------------------------------
// Display order

void ActionBar::attributes_order_changed(int order, int column, bool custom)
{
    ui->attributes_detail->setFocus();
    if (custom) {
        const QStringList list = order_read_config(app_settings_path);
        if (!list.isEmpty()) {
            custom_other_order(&qly->attributes_order, &qly->attributes_order_col);
            qly->attributes_order_custom = true;
            qly->attributes_order_list = list;
            hierarchie_selection_change();
            return;
        }
        order = 0;
        column = 0;
    }
    qly->attributes_order = order;
    qly->attributes_order_col = column;
    qly->attributes_order_custom = false;
    qly->attributes_order_list.clear();
    hierarchie_selection_change();
}

void ActionBar::attributes_order_custom_clicked()
{
    qly->formula_widget_close();
    // The custom order window comes with the attribute order tools.
}

// -------------------------------------------------------------------------------------------
// Attributes

void ActionBar::attributs_ajouter()
{
    qly->formula_widget_close();
    const QList<QStandardItem *> selection = hierarchy->get_qs_selection_list();
    const CatalogItem *element = CatalogItem::from(selection.value(0));
    if (!element || !attributes_widget)
        return;
    QStringList excluded = element->get_attribute_numbers_list();
    excluded.prepend(attribut_default_obj.current);
    attributes_widget->attribute_show(QString(), ui->attribute_add_bt, excluded);
}

// The commands below come with their own changes; until then they do nothing.

void ActionBar::attribute_add_list(const QStringList &numbers)
{
    Q_UNUSED(numbers)
}

void ActionBar::attributs_menu_afficher() {}

// -------------------------------------------------------------------------------------------
// Undo and redo

void ActionBar::undo_button_pressed() {}

void ActionBar::redo_button_pressed() {}

void ActionBar::history_popup(WidgetHistory *popup, QWidget *button)
{
    if (!catalog || !button->isEnabled())
        return;
    qly->formula_widget_close();
    popup->chargement(popup == undo_widget ? catalog->undo_list : catalog->redo_list);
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
    Q_UNUSED(action_ids)
}

void ActionBar::redo_action(const QList<int> &action_ids)
{
    Q_UNUSED(action_ids)
}

// -------------------------------------------------------------------------------------------
// Tree commands

void ActionBar::expand_menu_show()
{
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

void ActionBar::monter() {}
void ActionBar::descendre() {}
void ActionBar::folder_add() {}
void ActionBar::material_add() {}
void ActionBar::material_menu_show() {}
void ActionBar::component_add() {}
void ActionBar::component_menu_show() {}
void ActionBar::link_add() {}
void ActionBar::link_menu_show() {}
void ActionBar::hierarchie_supprimer() {}
void ActionBar::hierarchy_cut() {}
void ActionBar::hierarchy_copy() {}
void ActionBar::hierarchie_coller() {}
void ActionBar::hierarchie_coller_menu_afficher() {}
void ActionBar::hierarchy_modele_save() {}
void ActionBar::hierarchie_bible_afficher() {}

void ActionBar::hierarchie_menu_contextuel(const QPoint &point)
{
    ContextMenus::of(this)->hierarchie_menu_contextuel(point);
}

void ActionBar::attribut_menu_contextuel(const QPoint &point)
{
    ContextMenus::of(this)->attribut_menu_contextuel(point);
}
