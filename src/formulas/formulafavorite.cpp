/*
 * Manages the favourite formulas, one tab per family, with the formulas of all families as rows of
 * title, formula and family in one shared model. onglets_chargement rebuilds model and tabs from
 * the JSON store at each opening; edits then work on both and raise change_made, and
 * enregistrer_config rebuilds the file from the tabs. The last tab is the "plus" tab, for which
 * family_tab() returns null, so loops over the tabs skip it. Loading keeps titles unique across
 * families, because tabs and settings find a formula by its title.
 */
#include "formulafavorite.h"

#include "ui_formulafavorite.h"

#include "core/favoritestore.h"
#include "formula.h"
#include "formulafavoritemodify.h"
#include "formulafavoritetab.h"
#include "ui_formulafavoritetab.h"

#include "foundation/formats.h"
#include "foundation/iconlookup.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/jsontools.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/tabdeletequestion.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>

namespace {

const QString default_icon_name = QStringLiteral("attribute_model_show.svg");

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("formulas"), QStringLiteral("FormulaFavorite"), function, detail});
}

// Falls back when the key is missing or holds no integer, and found tells the two cases apart: a
// stored 0 gives 0 and true, a stored "2" in quotes gives the fallback and false.
int json_int(const nlohmann::ordered_json &group, const char *key, int fallback,
             bool *found = nullptr)
{
    const auto value = group.find(key);
    const bool ok = value != group.end() && value->is_number_integer();
    if (found != nullptr)
        *found = ok;
    return ok ? value->get<int>() : fallback;
}

} // namespace

FormulaFavorite::FormulaFavorite(const FormulaContext &context, QWidget *parent)
    : TabStoreWindow(formula_fav_setting_file, parent), ui(std::make_unique<Ui::FormulaFavorite>()),
      m_context(context)
{
    ui->setupUi(this);
    bind_button_keys(this);
    setWindowIcon(get_icon(app_icon));
    window_settings_load();

    formulas_fav_model = new QStandardItemModel(this);
    // One popup serves all tabs, for new families as well as existing ones; its answer arrives in
    // onglet_renommer_action, which works on the current tab.
    widget_modify = new FormulaFavoriteModify(ui->onglet, m_context.tarvelo);
    connect(widget_modify, &FormulaFavoriteModify::appliquer_modifications, this,
            &FormulaFavorite::onglet_renommer_action);
    store_setup(ui->onglet, ui->bt_enregistrer, ui->bt_quitter);
    widget_del = m_store.delete_question();
}

FormulaFavorite::~FormulaFavorite() = default;

void FormulaFavorite::retranslate()
{
    ui->retranslateUi(this);
    widget_modify->retranslate();
    store_retranslate();
    for (FormulaFavoriteTab *tab : m_store.pages<FormulaFavoriteTab>())
        tab->retranslate();
}

// Null for the "plus" tab and for an index out of range, as QTabWidget::widget() returns null
// there and the cast lets it through.
FormulaFavoriteTab *FormulaFavorite::family_tab(int index) const
{
    return qobject_cast<FormulaFavoriteTab *>(ui->onglet->widget(index));
}

// The "plus" tab is not counted: 4 tabs make 3 families. The floor of 0 covers the moment before
// that tab exists.
int FormulaFavorite::family_count() const
{
    return qMax(0, ui->onglet->count() - 1);
}

// Each tab keeps its own list of families, so adding, removing, moving or renaming one must
// refresh them all. The two titles are given only for a rename.
void FormulaFavorite::families_reload(const QString &ancien_titre, const QString &nouveau_titre)
{
    for (FormulaFavoriteTab *tab : m_store.pages<FormulaFavoriteTab>())
        tab->combo_families_load(ancien_titre, nouveau_titre);
}

// --- The store

nlohmann::ordered_json FormulaFavorite::formula_initialization()
{
    QStringList titles;
    for (int row = 0; row < formulas_fav_model->rowCount(); ++row)
        titles.append(formulas_fav_model->item(row, col_favoris_formule_titre)->text());
    // The starting content is written at once and returned as it is, so the caller loads it like a
    // file that was read.
    const nlohmann::ordered_json content = favorite_store_seed(favorite_new_family_title(tabs_list),
                                                               favorite_new_formula_title(titles));
    favorite_store_write(content);
    return content;
}

