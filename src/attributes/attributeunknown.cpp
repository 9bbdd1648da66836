/*
 * Shows an attribute's number, name and value text, without writing anything back. Both
 * constructors end in bind: the shorter one packs its arguments into a request and delegates with
 * an empty context, which is enough because bind ignores the context.
 */
#include "attributeunknown.h"

#include "editorrequest.h"
#include "panelcontext.h"
#include "ui_attributeunknown.h"

#include "foundation/ui/looks.h"

namespace {

// Sets just the three fields that this row needs; the others keep the defaults of EditorRequest.
EditorRequest unknown_request(const AttributeDatasPtr &attribute_obj, const QString &value)
{
    EditorRequest request;
    request.kind = EditorKind::unknown;
    request.definition = attribute_obj;
    request.text = value;
    return request;
}

} // namespace

AttributeUnknown::AttributeUnknown(const EditorRequest &request, const PanelContext &context,
                                   QWidget *parent)
    : AttributeEditor(parent), ui(std::make_unique<Ui::AttributeUnknown>())
{
    // The form must be set up before bind, which writes straight into its widgets.
    ui->setupUi(this);
    take_form();
    bind(request, context);
}

AttributeUnknown::AttributeUnknown(const AttributeDatasPtr &attribute_obj, const QString &value,
                                   QWidget *parent)
    : AttributeUnknown(unknown_request(attribute_obj, value), PanelContext(), parent)
{
}

AttributeUnknown::~AttributeUnknown() = default;

bool AttributeUnknown::bind(const EditorRequest &request, const PanelContext &)
{
    const FormReset reset(this);
    definition_show(ui->num_attrib, ui->name_attrib, request.definition.get());
    set_appearance_number(ui->num_attrib);
    ui->value_attrib->setText(request.text);
    return true;
}

QList<QWidget *> AttributeUnknown::watched_controls() const
{
    return {ui->value_attrib};
}
