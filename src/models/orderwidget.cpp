/*
 * Lets the user edit the display order of the attributes in a table and writes it to the order
 * file. order_show loads the file through order_model_init; the commands then add, move, cut,
 * paste, delete or import rows and set modification_made, which makes closeEvent ask before the
 * edits are dropped. Rows 0 and 1 are fixed, and the commands work on the rows below them. The cut
 * list holds numbers, not rows, so it stays usable while rows move. Saving writes the settings
 * first, then the order file, then emits order_edit_signal.
 */
#include "orderwidget.h"

#include "attributeswidget.h"
#include "choosermodes.h"
#include "orderconfig.h"
#include "ui_order.h"

#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "host/tarvelodatas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QStandardItemModel>
#include <QUrl>

#include <algorithm>

namespace {

const QString description_number = QStringLiteral("207");
// Row 0 holds the default code, row 1 the description number; the user's own order starts at row
// 2. order_model_init builds the table this way and the editing commands rely on it.
constexpr int description_row = 1;
constexpr int first_custom_row = 2;

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("models"), QStringLiteral("OrderWidget"), function, detail});
}

// A missing key or a value that is not an integer gives the fallback, so a damaged settings file
// does not throw here.
int setting_int(const nlohmann::ordered_json &group, const char *key, int fallback)
{
    const auto found = group.find(key);
    return found != group.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

QString setting_text(const nlohmann::ordered_json &group, const char *key)
{
    const auto found = group.find(key);
    return found != group.end() && found->is_string()
               ? QString::fromStdString(found->get<std::string>())
               : QString();
}

bool is_group_member(const QString &number)
{
    // order_group_first returns a group's first number unchanged, so the inequality alone would
    // miss it; the three comparisons catch that case.
    return order_group_first(number) != number || number == attribute_val_layer_first ||
           number == attribute_val_fill_first || number == attribute_val_room_first;
}

} // namespace

OrderWidget::OrderWidget(TarveloDatas *tarvelo, AttributesWidget *chooser)
    : ui(std::make_unique<Ui::Order>()), tarvelo(tarvelo), attributes_widget(chooser)
{
    ui->setupUi(this);
    bind_button_keys(this);
    get_look_tableview(ui->order_table);

    if (attributes_widget)
        connect(attributes_widget, &AttributesWidget::add_options, this,
                [this](const QStringList &numbers) { order_add_action(numbers); });

    settings_restore();

    // setModel gives the view a new selection model, and commands_connect connects to that one, so
    // the model has to be set before it runs.
    order_model = new QStandardItemModel(this);
    ui->order_table->setModel(order_model);
    commands_connect();
}

OrderWidget::~OrderWidget() = default;

void OrderWidget::retranslate()
{
    ui->retranslateUi(this);
}

void OrderWidget::settings_restore()
{
    const nlohmann::ordered_json group = settings_read(order_setting_file);
    m_size.read(group, QSize(544, 600));
    import_path = setting_text(group, "path_import");
    export_path = setting_text(group, "path_export");
    // The value indexes the four buttons below, so anything outside 0 to 3 falls back to 0.
    int other = setting_int(group, "other", 0);
    if (other < 0 || other > 3)
        other = 0;
    QPushButton *const buttons[] = {ui->order_19, ui->order_91, ui->order_az, ui->order_za};
    buttons[other]->setChecked(true);
}

void OrderWidget::commands_connect()
{
    connect(ui->order_add, &QPushButton::clicked, this, &OrderWidget::order_add_clicked);
    connect(ui->order_add_auto, &QPushButton::clicked, this, &OrderWidget::order_add_auto_clicked);
    connect(ui->order_up, &QPushButton::clicked, this, &OrderWidget::order_up_clicked);
    connect(ui->order_down, &QPushButton::clicked, this, &OrderWidget::order_down_clicked);
    connect(ui->order_del, &QPushButton::clicked, this, &OrderWidget::order_delete_clicked);
    connect(ui->order_cut, &QPushButton::clicked, this, &OrderWidget::order_cut_clicked);
    connect(ui->order_paste, &QPushButton::clicked, this, &OrderWidget::order_paste_clicked);
    connect(ui->order_import, &QPushButton::clicked, this, &OrderWidget::order_import_clicked);
    connect(ui->order_export, &QPushButton::clicked, this, &OrderWidget::order_export_clicked);
    connect(ui->order_save, &QPushButton::clicked, this, &OrderWidget::order_save_clicked);
    connect(ui->order_quit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->order_table, &QWidget::customContextMenuRequested, this,
            &OrderWidget::order_table_menu_show);
    connect(ui->order_table, &QAbstractItemView::clicked, this, &OrderWidget::order_buttons_manage);
    connect(ui->order_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OrderWidget::order_buttons_manage);
}

