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

QIcon kind_icon(const QString &kind)
{
    return get_icon(QStringLiteral(":/Images/") + kind.toLower() + QStringLiteral(".png"));
}

QString kind_of(const QStandardItem *item)
{
    const CatalogItem *element = item ? CatalogItem::from(item) : nullptr;
    return element ? element->kind_code() : QString();
}

// The clipboard a paste of that kind takes: the copied rows, else the cut ones.
const ClipboardDatas &clipboard_of(const CatalogDatas *catalog, const QString &kind)
{
    const CatalogClipboards &all = catalog->clipboards();
    const struct
    {
        const QString &kind;
        const ClipboardDatas &copied;
        const ClipboardDatas &cut;
    } clipboards[] = {
        {folder_code, all.clipboard_folder, all.clipboard_folder_cut},
        {material_code, all.clipboard_material, all.clipboard_material_cut},
        {component_code, all.clipboard_component, all.clipboard_component_cut},
        {link_code, all.clipboard_link, all.clipboard_link_cut},
    };
    for (const auto &entry : clipboards) {
        if (entry.kind == kind)
            return entry.copied.len_datas() > 0 ? entry.copied : entry.cut;
    }
    return all.clipboard_attribute.len_datas() > 0 ? all.clipboard_attribute
                                                   : all.clipboard_attribute_cut;
}

const QString add_prefix = QStringLiteral("Add_");
const QString paste_prefix = QStringLiteral("Paste_");

} // namespace

ContextMenus *ContextMenus::of(ActionBar *bar)
{
    auto *menus = bar->findChild<ContextMenus *>(QString(), Qt::FindDirectChildrenOnly);
    return menus ? menus : new ContextMenus(bar);
}

