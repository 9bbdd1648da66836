/*
 * Fills a window's tree with attributes grouped under folder, material and component rows, and
 * sends the numbers the user picks out in one signal. show_synchro receives two sets of numbers,
 * and the radio buttons choose which of them fills the tree. Each refill empties the model, so the
 * selection is first turned into a JSON record of three lists and then applied to the new rows.
 * The same record is stored when the window closes and is the content of a favourites file, so one
 * check and one restore serve them all. Launching closes the window, which saves its state, before
 * the signal goes out.
 */
#include "librarysynchro.h"

#include "ui_librarysynchro.h"

#include "libraryattributegroups.h"

#include "foundation/atomicwrite.h"
#include "foundation/elementkinds.h"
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
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "host/attributedatas.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace {

// These names are the members of a selection record, both in the settings and in favourites files:
// changing one makes the records already saved fail synchro_check_selection.
const char *const folders_key = "folders_list";
const char *const materials_key = "materials_list";
const char *const components_key = "components_list";

// The record key of an element kind code; empty for any other text.
const char *record_key(const QString &kind)
{
    if (kind == folder_code)
        return folders_key;
    if (kind == material_code)
        return materials_key;
    if (kind == component_code)
        return components_key;
    return "";
}

// A missing key and a value that is not a string both give a null QString, so a settings file
// without the path leaves the caller with an empty one.
QString json_string(const nlohmann::ordered_json &value, const char *key)
{
    const auto found = value.find(key);
    return found != value.end() && found->is_string() ? json_text(*found) : QString();
}

} // namespace

LibrarySynchro::LibrarySynchro(QWidget *main_window, TarveloDatas *tarvelo_datas, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::LibrarySynchro>()),
      main_window(main_window), tarvelo_datas(tarvelo_datas),
      synchro_model(new QStandardItemModel(this))
{
    ui->setupUi(this);
    bind_button_keys(this);
    // The view creates its selection model when it is given a model, so this must come before the
    // selectionChanged connection below. Later loads clear and refill this same model instead of
    // setting another, which keeps that connection alive.
    ui->synchro_tree->setModel(synchro_model);
    get_look_treeview(ui->synchro_tree);

    const nlohmann::ordered_json settings = settings_read(library_synchro_setting_file);
    import_path = json_string(settings, "path_import");
    export_path = json_string(settings, "path_export");
    const auto creation = settings.find("creation");
    // The box is unticked only by a stored boolean false; a missing or mistyped value ticks it.
    // The order of the tests matters, since get<bool> throws on any other type.
    ui->synchro_creation->setChecked(creation == settings.end() || !creation->is_boolean() ||
                                     creation->get<bool>());
    // A window closed maximized keeps its form's size; it still opens normal.
    m_size.read(settings, QSize(400, 600), WindowSizeKeeper::StoredSize::unless_maximized);

    connect(ui->synchro_tree, &QTreeView::clicked, this, &LibrarySynchro::synchro_tree_clicked);
    connect(ui->synchro_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibrarySynchro::synchro_buttons_manage);
    connect(ui->synchro_tree, &QTreeView::doubleClicked, this,
            &LibrarySynchro::synchro_tree_doubleclicked);
    connect(ui->synchro_tree, &QWidget::customContextMenuRequested, this,
            &LibrarySynchro::synchro_tree_menu);
    // The radio buttons are connected through clicked, which setChecked does not emit:
    // show_synchro can tick one of them without loading the tree a second time.
    connect(ui->synchro_all, &QRadioButton::clicked, this, &LibrarySynchro::synchro_all_clicked);
    connect(ui->synchro_select, &QRadioButton::clicked, this,
            &LibrarySynchro::synchro_select_clicked);
    connect(ui->bt_import, &QPushButton::clicked, this, &LibrarySynchro::synchro_import_clicked);
    connect(ui->bt_export, &QPushButton::clicked, this, &LibrarySynchro::synchro_export_clicked);
    connect(ui->synchro_launch, &QPushButton::clicked, this, &LibrarySynchro::synchro_action);
    connect(ui->synchro_quit, &QPushButton::clicked, this, &QWidget::close);
    // The tree is still empty here, so this starts the window with launching and exporting
    // disabled.
    synchro_buttons_manage();
}

