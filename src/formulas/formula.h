#pragma once

#include "formulacontext.h"

#include "foundation/ui/windowsizekeeper.h"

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
    // any other (an attribute number, "-1") modal to its parent window. Taken from another
    // field with an unsaved edit, it first asks whether to keep that edit (the question closed
    // without an answer leaves the window on the other field).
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
    // The user's closing (Quitter, Esc): an unsaved edit is asked about first.
    void formula_quit();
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

private:
    enum class EditAnswer
    {
        unchanged, // nothing to ask about
        save,
        drop,
        cancel // the question was closed without an answer
    };
    // Asks whether to keep an edit that a closing or a change of field would drop. An edit the
    // user declined to keep on a selection change is not asked about again.
    EditAnswer edit_question();

    void function_menu();
    void operator_menu();
    void help_menu();
    void tool_open(QWidget *tool);

    FormulaContext m_context;
    QPlainTextEdit *m_own_field = nullptr; // target before the first opening
    QString m_declined;                    // the text last answered "Non" by the save question
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::when_not_maximized};
};
