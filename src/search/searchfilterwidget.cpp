/*
 * Runs the popup in which the user chooses the kinds, place, mode and case of a catalog tree
 * search. Stored JSON passes through SearchFilterOptions into the widgets; the search_get
 * functions read the widgets back, cache each value and note whether it changed. Closing writes
 * the settings, and a signal reports an accepted search or an abandoned change. The attribute list
 * is a source model behind a numeric sorting proxy, shown in the combo box's table view and
 * extended through a shared chooser. Settings must be loaded before the list is filled, because
 * loading supplies the numbers and the selection that filling uses.
 */
#include "searchfilterwidget.h"

#include "ui_searchfilter.h"

#include "host/attributedatas.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"
#include "models/attributeswidget.h"
#include "tree/proxies/numericsortproxymodel.h"

#include "foundation/atomicwrite.h"
#include "foundation/attributedefault.h"
#include "foundation/fileerrors.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/jsontools.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/popupplacement.h"

#include <QCloseEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

using json = nlohmann::ordered_json;

namespace {

const QString attribute_image = QStringLiteral(":/Images/attribute.png");
// Order of the rows' addition, kept under this role of cell 0.
constexpr int added_role = Qt::UserRole + 10;

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("search"), QStringLiteral("SearchFilterWidget"), function, detail});
}

// Tells whether a text can be an attribute number: "207" passes, while "", "-5" and "8 3" do not.
// QChar::isDigit also accepts decimal digits of other scripts.
bool only_digits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

} // namespace

// The order matters: loading the settings sets loaded_numbers and search_number_current, which
// search_model_creation needs, and the signals are connected after both so that the setup does not
// run the handlers a second time.
SearchFilterWidget::SearchFilterWidget(QWidget *main_window, TarveloDatas *tarvelo,
                                       AttributesWidget *chooser, QWidget *filter_button)
    : QWidget(main_window, Qt::Popup), ui(std::make_unique<Ui::SearchFilter>()), qly(main_window),
      tarvelo(tarvelo), chooser(chooser), filter_button(filter_button)
{
    // 1. The form.
    ui->setupUi(this);
    bind_button_keys(this);
    get_look_combobox(ui->search_mode_list);

    // 3. The options.
    search_load_settings(settings_path(), false);

    // 4. The attribute list.
    // Number and delete button: the two columns exist before any row, so the header can be set.
    search_model = new QStandardItemModel(0, 2, this);
    search_filter = new NumericSortProxyModel(0, this);
    search_filter->setSourceModel(search_model);
    search_filter->sort(0, Qt::AscendingOrder);
    search_tableview = new QTableView(this);
    search_tableview->horizontalHeader()->hide();
    search_tableview->verticalHeader()->hide();
    search_tableview->setAlternatingRowColors(true);
    search_tableview->setSelectionBehavior(QAbstractItemView::SelectRows);
    get_look_tableview(search_tableview);
    // The model goes in before the view, because setView hands the combo box's model to the table.
    // The delete buttons made by search_model_creation need that link, as setIndexWidget ignores
    // an index from a model the view does not show.
    ui->search_in_attribute_list->setModel(search_filter);
    ui->search_in_attribute_list->setView(search_tableview);
    search_model_creation();
    // Resize modes apply to existing sections, so this waits until the view has its two-column
    // model.
    search_tableview->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    search_tableview->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    search_tableview->setColumnWidth(1, 24);

    // 5. The shared chooser.
    if (chooser != nullptr)
        connect(chooser, &AttributesWidget::search_signal, this,
                &SearchFilterWidget::search_attribute_closed);

    // 6. The widgets.
    for (QPushButton *button : {ui->search_type_folder, ui->search_type_material,
                                ui->search_type_component, ui->search_type_link})
        connect(button, &QPushButton::clicked, this, &SearchFilterWidget::search_type_changed);
    connect(ui->search_type_select_all, &QPushButton::clicked, this,
            &SearchFilterWidget::search_type_select_all);
    for (QRadioButton *radio : {ui->search_in_code, ui->search_in_attribute_all,
                                ui->search_in_attribute_one, ui->search_in_number})
        connect(radio, &QRadioButton::clicked, this, &SearchFilterWidget::search_options_changed);
    connect(ui->search_in_attribute_open, &QPushButton::clicked, this,
            &SearchFilterWidget::search_attribute_open_clicked);
    connect(ui->search_in_attribute_list, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SearchFilterWidget::search_number_changed);
    connect(ui->search_mode_list, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SearchFilterWidget::search_mode_changed);
    connect(ui->search_mode_case, &QCheckBox::stateChanged, this,
            &SearchFilterWidget::search_case_changed);
    connect(ui->bt_export, &QPushButton::clicked, this, &SearchFilterWidget::search_export);
    connect(ui->bt_import, &QPushButton::clicked, this, &SearchFilterWidget::search_import);
    connect(ui->reset, &QPushButton::clicked, this, &SearchFilterWidget::search_settings_reset);
    connect(ui->ok, &QPushButton::clicked, this, &SearchFilterWidget::search_ok_clicked);
    connect(ui->quit, &QPushButton::clicked, this, &SearchFilterWidget::search_quit_clicked);
    // Loading and filling went through the same setters as user actions and may have set the flag,
    // so it is cleared last.
    change_made = false;
}

