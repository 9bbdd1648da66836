#pragma once

#include "formulacontext.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class Finishing;
class FormulaFavorite;
class FormulaTool;
class QPlainTextEdit;

namespace Ui {
class Formula;
}

// The shared formula editor window, one per main window. It works for one client field at a
// time: show_formula() copies the field's text in, and the edited text goes back through
// modif_formule, which every client receives and keeps only when the target is its own field.
// Every close saves the window size and emits close_event.
class Formula : public QWidget
{
    Q_OBJECT

public:
    Formula(const FormulaContext &context, FormulaFavorite *favorites, QWidget *parent = nullptr);
    ~Formula() override;

    // Opens the editor on a client field. An empty number makes the window application-modal,
    // any other (an attribute number, "-1") modal to its parent window.
    void show_formula(QWidget *value_widget, QWidget *parent_actuel,
                      const QString &number = QString(), bool bt_favoris = false);
    // Offers to keep a changed text (Ok hands it to the client); closes with `close_action`.
    void formula_save_ask(bool close_action = false);
    // The number it was opened for after offering to keep an edit; empty when hidden.
    QString formula_selection_changed();

    // Favourites menu of the editor.
    void formule_menu();
    void formule_ajouter(const QString &text);
    void afficher_widget_favoris();
    void formule_ajouter_favoris(const QString &family);

    QString number;
    QString formule_originale;
    QPointer<QPlainTextEdit> value_widget;
    bool ismaximized_on = false;
    std::unique_ptr<Ui::Formula> ui;
    Finishing *widget_second_oeuvre = nullptr;
    FormulaTool *widget_function = nullptr;
    FormulaTool *widget_objet = nullptr;
    FormulaTool *widget_metier = nullptr;
    FormulaFavorite *widget_formula_fav = nullptr;

    // The entries of the operator menu: caption, inserted text.
    static QList<QPair<QString, QString>> operator_entries();
    // The address of a help article of the host's online manual.
    QString help_address(const QString &article) const;

public slots:
    void formula_save();
    void formula_add_text(const QString &text);
    void translate_formula_change_size(int size);
    void changement();
    void retranslate();

signals:
    void modif_formule(QPlainTextEdit *target, const QString &text, int position_cursor);
    void close_event();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void function_menu();
    void operator_menu();
    void help_menu();
    void tool_open(QWidget *tool);

    FormulaContext m_context;
    QPlainTextEdit *m_own_field = nullptr; // target before the first opening
};
