#include "attributecode.h"

#include "ui_attributecode.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "tree/catalogitem.h"

AttributeCode::AttributeCode(QStandardItem *qs_value, bool material_linked,
                             const QStringList &forbidden_names_list,
                             const AttributeDatasPtr &attribute_obj, QWidget *parent)
    : TitleRow(qs_value, parent), material_linked(material_linked),
      ui(std::make_unique<Ui::AttributeCode>())
{
    ui->setupUi(this);
    this->forbidden_names_list = forbidden_names_list;
    if (attribute_obj && !attribute_obj->number.isEmpty()) {
        ui->num_attrib->setToolTip(attribute_obj->tooltips);
        ui->name_attrib->setToolTip(attribute_obj->tooltips);
    }
    const bool material = CatalogItem::is_kind(qs_value, ItemKind::material);
    ui->num_attrib->setIcon(get_icon(material ? material_icon : component_icon));
    title_setup(ui->value_attrib, ui->verification_bt, ui->formatting_bt, 2);
    connect(ui->num_attrib, &QPushButton::clicked, this, &AttributeCode::attribute_defaul_signal);
}

AttributeCode::~AttributeCode() = default;

QList<QWidget *> AttributeCode::watched_controls() const
{
    return {ui->value_attrib, ui->formatting_bt, ui->verification_bt};
}

void AttributeCode::title_renaming(const QString &old_title, const QString &new_title)
{
    if (CatalogItem::is_kind(qs_value, ItemKind::material))
        emit code_changed_signal(old_title, new_title);
}
