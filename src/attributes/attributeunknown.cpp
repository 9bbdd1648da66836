#include "attributeunknown.h"

#include "ui_attributeunknown.h"

#include "foundation/ui/looks.h"

AttributeUnknown::AttributeUnknown(const AttributeDatasPtr &attribute_obj, const QString &value,
                                   QWidget *parent)
    : AttributeEditor(parent), ui(std::make_unique<Ui::AttributeUnknown>())
{
    ui->setupUi(this);
    take_form();
    bind(attribute_obj, value);
}

AttributeUnknown::~AttributeUnknown() = default;

void AttributeUnknown::rebind(const AttributeDatasPtr &attribute_obj, const QString &value)
{
    rebind_form([&] { bind(attribute_obj, value); });
}

void AttributeUnknown::bind(const AttributeDatasPtr &attribute_obj, const QString &value)
{
    if (attribute_obj) {
        ui->num_attrib->setText(attribute_obj->number);
        set_text_fitted(ui->name_attrib, attribute_obj->name);
        ui->name_attrib->setToolTip(attribute_obj->tooltips);
    }
    set_appearance_number(ui->num_attrib);
    ui->value_attrib->setText(value);
}

QList<QWidget *> AttributeUnknown::watched_controls() const
{
    return {ui->value_attrib};
}
