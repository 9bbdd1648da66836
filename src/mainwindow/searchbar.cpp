/*
 * Drives two exclusive ways of filtering the catalog tree: a text search and a display of formulas
 * with errors. For a text, the filter popup reports its options, search_action saves the tree's
 * expansion on a first search, and search_refresh hands text and options to the hierarchy. The
 * checked state of search_bt tells whether a text search is applied, and the slots branch on it.
 * Both modes disable the other's buttons, and search_clear is the common way back to the idle
 * state, also after a failed search.
 */
#include "searchbar.h"

#include "actionbar.h"
#include "formulaerrors.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "document/ui/catalogdatas.h"
#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/ui/messagedialog.h"
#include "search/searchfilterwidget.h"
#include "tree/proxies/searchkindsswitch.h"
#include "tree/proxies/specialfilterproxymodel.h"
#include "tree/view/hierarchy.h"
#include "tree/view/hierarchysearch.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTextEdit>

namespace {

const QString idle_line_style =
    QStringLiteral("QLineEdit{padding-left:5px; border: 1px solid #8f8f91; "
                   "border-top-left-radius:5px; border-bottom-left-radius:5px;}");
// Border and left padding add up to 6px in both styles (5 + 1 and 4 + 2), so the text does not
// shift when a search is applied.
const QString applied_line_style =
    QStringLiteral("QLineEdit{padding-left:4px; border: 2px solid orange;"
                   "border-top-left-radius:5px; border-bottom-left-radius:5px;}");

} // namespace

SearchBar::SearchBar(Mainwindow *qly) : QObject(qly), qly(qly), ui(qly->ui.get())
{
    search_filter_widget =
        new SearchFilterWidget(qly, qly->tarvelo_datas, qly->attributes_widget, ui->search_bt);
    connect(qly, &Mainwindow::langue_change, search_filter_widget,
            &SearchFilterWidget::search_retranslate);
    connect(search_filter_widget, &SearchFilterWidget::modify_search_filter, this,
            &SearchBar::search_filter_changed);
    connect(search_filter_widget, &SearchFilterWidget::cancel_search_filter, this,
            &SearchBar::search_clear);

    search_recent_model = new QStringListModel(qly->search_recent, this);
    search_qcompleter = new QCompleter(search_recent_model, this);
    search_qcompleter->setFilterMode(Qt::MatchContains);
    search_qcompleter->setCaseSensitivity(Qt::CaseInsensitive);
    search_qcompleter->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    ui->search_line->setCompleter(search_qcompleter);

    // textChanged also fires when the program sets the text, as search_link does, so an applied
    // search follows that too.
    connect(ui->search_line, &QLineEdit::textChanged, this, &SearchBar::search_line_changed);
    // The line edit keeps Return for itself: the window's key handler would not see it.
    connect(ui->search_line, &QLineEdit::returnPressed, this,
            &SearchBar::search_filter_enter_pressed);
    // A left click toggles the button before the slot runs, a right click does not. On an applied
    // search the left click therefore clears it, while the right click opens the popup.
    connect(ui->search_bt, &QPushButton::clicked, this, &SearchBar::search_filter_show);
    ui->search_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->search_bt, &QWidget::customContextMenuRequested, this,
            &SearchBar::search_filter_show);
    connect(ui->search_error_bt, &QPushButton::clicked, this, &SearchBar::search_error_clicked);
    connect(ui->search_replace_bt, &QPushButton::clicked, this, &SearchBar::search_replace_clicked);
}

Hierarchy *SearchBar::hierarchy() const
{
    return ui->hierarchy;
}

void SearchBar::search_link(const QString &material_name)
{
    if (material_name.isEmpty())
        return;
    // The text goes in before the options, because search_refresh reads it from the line when the
    // search runs.
    ui->search_line->setText(material_name);
    search_filter_widget->search_set_link_options();
}

void SearchBar::search_line_changed()
{
    // Typing filters the tree live only while a search is applied; before that, the text waits for
    // Return or the button.
    if (!ui->search_bt->isChecked())
        return;
    qly->formula_widget_close();
    if (ui->search_line->text().trimmed().isEmpty())
        search_clear();
    else
        search_action(true);
}

void SearchBar::applied_looks()
{
    ui->search_line->setStyleSheet(applied_line_style);
    ui->search_bt->setIcon(get_icon(search_clear_icon));
    ui->search_bt->setToolTip(tr("Supprimer la recherche"));
}

void SearchBar::search_action(bool update)
{
    if (ui->search_bt->isChecked() && !ui->search_line->text().trimmed().isEmpty()) {
        // Only a first search saves the expansion. Saving again on each typed letter would record
        // the filtered tree in place of the one the user had.
        if (!update) {
            hierarchy()->save_qm_model_expanded_list();
            applied_looks();
        }
        // The error mode sets the same proxies, so it stays out of reach until search_clear
        // enables the buttons again.
        ui->search_error_bt->setEnabled(false);
        ui->search_replace_bt->setEnabled(false);
        search_refresh();
        return;
    }
    search_clear();
}

