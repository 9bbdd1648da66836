/*
 * Shows the window in which a finish call is put together from a kind, a favourite attribute and a
 * choice of layers. The constructor restores the last choices from the settings, but the attribute
 * list is filled by show_finish, which is therefore the way to open the window. Clicks on the
 * layer buttons pass through a FinishingLayers value that holds the rules. OK emits the finished
 * call and closes; closing, by whatever route, writes the choices back to the settings.
 */
#include "finishing.h"

#include "ui_finishing.h"

#include "foundation/icons.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "tree/proxies/numericsortproxymodel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace {

const QString attribute_icon = QStringLiteral(":/Images/attribute.png");
const QString select_key = QStringLiteral("finishing_select");
const QString attribute_select_key = QStringLiteral("finishing_attribute_select");
const QString layer_select_key = QStringLiteral("finishing_layer_select");
// Columns of the attribute model: the combo box shows the name, while the number is read from the
// second column.
constexpr int col_name = 0;
constexpr int col_number = 1;

} // namespace

Finishing::Finishing(TarveloDatas *tarvelo, QWidget *parent)
    : QWidget(parent, Qt::Window), finishing_model(new QStandardItemModel(0, 2, this)),
      finishing_filter(new NumericSortProxyModel(col_number, this)),
      ui(std::make_unique<Ui::Finishing>()), tarvelo(tarvelo)
{
    ui->setupUi(this);
    bind_button_keys(this);
    get_look_combobox(ui->finishing);
    get_look_combobox(ui->attribute);

    finishing_filter->setSourceModel(finishing_model);
    finishing_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    finishing_filter->setSortLocaleAware(true);
    ui->attribute->setModel(finishing_filter);
    ui->attribute->setModelColumn(col_name);

    // The choices are restored before the signals are connected, so finishing_type_changed has to
    // be called by hand to set the layer buttons for the restored kind.
    const nlohmann::ordered_json group = settings_read(formula_setting_file);
    const auto kind = group.find(select_key.toStdString());
    ui->finishing->setCurrentIndex(
        kind != group.end() && kind->is_number_integer() ? kind->get<int>() : 0);
    finishing_type_changed();
    const auto number = group.find(attribute_select_key.toStdString());
    // Only remembered here; the row is chosen once show_finish has filled the list.
    attribute_number = number != group.end() && number->is_string() ? number->get<QString>()
                                                                    : QStringLiteral("209");
    finishing_load_layer_list();

    connect(ui->finishing, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Finishing::finishing_type_changed);
    connect(ui->attribute_add, &QPushButton::clicked, this, &Finishing::finishing_attribute_show);
    connect(ui->help, &QPushButton::clicked, this, &Finishing::finishing_help_show);
    for (QPushButton *button : layer_buttons()) {
        if (button == ui->layer_upper)
            connect(button, &QPushButton::clicked, this, &Finishing::layer_upper_clicked);
        else if (button == ui->layer_all)
            connect(button, &QPushButton::clicked, this, &Finishing::layer_all_clicked);
        else
            connect(button, &QPushButton::clicked, this, &Finishing::layer_number_clicked);
    }
    connect(ui->ok, &QPushButton::clicked, this, &Finishing::finishing_save);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
}

// Defined here, where ui_finishing.h makes Ui::Finishing complete, as the unique_ptr needs that to
// delete it.
Finishing::~Finishing() = default;

void Finishing::language_change()
{
    // The chosen kind is held over retranslateUi, which sets the texts of the form again.
    const int kind = ui->finishing->currentIndex();
    ui->retranslateUi(this);
    ui->finishing->setCurrentIndex(kind);
}

QList<QPushButton *> Finishing::layer_buttons() const
{
    // The order matters: layers() and set_layers() take position 0 as layer 1 and position 9 as
    // layer 10, so the two special buttons have to come after the numbers.
    return {ui->layer_01, ui->layer_02, ui->layer_03, ui->layer_04, ui->layer_05,    ui->layer_06,
            ui->layer_07, ui->layer_08, ui->layer_09, ui->layer_10, ui->layer_upper, ui->layer_all};
}

FinishingLayers Finishing::layers() const
{
    FinishingLayers state;
    const QList<QPushButton *> buttons = layer_buttons();
    for (int number = 0; number < finishing_layer_count; ++number)
        state.numbers[std::size_t(number)] = buttons.at(number)->isChecked();
    state.upper = ui->layer_upper->isChecked();
    state.all = ui->layer_all->isChecked();
    return state;
}

// setChecked does not emit clicked, so writing the state back does not start the click slots
// again.
void Finishing::set_layers(const FinishingLayers &state)
{
    const QList<QPushButton *> buttons = layer_buttons();
    for (int number = 0; number < finishing_layer_count; ++number)
        buttons.at(number)->setChecked(state.numbers[std::size_t(number)]);
    ui->layer_upper->setChecked(state.upper);
    ui->layer_all->setChecked(state.all);
}

