#include "attributetitle.h"

#include "ui_attributetitle.h"

AttributeTitle::AttributeTitle(const OrderState &state, const QString &title, QWidget *parent)
    : AttributeEditor(parent), ui(std::make_unique<Ui::Title>())
{
    ui->setupUi(this);
    take_form();
    bind(state, title);
}

AttributeTitle::~AttributeTitle() = default;

void AttributeTitle::rebind(const OrderState &state, const QString &title)
{
    rebind_form([&] { bind(state, title); });
}

void AttributeTitle::bind(const OrderState &state, const QString &title)
{
    ui->title->setText(title);
    if (auto *button = findChild<QPushButton *>(checked_button(state)))
        button->setChecked(true);
}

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
