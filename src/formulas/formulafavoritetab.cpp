/*
 * Edits the favourite formulas of one family: a filtered list over the manager's shared model, and
 * the title, family and formula fields of the selected row. A selection fills the fields with
 * their signals blocked; an edit goes the other way, into the source model, and sets
 * modification_en_cours. The list counts its rows in the filter, so current_source_row() must
 * translate them before the model is touched. The formula can also be edited in the Formula
 * window, which hands back the text and the cursor position. Nothing here writes the favourites
 * file.
 */
#include "formulafavoritetab.h"

#include "ui_formulafavoritetab.h"

#include "boutonverif.h"
#include "formula.h"
#include "formulafavorite.h"
#include "formulalook.h"
#include "textformule.h"
#include "widgetautocompletion.h"

#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/formatting.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QWheelEvent>

namespace {

const QString valid_line_style = QStringLiteral("QLineEdit { border: 1px solid #8f8f91; }");
const QString invalid_line_style = QStringLiteral("QLineEdit { border: 2px solid orange; }");
const QString valid_field_style = QStringLiteral("QPlainTextEdit { border: 1px solid #8f8f91; }");
const QString invalid_field_style = QStringLiteral("QPlainTextEdit { border: 2px solid orange; }");

// Gives an empty text for row -1 and for a cell without an item, so the result of
// current_source_row() can be passed without a test.
QString cell_text(const QStandardItemModel *model, int row, int column)
{
    const QStandardItem *item = row >= 0 ? model->item(row, column) : nullptr;
    return item != nullptr ? item->text() : QString();
}

} // namespace

FormulaFavoriteTab::FormulaFavoriteTab(const FormulaContext &context, Formula *editor,
                                       FormulaFavorite *manager, const QString &nom,
                                       const QString &icone, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::FormulaFavoriteTab>()), m_context(context),
      m_editor(editor), m_manager(manager), m_model(manager->formulas_fav_model)
{
    ui->setupUi(this);
    bind_button_keys(this);
    m_format = new Formatting();
    // The flags are passed again because setParent() alone would reset them and make this window a
    // plain child inside the tab.
    m_format->setParent(this, m_format->windowFlags());
    connect(m_format, &Formatting::save_modif_formatage, this,
            &FormulaFavoriteTab::options_retour_datas);
    connect(ui->format_bt, &QPushButton::clicked, this, &FormulaFavoriteTab::options_afficher);

    nom_onglet = nom;
    icone_onglet = icone;
    filtre_famille = new QSortFilterProxyModel(this);
    filtre_famille->setSourceModel(m_model);
    filtre_famille->setFilterKeyColumn(col_favoris_formule_famille);
    // With dynamic filtering a row leaves this list as soon as its family cell changes;
    // changement_famille has to reckon with that.
    filtre_famille->setDynamicSortFilter(true);
    family_filter_set(nom_onglet);
    ui->liste_formule->setModel(filtre_famille);
    gestion_header();
    get_look_tableview(ui->liste_formule);
    connect(ui->liste_formule->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormulaFavoriteTab::changement_selection);
    if (filtre_famille->rowCount() > 0)
        select_list_row(0);
    connect(ui->liste_formule, &QWidget::customContextMenuRequested, this,
            &FormulaFavoriteTab::liste_formule_menu_afficher);

    // Typing only judges the title; it reaches the model when editing ends, in texte_finish.
    connect(ui->titre, &QLineEdit::textChanged, this, &FormulaFavoriteTab::verification);
    connect(ui->titre, &QLineEdit::editingFinished, this, &FormulaFavoriteTab::texte_finish);
    connect(ui->bt_verif_titre, &QPushButton::clicked, this, &FormulaFavoriteTab::afficher_message);

    combo_families_load();
    connect(ui->combo_famille, &QComboBox::currentTextChanged, this,
            &FormulaFavoriteTab::changement_famille);
    ui->combo_famille->installEventFilter(this);

    connect(ui->bt_formule_couleur, &QPushButton::clicked, this,
            [this] { formula_change_highlighter(m_context); });
    ui->valeur_attr->chargement(m_context.tarvelo);
    connect(ui->valeur_attr, &QPlainTextEdit::textChanged, this,
            &FormulaFavoriteTab::changement_formule);
    // A size change in the field goes out through formula_size_broadcast, and the look's signal
    // then sets both the field and the readable text. Without a look none of this is connected.
    if (m_context.look != nullptr) {
        connect(m_context.look, &FormulaLook::formula_color_change_signal, ui->valeur_attr,
                &TextFormule::change_highlighter_action);
        connect(ui->valeur_attr, &TextFormule::size_change, this,
                [this](int size) { formula_size_broadcast(m_context, size); });
        connect(m_context.look, &FormulaLook::formula_size_change_signal, ui->valeur_attr,
                &TextFormule::setsize);
        connect(m_context.look, &FormulaLook::formula_size_change_signal, this,
                &FormulaFavoriteTab::translate_formula_change_size);
    }

    connect(ui->bt_editeur, &QPushButton::clicked, this,
            &FormulaFavoriteTab::ouvrir_createur_formule);
    // The editor may be null; such a tab skips these connections and its editor button does
    // nothing.
    if (m_editor != nullptr) {
        connect(m_editor, &Formula::modif_formule, this,
                &FormulaFavoriteTab::retour_widget_formule);
        connect(m_editor, &Formula::close_event, this, &FormulaFavoriteTab::fermeture_formule);
    }
    connect(ui->bt_ajouter, &QPushButton::clicked, this, &FormulaFavoriteTab::ajouter_formule);
    connect(ui->bt_supprimer, &QPushButton::clicked, this, &FormulaFavoriteTab::supprimer_formule);

    // Run again even if selecting the first row has already called it: the combo holds the
    // families only now. For a family with no formula no selection signal came, and this call is
    // what disables the fields.
    changement_selection();
    // Last, so that filling the fields does not count as a change made by the user.
    modification_en_cours = false;
}

