/*
 * Reduces nine buttons to two codes: the six bt_r_ buttons carry entry 0 of translation_list and
 * the three bt_s_ buttons entry 1, so a click on a room becomes its code on closing.
 */
#include "widgetattribute231.h"
#include "ui_widgetattribute231.h"

#include "foundation/roomtables.h"
#include "foundation/ui/buttonkeys.h"

WidgetAttribute231::WidgetAttribute231(QWidget *widget_piece)
    : RoomPicker(widget_piece), ui(std::make_unique<Ui::Attribute231>())
{
    ui->setupUi(this);
    bind_button_keys(this);
    set_picture(QStringLiteral("room_231_"));
    watch_choices(ui->buttonGroup->buttons());
    connect_footer(ui->bt_valider, ui->bt_quitter);
    translation_list = language_list(&translation_231);
    for (QAbstractButton *button : {ui->bt_r_rdc, ui->bt_r_etage_11, ui->bt_r_etage_12,
                                    ui->bt_r_etage_2, ui->bt_r_etage_22, ui->bt_r_garage})
        button->setText(translation_list.value(0));
    for (QAbstractButton *button : {ui->bt_s_balcon, ui->bt_s_loggia, ui->bt_s_ext})
        button->setText(translation_list.value(1));
}

WidgetAttribute231::~WidgetAttribute231() = default;

void WidgetAttribute231::personnaliser()
{
    // Several buttons share a code, so one button stands for each: the value alone does not tell
    // which room was clicked.
    if (valeur_actuelle == translation_list.value(0))
        ui->bt_r_rdc->setChecked(true);
    else if (valeur_actuelle == translation_list.value(1))
        ui->bt_s_loggia->setChecked(true);
}

void WidgetAttribute231::enregistrer()
{
    // With none of these three checked the answer is entry 0, even when no button is checked at
    // all.
    const bool open_area =
        ui->bt_s_loggia->isChecked() || ui->bt_s_ext->isChecked() || ui->bt_s_balcon->isChecked();
    emit modif_termine(translation_list.value(open_area ? 1 : 0));
}
