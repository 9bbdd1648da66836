/*
 * Edits one host library file through two windows that share a single model: the quick window,
 * whose buttons change entries and write at once, and this full editor, whose edits wait for a
 * save. `ktlg_light_show` sets `file_path` and `catalog_current` and loads the model, so it comes
 * before the actions that use them. The tree shows the model through `ktlg_filter`, while edits
 * and saves work on `ktlg_model` itself. The enabled state of `save_bt` doubles as the mark of
 * unsaved changes: edits turn it on, a successful write to `file_path` turns it off, and closing
 * asks while it is on.
 */
#include "ktlgwidget.h"
#include "ui_ktlg.h"

#include "ktlgfile.h"
#include "ktlglightwidget.h"
#include "ktlgpicker.h"
#include "ktlgtables.h"
#include "makro.h"
#include "makroattribute.h"
#include "savechangesquestion.h"

#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/systemtools.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "host/tarvelodatas.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <algorithm>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("hostfiles"), QStringLiteral("KtlgWidget"), function, detail});
}

// Lower left corner of the widget on the screen, where its menu opens: for a button 24 pixels
// high, the local point (0, 24) mapped to global coordinates.
QPoint below(const QWidget *widget)
{
    return widget->mapToGlobal(QPoint(0, widget->height()));
}

} // namespace

KtlgWidget::KtlgWidget(TarveloDatas *tarvelo_datas, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::Ktlg>()),
      ktlg_model(new QStandardItemModel(this)), ktlg_filter(new QSortFilterProxyModel(this)),
      tarvelo_datas(tarvelo_datas)
{
    ui->setupUi(this);
    bind_button_keys(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(QIcon(app_icon));
    resize(712, 603);
    light_widget = new KtlgLightWidget(tarvelo_datas, this);

    KtlgFile::ktlg_model_prepare(*ktlg_model);
    ktlg_filter->setSourceModel(ktlg_model);
    // `Makro` rows store this role as text and `MakroAttribute` cells as an int, so kinds are
    // compared as strings and the entries under them as numbers.
    ktlg_filter->setSortRole(user_data_number);
    ktlg_filter->setFilterKeyColumn(0);
    // Needs a first character other than "?", so rows with an empty name or one starting with "?"
    // are hidden. They stay in `ktlg_model`, where the quick window's loops and the save still
    // reach them.
    ktlg_filter->setFilterRegularExpression(QStringLiteral("^[^?]"));
    ui->ktlg_view->setModel(ktlg_filter);
    get_look_treeview(ui->ktlg_view);

    connect(light_widget, &KtlgLightWidget::more_options, this,
            &KtlgWidget::ktlg_light_options_clicked);
    connect(light_widget, &KtlgLightWidget::default_clicked, this,
            &KtlgWidget::ktlg_light_default_clicked);
    connect(light_widget, &KtlgLightWidget::current_clicked, this,
            &KtlgWidget::ktlg_light_current_clicked);
    connect(light_widget, &KtlgLightWidget::favorite_changed, this,
            &KtlgWidget::ktlg_light_favorite_changed);

    connect(ui->open_favorite_bt, &QPushButton::clicked, this,
            &KtlgWidget::ktlg_favorite_open_clicked);
    connect(ui->save_favorite_bt, &QPushButton::clicked, this,
            &KtlgWidget::ktlg_favorite_save_clicked);
    connect(ui->select_bt, &QPushButton::clicked, this, &KtlgWidget::ktlg_select_menu);
    connect(ui->select_none_bt, &QPushButton::clicked, this, &KtlgWidget::ktlg_select_none_clicked);
    connect(ui->current_bt, &QPushButton::clicked, this, &KtlgWidget::ktlg_curent_clicked);
    connect(ui->default_bt, &QPushButton::clicked, this, &KtlgWidget::ktlg_default_clicked);
    connect(ui->browser_bt, &QPushButton::clicked, this, &KtlgWidget::ktlg_browser_clicked);
    connect(ui->tools_bt, &QPushButton::clicked, this, &KtlgWidget::ktlg_tools_clicked);
    connect(ui->save_bt, &QPushButton::clicked, this, &KtlgWidget::ktlg_save_xml_current);
    connect(ui->quit_bt, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->ktlg_view, &QWidget::customContextMenuRequested, this, &KtlgWidget::ktlg_menu);
    // `setModel` gives the view a new selection model, so this connection has to come after it;
    // setting another model later would silently lose it.
    connect(ui->ktlg_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KtlgWidget::ktlg_buttons_manage);
}

// Defined here, where `Ui::Ktlg` is a complete type; the header only declares it, and `unique_ptr`
// could not delete it from there.
KtlgWidget::~KtlgWidget() = default;

void KtlgWidget::retranslate()
{
    // `retranslateUi` can put the form's own title back, which would lose the path that
    // `ktlg_load_file` wrote there.
    const QString title = windowTitle();
    ui->retranslateUi(this);
    setWindowTitle(title);
    light_widget->retranslate();
}

// Gives -1 when the host data or its paths are missing, so a save can still be tried without a
// known version.
int KtlgWidget::version_int() const
{
    const TarveloPaths *paths = tarvelo_datas ? tarvelo_datas->tarvelo_paths : nullptr;
    return paths ? paths->tarvelo_version_int : -1;
}

void KtlgWidget::message(const QString &text, const QString &icon) const
{
    MessageDialog(text, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), icon);
}