FormulaFavoriteTab::~FormulaFavoriteTab() = default;

// The verdicts on the title and the formula are worded by code, not by the form, so both checks
// run again to give them in the new language.
void FormulaFavoriteTab::retranslate()
{
    ui->retranslateUi(this);
    verification();
    actualisation_formule();
}

// Taken as a bare pattern, the title "A+" would also let in the rows of a family "AA"; escaped, it
// matches "A+" alone.
void FormulaFavoriteTab::family_filter_set(const QString &family)
{
    // The whole title, case counted: "(", "+" or "." in a family title are plain characters.
    filtre_famille->setFilterRegularExpression(QRegularExpression(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(family))));
}

// Both columns stay in the model, where the filter and the fields read them; they are only kept
// out of the view.
void FormulaFavoriteTab::gestion_header()
{
    ui->liste_formule->setColumnHidden(col_favoris_formule_formule, true);
    ui->liste_formule->setColumnHidden(col_favoris_formule_famille, true);
}

// Translates the selected list row into a row of m_model: the first line of a family whose first
// formula sits in model row 4 gives 4. No selection gives -1. The number holds only until rows are
// added or removed, so ask again after such a change.
int FormulaFavoriteTab::current_source_row() const
{
    const QModelIndexList rows = ui->liste_formule->selectionModel() != nullptr
                                     ? ui->liste_formule->selectionModel()->selectedRows()
                                     : QModelIndexList();
    if (rows.isEmpty())
        return -1;
    return filtre_famille->mapToSource(rows.first()).row();
}

void FormulaFavoriteTab::select_list_row(int row)
{
    const QModelIndex index = filtre_famille->index(row, col_favoris_formule_titre);
    // Row 0 of an empty family ends here, so callers need not check for one.
    if (!index.isValid())
        return;
    // Current index and selection move together and a single whole row stays selected; the change
    // runs changement_selection, which fills the fields.
    ui->liste_formule->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui->liste_formule->scrollTo(index);
}

// The match is exact, case included. When no row bears the title the selection stays as it was,
// whereas recherche_formule_titre falls back to the first row.
void FormulaFavoriteTab::formula_select(const QString &formula_name)
{
    for (int row = 0; row < filtre_famille->rowCount(); ++row) {
        if (filtre_famille->index(row, col_favoris_formule_titre).data().toString() ==
            formula_name) {
            select_list_row(row);
            return;
        }
    }
}

void FormulaFavoriteTab::recherche_formule_titre(const QString &formula_name)
{
    for (int row = 0; !formula_name.isEmpty() && row < filtre_famille->rowCount(); ++row) {
        if (filtre_famille->index(row, col_favoris_formule_titre).data().toString() ==
            formula_name) {
            select_list_row(row);
            return;
        }
    }
    select_list_row(0);
}

// The title stored in the model, not the text being typed; empty without a selection.
QString FormulaFavoriteTab::current_formula_find() const
{
    return cell_text(m_model, current_source_row(), col_favoris_formule_titre);
}

// The family cells in the model must already carry the new title: the filter is changed first, and
// the search for the formula sees only the rows it lets through.
void FormulaFavoriteTab::onglet_renamed(const QString &nouveau_titre, const QString &formula_name)
{
    nom_onglet = nouveau_titre;
    family_filter_set(nouveau_titre);
    recherche_formule_titre(formula_name);
}

