/*
 * Lets the user pick or type an entry of a two-column list, index in column 0 and text in column
 * 1, and writes both to the row's cells. Choices from the list and finished typing meet in
 * combo_apply, which finds the row; combo_select then shows it and combo_update_datas commits what
 * the form shows. When no row is found or the commit is refused, combo_restore brings back the
 * stored value. Programmatic changes block the combo box's signals so that they are not taken for
 * choices.
 */
#include "attributecombobox.h"

#include "editorrequest.h"
#include "ui_attributecombobox.h"

#include "foundation/attributetables.h"
#include "foundation/choiceindex.h"
#include "foundation/icons.h"
#include "foundation/ui/longlistcombo.h"
#include "foundation/ui/looks.h"
#include "foundation/validatordouble.h"
#include "foundation/validatorint.h"
#include "foundation/validatormodel.h"
#include "host/tarvelodatas.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

const QString unit_number = QStringLiteral("202");

QString cell(const QStandardItemModel *model, int row, int column)
{
    // A row of -1 or a missing item gives a null item, hence the empty text.
    const QStandardItem *item = model != nullptr ? model->item(row, column) : nullptr;
    return item != nullptr ? item->text() : QString();
}

} // namespace

namespace {

std::shared_ptr<QStandardItemModel> list_of(const EditorRequest &request)
{
    return request.definition ? request.definition->enumeration : nullptr;
}

} // namespace

AttributeCombobox::AttributeCombobox(const EditorRequest &request, const PanelContext &context,
                                     QWidget *parent)
    : AttributeEditor(parent), combo_model(list_of(request)),
      ui(std::make_unique<Ui::AttributeCombobox>())
{
    ui->setupUi(this);
    // An empty list stands in for a missing one, so the code below can use combo_model without a
    // null check.
    if (!combo_model) {
        combo_model = std::make_shared<QStandardItemModel>(0, 2);
        m_own_list = true;
    }

    QComboBox *combo = ui->value_attrib;
    show_long_list(combo, combo_model.get());
    get_look_combobox(combo);
    take_form();
    bind(request, context);

    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttributeCombobox::combo_changed);
    // Both are filtered because the editable combo box and its inner field are separate widgets,
    // and events can reach either.
    combo->installEventFilter(this);
    combo->lineEdit()->installEventFilter(this);
}

AttributeCombobox::~AttributeCombobox() = default;

bool AttributeCombobox::bind(const EditorRequest &request, const PanelContext &)
{
    // The list is the form's: shown, completed and checked from the start.
    if (list_of(request) != (m_own_list ? nullptr : combo_model))
        return false;
    const FormReset reset(this);
    qs_value = request.value;
    qs_index = request.index;
    // This default holds for a request without a definition and keeps the previous row's option
    // from staying behind.
    attrib_option = code_attr_combo_str_edit;
    if (const AttributeDatasPtr &attribute_datas = request.definition) {
        definition_show(ui->num_attrib, ui->name_attrib, attribute_datas.get());
        attrib_option = attribute_datas->option;
    }
    combo_restore();
    return true;
}

bool AttributeCombobox::may_reuse() const
{
    return !m_own_list && AttributeEditor::may_reuse();
}

QList<QWidget *> AttributeCombobox::watched_controls() const
{
    return {ui->value_attrib->lineEdit(), ui->value_attrib};
}

void AttributeCombobox::combo_loading()
{
    set_appearance_number(ui->num_attrib);
    set_appearence_type(ui->type_attrib, attrib_option);
    QComboBox *combo = ui->value_attrib;
    if (attrib_option.contains(QStringLiteral("entier")))
        combo->setValidator(new ValidatorInt({}, {}, combo));
    else if (attrib_option.contains(QStringLiteral("décimal")))
        combo->setValidator(new ValidatorDouble({}, {}, combo));
    // A combo box has one validator, so the list validator set here replaces a numeric one set
    // just above.
    if (attrib_option.contains(QStringLiteral("modifiable"))) {
        ui->lock_attrib->setIcon(QIcon(lock_icon));
        ui->lock_attrib->setToolTip(tr("Cette liste déroulante n'est pas éditable"));
        combo->setValidator(new ValidatorModel(combo_model.get(), 1, combo));
    }
}

int AttributeCombobox::combo_match(const QStandardItemModel *model, const QString &text)
{
    return model != nullptr ? ChoiceIndex::of(model)->find_row(text, 1) : -1;
}

void AttributeCombobox::combo_select(int row)
{
    QComboBox *combo = ui->value_attrib;
    // Without the blocker, setting the index would call combo_changed and start a second
    // combo_apply inside the first.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(row);
    combo->lineEdit()->setText(cell(combo_model.get(), row, 1));
    ui->index_attrib->setText(cell(combo_model.get(), row, 0));
}