// -------------------------------------------------------------------------------------------
// List, file and settings

QStringList OrderWidget::order_read_config() const
{
    return ::order_read_config(app_settings_path);
}

QStringList OrderWidget::order_read_config_action(const QString &file_path) const
{
    return ::order_read_config_action(file_path);
}

bool OrderWidget::host_knows(const QString &number) const
{
    return tarvelo != nullptr && !number.isEmpty() && tarvelo->attributes_dict.contains(number);
}

// The items have no owner until the caller puts the row into the model, which then owns them. An
// attribute the host does not know gets an empty name.
QList<QStandardItem *> OrderWidget::make_row(const QString &number) const
{
    QString name;
    if (tarvelo != nullptr)
        if (const AttributeDatasPtr datas = tarvelo->attributes_dict.value(number))
            name = datas->name;
    return {new QStandardItem(number), new QStandardItem(name)};
}

bool OrderWidget::order_model_init(const QStringList &numbers)
{
    // Kept as numbers, because clear() destroys the rows; clear() also drops the headers, which
    // are set again right after it.
    const QStringList selected = order_save_selection();
    order_model->clear();
    order_model->setHorizontalHeaderLabels({tr("Numéro"), tr("Nom")});

    const QString code = attribut_default_obj.current;
    // Both fixed rows must be known to the host; if one is not, the table is left without rows and
    // the result is false.
    for (const QString &fixed : {code, description_number}) {
        if (!host_knows(fixed)) {
            log_line(QStringLiteral("order_model_init"), QStringLiteral("unknown : ") + fixed);
            order_model->removeRows(0, order_model->rowCount());
            order_buttons_manage();
            return false;
        }
        order_model->appendRow(make_row(fixed));
    }
    // The code row stays in view but can never be selected, moved or cut.
    for (int column = 0; column < order_model->columnCount(); ++column)
        order_model->item(0, column)->setFlags(Qt::ItemIsEnabled);

    // Several members of one group share a single row, under the group's first number and at the
    // place of the first member met.
    QStringList groups_done;
    for (const QString &number : numbers) {
        if (number == code || number == description_number)
            continue;
        // Unknown numbers are logged and left out, and the rest of the list still loads.
        QString shown = number;
        if (is_group_member(number)) {
            shown = order_group_first(number);
            if (groups_done.contains(shown))
                continue;
        }
        if (!host_knows(shown)) {
            log_line(QStringLiteral("order_model_init"), QStringLiteral("unknown : ") + number);
            continue;
        }
        // Noted only once the row is certain to be added, after the host check.
        if (is_group_member(number))
            groups_done.append(shown);
        order_model->appendRow(make_row(shown));
    }
    if (!selected.isEmpty())
        order_restore_selection(selected);
    order_buttons_manage();
    return true;
}

QString OrderWidget::row_number(int row) const
{
    const QStandardItem *item = order_model->item(row, 0);
    return item ? item->text() : QString();
}

int OrderWidget::row_of(const QString &number) const
{
    // The search starts at the description row, so the code row is never found and gives -1, as an
    // absent number does.
    for (int row = description_row; row < order_model->rowCount(); ++row)
        if (row_number(row) == number)
            return row;
    return -1;
}