// Defined here because destroying the form held by ui needs the complete type from
// ui_librarysynchro.h.
LibrarySynchro::~LibrarySynchro() = default;

void LibrarySynchro::log(const QString &function, const QString &detail) const
{
    logger.print({QStringLiteral("library"), QStringLiteral("LibrarySynchro"), function, detail});
}

void LibrarySynchro::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

// -------------------------------------------------------------------------------------------
// Records

nlohmann::ordered_json LibrarySynchro::default_record()
{
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    // The number is stored as text because synchro_restore_selections compares strings. It selects
    // a row only in those kinds whose loaded rows include it.
    for (const char *key : {folders_key, materials_key, components_key})
        record[key] = nlohmann::ordered_json::array({"207"});
    return record;
}

// Checks the shape only: the three keys must be present and hold arrays, which may be empty, and
// other keys are ignored. A record with folders_list and materials_list but no components_list is
// refused. The restore relies on this, as it reads the lists with at(), which throws on a missing
// key.
bool LibrarySynchro::synchro_check_selection(const nlohmann::ordered_json &record)
{
    if (!record.is_object())
        return false;
    for (const char *key : {folders_key, materials_key, components_key}) {
        const auto found = record.find(key);
        if (found == record.end() || !found->is_array())
            return false;
    }
    return true;
}

nlohmann::ordered_json LibrarySynchro::synchro_read_selections() const
{
    const nlohmann::ordered_json stored = settings_read(library_synchro_config_file);
    // The stored record is taken whole or not at all: one bad list replaces all three with the
    // default ones.
    return synchro_check_selection(stored) ? stored : default_record();
}

// Builds the record from the rows selected now, grouped by the kind each row carries. With only
// 207 selected under the folders, folders_list holds "207" and the two other lists are empty
// arrays.
nlohmann::ordered_json LibrarySynchro::synchro_save_selections() const
{
    QMap<QString, QStringList> lists;
    for (const QModelIndex &index : ui->synchro_tree->selectionModel()->selectedRows()) {
        const QString kind = index.data(type_role).toString();
        const QVariant number = index.data(user_data_number);
        // Kind rows carry no number, so their data is an invalid QVariant and they are left out
        // here, as is any row of an unknown kind.
        if (number.type() != QVariant::String || QString(record_key(kind)).isEmpty())
            continue;
        QStringList &list = lists[kind];
        if (!list.contains(number.toString()))
            list.append(number.toString());
    }
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    // Loops over the three kinds rather than over the lists found, so that a kind without
    // selection still gets its empty array and the record passes synchro_check_selection.
    for (const QString &kind : {folder_code, material_code, component_code}) {
        nlohmann::ordered_json numbers = nlohmann::ordered_json::array();
        for (const QString &number : lists.value(kind))
            numbers.push_back(number);
        record[record_key(kind)] = numbers;
    }
    return record;
}