// Defaulted here, where ui_searchfilter.h makes Ui::SearchFilter a complete type, as destroying it
// through unique_ptr requires.
SearchFilterWidget::~SearchFilterWidget() = default;

QString SearchFilterWidget::settings_path()
{
    return settings_file_path(search_setting_file);
}

// The reset after the new texts brings back the stored settings, so choices not yet written by a
// close are replaced.
void SearchFilterWidget::search_retranslate()
{
    ui->retranslateUi(this);
    search_reset();
}

void SearchFilterWidget::search_reset()
{
    // The load must come first: search_model_reset refills the list from the numbers it leaves
    // behind. Both can mark a change, hence the flag is cleared at the end.
    search_load_settings(settings_path(), false);
    search_model_reset();
    change_made = false;
}

// -------------------------------------------------------------------------------------------
// Public values

void SearchFilterWidget::set_value(QString &field, const QString &value)
{
    // The flag is raised here but not lowered when a value returns to its former state: going from
    // one mode to another and back still counts as a change until the flag is next cleared.
    if (field != value) {
        field = value;
        change_made = true;
    }
}

void SearchFilterWidget::set_value(int &field, int value)
{
    if (field != value) {
        field = value;
        change_made = true;
    }
}

// Like the other search_get functions, it reads the widgets rather than the cached field, so
// calling it also refreshes the cache and may set change_made. With no kind checked the pattern is
// empty.
QString SearchFilterWidget::search_get_type()
{
    const QString value = SearchFilterOptions::type_pattern(
        {ui->search_type_folder->isChecked(), ui->search_type_material->isChecked(),
         ui->search_type_component->isChecked(), ui->search_type_link->isChecked()});
    set_value(search_type, value);
    return value;
}

int SearchFilterWidget::search_get_column()
{
    const int value = ui->search_in_number->isChecked() ? col_cat_number : col_cat_value;
    set_value(search_column, value);
    return value;
}

// The number limits the search to one attribute: the current default attribute for a title search,
// the list's entry for a single attribute. It stays empty for the two other choices, and also when
// the list has no numeric text.
QString SearchFilterWidget::search_get_number()
{
    QString value;
    if (ui->search_in_code->isChecked()) {
        value = attribut_default_obj.current;
    } else if (ui->search_in_attribute_one->isChecked()) {
        const QString text = ui->search_in_attribute_list->currentText();
        value = only_digits(text) ? text : QString();
    }
    set_value(search_number, value);
    return value;
}

int SearchFilterWidget::search_get_mode()
{
    // Without a current entry the index is -1, which mode_in_force turns into 0, so the search has
    // a usable mode even if the stored one was out of range.
    const int value = SearchFilterOptions::mode_in_force(ui->search_mode_list->currentIndex());
    set_value(search_mode, value);
    return value;
}

QRegularExpression::PatternOptions SearchFilterWidget::search_get_case()
{
    const QRegularExpression::PatternOptions value =
        ui->search_mode_case->isChecked() ? QRegularExpression::NoPatternOption
                                          : QRegularExpression::CaseInsensitiveOption;
    if (value != search_case) {
        search_case = value;
        change_made = true;
    }
    return value;
}

