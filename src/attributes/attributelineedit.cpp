/*
 * Shows one stored value in a line field and writes it back when a user edit ends. bind fills the
 * field and the state taken from the definition, and lineedit_loading then sets looks and
 * validators from that state, so it must run after bind. While typing, lineedit_changed corrects
 * the decimal separator and refreshes the invalid look. When editing ends,
 * lineedit_float_formatting tidies a decimal and passes on to lineedit_update, which commits the
 * text or brings the stored value back. Both paths rewrite the field through field_set, which
 * emits no change signal.
 */
#include "attributelineedit.h"

#include "editorrequest.h"
#include "panelcontext.h"
#include "ui_attributelineedit.h"

#include "foundation/attributetables.h"
#include "foundation/formats.h"
#include "foundation/ui/looks.h"
#include "foundation/validatordouble.h"
#include "foundation/validatorint.h"

#include <QSignalBlocker>
#include <QStandardItem>

namespace {

// Fills in just what bind reads for a line row, for callers that have a cell and a definition but
// no panel request.
EditorRequest line_request(QStandardItem *qs_value, const AttributeDatasPtr &attribute_obj,
                           bool is_material)
{
    EditorRequest request;
    request.kind = EditorKind::line;
    request.value = qs_value;
    request.definition = attribute_obj;
    request.is_material = is_material;
    return request;
}

} // namespace

AttributeLineedit::AttributeLineedit(const EditorRequest &request, const PanelContext &context,
                                     QWidget *parent)
    : AttributeEditor(parent), ui(std::make_unique<Ui::AttributeLineedit>())
{
    ui->setupUi(this);
    // The form is taken before bind puts the first row's texts into it; otherwise a later row
    // would start from the first row's values. The connections come last and are made once, so
    // showing the first value does not run lineedit_changed.
    take_form();
    bind(request, context);
    connect(ui->value_attrib, &QLineEdit::textChanged, this, &AttributeLineedit::lineedit_changed);
    connect(ui->value_attrib, &QLineEdit::editingFinished, this,
            &AttributeLineedit::lineedit_float_formatting);
}

AttributeLineedit::AttributeLineedit(const QString &tarvelo_version, QStandardItem *qs_value,
                                     const AttributeDatasPtr &attribute_obj, bool is_material,
                                     QWidget *parent)
    : AttributeLineedit(line_request(qs_value, attribute_obj, is_material), PanelContext(), parent)
{
    // The delegated constructor has bound the row with a default context, so the version is
    // replaced afterwards. This is early enough, as bind formats nothing with it.
    this->tarvelo_version = tarvelo_version;
}

// Defined here because the unique_ptr needs the complete Ui class, which the header merely
// declares.
AttributeLineedit::~AttributeLineedit() = default;

bool AttributeLineedit::bind(const EditorRequest &request, const PanelContext &context)
{
    const FormReset reset(this);
    tarvelo_version = context.host_version();
    qs_value = request.value;
    // Without a definition the row counts as text: no validator, no separator change and no unit.
    attrib_option = code_attr_str;
    unit_attrib.clear();
    is_material = request.is_material;
    m_bounds = ValueBounds();
    // The look state starts afresh with the form. If m_invalid stayed true from an earlier row,
    // invalid_look_update would see no change for another invalid value and leave it unmarked.
    m_invalid = false;
    m_valid_style.clear();
    if (qs_value != nullptr) {
        ui->value_attrib->setText(qs_value->text());
        // setText leaves the cursor at the end; moving it to 0 shows a long value from its
        // beginning.
        ui->value_attrib->setCursorPosition(0);
    }
    if (const AttributeDatasPtr &attribute_obj = request.definition) {
        attrib_option = attribute_obj->option;
        unit_attrib = attribute_obj->unit;
        definition_show(ui->num_attrib, ui->name_attrib, attribute_obj.get());
        m_bounds = ValueBounds(*attribute_obj);
    }
    if (!unit_attrib.isEmpty())
        ui->unit_attrib->setText(unit_attrib);
    return true;
}

QList<QWidget *> AttributeLineedit::watched_controls() const
{
    return {ui->value_attrib};
}

void AttributeLineedit::lineedit_loading()
{
    set_appearance_number(ui->num_attrib);
    set_appearence_type(ui->type_attrib, attrib_option);
    if (unit_attrib.isEmpty()) {
        ui->unit_attrib->hide();
        // This style must be in place before invalid_look_update below, which saves the current
        // style as the one to return to.
        style_sheet_set(
            ui->value_attrib,
            QStringLiteral(
                "QLineEdit{padding-left: 5px;border: 1px solid #8f8f91;border-radius:5px}"));
    }
    // The validators take keystrokes only: the bounds are checked on the whole text, which
    // must be free to pass through values out of bounds while it is typed.
    if (attrib_option == code_attr_int)
        ui->value_attrib->setValidator(new ValidatorInt({}, {}, ui->value_attrib));
    else if (attrib_option == code_attr_float)
        ui->value_attrib->setValidator(new ValidatorDouble({}, {}, ui->value_attrib));
    // A stored value the host cannot hold shows as such from the start, not once edited.
    invalid_look_update();
}

