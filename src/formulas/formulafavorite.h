#pragma once

#include "formulacontext.h"

#include "foundation/ui/tabstore.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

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
class FormulaFavorite : public QWidget
{
    Q_OBJECT

    // The family tabs; first, as tabs_list refers to its titles.
    TabStore m_store;

public:
    explicit FormulaFavorite(const FormulaContext &context, QWidget *parent = nullptr);
    ~FormulaFavorite() override;

    // The editor window the family tabs open; made after the manager.
    void set_formula_editor(Formula *editor) { m_editor = editor; }

    void formula_fav_personnaliser(QWidget *parent, const QString &nom_onglet = QString(),
                                   const QString &formula_name = QString());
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
    void onglet_del_request(int index);
    void onglet_suppression_action(int index);
    void onglet_renommer_action(const QString &ancien_titre, const QString &nouveau_titre,
                                const QString &icone);
    void onglet_move(int from, int to);
    void onglet_editer(int index);
    void formula_changement_famille(int index, const QString &formula_title);
    bool enregistrer_recherche_modifs();
    void enregistrer();
    bool enregistrer_config();
    void enregistrer_setting(bool saved);

    // The family tab at an index; null for the add tab.
    FormulaFavoriteTab *family_tab(int index) const;
    int family_count() const;
    QString tab_tooltip(int index) const;

    // The family titles in the bar's order.
    const QStringList &tabs_list = m_store.titles();
    QStandardItemModel *formulas_fav_model = nullptr;
    bool change_made = false;
    bool ismaximized_on = false;
    FormulaFavoriteModify *widget_modify = nullptr;
    TabDeleteQuestion *widget_del = nullptr;
    std::unique_ptr<Ui::FormulaFavorite> ui;

public slots:
    void retranslate();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void tab_menu(const QPoint &point);
    void tab_clicked(int index);
    void tab_double_clicked(int index);
    void families_reload(const QString &ancien_titre = QString(),
                         const QString &nouveau_titre = QString());

    FormulaContext m_context;
    Formula *m_editor = nullptr;
};
