/*
 * Fills the title row with its caption and checks the button for the panel's current order. The
 * constructor builds the form before it calls bind, since bind writes into the form's widgets.
 */
#include "attributetitle.h"

#include "editorrequest.h"
#include "panelcontext.h"
#include "ui_attributetitle.h"

AttributeTitle::AttributeTitle(const EditorRequest &request, const PanelContext &context,
                               QWidget *parent)
    : AttributeEditor(parent), ui(std::make_unique<Ui::Title>())
{
    ui->setupUi(this);
    take_form();
    bind(request, context);
}

AttributeTitle::~AttributeTitle() = default;

bool AttributeTitle::bind(const EditorRequest &request, const PanelContext &context)
{
    const FormReset reset(this);
    ui->title->setText(request.text);
    const OrderState state = context.order_state ? context.order_state() : OrderState();
    // The button is looked up by object name, so the names that checked_button returns must match
    // those in the form.
    if (auto *button = findChild<QPushButton *>(checked_button(state)))
        button->setChecked(true);
    return true;
}

// A custom order wins only when its list isn't empty; a pair not tested below, such as order 0
// with column 0, gives order_19.
QString AttributeTitle::checked_button(const OrderState &state)
{
    if (state.custom && !state.custom_list.isEmpty())
        return QStringLiteral("order_custom");
    if (state.order == 1 && state.column == 0)
        return QStringLiteral("order_91");
    if (state.order == 0 && state.column == 1)
        return QStringLiteral("order_az");
    if (state.order == 1 && state.column == 1)
        return QStringLiteral("order_za");
    return QStringLiteral("order_19");
}