void SearchFilterWidget::search_type_changed()
{
    const bool folder = ui->search_type_folder->isChecked();
    const bool material = ui->search_type_material->isChecked();
    const bool component = ui->search_type_component->isChecked();
    const bool link = ui->search_type_link->isChecked();
    const bool any = folder || material || component || link;
    // With no kind on, OK is disabled, and keyPressEvent looks at this same state before it
    // accepts Enter.
    ui->ok->setEnabled(any);
    ui->search_in_error->setVisible(!any);
    // Selecting everything has an effect only while at least one kind is off.
    ui->search_type_select_all->setEnabled(!(folder && material && component && link));
    search_get_type();
}

void SearchFilterWidget::search_type_select_all()
{
    for (QPushButton *button : {ui->search_type_folder, ui->search_type_material,
                                ui->search_type_component, ui->search_type_link})
        button->setChecked(true);
    // setChecked does not emit clicked, so the handler that updates OK, the error text and the
    // cached pattern is called by hand.
    search_type_changed();
}

void SearchFilterWidget::search_options_changed()
{
    const bool one = ui->search_in_attribute_one->isChecked();
    ui->search_in_attribute_list->setEnabled(one);
    ui->search_in_attribute_open->setEnabled(one);
    // The warning concerns a search by attribute number whose text, as given to search_show, is
    // not a number: "abc" shows it, "83" or an empty text does not.
    ui->search_in_number_error->setVisible(ui->search_in_number->isChecked() &&
                                           !search_current.isEmpty() &&
                                           !only_digits(search_current));
    search_get_column();
    search_get_number();
}

void SearchFilterWidget::search_number_changed()
{
    search_get_number();
}

void SearchFilterWidget::search_mode_changed()
{
    // At index 4 the case box is only disabled; its check mark stays, and search_get_case goes on
    // reading it.
    ui->search_mode_case->setEnabled(ui->search_mode_list->currentIndex() != 4);
    search_get_mode();
}

void SearchFilterWidget::search_case_changed()
{
    search_get_case();
}

// -------------------------------------------------------------------------------------------
// Showing, OK, closing

void SearchFilterWidget::place()
{
    // Without a button the popup keeps the position it has.
    if (filter_button != nullptr)
        move_widget_under_button(filter_button, this, true);
}

void SearchFilterWidget::search_show(const QString &current)
{
    place();
    search_current = current;
    // Run again after search_current is replaced, because the number warning depends on that text.
    search_options_changed();
    // Both flags start afresh for this showing: closeEvent emits the cancel signal only for a
    // change made since here and not confirmed by OK.
    change_made = false;
    save_ok = false;
    show();
}

void SearchFilterWidget::search_ok_clicked()
{
    // Set before closing, since closeEvent reads it to decide whether to emit the cancel signal.
    save_ok = true;
    // The five values are read again so that the cached fields match the widgets when the signal
    // below goes out.
    search_get_type();
    search_get_column();
    search_get_number();
    search_get_mode();
    search_get_case();
    // A hidden popup (the link preset) closes all the same, so its options are written.
    if (isVisible())
        close();
    else
        closeEvent(nullptr);
    // Emitted after the close, by which time closeEvent has tried to write the settings.
    emit modify_search_filter();
}

void SearchFilterWidget::search_quit_clicked()
{
    save_ok = false;
    close();
}

// The settings are written on every close, confirmed or not; save_ok and change_made decide only
// about the signal. A failed write is logged and does not keep the popup open. The event is null
// when search_ok_clicked calls this directly for a hidden popup.
void SearchFilterWidget::closeEvent(QCloseEvent *event)
{
    if (!search_save_settings(settings_path(), false))
        log_line(QStringLiteral("closeEvent"), QStringLiteral("settings not written"));
    if (!save_ok && change_made)
        emit cancel_search_filter();
    if (event != nullptr)
        event->accept();
}

void SearchFilterWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        search_quit_clicked();
        // Returning keeps Escape from QWidget::keyPressEvent, which closes a popup on that key by
        // itself.
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (ui->ok->isEnabled())
            search_ok_clicked();
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// Brings the widgets to all kinds, all attributes, mode 0 and no case, and leaves the attribute
// list alone. Each handler is called explicitly: clicked is not emitted by setChecked, and
// currentIndexChanged stays silent if the index was already 0. The file is not written until the
// popup closes.
void SearchFilterWidget::search_settings_reset()
{
    search_type_select_all();
    ui->search_in_attribute_all->setChecked(true);
    search_options_changed();
    ui->search_mode_list->setCurrentIndex(0);
    search_mode_changed();
    ui->search_mode_case->setChecked(false);
    search_case_changed();
}

// Presets a search for materials and links by title in mode 1, then confirms it as if OK had been
// pressed, so the settings are saved and modify_search_filter is emitted. The case box keeps its
// state.
void SearchFilterWidget::search_set_link_options()
{
    ui->search_type_folder->setChecked(false);
    ui->search_type_material->setChecked(true);
    ui->search_type_component->setChecked(false);
    ui->search_type_link->setChecked(true);
    search_type_changed();
    ui->search_in_code->setChecked(true);
    search_options_changed();
    ui->search_mode_list->setCurrentIndex(1);
    search_mode_changed();
    search_ok_clicked();
}

// -------------------------------------------------------------------------------------------
// Options

SearchFilterOptions SearchFilterWidget::options_from_widgets() const
{
    SearchFilterOptions options;
    options.types = {ui->search_type_folder->isChecked(), ui->search_type_material->isChecked(),
                     ui->search_type_component->isChecked(), ui->search_type_link->isChecked()};
    if (ui->search_in_attribute_all->isChecked())
        options.option = SearchFilterOptions::in_all_attributes;
    else if (ui->search_in_attribute_one->isChecked())
        options.option = SearchFilterOptions::in_one_attribute;
    else if (ui->search_in_number->isChecked())
        options.option = SearchFilterOptions::attribute_number;
    else
        options.option = SearchFilterOptions::in_titles;
    // The raw index is kept, so a list without a current entry is stored as -1 and not as the mode
    // 0 that the search uses.
    options.mode = ui->search_mode_list->currentIndex();
    options.case_on = ui->search_mode_case->isChecked();
    options.number = ui->search_in_attribute_list->currentIndex() >= 0
                         ? ui->search_in_attribute_list->currentText()
                         : QString();
    options.path_export = export_path;
    options.path_import = import_path;
    return options;
}

// Fills the widgets from a settings file or an imported favourite. A path that is empty, cannot be
// opened or cannot be parsed leaves the document null; the widgets are then still set, from the
// defaults, and the result is false. An import does not touch the list numbers, the selected
// number or the paths.
bool SearchFilterWidget::search_load_settings(const QString &path, bool import)
{
    json document;
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        document = json_parse(file.readAll());
    if (document.is_discarded())
        document = json();
    // Taken before any widget is changed, as an import builds on these values.
    SearchFilterOptions current = options_from_widgets();
    const SearchFilterOptions options = SearchFilterOptions::read(document, import, current);
    ui->search_type_folder->setChecked(options.types[0]);
    ui->search_type_material->setChecked(options.types[1]);
    ui->search_type_component->setChecked(options.types[2]);
    ui->search_type_link->setChecked(options.types[3]);
    search_type_changed();
    // The order follows the Option values, which index this array: 2 picks
    // search_in_attribute_one. SearchFilterOptions::read keeps the option within 0 to 3.
    QRadioButton *radios[4] = {ui->search_in_code, ui->search_in_attribute_all,
                               ui->search_in_attribute_one, ui->search_in_number};
    radios[options.option]->setChecked(true);
    search_options_changed();
    if (!import)
        loaded_numbers = options.attributes;
    // A stored 99 selects no entry, while 4 selects the last accepted one.
    ui->search_mode_list->setCurrentIndex(options.mode >= 0 && options.mode <= 4 ? options.mode
                                                                                 : -1);
    search_mode_changed();
    if (!import)
        search_number_current = options.number;
    ui->search_mode_case->setChecked(options.case_on);
    search_case_changed();
    if (!import) {
        export_path = options.path_export;
        import_path = options.path_import;
    }
    return !document.is_null();
}