QList<int> OrderWidget::selected_rows() const
{
    QList<int> rows;
    for (const QModelIndex &index : ui->order_table->selectionModel()->selectedRows())
        rows.append(index.row());
    // selectedRows() promises no order, while the callers count on ascending rows without repeats.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void OrderWidget::select_rows(const QList<int> &rows)
{
    // The rows are gathered into one selection and applied in a single call that replaces the
    // former one, so the buttons are not refreshed for each row.
    QItemSelection selection;
    for (int row : rows)
        selection.select(order_model->index(row, 0),
                         order_model->index(row, order_model->columnCount() - 1));
    ui->order_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

QStringList OrderWidget::order_save_selection() const
{
    QStringList numbers;
    for (int row : selected_rows()) {
        const QString number = row_number(row);
        if (!numbers.contains(number))
            numbers.append(number);
    }
    return numbers;
}

// Numbers that no longer have a row are passed over; if none is left, the selection ends up empty.
void OrderWidget::order_restore_selection(const QStringList &numbers)
{
    QList<int> rows;
    for (const QString &number : numbers) {
        const int row = row_of(number);
        if (row >= 0)
            rows.append(row);
    }
    select_rows(rows);
}

QStringList OrderWidget::order_get_attributes_list() const
{
    // The two fixed numbers lead the list whatever the table holds, so the result has at least two
    // entries even for an empty table. Rows 0 and 1 are then skipped as already present, as is any
    // repeated number: rows code, 207, 300, 300 give code, 207, 300.
    QStringList numbers{attribut_default_obj.current, description_number};
    for (int row = 0; row < order_model->rowCount(); ++row) {
        const QString number = order_group_first(row_number(row));
        if (!numbers.contains(number))
            numbers.append(number);
    }
    return numbers;
}

int OrderWidget::other_value() const
{
    // The values match the button order in settings_restore, so a saved choice checks the same
    // button again.
    if (ui->order_91->isChecked())
        return 1;
    if (ui->order_az->isChecked())
        return 2;
    if (ui->order_za->isChecked())
        return 3;
    return 0;
}

void OrderWidget::order_save_clicked()
{
    // A failed write keeps the dialog open with its edits, so nothing is lost.
    if (!order_save_action())
        return;
    // Cleared before close(), otherwise closeEvent would ask about edits that have just been
    // written.
    modification_made = false;
    close();
}

bool OrderWidget::order_save_action()
{
    // The choice for the other attributes is kept with the window's settings, where the main
    // window reads it on the signal.
    QString setting_error;
    const bool setting_saved = order_save_setting(&setting_error);
    // When the order file cannot be written, no signal goes out and the edits stay unsaved.
    if (!order_save_config(app_settings_path + order_config_file + QStringLiteral(".csv")))
        return false;
    const int other = other_value();
    // The choice is split into two parts: 0 gives (0, 0), 1 gives (1, 0), 2 gives (0, 1) and 3
    // gives (1, 1).
    emit order_edit_signal(other % 2, other / 2, true);
    if (setting_saved)
        return true;
    // Here the order itself is written and signalled and only the settings failed; the false
    // result still keeps the dialog open.
    MessageDialog(setting_error, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), error_icon);
    return false;
}

// Shared by saving and exporting, so both write the same list and show their failure in the same
// way.
bool OrderWidget::order_save_config(const QString &file_path)
{
    QString error;
    if (order_write_file(file_path, order_get_attributes_list(), &error))
        return true;
    MessageDialog(error, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), error_icon);
    return false;
}

bool OrderWidget::order_save_setting(QString *error)
{
    // The stored group is read first so that keys this window does not write survive the save.
    nlohmann::ordered_json group = settings_read(order_setting_file);
    if (!group.is_object())
        group = nlohmann::ordered_json::object();
    group["path_import"] = import_path.toStdString();
    group["path_export"] = export_path.toStdString();
    group["other"] = other_value();
    m_size.write(group);
    QString reason;
    if (settings_save(order_setting_file, group, &reason))
        return true;
    log_line(QStringLiteral("order_save_setting"), reason);
    if (error)
        *error = reason;
    return false;
}

void OrderWidget::order_show()
{
    // The table is rebuilt from the file at each showing, so edits dropped at the last close do
    // not come back. The flag is reset after the load.
    order_model_init(order_read_config());
    modification_made = false;
    windows_mover.move_center_main(this);
    m_size.show_normal();
    raise();
    activateWindow();
}