// Adds to the selection without clearing it: callers empty the model or the selection first when
// the record must replace what is selected. Numbers of the record that have no row in the tree are
// ignored.
void LibrarySynchro::synchro_restore_selections(const nlohmann::ordered_json &record)
{
    if (!synchro_check_selection(record))
        return;
    QItemSelectionModel *selection = ui->synchro_tree->selectionModel();
    for (int row = 0; row < synchro_model->rowCount(); ++row) {
        const QStandardItem *kind_row = synchro_model->item(row);
        // The lookup by kind cannot miss: synchro_add_type makes top rows for the three known
        // kinds only, and the record has been checked above.
        const QStringList numbers =
            json_text_list(record.at(record_key(kind_row->data(type_role).toString())));
        for (int child = 0; child < kind_row->rowCount(); ++child) {
            const QStandardItem *attribute = kind_row->child(child);
            if (numbers.contains(attribute->data(user_data_number).toString()))
                selection->select(attribute->index(),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
}

void LibrarySynchro::synchro_save_config()
{
    settings_save(library_synchro_config_file, synchro_save_selections());
}

void LibrarySynchro::synchro_save_setting()
{
    // Starts from the stored settings so that keys other than those set below survive; the file
    // pickers are given this same file.
    nlohmann::ordered_json settings = settings_read(library_synchro_setting_file);
    settings["path_import"] = import_path;
    settings["path_export"] = export_path;
    settings["creation"] = ui->synchro_creation->isChecked();
    m_size.write(settings);
    settings_save(library_synchro_setting_file, settings);
}

// -------------------------------------------------------------------------------------------
// The tree

QString LibrarySynchro::attribute_name(const QString &number)
{
    // This window's own cache, distinct from the dictionary of the same name in tarvelo_datas that
    // is asked below. Numbers not found there are not cached, so the next load looks them up
    // again.
    const auto cached = attributes_dict.constFind(number);
    if (cached != attributes_dict.constEnd())
        return cached.value();
    if (tarvelo_datas == nullptr)
        return QString();
    const AttributeDatasPtr datas = tarvelo_datas->attributes_dict.value(number);
    if (!datas)
        return QString();
    attributes_dict.insert(number, datas->name);
    return datas->name;
}

// Adds one top row for the kind with a child for each number that has a name. An unknown kind
// returns before any row is made, which keeps the top rows to the three kinds the records know.
void LibrarySynchro::synchro_add_type(const QString &kind, const QStringList &numbers)
{
    QString text;
    QString icon;
    if (kind == folder_code) {
        text = tr("Dossier");
        icon = folder_icon;
    } else if (kind == material_code) {
        text = tr("Ouvrage");
        icon = material_icon;
    } else if (kind == component_code) {
        text = tr("Composant");
        icon = component_icon;
    } else {
        return;
    }
    auto *kind_row = new QStandardItem(get_icon(icon), text);
    kind_row->setData(kind, type_role);
    // Keeps the selection made of attribute rows alone; a click on this row is turned into a
    // selection of its children by synchro_tree_clicked.
    kind_row->setSelectable(false);
    for (const QString &number : numbers) {
        const QString name = attribute_name(number);
        if (name.isEmpty()) {
            log(QStringLiteral("synchro_add_type"), QStringLiteral("no name : ") + number);
            continue;
        }
        auto *row =
            new QStandardItem(get_icon(attribute_icon), number + QStringLiteral(" - ") + name);
        // Each child repeats its kind, so the code that reads the selection needs only the
        // selected index and not its parent.
        row->setData(kind, type_role);
        // Must stay a QString: saving and launching skip rows whose number is of another QVariant
        // type.
        row->setData(number, user_data_number);
        kind_row->appendRow(row);
    }
    synchro_model->appendRow(kind_row);
}

// Refills the tree and selects rows again from a record: the stored one on opening, the current
// selection when the radio button for the selected set is available, the default one otherwise.
void LibrarySynchro::synchro_load_datas(const KindNumbers &datas, bool initialisation)
{
    nlohmann::ordered_json record;
    if (initialisation)
        record = synchro_read_selections();
    else if (ui->synchro_select->isEnabled())
        record = synchro_save_selections();
    else
        record = default_record();
    // The record has to be complete by now, since clearing the model also drops the selection it
    // is built from.
    synchro_model->clear();
    for (const QString &kind : {folder_code, material_code, component_code}) {
        if (!datas.value(kind).isEmpty())
            synchro_add_type(kind, datas.value(kind));
    }
    // New rows start collapsed, so the expansion has to be asked for after each refill.
    ui->synchro_tree->expandAll();
    synchro_restore_selections(record);
    // Called explicitly because the selection model emits no selectionChanged when its model is
    // reset, and the restore may have selected nothing.
    synchro_buttons_manage();
    // Moves the focus to the window itself, whose keyPressEvent handles Escape and Return.
    setFocus();
}

// Keeps both sets for later switches between the radio buttons, then loads the selected set, or
// the full one when there is no selected set.
void LibrarySynchro::show_synchro(const KindNumbers &attributes_select,
                                  const KindNumbers &attributes_all)
{
    synchro_model->clear();
    // The parameters hide the members of the same name, hence this->; the plain names used further
    // down are the parameters.
    this->attributes_select = attributes_select;
    this->attributes_all = attributes_all;
    if (attributes_select.isEmpty()) {
        ui->synchro_select->setEnabled(false);
        ui->synchro_all->setChecked(true);
        synchro_load_datas(attributes_all, true);
    } else {
        ui->synchro_select->setEnabled(true);
        ui->synchro_select->setChecked(true);
        synchro_load_datas(attributes_select, true);
    }
    show();
}

// The selection passes from one set to the other through the rows shown, so only numbers present
// in both survive. With 207 and 310 selected here, switching to a set that holds only 207 and back
// again leaves 207 alone selected.
void LibrarySynchro::synchro_all_clicked()
{
    synchro_load_datas(attributes_all);
}

void LibrarySynchro::synchro_select_clicked()
{
    synchro_load_datas(attributes_select);
}

void LibrarySynchro::synchro_buttons_manage()
{
    const bool selected = ui->synchro_tree->selectionModel() &&
                          !ui->synchro_tree->selectionModel()->selectedRows().isEmpty();
    ui->synchro_launch->setEnabled(selected);
    ui->bt_export->setEnabled(selected);
}

// A click on a kind row selects all its attributes, adding to the selection and never toggling it.
// The buttons then follow through selectionChanged; only a click elsewhere updates them directly.
void LibrarySynchro::synchro_tree_clicked(const QModelIndex &index)
{
    const QStandardItem *item = synchro_model->itemFromIndex(index);
    if (item == nullptr || item->parent() != nullptr) {
        synchro_buttons_manage();
        return;
    }
    QItemSelectionModel *selection = ui->synchro_tree->selectionModel();
    for (int row = 0; row < item->rowCount(); ++row)
        selection->select(item->child(row)->index(),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Spreads an attribute to the other kinds: double-clicking 207 under the folders also selects 207
// under the materials and components that list it. Kind rows are ignored.
void LibrarySynchro::synchro_tree_doubleclicked(const QModelIndex &index)
{
    const QStandardItem *item = synchro_model->itemFromIndex(index);
    if (item == nullptr || item->parent() == nullptr)
        return;
    QItemSelectionModel *selection = ui->synchro_tree->selectionModel();
    for (int row = 0; row < synchro_model->rowCount(); ++row) {
        const QStandardItem *kind_row = synchro_model->item(row);
        for (int child = 0; child < kind_row->rowCount(); ++child) {
            const QStandardItem *other = kind_row->child(child);
            // Rows are matched by their text, the number followed by the name, which is the same
            // for one attribute under every kind.
            if (other != item && other->text() == item->text())
                selection->select(other->index(),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
}

void LibrarySynchro::synchro_tree_menu(const QPoint &point)
{
    MyContextMenu menu(tr("Favoris"));
    menu.add_action(
        get_icon(favorite_open_icon), tr("Charger favoris"), [this] { synchro_import_clicked(); },
        ui->bt_import->toolTip());
    menu.add_action(
        get_icon(favorite_save_icon), tr("Enregistrer favoris"),
        [this] { synchro_export_clicked(); }, ui->bt_export->toolTip());
    // The requested point is in the viewport's coordinates, not those of the tree with its header
    // and frame.
    menu.exec(ui->synchro_tree->viewport()->mapToGlobal(point));
}

// -------------------------------------------------------------------------------------------
// Favourites

QStringList LibrarySynchro::picker_shortcuts() const
{
    QStringList places{app_export_path};
    const TarveloPaths *paths = tarvelo_datas ? tarvelo_datas->tarvelo_paths : nullptr;
    // Without the paths object the list is empty altogether, the export folder included.
    if (paths == nullptr)
        return {};
    places << paths->std_path << paths->prj_path << paths->usr_path;
    // Drops the folders that are not set, so the picker gets no blank shortcut.
    places.removeAll(QString());
    return places;
}

void LibrarySynchro::synchro_import_clicked()
{
    const BrowserFile picker(this, application_title, import_path, app_export_path, false, false,
                             library_synchro_setting_file, QStringLiteral("path_import"), false,
                             PickerFilters{{tr("Fichier INI"), {QStringLiteral(".ini")}}},
                             picker_shortcuts());
    const QString path = picker.result();
    if (path.isEmpty())
        return;
    // The folder chosen is the one stored when the window closes.
    import_path = QFileInfo(path).absolutePath();
    synchro_import_file(path);
}

bool LibrarySynchro::synchro_import_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        log(QStringLiteral("synchro_import_file"), QStringLiteral("unreadable : ") + path);
        return false;
    }
    const nlohmann::ordered_json record = json_parse(file.readAll());
    if (record.is_discarded() || !synchro_check_selection(record)) {
        log(QStringLiteral("synchro_import_file"), QStringLiteral("no selection record : ") + path);
        return false;
    }
    // Done only once the file has been read and checked, so a file that is refused leaves the
    // current selection as it was. The clearing is needed because the restore only adds rows.
    ui->synchro_tree->selectionModel()->clearSelection();
    synchro_restore_selections(record);
    return true;
}

void LibrarySynchro::synchro_export_clicked()
{
    // The export button is disabled without a selection, but the context menu calls this method
    // too, so the check is repeated here.
    if (ui->synchro_tree->selectionModel()->selectedRows().isEmpty()) {
        MessageDialog(tr("Aucun élément à exporter."), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), warning_icon);
        return;
    }
    const BrowserFile picker(this, application_title, export_path, app_export_path, true, false,
                             library_synchro_setting_file, QStringLiteral("path_export"), false,
                             PickerFilters{{tr("Fichier INI"), {QStringLiteral(".ini")}}},
                             picker_shortcuts());
    const QString path = picker.result();
    if (path.isEmpty())
        return;
    // Set before the write, so the chosen folder is remembered even when the write fails.
    export_path = QFileInfo(path).absolutePath();
    QString error;
    if (!synchro_export_file(path, &error))
        MessageDialog(error, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                      QString(), QString(), QString(), error_icon);
}

// Writes the record that synchro_import_file reads back. On failure the reason is logged, and a
// message is returned through error unless that pointer is null.
bool LibrarySynchro::synchro_export_file(const QString &path, QString *error) const
{
    QString reason;
    if (write_file_atomic(path, json_dump(synchro_save_selections()), &reason))
        return true;
    log(QStringLiteral("synchro_export_file"), path + QStringLiteral(" : ") + reason);
    if (error)
        *error = file_write_failure(path, reason);
    return false;
}

// -------------------------------------------------------------------------------------------
// Launching and closing

void LibrarySynchro::synchro_action()
{
    const QModelIndexList rows = ui->synchro_tree->selectionModel()->selectedRows();
    // The Return key reaches this method even when the launch button is disabled.
    if (rows.isEmpty())
        return;
    QMap<QString, QStringList> lists;
    for (const QModelIndex &index : rows) {
        const QString kind = index.data(type_role).toString();
        const QVariant number = index.data(user_data_number);
        if (QString(record_key(kind)).isEmpty() || number.type() != QVariant::String) {
            log(QStringLiteral("synchro_action"), QStringLiteral("skipped row : ") + kind);
            continue;
        }
        lists[kind].append(number.toString());
    }
    const QStringList folders = library_expand_groups(lists.value(folder_code));
    const QStringList materials = library_expand_groups(lists.value(material_code));
    const QStringList components = library_expand_groups(lists.value(component_code));
    // Tested on the expanded lists, as these are what the signal carries; with all three empty the
    // window stays open.
    if (folders.isEmpty() && materials.isEmpty() && components.isEmpty())
        return;
    // Both choices are read into locals before the window closes, so the signal depends on none of
    // its controls.
    const bool selection = ui->synchro_select->isChecked();
    const bool creation = ui->synchro_creation->isChecked();
    // Closing runs closeEvent at once, so the selection and settings are already stored when the
    // receivers of the signal start.
    close();
    emit library_synchro_siganl(selection, folders, materials, components, creation);
}

void LibrarySynchro::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        synchro_action();
    QWidget::keyPressEvent(event);
}

// The quit button, Escape and a launch all end here. The selection must be saved while the tree
// still holds its rows: the next show_synchro empties it and reads this record back.
void LibrarySynchro::closeEvent(QCloseEvent *event)
{
    synchro_save_config();
    synchro_save_setting();
    QWidget::closeEvent(event);
}