nlohmann::ordered_json FormulaFavorite::store_load(bool *unreadable)
{
    const FavoriteStoreRead store = favorite_store_read();
    if (unreadable != nullptr)
        *unreadable = store.state == FavoriteStoreRead::State::unreadable;
    // Only an empty store is seeded. An unreadable one is left alone, and the empty object
    // returned goes with the unreadable flag, so that it is not taken for a store without
    // families.
    switch (store.state) {
    case FavoriteStoreRead::State::loaded:
        return store.content;
    case FavoriteStoreRead::State::empty:
        return formula_initialization();
    case FavoriteStoreRead::State::unreadable:
        break;
    }
    MessageDialog(tr("Le fichier de vos formules favorites ne peut pas être lu :") +
                      QLatin1Char('\n') + settings_file_path(formula_fav_config_file) +
                      QLatin1Char('\n') + store.error + QStringLiteral("\n\n") +
                      tr("Il a été laissé tel quel : corrigez-le ou supprimez-le."),
                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                  QString(), QString(), error_icon);
    return nlohmann::ordered_json::object();
}

QStringList FormulaFavorite::formulas_lister_titre(bool upper) const
{
    QStringList titles;
    for (int row = 0; row < formulas_fav_model->rowCount(); ++row) {
        const QString title = formulas_fav_model->item(row, col_favoris_formule_titre)->text();
        titles.append(upper ? title.toUpper() : title);
    }
    return titles;
}

// A given title is used as it is, so the caller must have made it unique. An empty one is derived
// from the family: "Murs" in an empty model gives "Murs", otherwise find_new_title works from that
// base.
QString FormulaFavorite::favoris_fav_model_add(const QString &nom_onglet,
                                               const QString &formula_name, const QString &formula)
{
    QString title = formula_name;
    if (title.isEmpty()) {
        const QString base =
            !nom_onglet.isEmpty() ? nom_onglet : favorite_new_formula_title(QStringList());
        title = formulas_fav_model->rowCount() == 0
                    ? base
                    : find_new_title(base, formulas_lister_titre(false));
    }
    formulas_fav_model->appendRow(
        {new QStandardItem(title), new QStandardItem(formula), new QStandardItem(nom_onglet)});
    // Sorting moves rows, so a row number taken before this call no longer holds; the returned
    // title is what finds the formula again.
    formulas_fav_model->sort(col_favoris_formule_titre, Qt::AscendingOrder);
    return title;
}

// --- Loading

bool FormulaFavorite::onglets_chargement()
{
    // Everything is emptied before the store is read, so a failed read leaves the window with the
    // "plus" tab alone.
    formulas_fav_model->removeRows(0, formulas_fav_model->rowCount());
    m_store.clear();
    m_store.add_plus_tab();
    bool unreadable = false;
    const nlohmann::ordered_json content = store_load(&unreadable);
    if (unreadable)
        return false;
    // ordered_json keeps the order of the file, so the tabs come back in the order they were
    // saved.
    for (auto it = content.begin(); it != content.end(); ++it) {
        const QString family = QString::fromStdString(it.key());
        if (!it->is_object()) {
            log_line(QStringLiteral("onglets_chargement"), QStringLiteral("no object : ") + family);
            continue;
        }
        const auto formulas = it->find("formulas");
        // A missing, null or empty value, even an empty array, is a family without formulas; a
        // filled array, a number or a string is logged and the family left out.
        const bool usable = formulas == it->end() || formulas->is_object() || formulas->is_null() ||
                            formulas->empty();
        if (!usable) {
            log_line(QStringLiteral("onglets_chargement"), QStringLiteral("formulas : ") + family);
            continue;
        }
        const QString title = find_new_title(family, tabs_list);
        const auto icon_value = it->find("icon");
        const QVariant icon_text = icon_value != it->end() && icon_value->is_string()
                                       ? QVariant(json_text(*icon_value))
                                       : QVariant(QString());
        const QString icon = recherche_image(icon_text, default_icon_name);
        onglet_ajouter_action(title, icon,
                              formulas != it->end() ? *formulas : nlohmann::ordered_json());
    }

    const nlohmann::ordered_json setting = settings_read(formula_fav_setting_file);
    bool has_index = false;
    // With 3 families and the "plus" tab the count is 4: a stored -1 selects tab 0, 2 selects tab
    // 2, and 9 changes nothing.
    const int tab_index = json_int(setting, "tab_index", 0, &has_index);
    if (has_index) {
        if (tab_index < 0)
            ui->onglet->setCurrentIndex(0);
        else if (tab_index < ui->onglet->count())
            ui->onglet->setCurrentIndex(tab_index);
    }
    const auto name = setting.find("formula_name");
    if (name != setting.end() && name->is_string() && has_index && tab_index >= 0) {
        const QString formula_name = json_text(*name);
        if (!formula_name.isEmpty()) {
            if (FormulaFavoriteTab *tab = family_tab(tab_index))
                tab->formula_select(formula_name);
        }
    }
    // Each family loaded above went through onglet_ajouter_action, which raises this flag; loading
    // is no change of the user's.
    change_made = false;
    return true;
}

