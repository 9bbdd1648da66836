#include "attributelineedit.h"

#include "ui_attributelineedit.h"

#include "foundation/attributetables.h"
#include "foundation/formats.h"
#include "foundation/ui/looks.h"
#include "foundation/validatordouble.h"
#include "foundation/validatorint.h"

#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardItem>

AttributeLineedit::AttributeLineedit(const QString &tarvelo_version, QStandardItem *qs_value,
                                     const AttributeDatasPtr &attribute_obj, bool is_material,
                                     QWidget *parent)
    : AttributeEditor(parent), tarvelo_version(tarvelo_version), qs_value(qs_value),
      attrib_option(code_attr_str), is_material(is_material),
      ui(std::make_unique<Ui::AttributeLineedit>())
{
    ui->setupUi(this);
    if (qs_value != nullptr) {
        ui->value_attrib->setText(qs_value->text());
        ui->value_attrib->setCursorPosition(0);
    }
    if (attribute_obj) {
        attrib_option = attribute_obj->option;
        unit_attrib = attribute_obj->unit;
        ui->num_attrib->setText(attribute_obj->number);
        ui->name_attrib->setText(attribute_obj->name);
        ui->name_attrib->setToolTip(attribute_obj->tooltips);
    }
    if (!unit_attrib.isEmpty())
        ui->unit_attrib->setText(unit_attrib);
    connect(ui->value_attrib, &QLineEdit::textChanged, this, &AttributeLineedit::lineedit_changed);
    connect(ui->value_attrib, &QLineEdit::editingFinished, this,
            &AttributeLineedit::lineedit_float_formatting);
}

AttributeLineedit::~AttributeLineedit() = default;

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
        ui->value_attrib->setStyleSheet(QStringLiteral(
            "QLineEdit{padding-left: 5px;border: 1px solid #8f8f91;border-radius:5px}"));
    }
    // Typed numbers are held to no bounds: stored catalogs hold values beyond the definitions'.
    if (attrib_option == code_attr_int)
        ui->value_attrib->setValidator(new ValidatorInt({}, {}, ui->value_attrib));
    else if (attrib_option == code_attr_float)
        ui->value_attrib->setValidator(new ValidatorDouble({}, {}, ui->value_attrib));
}

QString AttributeLineedit::separator_swap(const QString &text, const QString &version)
{
    QString swapped = text;
    if (uses_decimal_comma(version))
        swapped.replace(QLatin1Char('.'), QLatin1Char(','));
    else
        swapped.replace(QLatin1Char(','), QLatin1Char('.'));
    return swapped;
}

bool AttributeLineedit::text_valid(const QString &text, const QString &option)
{
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    static const QRegularExpression decimal(QStringLiteral("^-?([0-9]+[.,]?[0-9]*|[.,][0-9]+)$"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return true;
    if (option == code_attr_int)
        return whole.match(trimmed).hasMatch();
    if (option == code_attr_float)
        return decimal.match(trimmed).hasMatch();
    return true;
}

void AttributeLineedit::field_set(const QString &text)
{
    QLineEdit *field = ui->value_attrib;
    const int cursor = field->cursorPosition();
    const bool modified = field->isModified();
    {
        const QSignalBlocker blocker(field);
        field->setText(text);
    }
    field->setCursorPosition(qMin(cursor, int(text.size())));
    field->setModified(modified);
}

void AttributeLineedit::lineedit_changed()
{
    if (attrib_option != code_attr_float)
        return;
    const QString text = ui->value_attrib->text();
    const QString swapped = separator_swap(text, tarvelo_version);
    if (swapped != text)
        field_set(swapped);
}

void AttributeLineedit::lineedit_float_formatting()
{
    // Focus alone is no edit: a field the user did not change writes nothing.
    if (!ui->value_attrib->isModified())
        return;
    if (attrib_option == code_attr_float) {
        const QString formatted = format_float_value(ui->value_attrib->text(), tarvelo_version);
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
    // checked here, and a text that is no number brings the stored value back.
    if (!text_valid(field->text(), attrib_option)) {
        field_set(qs_value->text());
        field->setModified(false);
        return false;
    }
    field->setModified(false);
    return commit_value(ui->num_attrib->text(), qs_value, field->text());
}