void AttributeCombobox::combo_restore()
{
    QComboBox *combo = ui->value_attrib;
    const QSignalBlocker blocker(combo);
    // The list's entry is the stored one, or none: an entry that differs from the field would
    // be taken for a choice when the field is left.
    combo->setCurrentIndex(
        combo_match(combo_model.get(), qs_value != nullptr ? qs_value->text() : QString()));
    // The text is set after the index, because changing the index also rewrites the field. A
    // stored "abc" that the list lacks gives index -1, which empties the field, and this line
    // shows "abc" again. setText also clears the modified flag, so leaving the field afterwards
    // writes nothing.
    combo->lineEdit()->setText(qs_value != nullptr ? qs_value->text() : QString());
    ui->index_attrib->setText(qs_index != nullptr ? qs_index->text() : QStringLiteral("-1"));
}

bool AttributeCombobox::combo_changed()
{
    QComboBox *combo = ui->value_attrib;
    // While the list is open a changed index is not yet a decision, so nothing is applied.
    if (combo->view() != nullptr && combo->view()->isVisible())
        return false;
    return combo_apply(combo->lineEdit()->text(), combo->currentIndex());
}

bool AttributeCombobox::combo_edit_finished()
{
    QLineEdit *field = ui->value_attrib->lineEdit();
    const QString text = field->text();
    // Focus alone is no edit: the stored value, even one the list lacks, stays as it is, and
    // a field the user did not type in writes nothing.
    if (!field->isModified() || (qs_value != nullptr && text == qs_value->text()))
        return true;
    // Cleared before the text is applied: Return followed by leaving the field then commits once,
    // not twice.
    field->setModified(false);
    // The current row may still belong to the earlier value, so -1 makes combo_apply look the
    // typed text up.
    return combo_apply(text, -1);
}

bool AttributeCombobox::combo_apply(const QString &text, int chosen_row)
{
    // With an empty list there is nothing to choose: no cell is written and the field keeps its
    // text.
    if (combo_model->rowCount() == 0)
        return true;
    int row = -1;
    const bool unit = ui->num_attrib->text() == unit_number;
    // A unit as the next open reads it: another language's unit, or a standard unit's key,
    // is that unit.
    const QString entry = unit && !text.trimmed().isEmpty()
                              ? TarveloDatas::unit_shown(text, combo_model.get())
                              : text;
    if (text.trimmed().isEmpty()) {
        // Blank text stands for the entry whose text is empty; if the list has none, the stored
        // value comes back.
        row = combo_match(combo_model.get(), QString());
    } else if (chosen_row >= 0 && cell(combo_model.get(), chosen_row, 1) == entry) {
        // The chosen row is kept because texts may repeat. If rows 2 and 5 both read "m", choosing
        // row 5 must store the index of row 5, while a search by text would return row 2.
        row = chosen_row;
    } else {
        row = combo_match(combo_model.get(), entry);
        if (row < 0 && unit) {
            // A new unit, offered by every unit row until the host data is read again.
            row = combo_model->rowCount();
            combo_model->appendRow(
                {new QStandardItem(QString::number(row)), new QStandardItem(entry)});
        }
    }
    if (row < 0) {
        combo_restore();
        return true;
    }
    // The row has to be shown first, since combo_update_datas reads the value and index back from
    // the form.
    combo_select(row);
    return combo_update_datas();
}

bool AttributeCombobox::combo_update_datas()
{
    if (!may_commit() || qs_value == nullptr)
        return true;
    const QString value = ui->value_attrib->lineEdit()->text();
    const QString index = ui->index_attrib->text();
    // The index counts as well as the text: moving between two entries that both read "m" is still
    // a change when their indexes differ. Without an index cell the text alone decides.
    if (value == qs_value->text() && (qs_index == nullptr || index == qs_index->text()))
        return true;
    if (!commit_value(ui->num_attrib->text(), qs_value, value, qs_index, index)) {
        // Nothing was written: the field shows the stored value again.
        combo_restore();
        return false;
    }
    return true;
}

bool AttributeCombobox::eventFilter(QObject *watched, QEvent *event)
{
    QComboBox *combo = ui->value_attrib;
    if (watched != combo && watched != combo->lineEdit())
        return AttributeEditor::eventFilter(watched, event);
    // While the list is open its keys, wheel and focus changes belong to it, so none of the
    // handling below applies.
    if (combo->view() != nullptr && combo->view()->isVisible())
        return AttributeEditor::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusOut:
        // The completion popup takes the focus for a moment: that is no end of the edit.
        if (watched == combo && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            combo_edit_finished();
        break;
    case QEvent::Wheel:
        // Without the focus the wheel scrolls the panel and leaves the value alone.
        if (watched == combo && list_event_taken(combo, event, [this] { combo_restore(); }))
            return true;
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            combo_edit_finished();
            // The key stops here, so the combo box and its field do not act on it as well.
            return true;
        }
        // Up and Down go to the panel and Escape restores the stored value; other keys continue to
        // the combo box.
        if (list_event_taken(combo, event, [this] { combo_restore(); }))
            return true;
        break;
    }
    default:
        break;
    }
    return AttributeEditor::eventFilter(watched, event);
}