// Puts the formulas in the model first, then creates the tab that shows them. Returns the title
// used, which differs from the argument when that was empty.
QString FormulaFavorite::onglet_ajouter_action(const QString &title_given,
                                               const QString &icon_given,
                                               const nlohmann::ordered_json &formulas, int position)
{
    const QString title =
        title_given.isEmpty() ? favorite_new_family_title(tabs_list) : title_given;
    const QString icon = icon_given.isEmpty() ? attribute_model_show_icon
                                              : recherche_image(icon_given, default_icon_name);
    // A family gets at least one row: without formulas, one named after the family is added.
    if (!formulas.is_object() || formulas.empty()) {
        favoris_fav_model_add(title);
    } else {
        for (auto formula = formulas.begin(); formula != formulas.end(); ++formula) {
            // The titles are listed again on each pass because the previous one added a row; a
            // title already held by another family is changed here.
            const QString name =
                find_new_title(QString::fromStdString(formula.key()), formulas_lister_titre(false));
            // A hand-edited value that is no text is kept as its JSON text.
            favoris_fav_model_add(title, name, json_text(*formula));
        }
    }

    // The function holds title and icon by reference, so it may only run during this insert call,
    // never be stored for later.
    m_store.insert(position, title, icon, [this, &title, &icon] {
        auto *tab = new FormulaFavoriteTab(m_context, m_editor, this, title, icon);
        connect(tab, &FormulaFavoriteTab::famille_change, this,
                &FormulaFavorite::formula_changement_famille);
        families_reload();
        return tab;
    });
    change_made = true;
    return title;
}

// --- Opening and the window

void FormulaFavorite::formula_fav_personnaliser(QWidget *parent, const QString &nom_onglet,
                                                const QString &formula_name)
{
    // Each opening reloads the store, so what an earlier opening left unsaved is discarded. If the
    // store cannot be read, the window is not shown.
    if (!onglets_chargement())
        return;
    change_made = false;
    // An empty or unknown family gives -1, and the tab restored from the settings stays selected.
    const int index = nom_onglet.isEmpty() ? -1 : tabs_list.indexOf(nom_onglet);
    if (FormulaFavoriteTab *tab = index >= 0 ? family_tab(index) : nullptr) {
        ui->onglet->setCurrentIndex(index);
        tab->gestion_header();
        if (!formula_name.isEmpty())
            tab->formula_select(formula_name);
        tab->ui->titre->setFocus();
    }
    DialogMover::move_window(parent, this);
    window_show();
}

// Opens the window on the family, then adds the formula as an unsaved row: the file changes only
// when the window is saved.
void FormulaFavorite::formula_fav_keep(QWidget *parent, const QString &family,
                                       const QString &formula)
{
    formula_fav_personnaliser(parent, family);
    const int index = tabs_list.indexOf(family);
    FormulaFavoriteTab *tab = index >= 0 ? family_tab(index) : nullptr;
    // A window still hidden means the store could not be read; without a tab there is nowhere to
    // show the formula.
    if (!isVisible() || tab == nullptr) {
        log_line(QStringLiteral("formula_fav_keep"), QStringLiteral("no family : ") + family);
        return;
    }
    // The title the file would have given it.
    const QString title = favorite_new_formula_title(formulas_lister_titre(false));
    favoris_fav_model_add(family, title, formula);
    tab->formula_select(title);
    // Set after formula_fav_personnaliser, which clears the flag.
    change_made = true;
}

