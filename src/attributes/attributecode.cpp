/*
 * Shows the title of a material or component and prepares what the shared title row needs to edit
 * it: the bound element, its link state and the names it must refuse. Binding works these out from
 * the request and the panel's context, sets icon and tooltips by kind, then lets the base class
 * show the title. On a rename the base class calls back here, and a material passes the old and
 * new titles on as a signal.
 */
#include "attributecode.h"

#include "editorrequest.h"
#include "panelcontext.h"
#include "ui_attributecode.h"
#include "valueeditors.h"

#include "document/ui/catalogdatas.h"
#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "tree/catalogitem.h"

namespace {

// The names a code row refuses; a linked material's link count is brought up to date first.
QStringList code_row_prepare(const EditorRequest &request, const PanelContext &context)
{
    const bool material = CatalogItem::is_kind(request.element, ItemKind::material);
    QStringList forbidden = request.forbidden_names;
    // A material is always among the catalog's materials: an empty list means nobody gave one.
    if (material && forbidden.isEmpty())
        forbidden = material_names_upper(context.shown_root());
    // A linked material shows its current link count.
    if (material && request.material_linked && context.catalog != nullptr)
        context.catalog->registry().material_update_link_number(request.element->text());
    // A component refuses no names here, even when the request carries some.
    return material ? forbidden : QStringList();
}

} // namespace

AttributeCode::AttributeCode(const EditorRequest &request, const PanelContext &context,
                             QWidget *parent)
    : TitleRow(request.element, parent), ui(std::make_unique<Ui::AttributeCode>())
{
    ui->setupUi(this);
    title_setup(ui->value_attrib, ui->verification_bt, ui->formatting_bt, 2);
    // The form is taken before the first row is bound, so that a later bind can put it back to
    // this neutral state before showing another row.
    take_form();
    bind(request, context);
    // Connected once here and not in bind, which may run again for other rows and would then add a
    // second connection.
    connect(ui->num_attrib, &QPushButton::clicked, this, &AttributeCode::attribute_defaul_signal);
}

AttributeCode::~AttributeCode() = default;

bool AttributeCode::bind(const EditorRequest &request, const PanelContext &context)
{
    const QStringList forbidden = code_row_prepare(request, context);
    const FormReset reset(this);
    qs_value = request.element;
    material_linked = request.material_linked;
    forbidden_names_list = forbidden;
    const AttributeDatasPtr &attribute_obj = request.definition;
    // Without a definition, or with one that has no number, bind sets no tooltips.
    if (attribute_obj && !attribute_obj->number.isEmpty()) {
        ui->num_attrib->setToolTip(attribute_obj->tooltips);
        ui->name_attrib->setToolTip(attribute_obj->tooltips);
    }
    const bool material = CatalogItem::is_kind(qs_value, ItemKind::material);
    ui->num_attrib->setIcon(get_icon(material ? material_icon : component_icon));
    title_show();
    return true;
}

QList<QWidget *> AttributeCode::watched_controls() const
{
    return {ui->value_attrib, ui->formatting_bt, ui->verification_bt};
}

void AttributeCode::title_renaming(const QString &old_title, const QString &new_title)
{
    // Renaming a component emits nothing.
    if (CatalogItem::is_kind(qs_value, ItemKind::material))
        emit code_changed_signal(old_title, new_title);
}