bool SearchFilterWidget::search_save_settings(const QString &path, bool favourite, QString *error)
{
    // A favourite also starts from the popup's own settings group, not from the target file, so
    // that group's other keys go into it and whatever the file held is replaced.
    const json base = settings_read(search_setting_file);
    const json document = SearchFilterOptions::write(base, options_from_widgets(), favourite,
                                                     search_get_attributes_list());
    // This failure leaves `error` untouched; search_export therefore checks that there is a text
    // before it opens a dialog.
    if (!document.is_object() || path.isEmpty())
        return false;
    // The popup's own group goes through the settings store, which backs it up and tells a
    // failure.
    if (!favourite && path == settings_path())
        return settings_save(search_setting_file, document);
    QString reason;
    if (!write_file_atomic(path, json_dump(document), &reason)) {
        log_line(QStringLiteral("search_save_settings"), path + QStringLiteral(" : ") + reason);
        if (error)
            *error = file_write_failure(path, reason);
        return false;
    }
    return true;
}

// -------------------------------------------------------------------------------------------
// Attribute list

QStringList SearchFilterWidget::search_get_attributes_list() const
{
    QList<QPair<int, QString>> rows;
    for (int row = 0; row < search_model->rowCount(); ++row) {
        const QStandardItem *cell = search_model->item(row, 0);
        rows.append({cell->data(added_role).toInt(), cell->text()});
    }
    // Pairs compare by their first member, so the counter from added_role decides the order.
    std::sort(rows.begin(), rows.end());
    QStringList numbers;
    for (const auto &[order, number] : rows) {
        if (only_digits(number) && !numbers.contains(number))
            numbers.append(number);
    }
    return numbers;
}

// Adds an entry if it is a valid number, known to attributes_dict and not yet listed, and returns
// whether a row was added. It neither sorts nor makes the delete button, so callers follow it with
// search_model_sort. Without `tarvelo` each entry is refused.
bool SearchFilterWidget::search_model_add(const QString &entry)
{
    const QString number = SearchFilterOptions::list_number(entry);
    const AttributeDatasPtr datas = tarvelo != nullptr && !number.isEmpty()
                                        ? tarvelo->attributes_dict.value(number)
                                        : AttributeDatasPtr();
    if (!datas)
        return false;
    for (int row = 0; row < search_model->rowCount(); ++row) {
        // The tooltip holds the attribute's name, so two numbers with the same name count as
        // duplicates.
        if (search_model->item(row, 0)->toolTip() == datas->name)
            return false;
    }
    // The counter is shared by all instances and is not reset when rows go, so a later row has a
    // higher value than those already present.
    static int added = 0;
    auto *cell = new QStandardItem(get_icon(attribute_image), number);
    cell->setToolTip(datas->name);
    cell->setData(number.toInt(), type_role);
    cell->setData(++added, added_role);
    auto *delete_cell = new QStandardItem();
    delete_cell->setToolTip(tr("Supprimer cet attribut de la liste"));
    search_model->appendRow({cell, delete_cell});
    return true;
}

void SearchFilterWidget::search_model_creation()
{
    for (const QString &number : loaded_numbers)
        search_model_add(number);
    // Sorting precedes the selection because the combo box's index is a row of the sorted proxy.
    search_model_sort();
    search_model_select(search_number_current);
}

void SearchFilterWidget::search_model_reset()
{
    // Emptying and refilling the list would make the combo box report each passing index; its
    // signals are held back and the final number is read once the list is complete.
    const QSignalBlocker blocker(ui->search_in_attribute_list);
    search_model->removeRows(0, search_model->rowCount());
    search_model_creation();
    search_get_number();
}

void SearchFilterWidget::search_model_sort()
{
    search_filter->sort(0, Qt::AscendingOrder);
    // Rows added since the last call have no button yet, so the buttons are set again for the
    // whole list.
    search_model_button_creation();
}