QString AttributeLineedit::separator_swap(const QString &text, const QString &version)
{
    // Each replacement is one character for one, so the length stays the same and field_set can
    // restore the cursor exactly. With a comma version "1.5" becomes "1,5".
    QString swapped = text;
    if (uses_decimal_comma(version))
        swapped.replace(QLatin1Char('.'), QLatin1Char(','));
    else
        swapped.replace(QLatin1Char(','), QLatin1Char('.'));
    return swapped;
}

bool AttributeLineedit::text_valid(const QString &text, const QString &option)
{
    return ValueBounds::text_valid(text, option);
}

bool AttributeLineedit::value_acceptable(const QString &text) const
{
    // The bounds hold the definition's kind: they read the text as a number of that kind.
    return m_bounds.accepts(text);
}

void AttributeLineedit::invalid_look_update()
{
    QLineEdit *field = ui->value_attrib;
    const bool invalid = !value_acceptable(field->text());
    // Leaving when the state is unchanged matters for the style: a second pass while invalid would
    // save the orange border as the valid style, and the field could not lose it again.
    if (invalid == m_invalid)
        return;
    m_invalid = invalid;
    if (invalid) {
        m_valid_style = field->styleSheet();
        // With a unit, the label to the right closes the frame, so the field rounds its left
        // corners only and drops its right border.
        const QString corners = unit_attrib.isEmpty()
                                    ? QStringLiteral("border-radius: 5px")
                                    : QStringLiteral("border-right: none; "
                                                     "border-top-left-radius: 5px; "
                                                     "border-bottom-left-radius: 5px");
        field->setStyleSheet(
            QStringLiteral("QLineEdit{padding-left: 5px; border: 1px solid orange; %1}")
                .arg(corners));
        QString tooltip = tr("Valeur non valide : elle ne sera pas enregistrée.");
        const std::optional<double> &minimum = m_bounds.minimum;
        const std::optional<double> &maximum = m_bounds.maximum;
        // With bounds 0 and 100 the second line reads "de 0 à 100". Without bounds the tooltip
        // keeps its first line alone, since the text is then simply no number of the kind.
        if (minimum && maximum)
            tooltip += QLatin1Char('\n') + tr("Valeurs permises : de %1 à %2")
                                               .arg(QString::number(*minimum, 'g', 15),
                                                    QString::number(*maximum, 'g', 15));
        else if (minimum)
            tooltip +=
                QLatin1Char('\n') +
                tr("Valeurs permises : à partir de %1").arg(QString::number(*minimum, 'g', 15));
        else if (maximum)
            tooltip += QLatin1Char('\n') +
                       tr("Valeurs permises : jusqu'à %1").arg(QString::number(*maximum, 'g', 15));
        field->setToolTip(tooltip);
    } else {
        field->setStyleSheet(m_valid_style);
        field->setToolTip(QString());
    }
}

void AttributeLineedit::field_set(const QString &text)
{
    QLineEdit *field = ui->value_attrib;
    // setText moves the cursor to the end and clears the modified flag, so both are saved here.
    // Losing the flag would make lineedit_float_formatting ignore the user's edit.
    const int cursor = field->cursorPosition();
    const bool modified = field->isModified();
    {
        // Blocked so that the correction does not call lineedit_changed again. Callers that need
        // the invalid look refreshed must do so themselves.
        const QSignalBlocker blocker(field);
        field->setText(text);
    }
    field->setCursorPosition(qMin(cursor, int(text.size())));
    field->setModified(modified);
}

void AttributeLineedit::lineedit_changed()
{
    if (attrib_option == code_attr_float) {
        const QString text = ui->value_attrib->text();
        const QString swapped = separator_swap(text, tarvelo_version);
        if (swapped != text)
            field_set(swapped);
    }
    invalid_look_update();
}

void AttributeLineedit::lineedit_float_formatting()
{
    // Focus alone is no edit: a field the user did not change writes nothing.
    if (!ui->value_attrib->isModified())
        return;
    if (attrib_option == code_attr_float) {
        QString formatted = format_float_value(ui->value_attrib->text(), tarvelo_version);
        // A zero typed with a minus sign is a zero: the host reads "-0" below a bound of 0.
        bool is_number = false;
        const double number =
            QString(formatted).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&is_number);
        if (is_number && number == 0.0 && formatted.startsWith(QLatin1Char('-')))
            formatted.remove(0, 1);
        if (formatted != ui->value_attrib->text())
            field_set(formatted);
    }
    lineedit_update();
}

bool AttributeLineedit::lineedit_update()
{
    if (qs_value == nullptr || !may_commit())
        return false;
    QLineEdit *field = ui->value_attrib;
    // A pasted text passes the key-by-key check on its last character only: the whole text is
    // checked here, and a text that is no number, or a number out of bounds, brings the
    // stored value back.
    if (!value_acceptable(field->text())) {
        // field_set keeps the modified flag, so it is cleared separately. The look is computed
        // again because the stored value may itself be invalid.
        field_set(qs_value->text());
        field->setModified(false);
        invalid_look_update();
        return false;
    }
    // Cleared before the commit, so an end of editing that follows, such as leaving the field
    // after Enter, finds no edit to write.
    field->setModified(false);
    return commit_value(ui->num_attrib->text(), qs_value, field->text());
}
