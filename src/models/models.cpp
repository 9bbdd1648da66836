/*
 * Keeps the attribute models as tabs between loading and saving. model_personnaliser clears the
 * tabs, has onglets_chargement build one page per stored model, then picks the page to show.
 * Adding, renaming, deleting and moving tabs raise change_made, while each page flags edits of its
 * own attribute list; model_save_check joins the two. model_save_config walks the tabs in bar
 * order and writes them back as one JSON object. The titles in liste_onglets serve to keep names
 * apart and to find a tab's index, so a rename has to reach both the store and the page.
 */
#include "models.h"

#include "ui_models.h"

#include "modelstab.h"
#include "modelstabmodify.h"
#include "modelstabwidget.h"

#include "foundation/elementkinds.h"
#include "foundation/formats.h"
#include "foundation/iconlookup.h"
#include "foundation/icons.h"
#include "foundation/jsontools.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/tabstorefile.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/tabdeletequestion.h"

#include <QTextDocument>

#include <algorithm>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("models"), QStringLiteral("Models"), function, detail});
}

// Gives the fallback for a missing key and for a value that is no integer, such as a text, a
// boolean or 2.5, so a damaged setting can't throw here.
int json_int(const nlohmann::ordered_json &group, const char *key, int fallback)
{
    const auto value = group.find(key);
    return value != group.end() && value->is_number_integer() ? value->get<int>() : fallback;
}

} // namespace

Models::Models(TarveloDatas *tarvelo, AttributesWidget *widget_attribut, QWidget *parent)
    : TabStoreWindow(model_setting_file, parent), ui(std::make_unique<Ui::Model>()),
      tarvelo(tarvelo), widget_attribut(widget_attribut)
{
    ui->setupUi(this);
    bind_button_keys(this);

    const nlohmann::ordered_json setting = window_settings_load();
    const auto clipboard = setting.find("clipboard");
    // The leading :: is needed: the class has a static function of the same name taking only a
    // QStringList, which would hide the JSON overload.
    if (clipboard != setting.end() && clipboard->is_array())
        model_clipboard = ::attribute_list_analyse(*clipboard);

    model_tab_modify = new ModelsTabModify(ui->onglet, tarvelo);
    connect(model_tab_modify, &ModelsTabModify::appliquer_modifications, this,
            &Models::onglet_renommer_action);
    store_setup(ui->onglet, ui->bt_enregistrer, ui->bt_quitter);
    model_tab_del = m_store.delete_question();
}

// Defined here and not in the header, because the unique_ptr can only delete Ui::Model where that
// type is complete.
Models::~Models() = default;

void Models::retranslate()
{
    ui->retranslateUi(this);
    model_tab_modify->retranslate();
    store_retranslate();
    for (ModelsTab *tab : m_store.pages<ModelsTab>())
        tab->retranslate();
}

// Null for an index outside the bar and for a page that is no ModelsTab. Callers rely on this to
// skip such pages instead of checking the index themselves.
ModelsTab *Models::model_tab(int index) const
{
    return qobject_cast<ModelsTab *>(ui->onglet->widget(index));
}

// --- Tabs

bool Models::onglets_chargement()
{
    // Put in before the file is read, so the tab is also there when the read fails and the
    // function returns early.
    m_store.add_plus_tab();
    // A file the user may want back is told and never replaced by the built-in models alone.
    const TabStoreRead store = tab_store_read(model_config_file);
    if (store.state == TabStoreRead::State::unreadable) {
        MessageDialog(tr("Le fichier de vos modèles ne peut pas être lu :") + QLatin1Char('\n') +
                          settings_file_path(model_config_file) + QLatin1Char('\n') + store.error +
                          QStringLiteral("\n\n") +
                          tr("Il a été laissé tel quel : corrigez-le ou supprimez-le."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), error_icon);
        change_made = false;
        return false;
    }
    for (const ModelEntry &model : model_config_chargement())
        ajouter_onglet_action(model.title, model.icon, model.type, model.attributes, -1,
                              model.order, model.order_col);
    // ajouter_onglet_action raises change_made for each tab it adds; without this reset a plain
    // load would count as an edit.
    change_made = false;
    return true;
}

void Models::tab_redefine_shortcut()
{
    m_store.tooltips_refresh();
}

