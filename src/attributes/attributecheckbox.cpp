/*
 * Shows a yes/no value as a check box and writes it back as "1" or "0". Binding fills the box from
 * the value cell, and a user's click compares the box with the cell and commits a difference
 * through the base class.
 */
#include "attributecheckbox.h"

#include "editorrequest.h"
#include "ui_attributecheckbox.h"

#include "foundation/ui/looks.h"

#include <QStandardItem>

AttributeCheckbox::AttributeCheckbox(const EditorRequest &request, const PanelContext &context,
                                     QWidget *parent)
    : AttributeEditor(parent), ui(std::make_unique<Ui::AttributeCheckbox>())
{
    ui->setupUi(this);
    ui->value_attrib->setStyleSheet(checkbox_style);
    take_form();
    bind(request, context);
    // The signal is clicked, not toggled: setChecked in bind does not emit it, so showing a value
    // is not taken for an edit.
    connect(ui->value_attrib, &QCheckBox::clicked, this, &AttributeCheckbox::checkbox_update);
}

AttributeCheckbox::~AttributeCheckbox() = default;

bool AttributeCheckbox::bind(const EditorRequest &request, const PanelContext &)
{
    const FormReset reset(this);
    qs_value = request.value;
    definition_show(ui->num_attrib, ui->name_attrib, request.definition.get());
    ui->value_attrib->setChecked(qs_value != nullptr && qs_value->text() == QLatin1String("1"));
    return true;
}

QList<QWidget *> AttributeCheckbox::watched_controls() const
{
    return {ui->value_attrib};
}

void AttributeCheckbox::checkbox_loading()
{
    set_appearance_number(ui->num_attrib);
}

bool AttributeCheckbox::checkbox_update()
{
    const QString text = ui->value_attrib->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // True also stands for "nothing to write": no cell is bound, or it already holds the text.
    if (qs_value == nullptr || qs_value->text() == text)
        return true;
    return commit_value(ui->num_attrib->text(), qs_value, text);
}