bool KtlgWidget::ktlg_light_show(const QString &path, const QString &catalog_name)
{
    // Both windows get the path before the load, because `ktlg_load_current_file` takes it from
    // the member. The values stay set when the load fails.
    file_path = path;
    light_widget->file_path = path;
    catalog_current = catalog_name;
    if (!ktlg_load_current_file())
        return false;
    light_widget->setWindowTitle(
        tr("Bibliothèque assignée") + QStringLiteral(" - Tarvelo ") +
        (tarvelo_datas ? tarvelo_datas->version_tarvelo_current : QString()));
    light_widget->show();
    light_widget->raise();
    return true;
}

// Fills the model from `path` without touching `file_path`. That lets a favorite be loaded with
// `update_title` false: the title keeps naming the host file, and the next `ktlg_save_xml_current`
// writes the favorite's content there.
bool KtlgWidget::ktlg_load_file(const QString &path, bool update_title)
{
    if (!tarvelo_datas) {
        log_line(QStringLiteral("ktlg_load_file"), QStringLiteral("no host data"));
        return false;
    }
    // The file is parsed once for the title test, once for the model: the title changes only
    // for a readable file.
    if (!QFileInfo(path).isFile() || KtlgPicker::root_name(path).isEmpty()) {
        log_line(QStringLiteral("ktlg_load_file"), QStringLiteral("unreadable : ") + path);
        return false;
    }
    if (update_title)
        setWindowTitle(tr("Bibliothèque assignée") + QStringLiteral(" -- ") +
                       QDir::toNativeSeparators(path));
    const KtlgFile::LoadResult result =
        KtlgFile::ktlg_load(path, *ktlg_model, tarvelo_datas->attributes_dict);
    // The one load result that is reported to the user from here; the other failures just return
    // false to the caller.
    if (result == KtlgFile::LoadResult::no_makro) {
        message(tr("Une erreur est survenue."), information_icon);
        return false;
    }
    if (result != KtlgFile::LoadResult::ok)
        return false;
    after_load();
    return true;
}

// Runs after each successful load, since the new rows come in collapsed and without a selection.
// Sorting and expanding come first, then the default entries are selected as the starting point
// for edits.
void KtlgWidget::after_load()
{
    ktlg_filter->sort(0, Qt::AscendingOrder);
    ui->ktlg_view->expandAll();
    ktlg_select_master();
    // Still needed after `ktlg_select_master`, which returns before refreshing the buttons when
    // there is no default entry.
    ktlg_buttons_manage();
}

