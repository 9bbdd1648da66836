#pragma once

#include "attributes/attributeeditor.h"
#include "formulacontext.h"
#include "host/attributedatas.h"

#include <QPointer>
#include <QString>

#include <memory>

class AttributeEditorFactory;
class Formula;
class FormulaFavorite;
class QPlainTextEdit;
class QStandardItem;

namespace Ui {
class AttributeFormula;
}

// The panel row of one formula attribute: the formula field with its check, bracket colouring,
// favourites and editor buttons and a character count. It checks while the user types, writes
// the formula into the value cell with one undo record when the field loses the focus, grows
// with the text up to seven lines, and hands the formula to the shared editor window. The
// host's user attributes (2000 to 11999) are shown read-only.
class AttributeFormula : public AttributeEditor
{
    Q_OBJECT

public:
    // The request's value cell, definition and list item; loading follows the request's state
    // of the formula-error search.
    AttributeFormula(const FormulaContext &context, Formula *editor, FormulaFavorite *favorites,
                     const EditorRequest &request, const PanelContext &panel,
                     QWidget *parent = nullptr);
    AttributeFormula(const FormulaContext &context, Formula *editor, FormulaFavorite *favorites,
                     QStandardItem *qs_value, const AttributeDatasPtr &attribute_obj,
                     QListWidgetItem *listwidgetitem, QWidget *parent = nullptr);
    ~AttributeFormula() override;

    bool bind(const EditorRequest &request, const PanelContext &panel) override;
    void chargement(bool search_error_active);
    void loading() override { chargement(m_search_error_at_load); }
    // Not while the formula window works on the row's field.
    bool may_reuse() const override;
    QList<QWidget *> watched_controls() const override;
    bool fixed_height() const override { return false; }
    bool reopen_formula_editor() override;

    void text_changed();
    void text_finished();
    void count_nb_chars();
    bool mise_a_jour();
    void check_formula(bool update = false);
    void adjust_height();
    void adjust_width();
    void ouvrir_createur_formule();
    void fermeture_formule();
    void retour_widget_formule(QPlainTextEdit *value_widget, const QString &formule,
                               int position_cursor);
    void set_buttons_enable(bool enable);

    // Favourites menu of the row.
    void formule_menu();
    void formule_ajouter(const QString &text);
    void afficher_widget_favoris();
    void formule_ajouter_favoris(const QString &family);

    QString number() const;

    QStandardItem *qs_value = nullptr;
    QString attrib_option;
    bool user_attribute = false;
    bool search_error_active = false;
    bool widget_formule_visible = false;
    static constexpr int max_row = 7;
    bool adjust_height_action = false;
    Formula *widget_creation_formule = nullptr;
    FormulaFavorite *widget_formula_fav = nullptr;
    std::unique_ptr<Ui::AttributeFormula> ui;

signals:
    void formula_corrected(const QString &number, const QString &before, const QString &after,
                           const QString &guid);
    void formula_changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool commit(bool while_editor_open);

    FormulaContext m_context;
    bool m_search_error_at_load = false;
};

// Makes the formula rows of the attribute panel.
void attribute_formula_register(AttributeEditorFactory &factory, const FormulaContext &context,
                                Formula *editor, FormulaFavorite *favorites);