// Reloads the families and keeps the one shown. If "Prix" is shown and was renamed "Tarifs",
// "Tarifs" is looked for in the new list. On the first load the combo is empty and the tab's own
// family is used.
void FormulaFavoriteTab::combo_families_load(const QString &ancien_titre,
                                             const QString &nouveau_titre)
{
    QString shown = ui->combo_famille->count() > 0 ? ui->combo_famille->currentText() : nom_onglet;
    if (!ancien_titre.isEmpty() && shown == ancien_titre)
        shown = nouveau_titre;
    // Unblocked, clear() and addItems() would change the current text and run changement_famille,
    // which would move the selected formula to another family.
    const QSignalBlocker blocker(ui->combo_famille);
    ui->combo_famille->clear();
    ui->combo_famille->addItems(m_manager->tabs_list);
    // A family that is no longer listed gives -1, and the combo then shows no choice.
    ui->combo_famille->setCurrentIndex(ui->combo_famille->findText(shown, Qt::MatchExactly));
}

// The tooltip is also read back: afficher_message compares it with valid_text() to choose between
// the two messages.
void FormulaFavoriteTab::title_look(bool valid, const QString &tooltip)
{
    ui->titre->setStyleSheet(valid ? valid_line_style : invalid_line_style);
    ui->bt_verif_titre->setIcon(get_icon(valid ? valid_icon : error_icon));
    ui->bt_verif_titre->setToolTip(tooltip);
}

// A title must be unique over all families, not just this one, and case does not count: "Total" is
// refused while another formula is called "TOTAL". It only judges and sets the look; nothing is
// stored.
bool FormulaFavoriteTab::verification()
{
    const QString text = ui->titre->text();
    if (text.isEmpty()) {
        title_look(false, tr("Impossible de laisser ce titre sans texte."));
        return false;
    }
    const QString current = current_formula_find();
    // The row's own stored title skips the search, which would find that very row and refuse it.
    if (text != current) {
        const QString lower = text.toLower();
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (cell_text(m_model, row, col_favoris_formule_titre).toLower() == lower) {
                title_look(false, tr("Ce titre est déjà utilisé."));
                return false;
            }
        }
    }
    title_look(true, BoutonVerif::valid_text());
    return true;
}

void FormulaFavoriteTab::texte_finish()
{
    const int row = current_source_row();
    if (row < 0)
        return;
    const QString stored = cell_text(m_model, row, col_favoris_formule_titre);
    // editingFinished also comes when the field loses focus, so an unchanged title must not be
    // taken for an edit.
    if (ui->titre->text() == stored)
        return;
    if (verification()) {
        m_model->item(row, col_favoris_formule_titre)->setText(ui->titre->text());
    } else {
        // A refused title does not stay in the field: the stored one comes back. The signal is
        // blocked, so the valid look is set by hand instead of through verification.
        const QSignalBlocker blocker(ui->titre);
        ui->titre->setText(stored);
        title_look(true, BoutonVerif::valid_text());
    }
    modification_en_cours = true;
}

void FormulaFavoriteTab::afficher_message()
{
    if (ui->bt_verif_titre->toolTip() == BoutonVerif::valid_text()) {
        MessageDialog(tr("Ce titre est correct, pas de soucis !"), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      valid_icon);
        return;
    }
    MessageDialog(ui->bt_verif_titre->toolTip(), QString(), QMessageBox::Ok, QMessageBox::Ok,
                  QStringLiteral("Ok"), QString(), QString(), QString(), error_icon);
}

// The add button is not in this list, so a family with no formula can still be given its first
// one.
void FormulaFavoriteTab::activation(bool enable)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->titre, ui->combo_famille, ui->valeur_attr, ui->bt_supprimer, ui->bt_verif,
             ui->bt_verif_titre, ui->bt_formule_couleur, ui->bt_editeur})
        widget->setEnabled(enable);
}

void FormulaFavoriteTab::nettoyage()
{
    {
        // Unblocked, the emptied title would be marked as an error, and the emptied field would
        // run changement_formule.
        const QSignalBlocker title_blocker(ui->titre);
        const QSignalBlocker field_blocker(ui->valeur_attr);
        ui->titre->clear();
        ui->valeur_attr->clear();
    }
    ui->formule_convertie->clear();
    ui->nb_char->clear();
}