bool KtlgWidget::ktlg_load_current_file()
{
    return ktlg_load_file(file_path);
}

// Hands over the source model rather than the filter, so rows hidden in the tree are included. The
// path may differ from `file_path`, which is why the unsaved mark is left to the caller.
bool KtlgWidget::ktlg_save_xml(const QString &path)
{
    return KtlgFile::ktlg_save(path, *ktlg_model, version_int());
}

bool KtlgWidget::ktlg_save_xml_current()
{
    // A failed write leaves `save_bt` as it was, so pending changes are still asked about on
    // closing.
    if (!ktlg_save_xml(file_path))
        return false;
    message(tr("Modification effectuée"), valid_icon);
    ui->save_bt->setEnabled(false);
    return true;
}

// Last step of the quick window's actions, which have already changed the model when they get
// here.
bool KtlgWidget::ktlg_save_datas()
{
    if (ktlg_save_xml_current())
        return true;
    // The model now differs from the file: keep the change visible and asked about.
    ui->save_bt->setEnabled(true);
    log_line(QStringLiteral("ktlg_save_datas"), QStringLiteral("not written : ") + file_path);
    return false;
}

// Gives the current catalog to the default entries of every kind, whatever is selected or hidden
// in the tree, then writes the file.
bool KtlgWidget::ktlg_light_current_clicked()
{
    for (int row = 0; row < ktlg_model->rowCount(); ++row) {
        QStandardItem *makro = ktlg_model->item(row, 0);
        for (int child = 0; child < makro->rowCount(); ++child) {
            // The cast gives null when column 1 is empty or holds another kind of item, hence the
            // test before use.
            auto *entry = dynamic_cast<MakroAttribute *>(makro->child(child, 1));
            if (entry && entry->is_default) {
                entry->setText(catalog_current);
                entry->catalog_id = ktlg_catalog_named;
            }
        }
    }
    return ktlg_save_datas();
}

// Works on all entries, not just the default ones as `ktlg_light_current_clicked` does, and gives
// each its own default catalog.
bool KtlgWidget::ktlg_light_default_clicked()
{
    for (int row = 0; row < ktlg_model->rowCount(); ++row) {
        QStandardItem *makro = ktlg_model->item(row, 0);
        for (int child = 0; child < makro->rowCount(); ++child) {
            auto *entry = dynamic_cast<MakroAttribute *>(makro->child(child, 1));
            // A kind without a known default catalog keeps its entries as they are.
            if (!entry || entry->catalog_name_default == QLatin1String("?"))
                continue;
            entry->setText(entry->catalog_name_default);
            entry->catalog_id = ktlg_catalog_default;
        }
    }
    return ktlg_save_datas();
}

// Replaces the model with the favorite's content, then writes it over the host file: `path` is
// only read, and `ktlg_save_datas` writes to `file_path`.
bool KtlgWidget::ktlg_light_favorite_changed(const QString &path)
{
    if (!ktlg_load_file(path, false)) {
        log_line(QStringLiteral("ktlg_light_favorite_changed"),
                 QStringLiteral("not loaded : ") + path);
        return false;
    }
    return ktlg_save_datas();
}

// Swaps windows without reloading; both work on the same model, so what the quick window changed
// is what the editor shows.
void KtlgWidget::ktlg_light_options_clicked()
{
    light_widget->hide();
    show();
    raise();
    ktlg_buttons_manage();
}

// Finds the catalog cells to edit. `selectedRows(0)` returns a row only when all its columns are
// selected, and rows whose column 1 is not a `MakroAttribute` are dropped. The model keeps
// ownership of the returned items.
QList<MakroAttribute *> KtlgWidget::selected_entries() const
{
    QList<MakroAttribute *> entries;
    for (const QModelIndex &index : ui->ktlg_view->selectionModel()->selectedRows(0)) {
        // The view's indexes belong to the filter, and `itemFromIndex` accepts only those of
        // `ktlg_model`, so they are mapped first.
        const QModelIndex source = ktlg_filter->mapToSource(index);
        const QModelIndex catalog = source.sibling(source.row(), 1);
        if (auto *entry = dynamic_cast<MakroAttribute *>(ktlg_model->itemFromIndex(catalog)))
            entries.append(entry);
    }
    return entries;
}