// The family is created at once under a default title, then the popup offers to change its title
// and icon.
void FormulaFavorite::onglet_ajouter()
{
    const QString title =
        onglet_ajouter_action(QString(), attribute_model_show_icon, nlohmann::ordered_json());
    // The popup is placed at the "plus" tab, now one further right: 3 families become 4, the count
    // is 5 and this index is 4.
    const int add_index = ui->onglet->count() - 1;
    const int index = tabs_list.indexOf(title);
    m_store.place_popup(add_index, widget_modify);
    widget_modify->formulas_fav_personnaliser(title, family_tab(index)->icone_onglet, tabs_list);
}

// index only places the popup; the family edited is the current tab's, so callers select the tab
// first.
void FormulaFavorite::onglet_editer(int index)
{
    FormulaFavoriteTab *tab = family_tab(ui->onglet->currentIndex());
    if (tab == nullptr)
        return;
    m_store.place_popup(index, widget_modify);
    widget_modify->formulas_fav_personnaliser(tab->nom_onglet, tab->icone_onglet, tabs_list);
}

void FormulaFavorite::tab_menu(const QPoint &point)
{
    MyContextMenu menu(QString(), QIcon(), false);
    menu.add_title(windowTitle());
    // The point arrives in the tab widget's coordinates and tabAt() expects the bar's; it returns
    // -1 beside the tabs, where only "Nouveau" is offered.
    const int index = ui->onglet->tabBar()->tabAt(ui->onglet->tabBar()->mapFrom(ui->onglet, point));
    if (index >= 0) {
        // onglet_editer reads the current tab, so the one under the pointer must become current
        // before the menu opens.
        ui->onglet->setCurrentIndex(index);
        if (family_tab(index) == nullptr)
            return;
        menu.add_action(get_icon(add_icon), tr("Nouveau"), [this] { onglet_ajouter(); });
        menu.add_action(get_icon(options_icon), tr("Éditer"),
                        [this, index] { onglet_editer(index); });
        menu.add_action(get_icon(delete_icon), tr("Supprimer"),
                        [this, index] { onglet_suppression_action(index); });
    } else {
        menu.add_action(get_icon(add_icon), tr("Nouveau"), [this] { onglet_ajouter(); });
    }
    menu.exec(ui->onglet->mapToGlobal(point));
}

void FormulaFavorite::tab_clicked(int index)
{
    if (index < 0)
        return;
    // The last tab is the "plus" tab: with 3 families, index 3 creates a new one.
    if (index == ui->onglet->count() - 1) {
        onglet_ajouter();
        return;
    }
    if (FormulaFavoriteTab *tab = family_tab(index))
        tab->gestion_header();
}

void FormulaFavorite::onglet_suppression_action(int index)
{
    FormulaFavoriteTab *tab = family_tab(index);
    if (tab == nullptr)
        return;
    // Copied because the title is still needed for the rows and the tab itself goes away below.
    const QString family = tab->nom_onglet;
    // Runs from the bottom because removing a row shifts those after it: with matches in rows 1
    // and 2, an upward count would remove row 1 and step over the other.
    for (int row = formulas_fav_model->rowCount() - 1; row >= 0; --row) {
        if (formulas_fav_model->item(row, col_favoris_formule_famille)->text() == family)
            formulas_fav_model->removeRow(row);
    }
    m_store.remove(index);
    families_reload();
    change_made = true;
}