// Shows the selected row in the fields. Signals are blocked so that showing a formula is not taken
// for editing it; the checks they would have started are called by hand, each after its field is
// set because it reads the text from there.
void FormulaFavoriteTab::changement_selection()
{
    const int row = current_source_row();
    if (row < 0) {
        activation(false);
        nettoyage();
        return;
    }
    activation(true);
    const QStandardItem *title = m_model->item(row, col_favoris_formule_titre);
    const QStandardItem *family = m_model->item(row, col_favoris_formule_famille);
    const QStandardItem *formula = m_model->item(row, col_favoris_formule_formule);
    if (title == nullptr || family == nullptr || formula == nullptr)
        return;
    {
        const QSignalBlocker blocker(ui->titre);
        ui->titre->setText(title->text());
    }
    verification();
    if (ui->combo_famille->currentText() != family->text()) {
        const QSignalBlocker blocker(ui->combo_famille);
        ui->combo_famille->setCurrentIndex(
            ui->combo_famille->findText(family->text(), Qt::MatchExactly));
    }
    {
        const QSignalBlocker blocker(ui->valeur_attr);
        ui->valeur_attr->setPlainText(formula->text());
    }
    actualisation_formule();
}

void FormulaFavoriteTab::actualisation_formule()
{
    const QString text = ui->valeur_attr->toPlainText();
    ui->bt_verif->verification(text, m_context.tarvelo);
    ui->valeur_attr->setStyleSheet(ui->bt_verif->isvalid ? valid_field_style : invalid_field_style);
    // Without the service the text stands for its own translation and is shown as plain text
    // below.
    const QString readable = m_context.tarvelo != nullptr && m_context.tarvelo->formulas != nullptr
                                 ? m_context.tarvelo->formulas->formula_translating(text, false)
                                 : text;
    // A text the translation changed may hold markup; an unchanged one such as "a<b" is set as
    // plain text, so its "<" is not read as a tag.
    if (readable != text)
        ui->formule_convertie->setHtml(readable);
    else
        ui->formule_convertie->setPlainText(readable);
    translate_formula_change_size(ui->valeur_attr->currentsize);
    ui->nb_char->setText(formula_char_count(text));
}

void FormulaFavoriteTab::changement_formule()
{
    // What changes while the tab is not shown is no edit by the user and does not go to the model.
    if (!isVisible())
        return;
    actualisation_formule();
    const int row = current_source_row();
    if (row < 0)
        return;
    QStandardItem *formula = m_model->item(row, col_favoris_formule_formule);
    // QPlainTextEdit also sends textChanged when only the formatting changes, so the texts are
    // compared before anything counts as modified.
    if (formula != nullptr && formula->text() != ui->valeur_attr->toPlainText()) {
        formula->setText(ui->valeur_attr->toPlainText());
        modification_en_cours = true;
    }
}

void FormulaFavoriteTab::changement_famille()
{
    if (!isVisible())
        return;
    const int row = current_source_row();
    if (row < 0)
        return;
    QStandardItem *family = m_model->item(row, col_favoris_formule_famille);
    // Copied before the model changes: once the row has left the list, changement_selection may
    // set the combo to the family of another row.
    const QString new_family = ui->combo_famille->currentText();
    if (family == nullptr || family->text() == new_family)
        return;
    // Read before the family is set: the filter then drops the row from this list, and the
    // selection no longer leads to it.
    const QString title = cell_text(m_model, row, col_favoris_formule_titre);
    family->setText(new_family);
    modification_en_cours = true;
    // The index in tabs_list follows the bar's order: with families A, B and C, choosing C gives
    // 2. The title goes along so that the formula can be found again there.
    const int position = m_manager->tabs_list.indexOf(new_family);
    if (position >= 0)
        emit famille_change(position, title);
}

// Selects the title only when exactly one row of this family bears it; with none, or with two, the
// selection stays where it is.
void FormulaFavoriteTab::select_single_title(const QString &title)
{
    int found = -1;
    for (int row = 0; row < filtre_famille->rowCount(); ++row) {
        if (filtre_famille->index(row, col_favoris_formule_titre).data().toString() == title) {
            if (found >= 0)
                return;
            found = row;
        }
    }
    if (found >= 0)
        select_list_row(found);
}

void FormulaFavoriteTab::ajouter_formule()
{
    // The manager adds the row to the shared model and returns its title; the row shows up here
    // through the filter, and the title is how it is found.
    const QString title = m_manager->favoris_fav_model_add(nom_onglet);
    select_single_title(title);
    modification_en_cours = true;
}