// Returns the title the tab really got, which find_new_title may have made different from the one
// given. Callers that look the tab up afterwards must use the returned text, as onglet_ajouter
// does.
QString Models::ajouter_onglet_action(const QString &title_given, const QString &icon_given,
                                      const QString &type_given, const QStringList &attributes,
                                      int position, int order, int order_col)
{
    const QString base = title_given.isEmpty() ? tr("Modèle") : title_given;
    const QString title = find_new_title(base, liste_onglets);
    const QString type = type_given.isEmpty() ? material_code : type_given;
    // The kind also names the default icon: type "Component" gives "component.png", so an empty
    // icon becomes ":/Images/component.png".
    const QString icon_name = type.toLower() + QStringLiteral(".png");
    const QString icon = icon_given.isEmpty() ? QStringLiteral(":/Images/") + icon_name
                                              : recherche_image(QVariant(icon_given), icon_name);
    // The lambda captures the arguments and locals by reference, so it may only run while insert
    // is running and must not be kept for later.
    m_store.insert(position, title, icon, [&] {
        return new ModelsTab(this, tarvelo, widget_attribut, title, icon, type, attributes, order,
                             order_col);
    });
    change_made = true;
    return title;
}

void Models::model_personnaliser(const QString &type_element, const QString &nom_onglet)
{
    {
        // Silences the tab widget while its pages are torn down and rebuilt. The block ends the
        // silence before the final setCurrentIndex, and a failed load returns without showing the
        // window.
        const QSignalBlocker blocker(ui->onglet);
        m_store.clear();
        if (!onglets_chargement())
            return;
    }
    // The index is settled in steps, a later one overriding an earlier one: remembered tab,
    // element kind, upper limit, then the named model.
    int index = json_int(settings_read(model_setting_file), "tab_index", 0);
    if (index < 0)
        index = 0;
    // Three pages are the two built-in models and the "+" tab. With no user model to return to,
    // the element kind decides between index 0 and 1.
    if (ui->onglet->count() == 3)
        index = type_element == component_code ? 1 : 0;
    // Keeps the choice off the "+" tab: with five pages the last model is at 3, so a remembered 7
    // becomes 3.
    if (index > ui->onglet->count() - 2)
        index = ui->onglet->count() - 2;
    if (!nom_onglet.isEmpty() && liste_onglets.contains(nom_onglet))
        index = liste_onglets.indexOf(nom_onglet);
    ui->onglet->setCurrentIndex(index);
    // The paste button depends on the clipboard shared by the tabs, which may have changed since
    // this page last updated its buttons.
    if (ModelsTab *tab = model_tab(index)) {
        tab->gestion_header();
        tab->gestion_bouton();
    }
    windows_mover.move_center_main(this);
    window_show();
}

void Models::onglet_ajouter()
{
    // The tab is created first, with the default title, and the popup then opens on it. What the
    // user enters comes back through onglet_renommer_action.
    const QString title =
        ajouter_onglet_action(QString(), material_icon, material_code, QStringList());
    const int index = liste_onglets.indexOf(title);
    m_store.place_popup(index, model_tab_modify);
    model_tab_modify->model_modifier_personnaliser(title, material_icon, material_code,
                                                   liste_onglets);
}

void Models::onglet_renommer_afficher(int index)
{
    if (index < depart_onglet)
        return;
    ModelsTab *tab = model_tab(index);
    if (tab == nullptr)
        return;
    // onglet_renommer_action works on the current tab and gets no index, so the edited tab must be
    // the current one.
    ui->onglet->setCurrentIndex(index);
    m_store.place_popup(index, model_tab_modify);
    model_tab_modify->model_modifier_personnaliser(tab->nom_onglet, tab->icone_onglet,
                                                   tab->type_onglet, liste_onglets);
}

// Receives the popup's answer. Title, icon and type are compared one by one, so confirming without
// a change leaves change_made as it was.
void Models::onglet_renommer_action(const QString &ancien_titre, const QString &nouveau_titre,
                                    const QString &icone, const QString &type)
{
    const int index = ui->onglet->currentIndex();
    ModelsTab *tab = model_tab(index);
    if (tab == nullptr) {
        log_line(QStringLiteral("onglet_renommer_action"), QStringLiteral("no model tab"));
        return;
    }
    if (ancien_titre != nouveau_titre) {
        m_store.rename(index, ancien_titre, nouveau_titre);
        // The page holds its own copy of the title, and model_save_config takes the storage key
        // from it, so it must follow the store.
        tab->nom_onglet = nouveau_titre;
        change_made = true;
    }
    if (m_store.change_icon(index, tab->icone_onglet, icone))
        change_made = true;
    if (type != tab->type_onglet) {
        tab->type_onglet = type;
        change_made = true;
    }
}

