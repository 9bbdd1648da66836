#include "attributeunknown.h"

#include "ui_attributeunknown.h"

#include "foundation/ui/looks.h"

AttributeUnknown::AttributeUnknown(const AttributeDatasPtr &attribute_obj, const QString &value,
                                   QWidget *parent)
    : AttributeEditor(parent), ui(std::make_unique<Ui::AttributeUnknown>())
{
    ui->setupUi(this);
    if (attribute_obj) {
        ui->num_attrib->setText(attribute_obj->number);
        ui->name_attrib->setText(attribute_obj->name);
        ui->name_attrib->setToolTip(attribute_obj->tooltips);
    }
    set_appearance_number(ui->num_attrib);
    ui->value_attrib->setText(value);
}

AttributeUnknown::~AttributeUnknown() = default;

QList<QWidget *> AttributeUnknown::watched_controls() const
{
    return {ui->value_attrib};
}
