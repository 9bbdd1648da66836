#pragma once

#include "formulacontext.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class Formatting;
class Formula;
class FormulaFavorite;
class QPlainTextEdit;
class QSortFilterProxyModel;
class QStandardItemModel;

namespace Ui {
class FormulaFavoriteTab;
}

// One family page of the favourite formulas manager: the titles of the family's formulas
// over the manager's shared model, and the editors of the selected one (title unique over the
// whole store, family, formula). It never writes a file: the manager saves.
class FormulaFavoriteTab : public QWidget
{
    Q_OBJECT

public:
    FormulaFavoriteTab(const FormulaContext &context, Formula *editor, FormulaFavorite *manager,
                       const QString &nom_onglet, const QString &icone_onglet,
                       QWidget *parent = nullptr);
    ~FormulaFavoriteTab() override;

    void gestion_header();
    void formula_select(const QString &formula_name);
    void recherche_formule_titre(const QString &formula_name);
    QString current_formula_find() const;
    void onglet_renamed(const QString &nouveau_titre, const QString &formula_name);
    void combo_families_load(const QString &ancien_titre = QString(),
                             const QString &nouveau_titre = QString());

    bool verification();
    void texte_finish();
    void afficher_message();
    void changement_selection();
    void actualisation_formule();
    void changement_formule();
    void changement_famille();
    void ajouter_formule();
    void dupliquer_formule();
    void supprimer_formule();
    void ouvrir_createur_formule();
    void retour_widget_formule(QPlainTextEdit *value_widget, const QString &formule,
                               int position_cursor);
    void fermeture_formule();
    void translate_formula_change_size(int size);
    void options_afficher();
    void options_retour_datas(const QString &text);

    QString nom_onglet;
    QString icone_onglet;
    bool modification_en_cours = false;
    QSortFilterProxyModel *filtre_famille = nullptr;
    std::unique_ptr<Ui::FormulaFavoriteTab> ui;

public slots:
    void retranslate();

signals:
    void famille_change(int index, const QString &formula_title);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void liste_formule_menu_afficher(const QPoint &point);
    void activation(bool enable);
    void nettoyage();
    void family_filter_set(const QString &family);
    // The selected row of the list, as a row of the shared model; -1 for none.
    int current_source_row() const;
    void select_list_row(int row);
    void select_single_title(const QString &title);
    void title_look(bool valid, const QString &tooltip);

    FormulaContext m_context;
    Formula *m_editor = nullptr;
    FormulaFavorite *m_manager = nullptr;
    QStandardItemModel *m_model = nullptr;
    Formatting *m_format = nullptr;
};
