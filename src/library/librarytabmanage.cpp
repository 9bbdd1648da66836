/*
 * Runs the management page of the library window: a list of categories filters a table of
 * libraries, and switching a library on or off opens or closes its tab. The rows live in
 * library_model, while the table shows them through library_filter, so a row number or index of
 * one must be mapped before it is used with the other. A library is tied to its tab by its title
 * alone. library_initialize has to fill the model first, since both save methods return without
 * writing until it has run. Adding, changing and deleting touch the model and mark the list as
 * changed; library_save_config then writes the whole model at once. Dropped files pass through
 * detection before they join the same path as libraries added by hand.
 */
#include "librarytabmanage.h"

#include "ui_librarytabmanage.h"

#include "detectioncache.h"
#include "library.h"
#include "librarymodify.h"

#include "foundation/databasekinds.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/pathtools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/systemtools.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/usermessage.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QUrl>

using json = nlohmann::ordered_json;

namespace {

// These two words are the state stored in the cells of the used column and compared throughout.
// They are not translated, and a row with another text there can be neither switched, modified nor
// saved.
const QString on_text = QStringLiteral("on");
const QString off_text = QStringLiteral("off");
const QColor used_color(0xba, 0xd0, 0xe7);

// Each category keeps its key under this role: its label follows the interface language.
constexpr int category_key_role = Qt::UserRole + 1;
const QString category_all;
// This key matches no kind by itself: category_filter replaces it with the list of external kinds
// before a filter is built.
const QString category_others = QStringLiteral("*others");

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("library"), QStringLiteral("LibraryTabManage"), function, detail});
}

// Cells that sort a column but are not meant to be read.
void hide_text(QStandardItem *item)
{
    QFont font = item->font();
    font.setPointSize(1);
    item->setFont(font);
    item->setForeground(QColor(255, 255, 255, 255));
}

// Gives no value when the key is missing or holds something other than an integer, so a setting
// stored as 1.0 or "1" counts as absent and the caller falls back to its default.
std::optional<int> json_int(const json &datas, const char *key)
{
    const auto found = datas.find(key);
    if (found == datas.end() || !found->is_number_integer())
        return std::nullopt;
    return found->get<int>();
}

// A missing key and a value that is not text both come back as an empty string, so callers test
// for empty and need no separate error path.
QString json_string(const json &datas, const char *key)
{
    const auto found = datas.find(key);
    if (found == datas.end() || !found->is_string())
        return QString();
    return json_text(*found);
}

} // namespace

LibraryTabManage::LibraryTabManage(Library *widget_library)
    : ui(std::make_unique<Ui::LibraryTabManage>()), widget_library(widget_library)
{
    ui->setupUi(this);
    bind_button_keys(this);
    // The page works directly on the window's tab widget: it counts, searches and removes tabs
    // there, with its own page expected at index 0.
    library_tabs = widget_library->tabs();
    detection_cache = new DetectionCache(this);
    widget_library_modify = new LibraryModify(this);
    connect(widget_library_modify, &LibraryModify::save_add, this,
            [this](const QString &title, const QString &path, const QString &kind) {
                library_add_action(title, path, kind);
            });
    connect(widget_library_modify, &LibraryModify::save_modifications, this,
            &LibraryTabManage::library_modify_action);
    for (const DatabaseKind &kind : bdd_icons_dict)
        bdd_type_list.append(kind.kind);

    get_look_tableview(ui->category);
    category_model = new QStandardItemModel(this);
    categories_initialize();
    ui->category->setModel(category_model);
    ui->category->horizontalHeader()->setFixedHeight(24);
    ui->category->horizontalHeader()->setStretchLastSection(true);
    ui->category->verticalHeader()->hide();
    ui->category->setAlternatingRowColors(true);
    ui->category->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->category->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->category->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->category->setCurrentIndex(category_model->index(0, 0));
    // The connection must come after setModel, which gives the view a new selection model, and
    // after the first setCurrentIndex. category_changed uses library_filter, which is created
    // further down, so a signal sent before that point would reach an unset pointer.
    connect(ui->category->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { category_changed(current); });

    get_look_tableview(ui->library);
    library_model = new QStandardItemModel(this);
    model_headers();
    library_filter = new QSortFilterProxyModel(this);
    library_filter->setSourceModel(library_model);
    // The categories filter on the kind column. library_header_manage hides that column in the
    // view, but the proxy still reads it.
    library_filter->setFilterKeyColumn(bdd_type_col);
    library_filter->setSortLocaleAware(true);
    ui->library->setModel(library_filter);
    ui->library->verticalHeader()->hide();
    ui->library->setAlternatingRowColors(true);
    ui->library->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->library->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->library->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->library->setIconSize(QSize(20, 20));
    ui->library->setTextElideMode(Qt::ElideLeft);
    ui->library->setWordWrap(false);
    ui->library->setSortingEnabled(true);
    library_header_manage();
    connect(ui->library, &QTableView::doubleClicked, this,
            &LibraryTabManage::library_double_clicked);
    connect(ui->library->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { library_selection_changed(current); });
    connect(ui->library, &QWidget::customContextMenuRequested, this,
            &LibraryTabManage::library_menu_show);
    // A new sort moves the current row elsewhere in the table, so the view is scrolled to bring it
    // back to the centre.
    connect(ui->library->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this] { library_scroll(); });

    connect(ui->library_add, &QPushButton::clicked, this, &LibraryTabManage::library_add_clicked);
    connect(ui->library_del, &QPushButton::clicked, this,
            &LibraryTabManage::library_delete_clicked);
    connect(ui->library_modify, &QPushButton::clicked, this,
            &LibraryTabManage::library_modify_clicked);
    connect(ui->library_help, &QPushButton::clicked, this, &LibraryTabManage::library_help_show);
    connect(ui->quit, &QPushButton::clicked, widget_library, &QWidget::close);
}

