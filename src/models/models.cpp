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

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTextDocument>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("models"), QStringLiteral("Models"), function, detail});
}

int json_int(const nlohmann::ordered_json &group, const char *key, int fallback)
{
    const auto value = group.find(key);
    return value != group.end() && value->is_number_integer() ? value->get<int>() : fallback;
}

} // namespace

Models::Models(Mainwindow *qly, TarveloDatas *tarvelo, AttributesWidget *widget_attribut,
               QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::Model>()), qly(qly), tarvelo(tarvelo),
      widget_attribut(widget_attribut)
{
    ui->setupUi(this);
    bind_button_keys(this);
    setWindowModality(Qt::ApplicationModal);

    const nlohmann::ordered_json setting = settings_read(model_setting_file);
    resize(json_int(setting, "width", 800), json_int(setting, "height", 600));
    const auto maximized = setting.find("ismaximized_on");
    ismaximized_on =
        maximized != setting.end() && maximized->is_boolean() && maximized->get<bool>();
    const auto clipboard = setting.find("clipboard");
    if (clipboard != setting.end() && clipboard->is_array())
        model_clipboard = ::attribute_list_analyse(*clipboard);

    model_tab_modify = new ModelsTabModify(ui->onglet, tarvelo);
    connect(model_tab_modify, &ModelsTabModify::appliquer_modifications, this,
            &Models::onglet_renommer_action);
    ModelsTabBar *bar = ui->onglet->models_bar();
    m_store.attach(ui->onglet, bar);
    model_tab_del = m_store.delete_question();
    connect(&m_store, &TabStore::delete_confirmed, this, &Models::onglet_suppression_action);
    connect(bar, &QTabBar::tabBarClicked, this, &Models::tab_clicked);
    connect(bar, &QTabBar::tabBarDoubleClicked, this, &Models::tab_double_clicked);
    connect(bar, &ModelsTabBar::del_signal, this, &Models::onglet_suppression);
    connect(bar, &ModelsTabBar::move_signal, this, &Models::onglet_deplacement);
    connect(ui->onglet, &QWidget::customContextMenuRequested, this, &Models::onglet_afficher_menu);
    connect(ui->bt_enregistrer, &QPushButton::clicked, this, &Models::model_save);
    connect(ui->bt_quitter, &QPushButton::clicked, this, &QWidget::close);
}

Models::~Models() = default;

void Models::retranslate()
{
    ui->retranslateUi(this);
    model_tab_modify->retranslate();
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (ModelsTab *tab = model_tab(index))
            tab->retranslate();
    }
}

ModelsTab *Models::model_tab(int index) const
{
    return qobject_cast<ModelsTab *>(ui->onglet->widget(index));
}

// --- Tabs

void Models::onglets_chargement()
{
    m_store.add_plus_tab();
    for (const ModelEntry &model : model_config_chargement())
        ajouter_onglet_action(model.title, model.icon, model.type, model.attributes, -1,
                              model.order, model.order_col);
    change_made = false;
}

void Models::tab_redefine_shortcut()
{
    m_store.tooltips_refresh();
}

QString Models::ajouter_onglet_action(const QString &title_given, const QString &icon_given,
                                      const QString &type_given, const QStringList &attributes,
                                      int position, int order, int order_col)
{
    const QString base = title_given.isEmpty() ? tr("Modèle") : title_given;
    const QString title = find_new_title(base, liste_onglets);
    const QString type = type_given.isEmpty() ? material_code : type_given;
    const QString icon_name = type.toLower() + QStringLiteral(".png");
    const QString icon = icon_given.isEmpty() ? QStringLiteral(":/Images/") + icon_name
                                              : recherche_image(QVariant(icon_given), icon_name);
    m_store.insert(position, title, icon, [&] {
        return new ModelsTab(qly, this, tarvelo, widget_attribut, title, icon, type, attributes,
                             order, order_col);
    });
    change_made = true;
    return title;
}

void Models::model_personnaliser(const QString &type_element, const QString &nom_onglet)
{
    {
        const QSignalBlocker blocker(ui->onglet);
        m_store.clear();
        onglets_chargement();
    }
    int index = json_int(settings_read(model_setting_file), "tab_index", 0);
    if (index < 0)
        index = 0;
    if (ui->onglet->count() == 3)
        index = type_element == component_code ? 1 : 0;
    if (index > ui->onglet->count() - 2)
        index = ui->onglet->count() - 2;
    if (!nom_onglet.isEmpty() && liste_onglets.contains(nom_onglet))
        index = liste_onglets.indexOf(nom_onglet);
    ui->onglet->setCurrentIndex(index);
    if (ModelsTab *tab = model_tab(index)) {
        tab->gestion_header();
        tab->gestion_bouton();
    }
    windows_mover.move_center_main(this);
    if (ismaximized_on)
        showMaximized();
    else
        show();
}