// The three buttons that change entries need a selected entry, the others only a filled model.
// `save_bt` is left out on purpose of this refresh, since its state records unsaved changes.
void KtlgWidget::ktlg_buttons_manage()
{
    const bool selection = !selected_entries().isEmpty();
    ui->current_bt->setEnabled(selection);
    ui->default_bt->setEnabled(selection);
    ui->browser_bt->setEnabled(selection);
    const bool rows = ktlg_model->rowCount() > 0;
    for (QWidget *button :
         {static_cast<QWidget *>(ui->open_favorite_bt),
          static_cast<QWidget *>(ui->save_favorite_bt), static_cast<QWidget *>(ui->select_bt),
          static_cast<QWidget *>(ui->select_none_bt), static_cast<QWidget *>(ui->tools_bt)})
        button->setEnabled(rows);
    ktlg_header_manage();
}

// Lets the first column grow to its contents but not shrink below its present width, unless it
// leaves less than 50 pixels for the rest. With a header 700 wide the limit is 650: a column of
// 800 is cut to 650, one of 300 with contents of 200 stays at 300, and one with contents of 420
// grows to 420.
void KtlgWidget::ktlg_header_manage()
{
    QHeaderView *header = ui->ktlg_view->header();
    header->setFixedHeight(24);
    const int limit = header->width() - 50;
    const int before = header->sectionSize(0);
    // A header narrower than 50 pixels, as before it is laid out, gives no usable limit, so the
    // cut is skipped.
    if (limit > 0 && before > limit) {
        header->resizeSection(0, limit);
        return;
    }
    ui->ktlg_view->resizeColumnToContents(0);
    if (header->sectionSize(0) < before)
        header->resizeSection(0, before);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
}

void KtlgWidget::ktlg_select_all()
{
    ui->ktlg_view->selectAll();
    ktlg_buttons_manage();
}

// Selects the visible entries marked "Default" by the `MakroAttribute` constructor. The indexes
// come from the filter because the view's selection model works on that model. Without such an
// entry it returns false and leaves the present selection alone.
bool KtlgWidget::ktlg_select_master()
{
    QItemSelection selection;
    for (int row = 0; row < ktlg_filter->rowCount(); ++row) {
        const QModelIndex parent = ktlg_filter->index(row, 0);
        for (int child = 0; child < ktlg_filter->rowCount(parent); ++child) {
            const QModelIndex catalog = ktlg_filter->index(child, 1, parent);
            if (catalog.data(type_role).toString() == QLatin1String("Default"))
                selection.select(ktlg_filter->index(child, 0, parent), catalog);
        }
    }
    if (selection.isEmpty())
        return false;
    // The ranges are gathered first and applied in one call, so listeners get one change instead
    // of one per entry. `Rows` selects whole rows, without which `selectedRows` would not return
    // them.
    ui->ktlg_view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    ktlg_buttons_manage();
    return true;
}

void KtlgWidget::ktlg_select_none_clicked()
{
    ui->ktlg_view->clearSelection();
    ktlg_buttons_manage();
}

void KtlgWidget::ktlg_select_menu()
{
    MyContextMenu menu(QString(), QIcon(), false);
    menu.add_title(tr("Sélection"));
    menu.add_action(get_icon(select_all_icon), tr("Sélectionner tous"),
                    [this] { ktlg_select_all(); });
    menu.add_action(get_icon(select_all_icon), tr("Sélectionner les défauts"),
                    [this] { ktlg_select_master(); });
    menu.exec(below(ui->select_bt));
}

