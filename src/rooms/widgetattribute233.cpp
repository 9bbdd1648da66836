/*
 * Matches four buttons to the entries of translation_233 by position: the text written on a button
 * is also the code it hands back, and choices() fixes the order used for labelling and
 * preselecting.
 */
#include "widgetattribute233.h"
#include "ui_widgetattribute233.h"

#include "foundation/roomtables.h"
#include "foundation/ui/buttonkeys.h"

namespace {

QList<QAbstractButton *> choices(Ui::Attribute233 &ui)
{
    // The order is that of the table: bt_se at index 2 is labelled with, and preselected by, entry
    // 2.
    return {ui.bt_sh, ui.bt_sa, ui.bt_se, ui.bt_nh};
}

} // namespace

WidgetAttribute233::WidgetAttribute233(QWidget *widget_piece)
    : RoomPicker(widget_piece), ui(std::make_unique<Ui::Attribute233>())
{
    ui->setupUi(this);
    bind_button_keys(this);
    set_picture(QStringLiteral("room_233_"));
    watch_choices(ui->buttonGroup->buttons());
    connect_footer(ui->bt_valider, ui->bt_quitter);
    translation_list = language_list(&translation_233);
    const QList<QAbstractButton *> buttons = choices(*ui);
    for (int entry = 0; entry < buttons.size(); ++entry)
        buttons.at(entry)->setText(translation_list.value(entry));
}

WidgetAttribute233::~WidgetAttribute233() = default;

void WidgetAttribute233::personnaliser()
{
    const QList<QAbstractButton *> buttons = choices(*ui);
    for (int entry = 0; entry < buttons.size(); ++entry) {
        if (valeur_actuelle == translation_list.value(entry)) {
            buttons.at(entry)->setChecked(true);
            return;
        }
    }
}

void WidgetAttribute233::enregistrer()
{
    for (QAbstractButton *button : {ui->bt_sa, ui->bt_se, ui->bt_nh}) {
        if (button->isChecked()) {
            emit modif_termine(button->text());
            return;
        }
    }
    // bt_sh is the default: its text is sent when it is checked and also when no button is.
    emit modif_termine(ui->bt_sh->text());
}
