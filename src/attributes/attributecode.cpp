#include "attributecode.h"

#include "ui_attributecode.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "tree/catalogitem.h"

AttributeCode::AttributeCode(QStandardItem *qs_value, bool material_linked,
                             const QStringList &forbidden_names_list,
                             const AttributeDatasPtr &attribute_obj, QWidget *parent)
    : TitleRow(qs_value, parent), ui(std::make_unique<Ui::AttributeCode>())
{
    ui->setupUi(this);
    title_setup(ui->value_attrib, ui->verification_bt, ui->formatting_bt, 2);
    take_form();
    bind(qs_value, material_linked, forbidden_names_list, attribute_obj);
    connect(ui->num_attrib, &QPushButton::clicked, this, &AttributeCode::attribute_defaul_signal);
}

AttributeCode::~AttributeCode() = default;

void AttributeCode::rebind(QStandardItem *qs_value, bool material_linked,
                           const QStringList &forbidden_names_list,
                           const AttributeDatasPtr &attribute_obj)
{
    rebind_form([&] { bind(qs_value, material_linked, forbidden_names_list, attribute_obj); });
}

void AttributeCode::bind(QStandardItem *value, bool linked, const QStringList &forbidden,
                         const AttributeDatasPtr &attribute_obj)
{
    qs_value = value;
    material_linked = linked;
    forbidden_names_list = forbidden;
    if (attribute_obj && !attribute_obj->number.isEmpty()) {
        ui->num_attrib->setToolTip(attribute_obj->tooltips);
        ui->name_attrib->setToolTip(attribute_obj->tooltips);
    }
    const bool material = CatalogItem::is_kind(qs_value, ItemKind::material);
    ui->num_attrib->setIcon(get_icon(material ? material_icon : component_icon));
    title_show();
}

QList<QWidget *> AttributeCode::watched_controls() const
{
    return {ui->value_attrib, ui->formatting_bt, ui->verification_bt};
}

void AttributeCode::title_renaming(const QString &old_title, const QString &new_title)
{
    if (CatalogItem::is_kind(qs_value, ItemKind::material))
        emit code_changed_signal(old_title, new_title);
}
