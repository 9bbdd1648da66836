/*
 * Offers the codes as rows of explanations: the rows come from translation_232_combo and the
 * answer from translation_232, so both tables must keep the same order.
 */
#include "widgetattribute232.h"
#include "ui_widgetattribute232.h"

#include "foundation/apptext.h"
#include "foundation/roomtables.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/looks.h"

WidgetAttribute232::WidgetAttribute232(QWidget *parent_current)
    : RoomPicker(parent_current), ui(std::make_unique<Ui::Attribute232>())
{
    ui->setupUi(this);
    bind_button_keys(this);
    // List rows are not buttons, so watch_choices() does not serve here; closing confirms through
    // closeEvent().
    connect(ui->list, &QListWidget::itemDoubleClicked, this, &QWidget::close);
    get_look_tableview(ui->list);
    connect_footer(ui->bt_valider, ui->bt_quitter);
    translation_list = language_list(&translation_232_combo);
    ui->list->clear();
    ui->list->addItems(translation_list);
}

WidgetAttribute232::~WidgetAttribute232() = default;

void WidgetAttribute232::personnaliser()
{
    const int position = translation_232(app_text.language()).indexOf(valeur_actuelle);
    // A value outside the codes gives position -1 and selects the first row.
    ui->list->setCurrentRow(position < 0 ? 0 : position);
}

void WidgetAttribute232::enregistrer()
{
    const QStringList codes = translation_232(app_text.language());
    if (codes.size() != translation_232_count)
        return;
    const int row = ui->list->currentRow();
    emit modif_termine(row < 0 ? codes.first() : codes.value(row));
}