// Makes the given number current if it is listed. Otherwise the current entry stays, or the first
// row is taken when there is none. The search runs on the proxy, so the row it finds can serve
// directly as the combo box's index.
void SearchFilterWidget::search_model_select(const QString &number)
{
    const QModelIndexList found = search_filter->match(search_filter->index(0, 0), Qt::DisplayRole,
                                                       number, 1, Qt::MatchExactly);
    if (!found.isEmpty())
        ui->search_in_attribute_list->setCurrentIndex(found.first().row());
    else if (ui->search_in_attribute_list->currentIndex() < 0 && search_filter->rowCount() > 0)
        ui->search_in_attribute_list->setCurrentIndex(0);
    search_get_number();
}

void SearchFilterWidget::search_model_button_creation()
{
    const QString code = attribut_default_obj.current;
    for (int row = 0; row < search_filter->rowCount(); ++row) {
        const QString number = search_filter->index(row, 0).data().toString();
        auto *button = new QPushButton(search_tableview);
        button->setFlat(true);
        button->setIcon(get_icon(delete_icon));
        button->setIconSize(QSize(20, 20));
        // The default attribute, which title searches use, cannot be removed from the list.
        button->setEnabled(number != code);
        // The click looks the row up by its number in the source model: a proxy row captured here
        // would be wrong after sorting, or once an earlier row is gone.
        connect(button, &QPushButton::clicked, this, [this, number] {
            for (int source = 0; source < search_model->rowCount(); ++source) {
                if (search_model->item(source, 0)->text() == number) {
                    search_model->removeRow(source);
                    break;
                }
            }
            search_model_button_creation();
            // Removing a row can change the list's current entry, so the number is read again.
            search_get_number();
        });
        search_tableview->setIndexWidget(search_filter->index(row, 1), button);
    }
}

void SearchFilterWidget::search_attribute_open_clicked()
{
    if (chooser == nullptr)
        return;
    // Set before the chooser opens, because search_attribute_closed drops an answer that this
    // popup is not waiting for.
    chooser_waiting = true;
    chooser->attribute_show(QStringLiteral("Search"), qly, search_get_attributes_list());
}

void SearchFilterWidget::search_attribute_closed(const QString &number)
{
    // The chooser names no caller: only the popup that opened it takes the answer.
    if (!chooser_waiting)
        return;
    chooser_waiting = false;
    // A number already listed is not added again but still becomes current below. An answer that
    // is no valid number gives an empty text there, matches no row and leaves the current entry in
    // place.
    if (search_model_add(number)) {
        search_model_sort();
        search_model_select(search_number_current);
    }
    search_model_select(SearchFilterOptions::list_number(number));
    // Shows the popup again with the text it had before the chooser was opened.
    search_show(search_current);
}

// -------------------------------------------------------------------------------------------
// Favourites

void SearchFilterWidget::search_export()
{
    QStringList places{app_export_path};
    if (tarvelo != nullptr && tarvelo->tarvelo_paths != nullptr)
        places << tarvelo->tarvelo_paths->std_path << tarvelo->tarvelo_paths->prj_path
               << tarvelo->tarvelo_paths->usr_path;
    const BrowserFile picker(this, application_title, export_path, app_export_path, true, false,
                             QString(), QString(), true,
                             PickerFilters{{tr("Fichier INI"), {".ini"}}}, places);
    QString error;
    // An empty result means that no file was chosen, so nothing is written. The dialog needs both
    // a failed save and a reason to display.
    if (!picker.result().isEmpty() && !search_save_settings(picker.result(), true, &error) &&
        !error.isEmpty())
        MessageDialog(error, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                      QString(), QString(), QString(), error_icon);
    search_show(search_current);
}

void SearchFilterWidget::search_import()
{
    QStringList places{app_export_path};
    if (tarvelo != nullptr && tarvelo->tarvelo_paths != nullptr)
        places << tarvelo->tarvelo_paths->std_path << tarvelo->tarvelo_paths->prj_path
               << tarvelo->tarvelo_paths->usr_path;
    const BrowserFile picker(this, application_title, import_path, app_export_path, false, false,
                             QString(), QString(), true,
                             PickerFilters{{tr("Fichier INI"), {".ini"}}}, places);
    if (!picker.result().isEmpty())
        search_load_settings(picker.result(), true);
    search_show(search_current);
}