// The destructor is defined here because unique_ptr needs the full Ui::LibraryTabManage to delete
// it, and ui_librarytabmanage.h provides it in this file.
LibraryTabManage::~LibraryTabManage() = default;

void LibraryTabManage::language_changed()
{
    ui->retranslateUi(this);
    widget_library_modify->language_changed();
    model_headers();
    categories_translate();
    // This must follow model_headers: the width of the used column is computed from its caption,
    // which has just changed language.
    library_header_manage();
}

// The labels follow the column order icon, title, path, kind, used, the same order in which
// library_add_action appends its cells. On an empty model, setting the labels also creates the
// five columns, which library_header_manage needs before it can size them.
void LibraryTabManage::model_headers()
{
    library_model->setHorizontalHeaderLabels(
        {QString(), tr("Titre"), tr("Chemin"), tr("Type"), tr("Actif")});
}

void LibraryTabManage::categories_initialize()
{
    category_model->clear();
    // The order of this list matters. The entry for all kinds must stay in row 0, because
    // catagory_choose treats row 0 as showing everything and library_initialize falls back to it.
    // The settings file stores the row number, so inserting an entry in the middle makes a saved
    // number reopen another category.
    const QVector<QPair<QString, QString>> categories = {
        {category_all, external_bdd_all_icon},
        {bdd_type_xml, catalog_icon},
        {bdd_type_fav, attribute_model_show_icon},
        {bdd_type_velkor, tarvelo_icon},
        {bdd_type_zorv, external_bdd_zorv_icon},
        {bdd_type_pendrix, external_bdd_pendrix_icon},
        {bdd_type_excel, excel_icon},
        {category_others, external_bdd_show_icon},
    };
    for (const auto &category : categories) {
        auto *item = new QStandardItem(get_icon(category.second), QString());
        item->setData(category.first, category_key_role);
        category_model->appendRow(item);
    }
    categories_translate();
}

// Only the texts change; the keys under category_key_role stay, so the current category and its
// filter survive a change of language.
void LibraryTabManage::categories_translate()
{
    category_model->setHorizontalHeaderLabels({tr("Type")});
    for (int row = 0; row < category_model->rowCount(); ++row) {
        QStandardItem *item = category_model->item(row);
        item->setText(category_label(item->data(category_key_role).toString()));
    }
}

// Kinds without a case of their own are shown under their key, untranslated. library_add_clicked
// compares these labels to choose a start folder and rebuilds the favourites label in the same
// way, so a change of wording here has to be made there too.
QString LibraryTabManage::category_label(const QString &key)
{
    if (key == category_all)
        return tr("Toutes");
    if (key == bdd_type_fav)
        return QStringLiteral("Tarvelo - ") + tr("Favoris");
    if (key == category_others)
        return tr("Autres");
    return key;
}

// -------------------------------------------------------------------------------------------
// Categories

QString LibraryTabManage::category_filter(const QString &key)
{
    // A category that groups several kinds becomes an alternation: kinds A and B give the pattern
    // A|B, which accepts a row of either kind. The pattern is not anchored, so a key also accepts
    // a kind that merely contains it.
    if (key == category_others)
        return categories_extern.join(QLatin1Char('|'));
    if (key == bdd_type_pendrix)
        return categories_pendrix.join(QLatin1Char('|'));
    if (key == bdd_type_zorv)
        return categories_zorv.join(QLatin1Char('|'));
    return key;
}

// Returns -1 when no category is current; callers must test for it before they use the row in
// category_model.
int LibraryTabManage::current_category() const
{
    const QModelIndex index = ui->category->currentIndex();
    return index.isValid() ? index.row() : -1;
}

bool LibraryTabManage::category_changed(const QModelIndex &index)
{
    if (!index.isValid()) {
        library_filter->setFilterRegularExpression(QString());
        library_header_manage();
        library_selection_changed(ui->library->currentIndex());
        library_buttons_refresh();
        return false;
    }
    const QString key = index.siblingAtColumn(0).data(category_key_role).toString();
    // The filter is set before the current row is read, because filtering can remove that row from
    // the view and change or clear the current index.
    library_filter->setFilterRegularExpression(QRegularExpression(category_filter(key)));
    library_header_manage();
    const QModelIndex current = ui->library->currentIndex();
    // Making the first row current triggers library_selection_changed through the selection model.
    // When no new row is chosen that signal may not come, so the method is called directly to
    // bring the delete button up to date.
    if (!current.isValid() && library_filter->rowCount() > 0)
        ui->library->setCurrentIndex(library_filter->index(0, title_col));
    else
        library_selection_changed(current);
    library_scroll();
    // A switch button belongs to a row of the proxy and is lost when the row is filtered out. Rows
    // that have just come back would show no button without this call.
    library_buttons_refresh();
    return true;
}

// Maps the kind of a database to the key of the category that lists it. The groups are tested in
// order, so a kind present in two of them goes to the first, and a kind in none of them is its own
// category key.
QString LibraryTabManage::category_convert(const QString &bdd_type)
{
    if (categories_zorv.contains(bdd_type))
        return bdd_type_zorv;
    if (categories_pendrix.contains(bdd_type))
        return bdd_type_pendrix;
    if (categories_extern.contains(bdd_type))
        return category_others;
    return bdd_type;
}