void Finishing::layer_number_clicked()
{
    // clicked arrives after the button has toggled, so the state read here already holds the new
    // value that number_clicked expects.
    FinishingLayers state = layers();
    state.number_clicked();
    set_layers(state);
}

void Finishing::layer_upper_clicked()
{
    FinishingLayers state = layers();
    state.upper_clicked();
    set_layers(state);
}

void Finishing::layer_all_clicked()
{
    FinishingLayers state = layers();
    state.all_clicked();
    set_layers(state);
}

void Finishing::finishing_load_layer_list()
{
    const auto stored = settings_get(formula_setting_file, layer_select_key);
    // Without a stored value a null JSON is passed, which is no list and so restores the upper
    // layer.
    set_layers(finishing_layers_restore(stored ? *stored : nlohmann::ordered_json()));
}

void Finishing::finishing_type_changed()
{
    // The buttons are only disabled and stay checked, so the layer choice is back when a kind with
    // layers is chosen again. finishing_call follows finishing_without_layers instead, so the two
    // have to agree on the kinds.
    const bool enabled = !no_layer_list.contains(ui->finishing->currentIndex());
    for (QPushButton *button : layer_buttons())
        button->setEnabled(enabled);
}

void Finishing::finishing_load_model(const QString &number)
{
    finishing_model->clear();
    // clear() also removes the columns, so they are set again before rows are added.
    finishing_model->setColumnCount(2);
    QStringList taken;
    if (tarvelo != nullptr) {
        for (const QString &favorite : tarvelo->formula_favorite_list) {
            // A number listed twice among the favourites gives one row; one without a definition
            // or a name gives none.
            if (taken.contains(favorite))
                continue;
            const AttributeDatasPtr definition = tarvelo->attributes_dict.value(favorite);
            if (definition == nullptr || definition->name.isEmpty())
                continue;
            taken.append(favorite);
            auto *name = new QStandardItem(get_icon(attribute_icon), definition->name);
            // More than a hint: attribute_number_find_index_by finds the row of a number through
            // this tooltip.
            name->setToolTip(favorite);
            auto *number_cell = new QStandardItem(favorite);
            number_cell->setToolTip(definition->name);
            finishing_model->appendRow({name, number_cell});
        }
    }
    finishing_filter->setSourceModel(finishing_model);
    finishing_filter->sort(col_name, Qt::AscendingOrder);
    ui->attribute->setModel(finishing_filter);
    ui->attribute->setModelColumn(col_name);
    // Chosen last, because the index is a row of the sorted filter and not of the model. An empty
    // or unlisted number leaves nothing chosen.
    ui->attribute->setCurrentIndex(number.isEmpty() ? -1 : attribute_number_find_index_by(number));
}

int Finishing::attribute_number_find_index_by(const QString &number) const
{
    for (int row = 0; row < finishing_filter->rowCount(); ++row) {
        if (finishing_filter->index(row, col_name).data(Qt::ToolTipRole).toString() == number)
            return row;
    }
    return -1;
}

QString Finishing::chosen_number() const
{
    const int row = ui->attribute->currentIndex();
    // Without a chosen row the empty number makes finishing_call return nothing, and
    // finishing_save then leaves the window open.
    if (row < 0)
        return QString();
    return finishing_filter->index(row, col_number).data().toString();
}

void Finishing::show_finish()
{
    // Filled at each opening, so changes to the favourites are taken up.
    finishing_load_model(attribute_number);
    show();
}

void Finishing::finishing_attribute_show()
{
    emit attribute_chooser_request(this);
}

void Finishing::finishing_attribute_added(const QString &number)
{
    // The number must already be among the favourites and have a definition, or the list ends up
    // without a choice.
    finishing_load_model(number);
}

void Finishing::finishing_save()
{
    const QString call = finishing_call(ui->finishing->currentIndex(), chosen_number(), layers());
    if (call.isEmpty())
        return;
    // Emitted before close(), which then stores the choices.
    emit finishing_formula_add(call);
    close();
}

void Finishing::finishing_help_show()
{
    MessageDialog(tr("Remarques sur le second-œuvre") + QLatin1Char('\n') +
                  tr("En cas de sélection de plusieurs couches, celles-ci sont additionnées ou "
                     "listées de manière alphanumérique (caractère séparateur '/')"));
}

void Finishing::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Finishing::closeEvent(QCloseEvent *event)
{
    // The whole group is read first and written back, so other settings kept in it are not lost.
    nlohmann::ordered_json group = settings_read(formula_setting_file);
    group[select_key.toStdString()] = ui->finishing->currentIndex();
    const QString number = chosen_number();
    // Without a chosen attribute the earlier number stays, both in the settings and for the next
    // opening.
    if (!number.isEmpty()) {
        attribute_number = number;
        group[attribute_select_key.toStdString()] = number;
    }
    group[layer_select_key.toStdString()] = finishing_layers_store(layers());
    settings_save(formula_setting_file, group);
    QWidget::closeEvent(event);
}