void FormulaFavorite::onglet_renommer_action(const QString &ancien_titre,
                                             const QString &nouveau_titre, const QString &icone)
{
    // The popup sends titles, not an index, so the tab it was opened for must still be the current
    // one.
    const int index = ui->onglet->currentIndex();
    FormulaFavoriteTab *tab = family_tab(index);
    if (tab == nullptr) {
        log_line(QStringLiteral("onglet_renommer_action"), QStringLiteral("no family tab"));
        return;
    }
    if (ancien_titre != nouveau_titre) {
        // The selected formula is read while the rows still carry the old family; it is handed to
        // onglet_renamed to be selected again afterwards.
        const QString formula = tab->current_formula_find();
        for (int row = 0; row < formulas_fav_model->rowCount(); ++row) {
            QStandardItem *family = formulas_fav_model->item(row, col_favoris_formule_famille);
            if (family->text() == ancien_titre)
                family->setText(nouveau_titre);
        }
        m_store.rename(index, ancien_titre, nouveau_titre);
        tab->onglet_renamed(nouveau_titre, formula);
        families_reload(ancien_titre, nouveau_titre);
        change_made = true;
    }
    // The icon is handled apart from the title, so changing it alone also counts as a change.
    if (m_store.change_icon(index, tab->icone_onglet, icone))
        change_made = true;
}

// The file is written in tab order, so moving a tab changes what would be saved.
void FormulaFavorite::onglet_move()
{
    families_reload();
    change_made = true;
}

// Follows a formula to the family it was moved to: that tab becomes current, then the formula is
// found there by its title.
void FormulaFavorite::formula_changement_famille(int index, const QString &formula_title)
{
    FormulaFavoriteTab *tab = family_tab(index);
    if (tab == nullptr)
        return;
    ui->onglet->setCurrentIndex(index);
    tab->recherche_formule_titre(formula_title);
}

// --- Keys, saving, closing

void FormulaFavorite::tab_edit_key(int index)
{
    // The first two families are not edited from the keyboard.
    if (index > 1)
        onglet_editer(index);
}

// Asking has an effect: each tab visited gives the focus to its title field. The search stops at
// the first tab with a change.
bool FormulaFavorite::enregistrer_recherche_modifs()
{
    if (change_made)
        return true;
    for (int index = 0; index < ui->onglet->count(); ++index) {
        FormulaFavoriteTab *tab = family_tab(index);
        if (tab == nullptr)
            continue;
        // A title still being typed is committed when its field loses the focus.
        tab->ui->titre->setFocus();
        tab->texte_finish();
        if (tab->modification_en_cours)
            return true;
    }
    return false;
}

// Rebuilds the whole content instead of patching the old file: families in tab order, each with
// its icon and its formulas in the order its filter shows them.
bool FormulaFavorite::enregistrer_config()
{
    nlohmann::ordered_json content = nlohmann::ordered_json::object();
    for (int index = 0; index < ui->onglet->count(); ++index) {
        FormulaFavoriteTab *tab = family_tab(index);
        if (tab == nullptr)
            continue;
        nlohmann::ordered_json formulas = nlohmann::ordered_json::object();
        const QSortFilterProxyModel *filter = tab->filtre_famille;
        for (int row = 0; row < filter->rowCount(); ++row) {
            const QString title = filter->index(row, col_favoris_formule_titre).data().toString();
            const QString formula =
                filter->index(row, col_favoris_formule_formule).data().toString();
            // The title is the key, so two equal titles in one family would leave only the later
            // formula; the unique titles made on loading and adding prevent that.
            formulas[title.toStdString()] = formula.toStdString();
        }
        nlohmann::ordered_json family = nlohmann::ordered_json::object();
        family["icon"] = favorite_icon_reduce(tab->icone_onglet).toStdString();
        family["formulas"] = formulas;
        content[tab->nom_onglet.toStdString()] = family;
    }
    // After a failed write the tabs keep their modified flags, so their edits still count as
    // unsaved.
    if (!store_write(formula_fav_config_file, content))
        return false;
    for (FormulaFavoriteTab *tab : m_store.pages<FormulaFavoriteTab>())
        tab->modification_en_cours = false;
    return true;
}

// Position and title are stored only with a save, because they refer to the tabs as the file then
// holds them. On the "plus" tab the name is empty, and loading selects no formula.
void FormulaFavorite::settings_fill(nlohmann::ordered_json &setting, bool saved)
{
    if (!saved)
        return;
    const int index = ui->onglet->currentIndex();
    setting["tab_index"] = index;
    QString name;
    if (FormulaFavoriteTab *tab = family_tab(index))
        name = tab->current_formula_find();
    setting["formula_name"] = name.toStdString();
}