void FormulaFavoriteTab::dupliquer_formule()
{
    const int row = current_source_row();
    if (row < 0)
        return;
    const QStandardItem *title = m_model->item(row, col_favoris_formule_titre);
    const QStandardItem *family = m_model->item(row, col_favoris_formule_famille);
    const QStandardItem *formula = m_model->item(row, col_favoris_formule_formule);
    if (title == nullptr || family == nullptr || formula == nullptr)
        return;
    // The new title is worked out against the titles of all families, since uniqueness is checked
    // over the whole model.
    const QString copy = find_new_title(title->text(), m_manager->formulas_lister_titre(true));
    const QString used = m_manager->favoris_fav_model_add(family->text(), copy, formula->text());
    // The title the manager returned is looked up, not the one asked for, in case the two differ.
    select_single_title(used);
    modification_en_cours = true;
}

void FormulaFavoriteTab::supprimer_formule()
{
    const int row = current_source_row();
    if (row < 0)
        return;
    const MessageDialog question(tr("Voulez-vous supprimer ce favoris formule ?"), QString(),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                                 QStringLiteral("Ok"), QString(), QString(), tr("Annuler"),
                                 help_icon);
    if (question.response() != QMessageBox::Ok)
        return;
    m_model->removeRow(row);
    modification_en_cours = true;
    // Called outright so that the fields do not keep the deleted formula: they take the row now
    // selected, or are emptied and disabled when there is none.
    changement_selection();
}

void FormulaFavoriteTab::liste_formule_menu_afficher(const QPoint &point)
{
    MyContextMenu menu(QString(), QIcon(), false);
    menu.add_title(ui->titre_formule->text());
    menu.add_action(get_icon(add_icon), tr("Nouveau"), [this] { ajouter_formule(); });
    // The count is that of the filter, so it covers this family only; with a single formula in it,
    // the menu offers neither entry.
    if (current_source_row() >= 0 && filtre_famille->rowCount() > 1) {
        menu.add_action(get_icon(delete_icon), tr("Supprimer"), [this] { supprimer_formule(); });
        menu.add_action(get_icon(paste_icon), tr("Dupliquer"), [this] { dupliquer_formule(); });
    }
    // A scroll area gives this point in the coordinates of its viewport, so it is mapped from
    // there and not from the view itself.
    menu.exec(ui->liste_formule->viewport()->mapToGlobal(point));
}

// The field itself is handed to the editor and comes back with its answer, which is how
// retour_widget_formule knows its own.
void FormulaFavoriteTab::ouvrir_createur_formule()
{
    if (m_editor != nullptr)
        m_editor->show_formula(ui->valeur_attr, this, QString(), false);
}

void FormulaFavoriteTab::retour_widget_formule(QPlainTextEdit *value_widget, const QString &formule,
                                               int position_cursor)
{
    // The editor's signal reaches each tab connected to it, so an answer meant for another field
    // is dropped here.
    if (value_widget != ui->valeur_attr)
        return;
    // Storing is left to textChanged: this runs changement_formule, which writes the formula into
    // the model if the tab is visible.
    ui->valeur_attr->setPlainText(formule);
    ui->valeur_attr->setFocus();
    QTextCursor cursor = ui->valeur_attr->textCursor();
    // setPlainText() sends the cursor back to the start. The position is held within the text: 12
    // in a formula of 8 characters becomes 8.
    cursor.setPosition(qBound(0, position_cursor, formule.size()));
    ui->valeur_attr->setTextCursor(cursor);
}

void FormulaFavoriteTab::fermeture_formule()
{
    if (ui->valeur_attr->autocompletion != nullptr)
        ui->valeur_attr->autocompletion->hide();
}

void FormulaFavoriteTab::translate_formula_change_size(int size)
{
    QFont font = ui->formule_convertie->font();
    font.setPointSize(size);
    ui->formule_convertie->setFont(font);
}

void FormulaFavoriteTab::options_afficher()
{
    m_format->formatting_show(ui->format_bt, QString(), ui->titre->text(), false);
}

void FormulaFavoriteTab::options_retour_datas(const QString &text)
{
    ui->titre->setText(text);
    // Called outright because setText() sends no textChanged when the text is the same.
    verification();
}

// A QWidget subclass does not draw its stylesheet background by itself; drawing PE_Widget has the
// style paint it.
void FormulaFavoriteTab::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

// Keeps the wheel from changing the family, and so moving the formula, when the pointer merely
// passes over the combo. Returning true hides the event from the combo, and ignore() leaves it to
// the parent, which can still scroll. Once the combo has focus the wheel works as usual.
bool FormulaFavoriteTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->combo_famille && event->type() == QEvent::Wheel &&
        !ui->combo_famille->hasFocus()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