bool LibraryTabManage::catagory_choose(const QString &bdd_type)
{
    const QString key = category_convert(bdd_type);
    const int row = current_category();
    if (row < 0)
        return false;
    // The list stays where it is when it already shows the kind, either through the row for all
    // kinds or through the matching category. Otherwise the loop changes the current category,
    // which runs category_changed and refilters the table.
    if (row == 0 || category_model->item(row)->data(category_key_role).toString() == key)
        return true;
    for (int index = 0; index < category_model->rowCount(); ++index) {
        if (category_model->item(index)->data(category_key_role).toString() == key) {
            ui->category->setCurrentIndex(category_model->index(index, 0));
            return true;
        }
    }
    // No category carries this key: the current one is kept, and the caller must expect the row to
    // remain hidden.
    return false;
}

// -------------------------------------------------------------------------------------------
// The table

void LibraryTabManage::library_header_manage()
{
    // The sections must already exist, so on an empty model model_headers has to run first. Title
    // and used columns take the room their content asks for, and the path column stretches over
    // what is left.
    QHeaderView *header = ui->library->horizontalHeader();
    header->setFixedHeight(24);
    header->setSectionResizeMode(icon_col, QHeaderView::Fixed);
    ui->library->setColumnWidth(icon_col, 35);
    ui->library->setColumnHidden(bdd_type_col, true);
    // A caption that needs 64 pixels gives a width of 64, and one that needs 40 still gets 50.
    header->setSectionResizeMode(used_col, QHeaderView::Fixed);
    // Narrow for the switch, yet wide enough for its caption in every language.
    ui->library->setColumnWidth(used_col, std::max(50, header->sectionSizeHint(used_col)));
    header->setSectionResizeMode(title_col, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(bdd_path_col, QHeaderView::Stretch);
}

// Searches the shown rows only, so a library hidden by the current category is not found and the
// selection stays unchanged.
bool LibraryTabManage::library_select_row(const QString &title)
{
    for (int row = 0; row < library_filter->rowCount(); ++row) {
        const QModelIndex index = library_filter->index(row, title_col);
        if (index.data().toString() == title) {
            ui->library->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

// Expects an index of library_model, since mapFromSource does not accept an index of the proxy.
bool LibraryTabManage::library_select_row_by_qm(const QModelIndex &index)
{
    if (!index.isValid())
        return false;
    QModelIndex shown = library_filter->mapFromSource(index.siblingAtColumn(title_col));
    // The row is hidden by the current category, so the category of its kind is opened first. The
    // index is then mapped a second time because the rows of the proxy have changed.
    if (!shown.isValid()) {
        const std::optional<QString> kind = find_qm_text(index, bdd_type_col);
        if (!kind)
            return false;
        catagory_choose(*kind);
        shown = library_filter->mapFromSource(index.siblingAtColumn(title_col));
        if (!shown.isValid())
            return false;
    }
    ui->library->setCurrentIndex(shown);
    return true;
}

void LibraryTabManage::library_selection_changed(const QModelIndex &index)
{
    if (!index.isValid()) {
        library_used_manage(std::nullopt);
        return;
    }
    library_used_manage(find_qm_text(index, used_col));
}

void LibraryTabManage::library_used_manage(const std::optional<QString> &state)
{
    // Without a known state the button is disabled too. A library in use has an open tab tied to
    // its row, so it must be switched off before it can be deleted.
    ui->library_del->setEnabled(state && *state != on_text);
}

void LibraryTabManage::library_double_clicked(const QModelIndex &index)
{
    // The used column has its own switch button; reacting to a double click there as well could
    // switch the library a second time.
    if (!index.isValid() || index.column() == used_col)
        return;
    library_used_clicked();
}

void LibraryTabManage::library_scroll()
{
    const QModelIndex current = ui->library->currentIndex();
    if (current.isValid())
        ui->library->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

// Takes an index of the proxy, as the view does. The view owns the button once it is set and
// deletes the one it replaces, so the method can be called again for the same cell.
void LibraryTabManage::library_button_creation(const QModelIndex &index, const QString &name)
{
    auto *button = new QPushButton;
    button->setFlat(true);
    button->setIcon(get_icon(name == on_text ? on_icon : off_icon));
    button->setIconSize(QSize(20, 20));
    // Sorting and filtering move rows after the button was made, so its row is searched at the
    // time of the click by comparing widgets. A row number kept in the lambda would soon point to
    // another library.
    connect(button, &QPushButton::clicked, this, [this, button] {
        // The button's row becomes current before it is switched.
        for (int row = 0; row < library_filter->rowCount(); ++row) {
            const QModelIndex cell = library_filter->index(row, used_col);
            if (ui->library->indexWidget(cell) == button) {
                ui->library->setCurrentIndex(cell.siblingAtColumn(title_col));
                library_used_clicked();
                return;
            }
        }
    });
    ui->library->setIndexWidget(index, button);
}

void LibraryTabManage::library_buttons_refresh()
{
    for (int row = 0; row < library_filter->rowCount(); ++row) {
        const QModelIndex cell = library_filter->index(row, used_col);
        library_button_creation(cell, cell.data().toString());
    }
}

// Turns the current row of the view into an index of library_model, the kind of index
// library_used_action requires. The result is invalid when no row is current.
QModelIndex LibraryTabManage::current_model_index() const
{
    const QModelIndex current = ui->library->currentIndex();
    if (!current.isValid())
        return QModelIndex();
    return library_filter->mapToSource(current);
}

// -------------------------------------------------------------------------------------------
// Reading and finding

std::optional<QString> LibraryTabManage::find_qm_text(const QModelIndex &index, int column)
{
    // The sibling is looked up in the model the index belongs to, so indexes of the proxy and of
    // library_model both work. No value means an invalid index or a cell without text; an empty
    // text is still a value.
    const QModelIndex cell = find_qm(index, column);
    if (!cell.isValid())
        return std::nullopt;
    const QVariant data = cell.data();
    if (data.userType() != QMetaType::QString)
        return std::nullopt;
    return data.toString();
}

QModelIndex LibraryTabManage::find_qm(const QModelIndex &index, int column)
{
    if (!index.isValid())
        return QModelIndex();
    return index.siblingAtColumn(column);
}

// Searches library_model and not the proxy, so libraries hidden by the current category are found
// too. The comparison is exact and the first match wins, which is why titles have to be unique.
QModelIndex LibraryTabManage::find_qm_title(const QString &title) const
{
    for (int row = 0; row < library_model->rowCount(); ++row) {
        const QModelIndex index = library_model->index(row, title_col);
        if (index.data().toString() == title)
            return index;
    }
    return QModelIndex();
}

QString LibraryTabManage::find_bdd_path_file(const QString &title) const
{
    const QModelIndex index = find_qm_title(title);
    return find_qm_text(index, bdd_path_col).value_or(QString());
}

QStringList LibraryTabManage::library_find_all_titles() const
{
    QStringList titles;
    for (int row = 0; row < library_model->rowCount(); ++row) {
        const QString title = library_model->index(row, title_col).data().toString();
        // Titles are listed in upper case: Bois is stored as BOIS. A title must be put in upper
        // case before it is looked up in this list.
        if (!title.isEmpty())
            titles.append(title.toUpper());
    }
    return titles;
}

QString LibraryTabManage::library_find_title(const QString &current_title,
                                             const QStringList &titles_list) const
{
    return library_unique_title(current_title, titles_list, tr("Bible externe"));
}

void LibraryTabManage::library_initialize()
{
    if (initialize_ok)
        return;
    const LibraryConfigRead read = library_config_read();
    m_config_damaged = read.damaged;
    m_list_changed = false;
    if (read.damaged) {
        MessageDialog(read.copy_failure.isEmpty()
                          ? tr("La liste des bibliothèques externes est illisible : elle n'a pas "
                               "été modifiée et une copie a été faite.") +
                                QStringLiteral("\n") + read.backup_path
                          : tr("La liste des bibliothèques externes est illisible : elle n'a pas "
                               "été modifiée, mais sa copie n'a pas pu être faite.") +
                                QStringLiteral("\n") + read.copy_failure,
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), error_icon);
    }
    for (const QString &title : read.fic_titles) {
        Q_UNUSED(title)
        MessageDialog(tr("Attention : Le format de fichier Fic de GIMI n'est plus pris en "
                         "charge.\nVous pouvez désormais exporter votre bibliothèque GIMI au "
                         "format XML.\nPour plus d'informations, contactez la société Euriciel."));
    }
    // The rows receive their state straight from the entries and library_add_action opens no tab,
    // so the tabs need the second loop. It has its own order, which is that of the tabs and not of
    // the rows.
    for (const LibraryEntry &entry : read.entries)
        library_add_action(entry.title, entry.path, entry.kind, entry.used);
    // The tabs come back where the user left them.
    for (const LibraryEntry &entry : library_tabs_order(read.entries))
        widget_library->tab_add(entry.title, entry.path, entry.kind);

    const json settings = settings_read(library_setting_file);
    const std::optional<int> order = json_int(settings, "order");
    const std::optional<int> order_col = json_int(settings, "order_col");
    // Column and direction are useful only together, so one without the other leaves the table's
    // sort alone. The value 1 stands for descending and other values for ascending, as
    // library_save_setting writes them.
    if (order && order_col) {
        const Qt::SortOrder sort = *order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
        ui->library->sortByColumn(*order_col, sort);
        ui->library->horizontalHeader()->setSortIndicator(*order_col, sort);
    }
    // Set before the test for an empty table, so an empty list counts as loaded and can be saved.
    // Until this line, a save requested while rows and tabs are being added returns without
    // writing a half-filled list.
    initialize_ok = true;
    if (library_model->rowCount() == 0)
        return;
    const std::optional<int> category = json_int(settings, "category");
    ui->category->setCurrentIndex(category_model->index(category.value_or(0), 0));
    if (!category)
        ui->category->setCurrentIndex(category_model->index(0, 0));
    // The category is restored before the title, because library_select_row sees only the rows
    // that pass the filter. Without a saved title the first shown row is selected.
    const QString title = json_string(settings, "title");
    if (!title.isEmpty()) {
        library_select_row(title);
    } else if (library_filter->rowCount() > 0) {
        ui->library->setCurrentIndex(library_filter->index(0, title_col));
        ui->library->selectRow(0);
    }
    // library_add_action creates no button while the page is hidden, so the shown rows receive
    // theirs here, after sorting and filtering.
    library_buttons_refresh();
}

void LibraryTabManage::library_reset()
{
    if (!initialize_ok || library_model->rowCount() == 0)
        return;
    // clear() removes the columns and their captions along with the rows, so model_headers must
    // rebuild them before the widths are set.
    library_model->clear();
    model_headers();
    library_header_manage();
}

// -------------------------------------------------------------------------------------------
// Adding, changing, deleting

void LibraryTabManage::library_add_clicked()
{
    const int category = current_category();
    if (category < 0)
        return;
    // The displayed label decides which folder setting the dialog starts from. The row for all
    // kinds, for instance, matches no case and keeps path_open. A setting that is missing or is
    // not text gives an empty start folder.
    const QString label = category_model->item(category)->text();
    QString key = QStringLiteral("path_open");
    if (label == bdd_type_zorv)
        key = QStringLiteral("path_zorv");
    else if (label == bdd_type_xml)
        key = QStringLiteral("path_cat");
    else if (label == QStringLiteral("Tarvelo - ") + tr("Favoris"))
        key = QStringLiteral("path_favorites");
    else if (label == bdd_type_velkor)
        key = QStringLiteral("path_velkor");
    const std::optional<json> folder = settings_get(library_setting_file, key);
    const QString default_path = folder && folder->is_string() ? json_text(*folder) : QString();
    const QStringList titles = library_find_all_titles();
    windows_mover.move_center_main(widget_library_modify);
    // The last argument tells an addition from a change, for which library_modify_show passes
    // true. The dialog answers through save_add, which leads to library_add_action.
    widget_library_modify->tab_modify_show(bdd_type_xml, QString(),
                                           library_find_title(QString(), titles), titles, false,
                                           default_path, false);
}

// Adds a row to the model without opening a tab, even when used_bool is true: the caller has to
// open it. An unknown kind is logged and dropped before the list is marked as changed. The file is
// not written here.
void LibraryTabManage::library_add_action(const QString &title, const QString &bdd_path_file,
                                          const QString &bdd_type, bool used_bool)
{
    const int kind_index = bdd_kind_index(bdd_type);
    if (kind_index < 0) {
        log_line(QStringLiteral("library_add_action"),
                 QStringLiteral("unknown kind : ") + bdd_type);
        return;
    }
    m_list_changed = true;
    // The icon cell carries the index of the kind as hidden text, so the column sorts by kind. The
    // text is padded to two digits because it is compared as text: 3 becomes 03 and comes before
    // 10, whereas a plain 3 would come after it.
    auto *icon_item =
        new QStandardItem(get_icon(bdd_kind_icon(bdd_type)),
                          QStringLiteral("%1").arg(kind_index, 2, 10, QLatin1Char('0')));
    hide_text(icon_item);
    auto *title_item = new QStandardItem(title);
    auto *path_item = new QStandardItem(bdd_path_file);
    path_item->setToolTip(bdd_path_file);
    auto *type_item = new QStandardItem(bdd_type);
    const QString state = used_bool ? on_text : off_text;
    auto *used_item = new QStandardItem(state);
    hide_text(used_item);
    used_item->setTextAlignment(Qt::AlignCenter);
    used_item->setToolTip(state);
    if (used_bool)
        used_item->setBackground(used_color);
    library_model->appendRow({icon_item, title_item, path_item, type_item, used_item});

    // While the page is hidden, as when rows are loaded before it is shown, the row is stored
    // without touching category, buttons or selection.
    if (!isVisible())
        return;
    // The category is changed before the mapping, since a row that the filter hides has no index
    // in the proxy and could get neither a button nor the selection.
    catagory_choose(bdd_type);
    const QModelIndex shown = library_filter->mapFromSource(used_item->index());
    if (shown.isValid())
        library_button_creation(shown, state);
    library_header_manage();
    library_select_row(title);
}

void LibraryTabManage::library_add_drop(const QString &bdd_type, const QString &bdd_path_file,
                                        const QString &title)
{
    // The detected title may already be taken, so a free one is derived from the titles in the
    // table. The library arrives switched off.
    library_add_action(library_find_title(title, library_find_all_titles()), bdd_path_file,
                       bdd_type, false);
}

void LibraryTabManage::library_modify_clicked()
{
    library_modify_show(current_model_index());
}

void LibraryTabManage::library_modify_tab(const QString &title)
{
    // Starts from the title on a tab, so the row is found even when the current category hides it.
    const QModelIndex index = find_qm_title(title);
    if (!index.isValid()) {
        log_line(QStringLiteral("library_modify_tab"), QStringLiteral("no library : ") + title);
        return;
    }
    library_modify_show(index);
}

void LibraryTabManage::library_modify_show(const QModelIndex &index)
{
    const std::optional<QString> title = find_qm_text(index, title_col);
    const std::optional<QString> path = find_qm_text(index, bdd_path_col);
    const std::optional<QString> kind = find_qm_text(index, bdd_type_col);
    const std::optional<QString> state = find_qm_text(index, used_col);
    if (!title || !path || !kind || !state || (*state != on_text && *state != off_text))
        return;
    // The dialog starts in the folder that holds the database. A library reached by URL has no
    // folder, so the URL itself is passed.
    const QString default_path =
        library_is_url(*path) ? *path : find_folder_path(library_native_path(*path));
    windows_mover.move_center_main(widget_library_modify);
    widget_library_modify->tab_modify_show(*kind, *path, *title, library_find_all_titles(),
                                           *state == on_text, default_path, true);
}

void LibraryTabManage::library_modify_action(const QString &bdd_type, const QString &bdd_path_file,
                                             const QString &title, const QString &original_title)
{
    // The row is found by the title it had when the dialog opened, because the new title is not in
    // the table yet. If that row has gone, there is no state and nothing is changed.
    const QModelIndex index = find_qm_title(original_title);
    const std::optional<QString> state = find_qm_text(index, used_col);
    if (!state || (*state != on_text && *state != off_text) || bdd_kind_index(bdd_type) < 0)
        return;
    const int row = index.row();
    const int sorted = ui->library->horizontalHeader()->sortIndicatorSection();
    QList<int> changed;
    m_list_changed = true;
    QStandardItem *type_item = library_model->item(row, bdd_type_col);
    if (type_item->text() != bdd_type) {
        QStandardItem *icon_item = library_model->item(row, icon_col);
        icon_item->setIcon(get_icon(bdd_kind_icon(bdd_type)));
        icon_item->setText(
            QStringLiteral("%1").arg(bdd_kind_index(bdd_type), 2, 10, QLatin1Char('0')));
        changed << icon_col << bdd_type_col;
    }
    QStandardItem *title_item = library_model->item(row, title_col);
    if (title_item->text() != title) {
        title_item->setText(title);
        // Only a library in use has a tab to rename. Tab and row must keep the same title, or
        // library_used_action could no longer find the tab to close it.
        if (*state == on_text)
            widget_library->tab_renamed(original_title, title);
        changed << title_col;
    }
    QStandardItem *path_item = library_model->item(row, bdd_path_col);
    if (path_item->text() != bdd_path_file) {
        path_item->setText(bdd_path_file);
        path_item->setToolTip(bdd_path_file);
        changed << bdd_path_col;
    }
    // The filter reads this column, so the new kind can make the row leave the shown category. The
    // row number belongs to library_model and stays valid when that happens.
    if (type_item->text() != bdd_type)
        type_item->setText(bdd_type);
    // The row may have moved only if the column that sorts the table was changed. With a sort on
    // the title, a rename scrolls to the row's new place, while a new path leaves the view still.
    if (changed.contains(sorted))
        library_scroll();
}

void LibraryTabManage::library_delete_clicked()
{
    const QModelIndex index = current_model_index();
    const std::optional<QString> state = find_qm_text(index, used_col);
    // The state is checked again here, whatever the button shows, because deleting the row of a
    // library in use would leave its tab without a row.
    if (!state || *state == on_text)
        return;
    const MessageDialog question(tr("Voulez-vous supprimer la bibliothèque ?"), QString(),
                                 QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
                                 QStringLiteral("Ok"), tr("Non"), QString(), QString(), save_icon);
    if (question.response() != QMessageBox::Ok)
        return;
    m_list_changed = true;
    // The row is removed through the proxy, so the number has to come from the view's current
    // index. The row of the index read above counts in library_model and differs as soon as the
    // table is sorted or filtered.
    library_filter->removeRow(ui->library->currentIndex().row());
}

// -------------------------------------------------------------------------------------------
// Use

void LibraryTabManage::library_used_clicked()
{
    const QModelIndex index = current_model_index();
    if (!index.isValid())
        return;
    library_used_action(index);
}

void LibraryTabManage::library_used_changed(int tab_index)
{
    // The tab is matched to its row by its text, then goes through the same switch as the button
    // in the table. For an open tab whose row is on, this closes it.
    const QModelIndex index = find_qm_title(library_tabs->tabText(tab_index));
    if (!index.isValid())
        return;
    library_used_action(index);
}

void LibraryTabManage::use_cell_paint(const QModelIndex &used_index, bool on)
{
    QStandardItem *item = library_model->itemFromIndex(used_index);
    if (on)
        item->setBackground(used_color);
    else
        item->setBackground(library_model->item(used_index.row(), title_col)->background());
}

// Switches a library on or off and keeps cell, button, tab and file in step. The index must belong
// to library_model. The checks that can refuse the switch come before the first change, so a
// refusal leaves row and tab as they were.
void LibraryTabManage::library_used_action(const QModelIndex &index)
{
    const std::optional<QString> title = find_qm_text(index, title_col);
    const std::optional<QString> state = find_qm_text(index, used_col);
    if (!title || !state || (*state != on_text && *state != off_text))
        return;
    const QModelIndex used_index = index.siblingAtColumn(used_col);
    const QModelIndex shown = library_filter->mapFromSource(used_index);
    QPushButton *button = nullptr;
    // A row hidden by the category has no button and can still be switched, which is needed when
    // its tab is closed. A shown row without a button stops the action.
    if (shown.isValid()) {
        button = qobject_cast<QPushButton *>(ui->library->indexWidget(shown));
        if (!button)
            return;
    }
    QString new_state;
    if (*state == off_text) {
        // The count includes the management tab, hence the strict comparison. With a limit of 10,
        // ten libraries and the management tab make 11 and the next one is refused, while nine
        // make 10 and a tenth is accepted.
        if (library_tabs->count() > tab_max_count) {
            MessageDialog(tr("Vous avez atteint le nombre maximun de bibliothèques externes."),
                          QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                          QString(), QString(), QString(), warning_icon);
            return;
        }
        const std::optional<QString> path = find_qm_text(index, bdd_path_col);
        const std::optional<QString> kind = find_qm_text(index, bdd_type_col);
        if (!path || !kind)
            return;
        use_cell_paint(used_index, true);
        widget_library->tab_add(*title, *path, *kind);
        new_state = on_text;
    } else {
        int tab_index = -1;
        // The search starts at 1 to leave out the management tab. If no tab has the title, the row
        // keeps its state.
        for (int tab = 1; tab < library_tabs->count(); ++tab) {
            if (library_tabs->tabText(tab) == *title) {
                tab_index = tab;
                break;
            }
        }
        if (tab_index < 0)
            return;
        use_cell_paint(used_index, false);
        // The page is fetched before removeTab, after which the index refers to another tab.
        // removeTab does not delete the page, so that is done here, and deleteLater waits until
        // control is back in the event loop in case the call came from the page itself.
        QWidget *page = library_tabs->widget(tab_index);
        library_tabs->removeTab(tab_index);
        page->deleteLater();
        // The tabs after the closed one have moved down by one position, so the window is told to
        // update its shortcuts.
        widget_library->tab_redefine_shortcut();
        if (library_tabs->currentIndex() != 0)
            library_tabs->setCurrentIndex(0);
        new_state = off_text;
    }
    QStandardItem *used_item = library_model->itemFromIndex(used_index);
    // With a sort on the used column this write can move the row in the proxy. The button was
    // therefore looked up earlier; the proxy index taken at the start may no longer be its cell.
    used_item->setText(new_state);
    used_item->setToolTip(new_state);
    if (button)
        button->setIcon(get_icon(new_state == on_text ? on_icon : off_icon));
    library_used_manage(new_state);
    m_list_changed = true;
    // A switch is written at once, and since the whole table is saved, additions, changes and
    // deletions made since the last save go with it.
    library_save_config();
}

// -------------------------------------------------------------------------------------------
// Saving

void LibraryTabManage::library_save_action()
{
    // One message for both files.
    const UserMessageGroup group;
    library_save_setting();
    library_save_config();
}

// Returns 0 for a title without a tab. That is also the index of the management tab, so a result
// of 0 means that the library is not open, and open libraries give 1 or more.
int LibraryTabManage::get_index_tab_by_name(const QString &title) const
{
    for (int index = library_tabs->count() - 1; index >= 0; --index) {
        if (library_tabs->tabText(index) == title)
            return index;
    }
    return 0;
}

// Returns false only when the write failed. When there is nothing to write yet, or an unreadable
// list must be left alone, the result is true.
bool LibraryTabManage::library_save_config()
{
    if (!initialize_ok)
        return true;
    // An unreadable list stays as it was until the user changes the list.
    if (m_config_damaged && !m_list_changed)
        return true;
    QVector<LibraryEntry> entries;
    for (int row = 0; row < library_model->rowCount(); ++row) {
        const QModelIndex index = library_model->index(row, title_col);
        const std::optional<QString> title = find_qm_text(index, title_col);
        const std::optional<QString> path = find_qm_text(index, bdd_path_col);
        const std::optional<QString> kind = find_qm_text(index, bdd_type_col);
        const std::optional<QString> state = find_qm_text(index, used_col);
        // A row that lacks a cell or has a state other than the two known ones is left out of the
        // file, and the other rows are still saved.
        if (!title || !path || !kind || !state || (*state != on_text && *state != off_text))
            continue;
        entries.append({*title, *path, *kind, *state == on_text});
    }
    // The tab positions are asked for by title while the document is built, so they reflect the
    // order of the tabs at this moment.
    const json document = library_config_document(
        entries, [this](const QString &title) { return get_index_tab_by_name(title); });
    // A refused backup and the failed write make one message.
    const UserMessageGroup group;
    QString error;
    if (settings_save(library_config_file, document, &error)) {
        // The file now holds the list from the table, so later saves are no longer held back.
        // After a failed write the flag stays as it was.
        m_config_damaged = false;
        return true;
    }
    log_line(QStringLiteral("library_save_config"), error);
    if (!error.isEmpty())
        show_user_message(error, error_icon);
    return false;
}

void LibraryTabManage::library_save_setting()
{
    // Before the list was loaded the header holds Qt's defaults, not the user's sort.
    if (!initialize_ok)
        return;
    // The file is read first and then completed, so that keys not handled here, such as the start
    // folders read by library_add_clicked, are kept.
    json settings = settings_read(library_setting_file);
    QHeaderView *header = ui->library->horizontalHeader();
    if (header) {
        settings["order"] = header->sortIndicatorOrder() == Qt::DescendingOrder ? 1 : 0;
        settings["order_col"] = header->sortIndicatorSection();
    }
    const int category = current_category();
    // Without a current category, or without a selected title further down, the value from an
    // earlier session stays in the file.
    if (category >= 0)
        settings["category"] = category;
    const std::optional<QString> title = find_qm_text(ui->library->currentIndex(), title_col);
    if (title && !title->isEmpty())
        settings["title"] = *title;
    widget_library->window_size().write(settings);
    settings_save(library_setting_file, settings);
}

// -------------------------------------------------------------------------------------------
// Menus

void LibraryTabManage::library_help_show()
{
    const QString folder = qly_folder_path + QStringLiteral("help/");
    const QString xml_pdf = folder + QStringLiteral("library - xml.pdf");
    const QString excel_pdf = folder + QStringLiteral("library - excel.pdf");
    const bool xml_exists = QFileInfo::exists(xml_pdf);
    // The message replaces the menu only when both manuals are absent; one of them is enough to
    // open it.
    if (!xml_exists && !QFileInfo::exists(excel_pdf)) {
        MessageDialog(tr("Aide non disponible."));
        return;
    }
    MyContextMenu menu;
    menu.add_title(tr("Aide"));
    if (xml_exists)
        menu.add_action(get_icon(pdf_icon), manual_entry(tr("Comment créer une bible externe XML")),
                        [xml_pdf] { open_manual(xml_pdf); });
    menu.add_action(get_icon(pdf_icon), manual_entry(tr("Comment créer une bible externe Excel")),
                    [excel_pdf] { open_manual(excel_pdf); });
    menu.exec(ui->library_help->mapToGlobal(ui->library_help->rect().bottomLeft()));
}

void LibraryTabManage::library_menu_show(const QPoint &point)
{
    // The menu follows the state of the three buttons, so with all of them disabled it does not
    // open.
    if (!ui->library_add->isEnabled() && !ui->library_modify->isEnabled() &&
        !ui->library_del->isEnabled())
        return;
    MyContextMenu menu(widget_library->windowTitle());
    if (ui->library_add->isEnabled())
        menu.add_action(get_icon(add_icon), tr("Ajouter"), [this] { library_add_clicked(); });
    const QModelIndex current = ui->library->currentIndex();
    if (current.isValid()) {
        if (ui->library_modify->isEnabled())
            menu.add_action(get_icon(external_bdd_option_icon), tr("Modifier"),
                            [this] { library_modify_clicked(); });
        if (ui->library_del->isEnabled())
            menu.add_action(get_icon(delete_icon), tr("Supprimer"),
                            [this] { library_delete_clicked(); });
        if (find_qm_text(current, used_col).value_or(QString()) == on_text)
            menu.add_action(get_icon(on_icon), tr("Ne plus utiliser"),
                            [this] { library_used_clicked(); });
        else
            menu.add_action(get_icon(off_icon), tr("Utiliser"), [this] { library_used_clicked(); });
        menu.addSeparator();
        const std::optional<QString> path = find_qm_text(current, bdd_path_col);
        const QString native = path ? library_native_path(*path) : QString();
        // A URL or a missing path gives an empty folder, which leaves out the entries for both
        // folder and file below.
        const QString folder =
            !path || library_is_url(*path) ? QString() : find_folder_path(native);
        if (!folder.isEmpty()) {
            if (QFileInfo(folder).isDir()) {
                menu.add_action(get_icon(open_icon), tr("Ouvrir le dossier"),
                                [folder] { open_folder(folder); });
                menu.add_action(
                    get_icon(copy_icon), tr("Copier le chemin dans le presse-papier"),
                    [folder] { copy_to_clipboard(QDir::toNativeSeparators(folder), true); });
            }
            menu.addSeparator();
            // The file is tested apart from its folder: a library whose file has been moved away
            // still offers to open the folder it was in.
            if (QFileInfo::exists(native) && is_openable_database(native))
                menu.add_action(get_icon(open_text_editor_icon), tr("Ouvrir le fichier"),
                                [native] { open_file(native); });
        }
    }
    // The table reports the point in the coordinates of its viewport. Mapping it from the table
    // itself would shift the menu by the size of the header.
    menu.exec(ui->library->viewport()->mapToGlobal(point));
}

// -------------------------------------------------------------------------------------------
// Dropping a database

QString LibraryTabManage::drop_path(const QMimeData *mime) const
{
    // Exactly one URL is accepted. A URL that is not a local file also ends as an empty path,
    // because toLocalFile returns nothing for it.
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return QString();
    return mime->urls().constFirst().toLocalFile();
}

void LibraryTabManage::show_error(const QString &message)
{
    // Never inside the drag itself: the box waits for the drop to end.
    QMetaObject::invokeMethod(
        this,
        [message] {
            MessageDialog(message, QString(), QMessageBox::Ok, QMessageBox::Ok,
                          QStringLiteral("Ok"), QString(), QString(), QString(), error_icon);
        },
        Qt::QueuedConnection);
}

// Serves the whole drag: with add false it only tells whether the file would be accepted, and with
// add true it also adds the library or reports the error. A file already in the table is refused
// in both cases and its row is selected instead, even while the mouse is still moving.
bool LibraryTabManage::drop_check_valide_bdd(const QString &bdd_path_file, bool add)
{
    // The path column is compared in stored form, the form in which dropped libraries are added,
    // so the incoming path has to be converted first.
    const QString stored = library_stored_path(bdd_path_file);
    for (int row = 0; row < library_model->rowCount(); ++row) {
        const QModelIndex index = library_model->index(row, bdd_path_col);
        if (!stored.isEmpty() && index.data().toString() == stored) {
            library_select_row_by_qm(index);
            return false;
        }
    }
    const DetectionResult detection = detection_cache->detect(bdd_path_file);
    if (!detection.recognised) {
        if (add)
            show_error(detection.error_message);
        return false;
    }
    // The detection supplies kind, path and title; library_add_drop makes the title unique before
    // the row is created.
    if (add)
        library_add_drop(detection.kind, library_stored_path(detection.file_path), detection.title);
    return true;
}

void LibraryTabManage::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) {
        event->ignore();
        return;
    }
    // Ignoring the event here refuses the drag for this widget, so the file is already tested when
    // the drag enters. Nothing is added at this point.
    if (drop_check_valide_bdd(drop_path(mime), false))
        event->accept();
    else
        event->ignore();
}

void LibraryTabManage::dragMoveEvent(QDragMoveEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) {
        event->ignore();
        return;
    }
    // The copy action tells the source that its file stays in place; with a move the source could
    // remove it after the drop. accept() keeps this action, whereas acceptProposedAction() would
    // put the proposed one back.
    event->setDropAction(Qt::CopyAction);
    if (drop_check_valide_bdd(drop_path(mime), false))
        event->accept();
    else
        event->ignore();
}

void LibraryTabManage::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    // The true argument makes this the one step of the drag that changes the list. The check is
    // repeated in full, since the table or the file may have changed since the last move.
    if (drop_check_valide_bdd(drop_path(mime), true))
        event->accept();
    else
        event->ignore();
}