// Name and id are set together, since an entry carries both. With nothing selected no change is
// made, and the unsaved mark stays as it was.
void KtlgWidget::ktlg_set_catalog_name(const QString &catalog_name, const QString &catalog_id)
{
    const QList<MakroAttribute *> entries = selected_entries();
    for (MakroAttribute *entry : entries) {
        entry->setText(catalog_name);
        entry->catalog_id = catalog_id;
    }
    if (!entries.isEmpty())
        ui->save_bt->setEnabled(true);
}

void KtlgWidget::ktlg_curent_clicked()
{
    ktlg_set_catalog_name(catalog_current, ktlg_catalog_named);
}

void KtlgWidget::ktlg_default_clicked()
{
    // Each entry takes its own default name, so `ktlg_set_catalog_name`, which gives one name to
    // the whole selection, does not fit here.
    const QList<MakroAttribute *> entries = selected_entries();
    for (MakroAttribute *entry : entries) {
        entry->setText(entry->catalog_name_default);
        entry->catalog_id = ktlg_catalog_default;
    }
    if (!entries.isEmpty())
        ui->save_bt->setEnabled(true);
}

void KtlgWidget::ktlg_browser_clicked()
{
    const QStringList recent = settings_list(cat_list_file);
    // With no recent catalog the menu is skipped and the file choice opens directly.
    if (recent.isEmpty()) {
        ktlg_browser_catalog();
        return;
    }
    QStringList names;
    for (const QString &path : recent) {
        // Entries refer to a catalog by name, not by path: "Stock.v2.xml" gives "Stock.v2", and
        // files of the same name in different folders share one menu line.
        const QString name = QFileInfo(path).completeBaseName();
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    // Ignoring case puts "acier" before "Beton"; the plain comparison would list capitals first.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    MyContextMenu menu(QString(), QIcon(), false);
    menu.add_title(tr("Parcourir"));
    menu.add_action(get_icon(browser_icon), tr("Parcourir"), [this] { ktlg_browser_catalog(); });
    menu.add_title(tr("Autre"));
    for (const KtlgOtherDb &db : table_other_db) {
        const QString id = db.id.toString();
        const QString label = db.label.toString();
        // `id` and `label` are captured by value because they end with this pass of the loop,
        // before the menu opens.
        menu.add_action(get_icon(db.icon.toString()), label,
                        [this, id, label] { ktlg_set_catalog_name(label, id); });
    }
    menu.add_title(tr("Catalogues récents"));
    for (const QString &name : qAsConst(names))
        menu.add_action(get_icon(catalog_icon), name,
                        [this, name] { ktlg_set_catalog_name(name); });
    menu.exec(below(ui->browser_bt));
}

void KtlgWidget::ktlg_browser_catalog()
{
    const QString path =
        KtlgPicker::pick(this, file_path, tarvelo_datas ? tarvelo_datas->tarvelo_paths : nullptr);
    if (path.isEmpty())
        return;
    // Two separate refusals: an empty root name means the file could not be recognised, any other
    // wrong name that it is a different kind of file.
    const QString root = KtlgPicker::root_name(path);
    if (root.isEmpty()) {
        message(tr("Cette base de données n'a pas été reconnue."), error_icon);
        return;
    }
    if (root != QLatin1String("TarveloCatalog")) {
        message(tr("Le fichier ne semble pas être un Catalogue, désolé !"), error_icon);
        return;
    }
    ktlg_set_catalog_name(QFileInfo(path).completeBaseName());
    // Reached only by an accepted catalog, whose path goes to the same settings list that
    // `ktlg_browser_clicked` reads for its menu.
    settings_list(cat_list_file, path);
}

void KtlgWidget::ktlg_tools_clicked()
{
    MyContextMenu menu(QString(), QIcon(), false);
    menu.add_action(get_icon(refresh_icon), tr("Rafraichir"), [this] { ktlg_load_current_file(); });
    menu.addSeparator();
    menu.add_action(get_icon(open_icon), tr("Ouvrir le dossier"),
                    [this] { open_folder(QFileInfo(file_path).absolutePath()); });
    menu.add_action(get_icon(open_text_editor_icon), tr("Ouvrir le fichier"),
                    [this] { open_file(file_path); });
    menu.exec(below(ui->tools_bt));
}

// Offers the button actions at the pointer, reusing the buttons' tooltips as labels so that both
// share one translation.
void KtlgWidget::ktlg_menu(const QPoint &point)
{
    if (ktlg_model->rowCount() == 0)
        return;
    MyContextMenu menu(QString(), QIcon(), false);
    menu.add_title(ui->favorite_title->text());
    menu.add_action(get_icon(favorite_open_icon), ui->open_favorite_bt->toolTip(),
                    [this] { ktlg_favorite_open_clicked(); });
    menu.add_action(get_icon(favorite_save_icon), ui->save_favorite_bt->toolTip(),
                    [this] { ktlg_favorite_save_clicked(); });
    menu.add_title(ui->select_title->text());
    menu.add_action(get_icon(select_all_icon), tr("Sélectionner tous"),
                    [this] { ktlg_select_all(); });
    menu.add_action(get_icon(select_all_icon), tr("Sélectionner les défauts"),
                    [this] { ktlg_select_master(); });
    menu.add_action(get_icon(select_none_icon), ui->select_none_bt->toolTip(),
                    [this] { ktlg_select_none_clicked(); });
    // `ktlg_buttons_manage` keeps this button enabled only while an entry is selected, so its
    // state stands in for a second look at the selection.
    if (ui->current_bt->isEnabled()) {
        menu.add_title(ui->options_title->text());
        menu.add_action(get_icon(catalog_icon), ui->current_bt->toolTip(),
                        [this] { ktlg_curent_clicked(); });
        menu.add_action(get_icon(reset_icon), ui->default_bt->toolTip(),
                        [this] { ktlg_default_clicked(); });
        menu.add_action(get_icon(browser_icon), ui->browser_bt->toolTip(),
                        [this] { ktlg_browser_clicked(); });
    }
    // A scroll area reports the point in the coordinates of its viewport, not of the whole widget;
    // mapping from the view would shift the menu by the header.
    menu.exec(ui->ktlg_view->viewport()->mapToGlobal(point));
}

void KtlgWidget::ktlg_favorite_open_clicked()
{
    const QString path =
        KtlgPicker::pick(this, file_path, tarvelo_datas ? tarvelo_datas->tarvelo_paths : nullptr);
    if (path.isEmpty())
        return;
    if (KtlgPicker::root_name(path) != QLatin1String("CatalogData")) {
        message(tr("Cette base de données n'a pas été reconnue."), error_icon);
        return;
    }
    // The model now holds the favorite while the host file is unchanged, so the load counts as an
    // unsaved edit. `ktlg_light_favorite_changed` writes at once instead.
    if (ktlg_load_file(path, false))
        ui->save_bt->setEnabled(true);
}

void KtlgWidget::ktlg_favorite_save_clicked()
{
    const QString path = KtlgPicker::pick(
        this, file_path, tarvelo_datas ? tarvelo_datas->tarvelo_paths : nullptr, true);
    if (path.isEmpty())
        return;
    // Writes a copy elsewhere, so `save_bt` keeps its state: changes not yet in `file_path` are
    // still pending.
    ktlg_save_xml(path);
}

// True means the window may close: nothing is pending, the changes are dropped, or the save
// succeeded.
bool KtlgWidget::ktlg_save_ask()
{
    if (!ui->save_bt->isEnabled())
        return true;
    return ask_save_changes(tr("Voulez-vous enregistrer les modifications ?"), tr("Non"),
                            [this] { return ktlg_save_xml_current(); });
}

// The quit button goes through `close()` too, so both ways out ask the same question; ignoring the
// event keeps the window open.
void KtlgWidget::closeEvent(QCloseEvent *event)
{
    if (!ktlg_save_ask()) {
        event->ignore();
        return;
    }
    event->accept();
}