ContextMenus::ContextMenus(ActionBar *bar) : QObject(bar), bar(bar)
{
    // A click on an "Add_"/"Paste_" entry is the bar's own filter on the two menus.
    paste_action = [bar](const QString &title, const QString &kind, const QString &id) {
        bar->hierarchy_paste_action(title, kind, id);
    };
    material_to_new_folder = [bar] {
        bar->qly->formula_widget_close();
        if (bar->catalog && bar->catalog->elements().material_to_new_folder())
            bar->hierarchie_selection_change();
    };
    attribute_paste_is_valid = [bar](const QList<QStandardItem *> &selection) {
        return bar->catalog && bar->catalog->clipboards().attribute_paste_is_valid(selection);
    };
    models_of_kind = [](const QString &kind) {
        QList<ModelEntry> models;
        // The menu puts its own "Sans attribut" first.
        for (const ModelMenuEntry &entry : recherche_type_element(kind))
            if (entry.title != model_none_title())
                models.append(ModelEntry{entry.title, get_icon(entry.icon), entry.tooltip, kind});
        return models;
    };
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

MyContextMenu *ContextMenus::new_sub_menu(const QString &help_id)
{
    m_sub_menus.push_back(std::make_unique<MyContextMenu>());
    MyContextMenu *menu = m_sub_menus.back().get();
    menu->setWhatsThis(help_id);
    connect(menu, &MyContextMenu::help_request, bar->qly, &Mainwindow::help_request);
    return menu;
}

bool ContextMenus::attribute_clipboard_pastable() const
{
    const ClipboardDatas &clipboard = clipboard_of(bar->catalog, attribute_code);
    if (clipboard.len_datas() == 0)
        return false;
    return !attribute_paste_is_valid ||
           attribute_paste_is_valid(bar->hierarchy->get_qs_selection_list());
}

bool ContextMenus::hierarchie_menu_fill()
{
    Ui_MainWindow *ui = bar->ui;
    Mainwindow *qly = bar->qly;
    MyContextMenu *menu = bar->hierarchy_menu;
    menu->clear();
    m_sub_menus.clear();
    if (!qly->catalog_open())
        return false;
    const auto button_action = [menu](QPushButton *button, const QString &icon, const QString &text,
                                      const std::function<void()> &run,
                                      const QString &object_name = QString()) {
        return menu->add_action(get_icon(icon), text, run, button->toolTip(), object_name,
                                button->whatsThis());
    };
    QStandardItem *current = bar->hierarchy->get_current_qs();
    const QString current_kind = kind_of(current);

    if (qly->catalog->change_made) {
        menu->add_title(tr("Enregistrer"));
        button_action(ui->save_bt, save_icon, tr("Enregistrer"), [qly] { qly->catalog_save(); });
        button_action(ui->update_cat_bt, update_cat_icon, tr("Mettre à jour les catalogues"),
                      [qly] { qly->catalogue_update(); });
    }

    menu->add_title(tr("Affichage"));
    Hierarchy *view = bar->hierarchy;
    const QString description_text = tr("Afficher / Masquer les descriptions de la hiérarchie");
    menu->add_action(
        get_icon(view->description_show() ? description_off_icon : description_on_icon),
        description_text, [view] { view->set_description_show(!view->description_show()); },
        description_text, QString(), help_interface_hierarchy);
    if (ui->expand_all_bt->isEnabled() || ui->collapse_all_bt->isEnabled())
        menu->addSeparator();
    if (ui->expand_all_bt->isEnabled()) {
        QAction *entry = button_action(ui->expand_all_bt, expand_all_icon, tr("Déplier"), {});
        m_sub_menus.push_back(view->expand_menu_creation());
        entry->setMenu(m_sub_menus.back().get());
    }
    if (ui->collapse_all_bt->isEnabled()) {
        QAction *entry = button_action(ui->collapse_all_bt, collapse_all_icon, tr("Replier"), {});
        m_sub_menus.push_back(view->collapse_menu_creation());
        entry->setMenu(m_sub_menus.back().get());
    }

    const bool to_new_folder = current_kind == material_code;
    if (ui->move_up_bt->isEnabled() || ui->move_down_bt->isEnabled() || to_new_folder) {
        menu->add_title(tr("Déplacement"));
        if (ui->move_up_bt->isEnabled())
            button_action(ui->move_up_bt, move_up_icon, tr("Monter"), [this] { bar->monter(); });
        if (ui->move_down_bt->isEnabled())
            button_action(ui->move_down_bt, move_down_icon, tr("Descendre"),
                          [this] { bar->descendre(); });
        if (to_new_folder) {
            const QString text = tr("Déplacer les ouvrages dans un nouveau dossier");
            menu->add_action(
                get_icon(merge_icon), text,
                [this] {
                    if (material_to_new_folder)
                        material_to_new_folder();
                },
                text, QString(), help_interface_hierarchy);
        }
    }

    if (ui->folder_add_bt->isEnabled() || ui->material_add_bt->isEnabled() ||
        ui->component_add_bt->isEnabled() || ui->link_add_bt->isEnabled() ||
        ui->attribute_add_bt->isEnabled()) {
        menu->add_title(tr("Ajouter"));
        if (ui->folder_add_bt->isEnabled())
            button_action(ui->folder_add_bt, QStringLiteral(":/Images/folder.png"), tr("Dossier"),
                          [this] { bar->folder_add(); });
        const struct
        {
            QPushButton *button;
            const QString &kind;
        } adds[] = {{ui->material_add_bt, material_code},
                    {ui->component_add_bt, component_code},
                    {ui->link_add_bt, link_code},
                    {ui->attribute_add_bt, attribute_code}};
        for (const auto &add : adds) {
            if (!add.button->isEnabled())
                continue;
            const QString icon =
                add.kind == attribute_code
                    ? attribute_add_icon
                    : QStringLiteral(":/Images/") + add.kind.toLower() + QStringLiteral(".png");
            QAction *entry =
                button_action(add.button, icon, kind_label(add.kind), {}, add_prefix + add.kind);
            MyContextMenu *sub =
                add.kind == link_code
                    ? hierarchie_sous_menu_lien()
                    : hierarchie_sous_menu_ajouter(add.kind, add.button->whatsThis());
            if (!sub->actions().isEmpty())
                entry->setMenu(sub);
        }
    }

    const bool links_shown =
        current_kind == material_code &&
        static_cast<const Material *>(CatalogItem::from(current))->used_by_links_count() != 0 &&
        !ui->search_bt->isChecked() && !ui->search_error_bt->isChecked();
    if (ui->del_bt->isEnabled() || ui->cut_bt->isEnabled() || ui->copy_bt->isEnabled() ||
        ui->paste_bt->isEnabled()) {
        menu->add_title(tr("Édition"));
        if (ui->del_bt->isEnabled())
            button_action(ui->del_bt, delete_icon, tr("Supprimer"),
                          [this] { bar->hierarchie_supprimer(); });
        if (ui->cut_bt->isEnabled())
            button_action(ui->cut_bt, cut_icon, tr("Couper"), [this] { bar->hierarchy_cut(); });
        if (ui->copy_bt->isEnabled())
            button_action(ui->copy_bt, copy_icon, tr("Copier"), [this] { bar->hierarchy_copy(); });
    }
    if (links_shown) {
        const QString name = current->text();
        const QString text = tr("Afficher les liens");
        menu->add_action(
            get_icon(search_icon), text,
            [this, name] {
                if (search_link)
                    search_link(name);
            },
            text);
    }

    // Kinds that may be pasted here: with no current element only folders.
    const QStringList possible = current
                                     ? CatalogItem::from(current)->get_type_possibilities().keys()
                                     : QStringList{folder_code};
    bool paste_title = false;
    const auto paste_section = [&] {
        if (!paste_title)
            menu->add_title(tr("Coller"));
        paste_title = true;
    };
    const struct
    {
        const QString &kind;
        const QString &help_id;
    } pastes[] = {{folder_code, help_folder_paste},
                  {material_code, help_material_paste},
                  {component_code, help_component_paste},
                  {link_code, help_link_paste}};
    for (const auto &paste : pastes) {
        const ClipboardDatas &clipboard = clipboard_of(bar->catalog, paste.kind);
        if (!possible.contains(paste.kind) || clipboard.len_datas() == 0)
            continue;
        paste_section();
        const QString label = kind_label(paste.kind);
        QAction *entry = menu->add_action(kind_icon(paste.kind), label, {}, label,
                                          paste_prefix + paste.kind, paste.help_id);
        entry->setMenu(hierarchy_sub_menu_paste(clipboard, paste.kind, label, paste.help_id));
    }
    if (attribute_clipboard_pastable()) {
        paste_section();
        const QString label = kind_label(attribute_code);
        QAction *entry = menu->add_action(get_icon(paste_icon), label, {}, label,
                                          paste_prefix + attribute_code, help_attribute_paste);
        entry->setMenu(hierarchy_sub_menu_paste(clipboard_of(bar->catalog, attribute_code),
                                                attribute_code, label, help_attribute_paste));
    }

    if (ui->model_bt->isEnabled() || ui->model_add_bt->isEnabled()) {
        menu->add_title(tr("Modèles"));
        button_action(ui->model_bt, attribute_model_show_icon, tr("Afficher les modèles"), [this] {
            if (bar->models_widget)
                bar->models_widget->model_personnaliser();
        });
        if (ui->model_add_bt->isEnabled())
            button_action(ui->model_add_bt, attribute_model_save_icon,
                          tr("Enregister attributs actuels comme nouveau modèle"),
                          [this] { bar->hierarchy_modele_save(); });
    }
    if (ui->library_bt->isEnabled()) {
        menu->add_title(tr("Bible externe"));
        button_action(ui->library_bt, external_bdd_show_icon, tr("Afficher bibliothèque externe"),
                      [this] { bar->hierarchie_bible_afficher(); });
    }
    return true;
}

bool ContextMenus::attribut_menu_fill()
{
    Ui_MainWindow *ui = bar->ui;
    Mainwindow *qly = bar->qly;
    MyContextMenu *menu = bar->detail_menu;
    menu->clear();
    m_sub_menus.clear();
    if (!qly->catalog_open())
        return false;
    QListWidget *panel = ui->attributes_detail;
    if (panel->currentItem())
        qly->attribut_clic();
    const auto button_action = [menu](QPushButton *button, const QString &icon, const QString &text,
                                      const std::function<void()> &run,
                                      const QString &object_name = QString(),
                                      const QString &help_id = QString()) {
        return menu->add_action(get_icon(icon), text, run, button->toolTip(), object_name,
                                help_id.isEmpty() ? button->whatsThis() : help_id);
    };
    const QStandardItem *current = bar->hierarchy->get_current_qs();
    const QString current_kind = kind_of(current);
    const bool rows_selected = !panel->selectedItems().isEmpty();

    if (qly->catalog->change_made) {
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
    const auto attribute_section = [&] {
        if (!attribute_title)
            menu->add_title(tr("Attribut"));
        attribute_title = true;
    };
    if (ui->attribute_add_bt->isEnabled()) {
        attribute_section();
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
    const ClipboardDatas &attributes = clipboard_of(bar->catalog, attribute_code);
    const bool description_in_clipboard =
        std::any_of(attributes.datas().cbegin(), attributes.datas().cend(),
                    [](const ClipboardDatas::Entry &entry) {
                        return entry.key.contains(QLatin1String("207"));
                    });
    const bool on_folder = current_kind.isEmpty() || current_kind == folder_code;
    if (ui->paste_bt->isEnabled() && attribute_clipboard_pastable() &&
        (!on_folder || description_in_clipboard)) {
        attribute_section();
        const QString text = tr("Coller") + QLatin1Char(' ') + kind_label(attribute_code);
        QAction *entry = menu->add_action(get_icon(paste_icon), text, {}, text,
                                          paste_prefix + attribute_code, help_attribute_paste);
        entry->setMenu(
            hierarchy_sub_menu_paste(attributes, attribute_code, text, help_attribute_paste));
    }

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
    if (kind == material_code || kind == component_code)
        models.append(
            ModelEntry{tr("Sans attribut"), get_icon(none_icon), tr("Aucun attribut"), kind});
    if (models_of_kind)
        models.append(models_of_kind(kind));
    if (models.isEmpty())
        return menu;
    menu->add_title(tr("Modèles"));
    const QString none_name = tr("Sans attribut");
    for (const ModelEntry &model : qAsConst(models)) {
        menu->add_action(
            model.icon, model.name,
            [this, kind, model, none_name] {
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

MyContextMenu *ContextMenus::hierarchy_sub_menu_paste(const ClipboardDatas &clipboard,
                                                      const QString &kind, const QString &title,
                                                      const QString &help_id)
{
    MyContextMenu *menu = new_sub_menu(help_id);
    if (clipboard.len_datas() == 0)
        return menu;
    menu->add_title(title);
    for (const ClipboardDatas::Entry &entry : clipboard.datas()) {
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