void OrderWidget::closeEvent(QCloseEvent *event)
{
    // Tells whether order_save_action ran to its end, in which case the settings are already
    // written.
    bool saved = false;
    if (modification_made) {
        const MessageDialog question(tr("Voulez-vous enregistrer les modifications ?"), QString(),
                                     QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
                                     QStringLiteral("Ok"), tr("Non"), QString(), QString(),
                                     save_icon);
        if (question.response() == QMessageBox::Ok) {
            // The save tells its own failure, once.
            if (!order_save_action()) {
                // Ignoring the event keeps the window open with its edits.
                event->ignore();
                return;
            }
            saved = true;
        }
    }
    // The window's own settings (its size, the folders last used), which the save wrote.
    if (!saved)
        order_save_setting();
    modification_made = false;
    event->accept();
}

// -------------------------------------------------------------------------------------------
// Editing commands

bool OrderWidget::order_is_description() const
{
    // The result is true when the selection holds more than the description row alone: row 1 gives
    // false, row 4 gives true, and rows 1 and 4 together give true. It decides whether delete and
    // cut are enabled; those commands leave the fixed rows out themselves.
    const QList<int> rows = selected_rows();
    if (rows.isEmpty())
        return false;
    return rows.size() > 1 || rows.first() != description_row;
}

QList<int> OrderWidget::movable_rows() const
{
    // The selected rows below the fixed ones, ascending as selected_rows gives them; order_move
    // and the two tests below depend on that order.
    QList<int> rows;
    for (int row : selected_rows())
        if (row >= first_custom_row)
            rows.append(row);
    return rows;
}

bool OrderWidget::order_up_is_possible() const
{
    // Nothing can move once the selected rows are packed against the top: rows 2, 3 are where they
    // end up, but in 2, 3, 5 the last one could still reach row 4.
    const QList<int> rows = movable_rows();
    for (int k = 0; k < rows.size(); ++k)
        if (rows[k] != first_custom_row + k)
            return true;
    return false;
}

bool OrderWidget::order_down_is_possible() const
{
    // The same test from the bottom: with 8 rows, 6 and 7 are packed against the end, while 4 and
    // 7 are not, since 4 could still go down to 6.
    QList<int> rows = movable_rows();
    std::reverse(rows.begin(), rows.end());
    const int last = order_model->rowCount() - 1;
    for (int k = 0; k < rows.size(); ++k)
        if (rows[k] != last - k)
            return true;
    return false;
}

void OrderWidget::order_buttons_manage()
{
    // The context menu takes its entries from these enabled states, so a command disabled here is
    // missing there too.
    const bool removable = order_is_description();
    ui->order_del->setEnabled(removable);
    ui->order_cut->setEnabled(removable);
    ui->order_up->setEnabled(order_up_is_possible());
    ui->order_down->setEnabled(order_down_is_possible());
    // Pasting needs one target row and something cut before.
    ui->order_paste->setEnabled(selected_rows().size() == 1 && !number_selected_list.isEmpty());
    // The two fixed rows alone are not worth a file, so export needs at least one row more.
    ui->order_export->setEnabled(order_model->rowCount() > first_custom_row);
}

