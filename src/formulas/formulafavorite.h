#pragma once

#include "formulacontext.h"

#include "foundation/ui/tabstorewindow.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <memory>

class Formula;
class FormulaFavoriteModify;
class FormulaFavoriteTab;
class TabDeleteQuestion;
class QStandardItemModel;

namespace Ui {
class FormulaFavorite;
}

// The favourite formulas manager, one per main window: one tab per family over one model of
// every favourite, a last tab that adds a family, and the family dialog. Each opening loads
// the favourites file again; only "Enregistrer" (or Ok to the closing question) writes it.
class FormulaFavorite : public TabStoreWindow
{
    Q_OBJECT

public:
    explicit FormulaFavorite(const FormulaContext &context, QWidget *parent = nullptr);
    ~FormulaFavorite() override;

    // The editor window the family tabs open; made after the manager.
    void set_formula_editor(Formula *editor) { m_editor = editor; }

    void formula_fav_personnaliser(QWidget *parent, const QString &nom_onglet = QString(),
                                   const QString &formula_name = QString());
    // Opens on the family with the formula added as a change not yet saved: what the user
    // asked a formula host to store when the file could not be written.
    void formula_fav_keep(QWidget *parent, const QString &family, const QString &formula);
    // Writes the default family into the file and returns what was written.
    nlohmann::ordered_json formula_initialization();
    // The file's content, seeded when missing or empty. A file that cannot be read is told to
    // the user, left as it is, and gives nothing (`unreadable` set).
    nlohmann::ordered_json store_load(bool *unreadable = nullptr);
    QString favoris_fav_model_add(const QString &nom_onglet,
                                  const QString &formula_name = QString(),
                                  const QString &formula = QString());
    QStringList formulas_lister_titre(bool upper = true) const;

    bool onglets_chargement();
    QString onglet_ajouter_action(const QString &title, const QString &icon,
                                  const nlohmann::ordered_json &formulas, int position = -1);
    void onglet_ajouter();
    void onglet_suppression_action(int index);
    void onglet_renommer_action(const QString &ancien_titre, const QString &nouveau_titre,
                                const QString &icone);
    // After a drag: the family lists follow the tabs' new order.
    void onglet_move();
    void onglet_editer(int index);
    void formula_changement_famille(int index, const QString &formula_title);
    bool enregistrer_recherche_modifs();
    // Saves the families and closes; stays open when they could not be written.
    void enregistrer() { save_and_close(); }
    bool enregistrer_config();

    // The family tab at an index; null for the add tab.
    FormulaFavoriteTab *family_tab(int index) const;
    int family_count() const;

    // The family titles in the bar's order.
    const QStringList &tabs_list = m_store.titles();
    QStandardItemModel *formulas_fav_model = nullptr;
    FormulaFavoriteModify *widget_modify = nullptr;
    TabDeleteQuestion *widget_del = nullptr;
    std::unique_ptr<Ui::FormulaFavorite> ui;

public slots:
    void retranslate();

protected:
    void tab_new() override { onglet_ajouter(); }
    void tab_edit(int index) override { onglet_editer(index); }
    void tab_edit_key(int index) override;
    void tab_clicked(int index) override;
    void tab_menu(const QPoint &point) override;
    void tab_delete(int index) override { onglet_suppression_action(index); }
    void tab_moved() override { onglet_move(); }
    bool tabs_save() override { return enregistrer_config(); }
    bool tabs_changed() override { return enregistrer_recherche_modifs(); }
    void settings_fill(nlohmann::ordered_json &setting, bool saved) override;

private:
    void families_reload(const QString &ancien_titre = QString(),
                         const QString &nouveau_titre = QString());

    FormulaContext m_context;
    Formula *m_editor = nullptr;
};