void SearchBar::search_refresh()
{
    // Blanks typed around the text are no part of the search, as for the recent texts.
    const QString text = ui->search_line->text().trimmed();
    if (text.isEmpty()) {
        search_clear();
        return;
    }
    const SearchFilterWidget *filter = search_filter_widget;
    // A search the hierarchy turns down leaves no half-applied state: the bar goes back to idle.
    if (!hierarchy()->search().search_text(text, filter->search_column, filter->search_number,
                                           filter->search_type, filter->search_mode,
                                           filter->search_case)) {
        search_clear();
        return;
    }
    // setChecked does not emit clicked, so search_filter_show is not run by this.
    ui->search_bt->setChecked(true);
    hierarchy()->header_manage();
}

void SearchBar::search_filter_show()
{
    qly->formula_widget_close();
    // Unchecked here means that the click has just released the button of an applied search, so
    // the search is ended.
    if (!ui->search_bt->isChecked()) {
        search_clear();
        return;
    }
    // The button stays released while the popup is open, so search_line_changed ignores the line
    // until search_filter_changed presses it again.
    ui->search_bt->setChecked(false);
    hierarchy()->save_qm_model_expanded_list();
    search_recent_add_text();
    search_filter_widget->search_show(ui->search_line->text().trimmed());
}

void SearchBar::search_filter_enter_pressed()
{
    // An applied search already follows each change of the line, so Return has nothing to add.
    if (ui->search_bt->isChecked())
        return;
    // Stands in for the toggle of a real click: search_filter_show takes a released button as a
    // request to clear.
    ui->search_bt->setChecked(true);
    search_filter_show();
}

void SearchBar::search_filter_changed()
{
    // A text search already applied keeps its saved expansion.
    const bool update =
        hierarchy()->cat_filter_1()->filterRegularExpression().pattern() != pattern_filter;
    ui->search_bt->setChecked(true);
    search_action(update);
}

// Resets both modes, whichever was running. The text of the line is kept, so the same search can
// be started again.
void SearchBar::search_clear()
{
    qly->formula_widget_close();
    ui->attributes_detail->clear();

    ui->search_bt->setChecked(false);
    ui->search_line->setStyleSheet(idle_line_style);
    ui->search_bt->setIcon(get_icon(search_icon));
    ui->search_bt->setToolTip(tr("Lancer la recherche"));
    ui->search_error_bt->setChecked(false);
    ui->search_error_bt->setText(QString());
    ui->search_error_bt->setToolTip(tr("Lancer la recherche des Formules contenant des erreurs"));

    // Undoes the disabling done by search_action and by search_error_clicked, whose sets of
    // widgets differ.
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->search_line), static_cast<QWidget *>(ui->search_bt),
          static_cast<QWidget *>(ui->search_error_bt),
          static_cast<QWidget *>(ui->search_replace_bt)})
        widget->setEnabled(true);

    hierarchy()->search_clear();
    // The rows selected again may be the ones the search had selected: no selection change
    // then fills the panel emptied above.
    if (qly->action_bar && ui->attributes_detail->count() == 0 &&
        !hierarchy()->get_qs_selection_list().isEmpty())
        qly->action_bar->hierarchie_selection_change();
}

void SearchBar::search_recent_add_text()
{
    const QString text = ui->search_line->text().trimmed();
    QStringList &recent = qly->search_recent;
    // A text already in the list keeps its place; it is not moved to the front.
    if (text.isEmpty() || recent.contains(text))
        return;
    // Tested before the insertion: with 10 texts none is removed and the list grows to 11, with 11
    // the last one goes and the size stays 11.
    if (recent.size() > search_completer_max_items)
        recent.removeLast();
    recent.prepend(text);
    // The model holds its own copy of the list, so the completions change only when it is set
    // again.
    search_recent_model->setStringList(recent);
}

void SearchBar::search_error_clicked()
{
    qly->formula_widget_close();
    if (!ui->search_error_bt->isChecked()) {
        search_clear();
        return;
    }
    // The bar is reset before the message is built, so the error button no longer shows as pressed
    // behind it.
    const auto nothing_found = [this] {
        search_clear();
        MessageDialog(tr("Aucune formule avec erreur trouvée !"), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      valid_icon);
    };
    Hierarchy *view = hierarchy();
    if (!view->search().search_formula_with_error()) {
        nothing_found();
        return;
    }
    // Saved before the proxies change, since filtering and expandAll below both alter what is
    // expanded.
    view->save_qm_model_expanded_list();
    SpecialFilterProxyModel *first = view->cat_filter_1();
    // No repaint until both proxies are set, so the intermediate filter states are not drawn.
    // Updates are turned on again before the empty case returns.
    view->setUpdatesEnabled(false);
    view->search().show_search_filter();
    // No expression while the column and role change: only the last setting filters the tree.
    first->setFilterRegularExpression(QRegularExpression());
    first->setFilterKeyColumn(col_cat_value);
    first->setFilterRole(formule_ok_role);
    // Keeps rows whose text under formule_ok_role has at least one character that is not a blank:
    // "x" passes, an empty text or " " does not.
    first->setFilterRegularExpression(QRegularExpression(QStringLiteral("^.*\\S+.*$")));
    view->cat_filter_2()->set_kinds(QRegularExpression(pattern_filter));
    view->setUpdatesEnabled(true);
    // The search may report errors and the two filters together still leave no top-level row, so
    // the result is tested again.
    if (view->model()->rowCount() == 0) {
        nothing_found();
        return;
    }
    {
        // Expanding the whole tree would otherwise emit the view's signals for the rows it opens.
        const bool blocked = view->blockSignals(true);
        view->expandAll();
        view->blockSignals(blocked);
    }
    // Only the error button stays usable, as the way to stop this mode; search_clear enables the
    // rest.
    ui->search_line->setEnabled(false);
    ui->search_bt->setEnabled(false);
    ui->search_replace_bt->setEnabled(false);
    ui->search_error_bt->setText(tr("Arrêter"));
    ui->search_error_bt->setToolTip(tr("Arrêter la recherche des Formules contenant des erreurs"));
    if (qly->formula_errors)
        qly->formula_errors->select_first_formula_error();
    view->header_manage();
}