// An invalid index gives the table the focus without scrolling.
void OrderWidget::order_scroll_to(const QModelIndex &index)
{
    ui->order_table->setFocus();
    if (index.isValid())
        ui->order_table->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void OrderWidget::order_add_clicked()
{
    // The chosen numbers come back later through the chooser's add_options signal, which the
    // constructor ties to order_add_action.
    if (attributes_widget)
        attributes_widget->attribute_show(chooser_mode_order, this, QStringList());
}

void OrderWidget::order_add_action(const QStringList &numbers, bool insert)
{
    // The models window shares the chooser's signal; only a shown dialog takes it.
    if (!isVisible())
        return;
    QStringList present = order_get_attributes_list();
    const QList<int> selected = selected_rows();
    // With insert and exactly one selected row, the numbers go right below that row; otherwise -1
    // has them appended. The code row cannot be selected, so the position is at least 2 and the
    // fixed rows stay on top.
    int insert_at = selected.size() == 1 && insert ? selected.first() + 1 : -1;
    ui->order_table->selectionModel()->clearSelection();

    QStringList noted;
    QList<int> added;
    int last_row = -1;
    for (const QString &entry : numbers) {
        // Members are folded onto their group's first number before the comparison, as the table
        // shows one row per group.
        const QString number = order_group_first(entry);
        if (present.contains(number)) {
            if (!noted.contains(number))
                noted.append(number);
            continue;
        }
        if (!host_knows(number)) {
            log_line(QStringLiteral("order_add_action"), QStringLiteral("unknown : ") + number);
            continue;
        }
        int row = order_model->rowCount();
        if (insert_at >= 0) {
            // Moving on after each insertion keeps the given order: below row 3, two numbers land
            // on rows 4 and 5.
            row = insert_at++;
            order_model->insertRow(row, make_row(number));
            // Rows inserted above earlier additions push them down.
            for (int &done : added)
                if (done >= row)
                    ++done;
        } else {
            order_model->appendRow(make_row(number));
        }
        // A number that comes twice in the same list is then found as present and gets no second
        // row.
        present.append(number);
        added.append(row);
        last_row = row;
        modification_made = true;
    }
    // Numbers that already had a row are selected along with the new ones, which shows where they
    // stand. Their rows are looked up now, after the insertions have shifted them.
    for (const QString &number : noted) {
        const int row = row_of(number);
        if (row >= 0)
            added.append(row);
    }
    select_rows(added);
    // When nothing was added, last_row is still -1 and the table just takes the focus.
    order_scroll_to(last_row >= 0 ? order_model->index(last_row, 0) : QModelIndex());
    order_buttons_manage();
}

void OrderWidget::order_add_auto_clicked()
{
    // This list holds the first number of each group, so another member of a group already shown
    // passes the filter; order_add_action then folds it and selects the existing row instead of
    // adding one.
    const QStringList present = order_get_attributes_list();
    QStringList kept;
    for (const QString &number : catalog_attributes ? catalog_attributes() : QStringList())
        if (!present.contains(number))
            kept.append(number);
    if (kept.isEmpty())
        return;
    order_add_action(kept, false);
}

namespace {

// To the top or bottom with exactly Ctrl or exactly Shift held; any other keys move one step.
bool modifiers_to_edge()
{
    // Other flags, such as the keypad one, are masked off before the exact comparison. Ctrl with
    // Shift is neither one alone and so moves a single step.
    const Qt::KeyboardModifiers held =
        QApplication::keyboardModifiers() &
        (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::ControlModifier || held == Qt::ShiftModifier;
}

} // namespace

void OrderWidget::order_up_clicked()
{
    order_move(true, modifiers_to_edge());
}

void OrderWidget::order_down_clicked()
{
    order_move(false, modifiers_to_edge());
}

void OrderWidget::order_move(bool up, bool to_edge)
{
    // The rows are handled from the edge they move towards, so a row already placed does not shift
    // the ones still waiting. Up from rows 3 and 5, one step gives 2 and 4, to the edge 2 and 3.
    // Down with 8 rows, 5 goes first: one step gives 6 and 4, to the edge 7 and 6.
    QList<int> rows = movable_rows();
    if (!up)
        std::reverse(rows.begin(), rows.end());
    const int last = order_model->rowCount() - 1;
    QList<int> placed;
    for (int k = 0; k < rows.size(); ++k) {
        const int edge = up ? first_custom_row + k : last - k;
        const int row = rows[k];
        // A row already at its limit stays put but remains selected with the others, and does not
        // count as a modification.
        if (row == edge) {
            placed.append(row);
            continue;
        }
        const int target = to_edge ? edge : (up ? row - 1 : row + 1);
        // takeRow runs before the insertion, so target is the row's index in the finished table;
        // this holds for both directions.
        order_model->insertRow(target, order_model->takeRow(row));
        placed.append(target);
        modification_made = true;
    }
    if (!placed.isEmpty())
        select_rows(placed);
    order_buttons_manage();
}

void OrderWidget::order_cut_clicked()
{
    // Cutting removes nothing: the numbers are noted and their rows turn red until a paste moves
    // them. Each cut replaces the former one, and if only the description row is selected the list
    // ends up empty.
    number_selected_list.clear();
    for (int row : selected_rows()) {
        const QString number = row_number(row);
        if (row != description_row && row != 0 && !number_selected_list.contains(number))
            number_selected_list.append(number);
    }
    order_display_cut();
    order_buttons_manage();
}

void OrderWidget::order_display_cut()
{
    // Every row is repainted, so rows of an earlier cut go back to black. Each row needs an item
    // in each column, which make_row provides.
    for (int row = 0; row < order_model->rowCount(); ++row) {
        const QBrush brush(row >= first_custom_row && number_selected_list.contains(row_number(row))
                               ? Qt::red
                               : Qt::black);
        for (int column = 0; column < order_model->columnCount(); ++column)
            order_model->item(row, column)->setForeground(brush);
    }
}

void OrderWidget::order_display_cut_clear()
{
    number_selected_list.clear();
    order_display_cut();
    order_buttons_manage();
}

bool OrderWidget::order_paste_clicked()
{
    const QList<int> selected = selected_rows();
    if (number_selected_list.isEmpty() || selected.size() != 1) {
        order_buttons_manage();
        return false;
    }
    // The anchor is kept as a number, because its row changes as rows are taken out and put back.
    // Each pasted number becomes the next anchor, which keeps the cut order: with A, B, C, D,
    // cutting A and B and pasting on D gives C, D, A, B.
    QString anchor = row_number(selected.first());
    ui->order_table->selectionModel()->clearSelection();
    QList<int> pasted;
    int last_row = -1;
    for (const QString &number : number_selected_list) {
        int row = -1;
        for (int candidate = first_custom_row; candidate < order_model->rowCount(); ++candidate)
            if (row_number(candidate) == number) {
                row = candidate;
                break;
            }
        // A number whose row was deleted after the cut is skipped.
        if (row < 0)
            continue;
        // The anchor row itself keeps its place; the rows cut after it follow it.
        if (row == row_of(anchor)) {
            anchor = number;
            continue;
        }
        const QList<QStandardItem *> taken = order_model->takeRow(row);
        // Taking a row out pulls up the pasted rows below it, and the insertion pushes down those
        // from target on; both corrections keep the final selection on the right rows.
        for (int &done : pasted)
            if (done > row)
                --done;
        // Looked up after takeRow, since the anchor moves up by one when the taken row stood above
        // it. With the description row as anchor, the target is row 2.
        const int target = row_of(anchor) + 1;
        order_model->insertRow(target, taken);
        for (int &done : pasted)
            if (done >= target)
                ++done;
        pasted.append(target);
        last_row = target;
        modification_made = true;
        anchor = number;
    }
    select_rows(pasted);
    order_scroll_to(last_row >= 0 ? order_model->index(last_row, 0) : QModelIndex());
    // The cut list is emptied, so one cut can be pasted once.
    order_display_cut_clear();
    return true;
}

void OrderWidget::order_delete_clicked()
{
    QList<int> rows = movable_rows();
    // Deleting from the bottom up keeps the remaining row indexes valid.
    std::reverse(rows.begin(), rows.end());
    for (int row : rows)
        order_model->removeRow(row);
    if (!rows.isEmpty())
        modification_made = true;
    order_buttons_manage();
}

QStringList OrderWidget::picker_shortcuts() const
{
    // Without the host's paths the file picker gets no shortcuts at all, not even the export
    // folder.
    if (tarvelo == nullptr || tarvelo->tarvelo_paths == nullptr)
        return QStringList();
    return {app_export_path, tarvelo->tarvelo_paths->std_path, tarvelo->tarvelo_paths->prj_path,
            tarvelo->tarvelo_paths->usr_path};
}

bool OrderWidget::order_import_clicked()
{
    // An empty path makes QDir stand for the current directory, which exists, hence the separate
    // test for empty.
    const QString start =
        QDir(import_path).exists() && !import_path.isEmpty() ? import_path : app_export_path;
    const BrowserFile picker(this, application_title, start, app_export_path, false, false,
                             QString(), QString(), false,
                             PickerFilters{{tr("Fichier CSV"), {".csv"}}}, picker_shortcuts());
    if (picker.result().isEmpty())
        return false;
    const QStringList numbers = order_read_config_action(picker.result());
    // A file that yields no numbers leaves the table and the remembered folder as they were.
    if (numbers.isEmpty())
        return false;
    import_path = QFileInfo(picker.result()).absolutePath();
    // The import replaces the table but not the order file, so it counts as an edit until it is
    // saved.
    modification_made = true;
    return order_model_init(numbers);
}

bool OrderWidget::order_export_clicked()
{
    const QString start =
        QDir(export_path).exists() && !export_path.isEmpty() ? export_path : app_export_path;
    const BrowserFile picker(this, application_title, start, app_export_path, true, false,
                             QString(), QString(), false,
                             PickerFilters{{tr("Fichier CSV"), {".csv"}}}, picker_shortcuts());
    if (picker.result().isEmpty())
        return false;
    // The folder is only remembered here; it reaches the settings file at the next save or close.
    export_path = QFileInfo(picker.result()).absolutePath();
    return order_save_config(picker.result());
}

void OrderWidget::order_table_menu_show(const QPoint &point)
{
    struct Entry
    {
        QPushButton *button;
        QString icon;
        std::function<void()> action;
    };
    struct Section
    {
        QString title;
        QList<Entry> entries;
    };
    // Each entry borrows its enabled state and its text from the matching button, so the menu
    // needs no conditions of its own.
    const QList<Section> sections = {
        {ui->order_add_title->text(),
         {{ui->order_add, attribute_add_icon, [this] { order_add_clicked(); }},
          {ui->order_add_auto, attribute_add_auto_icon, [this] { order_add_auto_clicked(); }}}},
        {ui->order_move_title->text(),
         {{ui->order_up, move_up_icon, [this] { order_up_clicked(); }},
          {ui->order_down, move_down_icon, [this] { order_down_clicked(); }}}},
        {ui->order_edit_title->text(),
         {{ui->order_del, delete_icon, [this] { order_delete_clicked(); }},
          {ui->order_cut, cut_icon, [this] { order_cut_clicked(); }},
          {ui->order_paste, paste_icon, [this] { order_paste_clicked(); }}}},
        {ui->order_fav_title->text(),
         {{ui->order_import, favorite_open_icon, [this] { order_import_clicked(); }},
          {ui->order_export, favorite_save_icon, [this] { order_export_clicked(); }}}},
    };
    MyContextMenu menu;
    for (const Section &section : sections) {
        bool titled = false;
        for (const Entry &entry : section.entries) {
            if (!entry.button->isEnabled())
                continue;
            // The title is added with the first enabled entry, so a section whose buttons are all
            // disabled leaves no bare heading.
            if (!titled) {
                menu.add_title(section.title);
                titled = true;
            }
            menu.add_action(get_icon(entry.icon), entry.button->toolTip(), entry.action);
        }
    }
    // A scroll area reports the menu position relative to its viewport, so the viewport does the
    // mapping to the screen.
    menu.exec(ui->order_table->viewport()->mapToGlobal(point));
}

void OrderWidget::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (event->modifiers() & Qt::ControlModifier) {
        // With Ctrl alone held, modifiers_to_edge is true, so Ctrl+Up goes to the top and
        // Ctrl+Down to the bottom; adding Shift or Alt makes it one step.
        if (event->key() == Qt::Key_Up)
            order_up_clicked();
        else if (event->key() == Qt::Key_Down)
            order_down_clicked();
    }
}

QStringList OrderWidget::dropped_list(const QMimeData *mime) const
{
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    // A URL that is not a local file gives an empty path, which the reader answers with an empty
    // list. The file is read again at each drag event and at the drop.
    return order_read_config_action(mime->urls().first().toLocalFile());
}

void OrderWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (dropped_list(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void OrderWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (dropped_list(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    // The action is set to copy whatever the source proposes, since the drop just reads the file.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void OrderWidget::dropEvent(QDropEvent *event)
{
    const QStringList numbers = dropped_list(event->mimeData());
    if (numbers.isEmpty()) {
        event->ignore();
        return;
    }
    // Like an import, the drop replaces the whole table and stays an unsaved edit.
    order_model_init(numbers);
    modification_made = true;
    event->acceptProposedAction();
}
