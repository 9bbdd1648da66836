/*
 * Supports the correction of formulas while the error search button is checked: it moves to the
 * first formula listed, and offers to carry one correction over to the identical formulas of the
 * same attribute. The replacement writes straight to the catalog model and records each change in
 * the history, while the displayed rows are read through the view's own model. A separate method
 * puts the focus on the code or name field of the attribute panel.
 */
#include "formulaerrors.h"

#include "mainwindow.h"
#include "searchbar.h"
#include "ui_mainwindow.h"

#include "document/ui/catalogdatas.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/ui/messagedialog.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"
#include "tree/view/hierarchyselection.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>

namespace {

// `element` is the parent item under which the cell's row lies. Both pointers are borrowed from
// the model and hold only while those rows exist.
struct FoundCell
{
    QStandardItem *cell;
    QStandardItem *element;
};

// Every attribute value cell of the model holding exactly `text` under the attribute `number`.
QList<FoundCell> identical_cells(const QStandardItemModel *model, const QString &number,
                                 const QString &text)
{
    QList<FoundCell> found;
    // A std::function because the lambda calls itself. Children hang under the value-column item,
    // so the descent goes through the same cell that is compared, and matches come out in tree
    // order.
    std::function<void(QStandardItem *)> walk = [&](QStandardItem *parent) {
        for (int row = 0; row < parent->rowCount(); ++row) {
            QStandardItem *cell = parent->child(row, col_cat_value);
            if (!cell)
                continue;
            if (cell->text() == text) {
                const QStandardItem *number_cell = parent->child(row, col_cat_number);
                if (number_cell && number_cell->text() == number)
                    found.append(FoundCell{cell, parent});
            }
            if (cell->hasChildren())
                walk(cell);
        }
    };
    walk(model->invisibleRootItem());
    return found;
}

} // namespace

FormulaErrors::FormulaErrors(Mainwindow *qly) : QObject(qly), qly(qly) {}

bool FormulaErrors::error_mode() const
{
    return qly->ui->search_error_bt->isChecked();
}

void FormulaErrors::select_first_formula_error()
{
    if (!error_mode())
        return;
    Hierarchy *view = qly->ui->hierarchy;
    if (view->model()->rowCount() == 0) {
        // setChecked does not emit clicked, so the search bar's handler is called by hand, after
        // the button has its new state.
        qly->ui->search_error_bt->setChecked(false);
        if (qly->search_bar)
            qly->search_bar->search_error_clicked();
        return;
    }
    view->selection().select_first_formula();
    // Only the panel's first formula row is handled, in error or not.
    QListWidget *panel = qly->ui->attributes_detail;
    for (int row = 0; row < panel->count(); ++row) {
        // Rows without a widget, or without a multi-line field of this name, are passed over. The
        // type matters: renommer_item looks for a QLineEdit under the same name.
        QWidget *editor = panel->itemWidget(panel->item(row));
        auto *box =
            editor ? editor->findChild<QPlainTextEdit *>(QStringLiteral("value_attrib")) : nullptr;
        if (!box)
            continue;
        box->setFocus();
        QTextCursor cursor = box->textCursor();
        cursor.movePosition(QTextCursor::End);
        // textCursor returns a copy, so the moved cursor has to be set back to take effect.
        box->setTextCursor(cursor);
        return;
    }
}

// True means that the replacement was made or that there was nothing to do: outside error mode, or
// with equal texts. False means that no cell was changed: a missing number or guid, no other
// identical formula, or a refusal.
bool FormulaErrors::formula_correct(const QString &number, const QString &before,
                                    const QString &after, const QString &guid)
{
    if (!error_mode())
        return true;
    if (number.isEmpty() || guid.isEmpty())
        return false;
    if (before == after)
        return true;
    const CatalogModel *model = qly->catalog->catalog_model();
    if (!model)
        return false;
    // Only formulas of the same attribute: an identical text under another number is another
    // quantity and is left alone.
    const QList<FoundCell> cells = identical_cells(model, number, before);
    if (cells.isEmpty())
        return false;

    QList<FoundCell> kept;
    QStringList lines;
    for (const FoundCell &found : cells) {
        // The cell whose own guid was passed in is left out, so the question counts only the
        // others.
        const auto *item = CatalogItem::from(found.cell);
        if (item && item->guid() == guid)
            continue;
        const auto *element = CatalogItem::from(found.element);
        QStandardItem *grand = found.element->parent();
        // The history needs the element's guid and name, so cells lacking either are neither
        // counted nor changed.
        if (!element || element->guid().isEmpty() || found.element->text().isEmpty())
            continue;
        // parent() is null for a top-level item. An element "Mur" under "Lot A" is listed as "Lot
        // A -> Mur"; at top level the part before the arrow is empty.
        const QString grand_name = grand ? grand->text() : QString();
        lines.append(grand_name + QStringLiteral(" -> ") + found.element->text());
        kept.append(found);
    }
    if (kept.isEmpty())
        return false;

    const QStringList details = QStringList{tr("Avant") + QStringLiteral(" = ") + before,
                                            tr("Après") + QStringLiteral(" = ") + after} +
                                lines;
    MessageDialog question(
        tr("Voulez-vous corriger les %n formules identiques ?", nullptr, int(kept.size())),
        QString(), QMessageBox::Ok | QMessageBox::No, QMessageBox::No, QStringLiteral("Ok"),
        tr("Non"), QString(), QString(), help_icon, details.join(QLatin1Char('\n')), true);
    // Any answer but Ok leaves here, before the first write.
    if (question.response() != QMessageBox::Ok)
        return false;

    // Stays in scope during the whole loop, and its name carries the number of formulas corrected.
    CatalogHistory::Command command(qly->catalog->history());
    command.set_name(HistoryRecorder::command_name(tr("Correction des formules"), kept.size()));
    for (const FoundCell &found : kept) {
        found.cell->setText(after);
        found.cell->setData(QString(), formule_ok_role);
        const auto *element = CatalogItem::from(found.element);
        // The old text comes from `before`, as the cell has already been overwritten.
        qly->catalog->history().history_modify_attribute(
            element->guid(), {AttributeModifyData(number, before)}, found.element->text(),
            AttributeChanges{{number, {before, after}}});
    }
    // Read after the loop and on the view's model, since the corrections may have emptied the list
    // on display.
    if (qly->ui->hierarchy->model()->rowCount() == 0) {
        MessageDialog(tr("Aucune formule avec erreur trouvée !"), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      valid_icon);
        if (qly->search_bar)
            qly->search_bar->search_clear();
    }
    return true;
}

void FormulaErrors::renommer_item()
{
    QListWidget *panel = qly->ui->attributes_detail;
    if (panel->count() == 0)
        return;
    QWidget *editor = panel->itemWidget(panel->item(0));
    if (!editor)
        return;
    // Compared as text, so renaming either editor class would silently disable this method. Only
    // the first row of the panel is considered.
    const QByteArray kind = editor->metaObject()->className();
    if (kind != "AttributeCode" && kind != "AttributeName")
        return;
    auto *field = editor->findChild<QLineEdit *>(QStringLiteral("value_attrib"));
    if (!field)
        return;
    field->selectAll();
    field->setFocus();
}