void SearchBar::search_replace_clicked()
{
    qly->formula_widget_close();
    // An edit still in progress is committed first, so the replacement works on the value shown.
    if (qly->catalog)
        qly->catalog->focused_edit_commit();
    emit replace_requested();
}

QString SearchBar::search_selected_text(const QWidget *field, const QString &fallback)
{
    QString selected;
    QString whole;
    // qobject_cast gives null for a null field, so a field that was not found falls through to the
    // fallback.
    if (const auto *line = qobject_cast<const QLineEdit *>(field)) {
        selected = line->selectedText();
        whole = line->text();
    } else if (const auto *combo = qobject_cast<const QComboBox *>(field)) {
        // A combo box that is not editable has no line edit, and its current text is used instead.
        selected = combo->lineEdit() ? combo->lineEdit()->selectedText() : QString();
        whole = combo->currentText();
    } else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(field)) {
        selected = plain->textCursor().selectedText();
        whole = plain->toPlainText();
    } else if (const auto *rich = qobject_cast<const QTextEdit *>(field)) {
        selected = rich->textCursor().selectedText();
        whole = rich->toPlainText();
    }
    if (!selected.isEmpty())
        return selected;
    return whole.isEmpty() ? fallback : whole;
}

QString SearchBar::search_current_selection_text() const
{
    const QListWidget *attributes_detail = ui->attributes_detail;
    // With none or several rows selected there is no single value to start from.
    const QList<QStandardItem *> selection = hierarchy()->get_qs_selection_list();
    if (selection.size() != 1)
        return QString();
    const QString fallback = selection.first()->text();
    const QWidget *focus = QApplication::focusWidget();
    // Without a focused widget inside some parent, no attribute row can hold the focus, and the
    // tree's own text is used.
    if (focus == nullptr || focus->parentWidget() == nullptr || attributes_detail == nullptr)
        return fallback;
    static const QStringList value_kinds = {QStringLiteral("Nom"),     QStringLiteral("Code"),
                                            QStringLiteral("Ligne"),   QStringLiteral("Date"),
                                            QStringLiteral("Texture"), QStringLiteral("Formule"),
                                            QStringLiteral("Combo")};
    for (int row = 0; row < attributes_detail->count(); ++row) {
        QListWidgetItem *item = attributes_detail->item(row);
        const QString kind = item->data(type_role).toString();
        // These two kinds never supply a text: with the focus in one of them, the loop ends at the
        // fallback.
        if (kind == QLatin1String("Checkbox") || kind == QLatin1String("Lien"))
            continue;
        const QWidget *editor = attributes_detail->itemWidget(item);
        // Looks for the row whose editor contains the focus; the loop returns from the first one
        // found.
        if (editor == nullptr || !editor->isAncestorOf(focus))
            continue;
        // These kinds have a single value field, so it is read even when the focus is on another
        // widget of the same row.
        if (value_kinds.contains(kind))
            return search_selected_text(
                editor->findChild<QWidget *>(QStringLiteral("value_attrib")), fallback);
        QStringList fields;
        if (kind == QLatin1String("Layer"))
            fields = QStringList{QStringLiteral("value_141")};
        else if (kind == QLatin1String("Remplissage"))
            fields = QStringList{QStringLiteral("style"), QStringLiteral("surface")};
        else if (kind == QLatin1String("Piece"))
            fields = QStringList{QStringLiteral("valeur_fav"), QStringLiteral("valeur_231"),
                                 QStringLiteral("valeur_235"), QStringLiteral("valeur_232"),
                                 QStringLiteral("valeur_233")};
        // Rows with several fields need the focused one. The focus may sit on a child of the
        // field, such as the line edit of a combo box, so ancestors count too.
        for (const QString &name : qAsConst(fields)) {
            const QWidget *field = editor->findChild<QWidget *>(name);
            if (field != nullptr && (field == focus || field->isAncestorOf(focus)))
                return search_selected_text(field, fallback);
        }
        // The focus is in this row but in none of its known fields, so other rows need no look.
        return fallback;
    }
    return fallback;
}
