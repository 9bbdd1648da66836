/*
 * Spreads ten codes over twelve buttons and hands back the text of the checked one. The
 * constructor labels the buttons by entry number, personnaliser() goes from the value back to a
 * button, and enregistrer() reads that button's text, so labels and codes are the same strings.
 */
#include "widgetattribute235.h"
#include "ui_widgetattribute235.h"

#include "foundation/roomtables.h"
#include "foundation/ui/buttonkeys.h"

WidgetAttribute235::WidgetAttribute235(QWidget *widget_piece)
    : RoomPicker(widget_piece), ui(std::make_unique<Ui::Attribute235>())
{
    ui->setupUi(this);
    bind_button_keys(this);
    set_picture(QStringLiteral("room_235_"));
    watch_choices(ui->buttonGroup->buttons());
    connect_footer(ui->bt_valider, ui->bt_quitter);
    translation_list = language_list(&translation_235);
    // Entries 1 and 2 stand on two buttons each; entries 10 to 17 on none.
    const struct
    {
        QAbstractButton *button;
        int entry;
    } texts[] = {{ui->bt_su, 0},  {ui->bt_sit, 1}, {ui->bt_st, 1},  {ui->bt_sd, 2},
                 {ui->bt_sd2, 2}, {ui->bt_su1, 3}, {ui->bt_su2, 4}, {ui->bt_su3, 5},
                 {ui->bt_su4, 6}, {ui->bt_su5, 7}, {ui->bt_su6, 8}, {ui->bt_su7, 9}};
    for (const auto &text : texts)
        text.button->setText(translation_list.value(text.entry));
}

WidgetAttribute235::~WidgetAttribute235() = default;

void WidgetAttribute235::personnaliser()
{
    // One button per entry, in entry order: for entry 1 it is bt_sit and not its twin bt_st, for
    // entry 2 bt_sd and not bt_sd2.
    const QList<QAbstractButton *> buttons = {ui->bt_su,  ui->bt_sit, ui->bt_sd,  ui->bt_su1,
                                              ui->bt_su2, ui->bt_su3, ui->bt_su4, ui->bt_su5,
                                              ui->bt_su6, ui->bt_su7};
    for (int entry = 0; entry < buttons.size(); ++entry) {
        if (valeur_actuelle == translation_list.value(entry)) {
            buttons.at(entry)->setChecked(true);
            return;
        }
    }
}

void WidgetAttribute235::enregistrer()
{
    const QAbstractButton *checked = ui->buttonGroup->checkedButton();
    // No checked button means no answer: modif_termine stays silent and the popup just closes.
    if (checked != nullptr)
        emit modif_termine(checked->text());
}