void Models::onglet_ajouter()
{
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
    ui->onglet->setCurrentIndex(index);
    m_store.place_popup(index, model_tab_modify);
    model_tab_modify->model_modifier_personnaliser(tab->nom_onglet, tab->icone_onglet,
                                                   tab->type_onglet, liste_onglets);
}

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
        tab->nom_onglet = nouveau_titre;
        change_made = true;
    }
    if (icone != tab->icone_onglet) {
        tab->icone_onglet = icone;
        m_store.set_icon(index, icone);
        change_made = true;
    }
    if (type != tab->type_onglet) {
        tab->type_onglet = type;
        change_made = true;
    }
}

void Models::onglet_suppression(int index)
{
    m_store.ask_delete(index);
}

void Models::onglet_suppression_action(int index)
{
    ModelsTab *tab = model_tab(index);
    if (tab == nullptr || index < depart_onglet)
        return;
    m_store.remove(index);
    change_made = true;
}

void Models::onglet_deplacement(int from, int to)
{
    Q_UNUSED(from)
    if (model_tab(to) == nullptr)
        log_line(QStringLiteral("onglet_deplacement"), QStringLiteral("no model tab"));
    m_store.follow_move();
    change_made = true;
}

void Models::onglet_afficher_menu(const QPoint &point)
{
    QTabBar *bar = ui->onglet->tabBar();
    const int index = bar->tabAt(bar->mapFrom(ui->onglet, point));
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
    ui->onglet->setMovable(index >= depart_onglet);
    if (ModelsTab *tab = model_tab(index)) {
        tab->gestion_header();
        tab->gestion_bouton();
    }
}

void Models::tab_double_clicked(int index)
{
    if (index < 0) {
        onglet_ajouter();
        return;
    }
    onglet_renommer_afficher(index);
}

// --- Keys, saving, closing

void Models::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier && key == Qt::Key_N) {
        onglet_ajouter();
    } else if (modifiers == Qt::ControlModifier && key == Qt::Key_S) {
        model_save();
    } else if (key == Qt::Key_F2) {
        onglet_renommer_afficher(ui->onglet->currentIndex());
    } else if (key == Qt::Key_Escape) {
        close();
    } else if (!m_store.select_by_key(key)) {
        QWidget::keyPressEvent(event);
    }
}

bool Models::model_save_check() const
{
    if (change_made)
        return true;
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (const ModelsTab *tab = model_tab(index); tab != nullptr && tab->modification_en_cours)
            return true;
    }
    return false;
}

bool Models::model_save_config()
{
    nlohmann::ordered_json config = nlohmann::ordered_json::object();
    for (int index = 0; index < ui->onglet->count(); ++index) {
        const ModelsTab *tab = model_tab(index);
        if (tab == nullptr)
            continue;
        QString key = tab->nom_onglet;
        QString icon;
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
        for (const QString &number : tab->creation_liste_model())
            attributes.push_back(number.toStdString());
        entry["attributes"] = attributes;
        config[key.toStdString()] = entry;
    }
    if (!tab_store_write(model_config_file, config)) {
        // Nothing the user did is lost: the window stays open with its changes.
        log_line(QStringLiteral("model_save_config"), QStringLiteral("not written"));
        MessageDialog(tr("Une erreur est survenue."), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), error_icon,
                      QVariant(settings_file_path(model_config_file)));
        return false;
    }
    for (int index = 0; index < ui->onglet->count(); ++index) {
        if (ModelsTab *tab = model_tab(index))
            tab->modification_en_cours = false;
    }
    return true;
}

void Models::model_save()
{
    if (!model_save_config())
        return;
    change_made = false;
    close();
}

void Models::model_save_setting(bool tab_index_saved)
{
    nlohmann::ordered_json setting = settings_read(model_setting_file);
    if (tab_index_saved)
        setting["tab_index"] = ui->onglet->currentIndex();
    if (isMaximized()) {
        const QScreen *screen = this->screen();
        const QSize size = screen != nullptr ? screen->size() : this->size();
        setting["height"] = size.height();
        setting["width"] = size.width();
        setting["ismaximized_on"] = true;
    } else {
        setting["height"] = height();
        setting["width"] = width();
        setting["ismaximized_on"] = false;
    }
    nlohmann::ordered_json clipboard = nlohmann::ordered_json::array();
    for (const QString &number : qAsConst(model_clipboard))
        clipboard.push_back(number.toStdString());
    setting["clipboard"] = clipboard;
    settings_save(model_setting_file, setting);
}

void Models::closeEvent(QCloseEvent *event)
{
    bool saved = true;
    if (model_save_check()) {
        const MessageDialog question(tr("Voulez-vous enregistrer les modifications?"), QString(),
                                     QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
                                     QStringLiteral("Ok"), tr("Non"), QString(), QString(),
                                     save_icon);
        if (question.response() == QMessageBox::Ok) {
            if (!model_save_config()) {
                event->ignore();
                return;
            }
            change_made = false;
        } else {
            saved = false;
        }
    }
    model_save_setting(saved);
    event->accept();
}

void Models::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    ismaximized_on = isMaximized();
    if (!ismaximized_on && isVisible())
        DialogMover::move_window(this, this);
}