void Models::onglet_suppression_action(int index)
{
    ModelsTab *tab = model_tab(index);
    if (tab == nullptr || index < depart_onglet)
        return;
    m_store.remove(index);
    change_made = true;
}

void Models::onglet_afficher_menu(const QPoint &point)
{
    QTabBar *bar = ui->onglet->tabBar();
    const int index = bar->tabAt(bar->mapFrom(ui->onglet, point));
    // No menu on the "+" tab. The test for index >= 0 matters for an empty bar, where tabAt gives
    // -1 and count() - 1 is -1 too; a click beside the tabs still offers "Nouveau".
    if (index >= 0 && index == ui->onglet->count() - 1)
        return;
    MyContextMenu menu(QString(), QIcon(), true);
    menu.add_title(windowTitle());
    menu.add_action(get_icon(add_icon), tr("Nouveau"), [this] { onglet_ajouter(); });
    if (index >= depart_onglet) {
        ui->onglet->setCurrentIndex(index);
        menu.add_action(get_icon(options_icon), tr("Éditer"),
                        [this, index] { onglet_renommer_afficher(index); });
        menu.add_action(get_icon(delete_icon), tr("Supprimer"),
                        [this, index] { onglet_suppression_action(index); });
    }
    menu.exec(ui->onglet->mapToGlobal(point));
}

void Models::tab_clicked(int index)
{
    if (index < 0)
        return;
    if (index == ui->onglet->count() - 1) {
        // After the bar has finished its own press handling, which selects the "+" tab.
        QMetaObject::invokeMethod(this, &Models::onglet_ajouter, Qt::QueuedConnection);
        return;
    }
    // Movability belongs to the whole bar, so it is switched at each click: a click on index 0 or
    // 1 turns dragging off, one on a user model turns it on again.
    ui->onglet->setMovable(index >= depart_onglet);
    if (ModelsTab *tab = model_tab(index)) {
        tab->gestion_header();
        tab->gestion_bouton();
    }
}

// --- Saving

bool Models::model_save_check() const
{
    if (change_made)
        return true;
    const QList<ModelsTab *> tabs = m_store.pages<ModelsTab>();
    return std::any_of(tabs.cbegin(), tabs.cend(),
                       [](const ModelsTab *tab) { return tab->modification_en_cours; });
}

bool Models::model_save_config()
{
    // Nothing loaded (a file that could not be read): nothing to write over it.
    if (liste_onglets.isEmpty()) {
        log_line(QStringLiteral("model_save_config"), QStringLiteral("no models loaded"));
        return false;
    }
    // An ordered object keeps the keys as inserted, so the order of the tabs becomes the order of
    // the models in the file.
    nlohmann::ordered_json config = nlohmann::ordered_json::object();
    for (int index = 0; index < ui->onglet->count(); ++index) {
        const ModelsTab *tab = model_tab(index);
        if (tab == nullptr)
            continue;
        QString key = tab->nom_onglet;
        QString icon;
        // The built-in models go under their kind code with a fixed icon name, not under the title
        // shown to the user.
        if (key == model_material_title()) {
            key = material_code;
            icon = QStringLiteral("material.png");
        } else if (key == model_component_title()) {
            key = component_code;
            icon = QStringLiteral("component.png");
        } else {
            icon = icone_supprimer_path(tab->icone_onglet);
        }
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["icon"] = icon.toStdString();
        entry["order"] = tab->order;
        entry["order_col"] = tab->order_col;
        entry["type"] = tab->type_onglet.toStdString();
        nlohmann::ordered_json attributes = nlohmann::ordered_json::array();
        // stored_numbers also holds the numbers the table could not show; taking only the visible
        // rows would drop them from the file on each save.
        for (const QString &number : tab->stored_numbers())
            attributes.push_back(number.toStdString());
        entry["attributes"] = attributes;
        config[key.toStdString()] = entry;
    }
    if (!store_write(model_config_file, config))
        return false;
    // Reached only after a successful write, so after a failure the pages still count as modified.
    for (ModelsTab *tab : m_store.pages<ModelsTab>())
        tab->modification_en_cours = false;
    return true;
}

void Models::settings_fill(nlohmann::ordered_json &setting, bool saved)
{
    // The index is remembered only along with saved models, as it might otherwise point to a tab
    // that was never written. The clipboard is stored either way and read back by the constructor.
    if (saved)
        setting["tab_index"] = ui->onglet->currentIndex();
    nlohmann::ordered_json clipboard = nlohmann::ordered_json::array();
    for (const QString &number : qAsConst(model_clipboard))
        clipboard.push_back(number.toStdString());
    setting["clipboard"] = clipboard;
}
