/*
 * Builds a popup tree of recent catalogs, filters it with toggle buttons and saves what the user
 * changed. recent_show merges the saved list with the demo files of the host versions, gathers the
 * rows into categories, hands them to the source model and applies the filter. The view shows the
 * proxy, while saving reads the source model, so rows hidden by the filter are not lost. Edits set
 * change or change_settings, and closeEvent writes the matching files. Category keys, titles and
 * the type_role data must agree, because the filter pattern is made from the same titles.
 */
#include "catalogrecent.h"

#include "catalogrecentcategory.h"
#include "recentfilter.h"
#include "ui_catalogrecent.h"

#include "foundation/apptext.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/jsontools.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/systemtools.h"
#include "foundation/ui/looks.h"
#include "foundation/usermessage.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"
#include "platform/hostpath.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

const QString demo_icon = QStringLiteral(":/Images/demo.png");
const QString etc_icon = QStringLiteral(":/Images/etc.png");
const QString std_icon = QStringLiteral(":/Images/std.png");
const QString usr_icon = QStringLiteral(":/Images/usr.png");
const QString etc_kind = QStringLiteral("ETC");
const QString std_kind = QStringLiteral("STD");

// A folder as compared here: lower case, clean, without a closing separator.
QString folder_key(const QString &folder)
{
    // "C:\Cat\Etc\" and "c:/cat/etc" both give "c:/cat/etc", so the folder of a recent file can be
    // looked up directly among the version folders.
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder)).toLower();
    // The size test keeps a lone "/" from being chopped to an empty key.
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    return clean;
}

bool folder_exists(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

} // namespace

// Qt::Popup makes a click outside close the widget, and that close is what triggers the saving in
// closeEvent.
CatalogRecent::CatalogRecent(TarveloDatas *tarvelo, QWidget *parent)
    : QWidget(parent, Qt::Popup), ui(std::make_unique<Ui::CatalogRecent>()), tarvelo(tarvelo),
      recent_model(new QStandardItemModel(0, 3, this)),
      recent_filter(new QSortFilterProxyModel(this))
{
    ui->setupUi(this);
    get_look_treeview(ui->hierarchy_recent);
    recent_filter->setSourceModel(recent_model);
    // The filter reads type_role in column 0, where both the category headers and the catalog rows
    // carry their key.
    recent_filter->setFilterRole(type_role);
    recent_filter->setFilterKeyColumn(0);
    // Without recursive filtering a row is shown only if its category header is accepted too, so
    // the pattern has to match header keys such as "ETC 2024" as well as the rows below them.
    recent_filter->setRecursiveFilteringEnabled(false);
    ui->hierarchy_recent->setModel(recent_filter);
    // These titles are more than labels: they begin the category keys and go into the filter
    // pattern, so rows and pattern must be built from the same values.
    other_title = tr("Autre").toUpper();
    demo_title = tr("Catalogue de démo").toUpper();

    const QList<QPushButton *> buttons = {ui->demo_bt,  ui->etc_bt,   ui->std_bt,
                                          ui->other_bt, ui->a2022_bt, ui->a2023_bt,
                                          ui->a2024_bt, ui->a2025_bt, ui->a2026_bt};
    for (QPushButton *button : buttons)
        connect(button, &QPushButton::clicked, this, &CatalogRecent::recent_button_clicked);
    connect(ui->hierarchy_recent, &QTreeView::clicked, this, &CatalogRecent::recent_item_clicked);
    // setChecked emits toggled but not clicked, so restoring the buttons does not run
    // recent_button_clicked or mark the settings as changed.
    recent_load_settings();
}

CatalogRecent::~CatalogRecent() = default;

void CatalogRecent::log_line(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("catalog_recent"), QStringLiteral("CatalogRecent"), function, detail});
}

void CatalogRecent::retranslate()
{
    ui->retranslateUi(this);
}

// The order must match recent_button_years: the callers pair button and year by index alone.
QList<QPushButton *> CatalogRecent::year_buttons() const
{
    return {ui->a2022_bt, ui->a2023_bt, ui->a2024_bt, ui->a2025_bt, ui->a2026_bt};
}

void CatalogRecent::recent_load_settings()
{
    const nlohmann::ordered_json settings = settings_read(recent_config_file);
    const struct
    {
        const char *key;
        QPushButton *button;
    } keys[] = {{"etc", ui->etc_bt},     {"std", ui->std_bt},    {"demo", ui->demo_bt},
                {"other", ui->other_bt}, {"2022", ui->a2022_bt}, {"2023", ui->a2023_bt},
                {"2024", ui->a2024_bt},  {"2025", ui->a2025_bt}, {"2026", ui->a2026_bt}};
    for (const auto &entry : keys) {
        // A missing key or a value that is not a boolean leaves the button in the state given by
        // the form.
        if (settings.contains(entry.key) && settings.at(entry.key).is_boolean())
            entry.button->setChecked(settings.at(entry.key).get<bool>());
    }
}

bool CatalogRecent::recent_save_setting(QString *error)
{
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    settings["etc"] = ui->etc_bt->isChecked();
    settings["std"] = ui->std_bt->isChecked();
    settings["demo"] = ui->demo_bt->isChecked();
    settings["other"] = ui->other_bt->isChecked();
    const QList<QPushButton *> years = year_buttons();
    // The year as text is the key, for example "2024", the same spelling recent_load_settings
    // looks up.
    for (size_t index = 0; index < recent_button_years.size(); ++index)
        settings[QString::number(recent_button_years[index]).toStdString()] =
            years.at(int(index))->isChecked();
    // Every showing marks the toggles for saving: the file is rewritten only when they changed.
    if (settings_read(recent_config_file) == settings)
        return true;
    if (settings_save(recent_config_file, settings, error))
        return true;
    log_line(QStringLiteral("recent_save_setting"), QStringLiteral("not saved"));
    return false;
}

RecentToggles CatalogRecent::toggles() const
{
    RecentToggles states;
    states.etc = ui->etc_bt->isChecked();
    states.std = ui->std_bt->isChecked();
    states.demo = ui->demo_bt->isChecked();
    states.other = ui->other_bt->isChecked();
    const QList<QPushButton *> years = year_buttons();
    // at() needs a button for each index, so states.years may not be longer than the list from
    // year_buttons.
    for (size_t index = 0; index < states.years.size(); ++index)
        states.years[index] = years.at(int(index))->isChecked();
    return states;
}

// -------------------------------------------------------------------------------------------
// Building the tree

CatalogRecentCategory &CatalogRecent::category(const QString &key, const QString &title,
                                               const QString &icon)
{
    // Finds or creates: title and icon count only on the first call for a key; later calls return
    // the existing category unchanged.
    auto found = m_categories.find(key);
    if (found != m_categories.end())
        return *found->second;
    const QBrush background(QColor(QStringLiteral("#BAD0E7")));
    auto *icon_cell = new QStandardItem(get_icon(icon), QString());
    // The header carries the key itself, which lets the proxy accept or refuse the whole category.
    icon_cell->setData(key, type_role);
    auto *title_cell = new QStandardItem(title);
    QFont bold = title_cell->font();
    bold.setBold(true);
    title_cell->setFont(bold);
    title_cell->setTextAlignment(Qt::AlignCenter);
    title_cell->setForeground(QColor(QStringLiteral("#4D4D4D")));
    auto *empty_cell = new QStandardItem();
    for (QStandardItem *cell : {icon_cell, title_cell, empty_cell}) {
        // Enabled but not selectable: a click on a header cell never puts it in the selection,
        // which recent_item_clicked requires before it acts.
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setBackground(background);
    }
    auto made = std::make_unique<CatalogRecentCategory>(
        key, QList<QStandardItem *>{icon_cell, title_cell, empty_cell});
    // The reference stays valid after the move, since the map takes over the pointer and the
    // object itself stays where it is on the heap.
    CatalogRecentCategory &result = *made;
    m_categories.emplace(key, std::move(made));
    return result;
}

// Makes the three cells of a catalog row and leaves them with the category, which places them in
// the tree when sort_and_add runs. A locked row is either the open catalog, in bold, or a demo, in
// italics; it can be opened but not removed.
void CatalogRecent::recent_add_path(const QString &title, const QString &path,
                                    const QString &categorie_data, CatalogRecentCategory &category,
                                    bool locked, bool demo)
{
    auto *icon_cell = new QStandardItem(get_icon(catalog_icon), QString());
    // The row repeats the category key for the filter; demo rows instead carry their own year,
    // because all of them share one category.
    icon_cell->setData(categorie_data, type_role);
    icon_cell->setToolTip(tr("Afficher ce catalogue dans votre explorateur de fichier"));
    auto *title_cell = new QStandardItem(title);
    // The tooltip is also the row's storage for the full path: recent_item_clicked and
    // recent_save_list read it back from this cell. Changing its text would break opening and
    // saving.
    title_cell->setToolTip(path);
    auto *delete_cell = new QStandardItem(get_icon(delete_icon), QString());
    delete_cell->setToolTip(tr("Supprimer ce catalogue de la liste"));
    for (QStandardItem *cell : {icon_cell, title_cell, delete_cell})
        cell->setEditable(false);
    if (locked) {
        // A disabled cell cannot be selected, so a click on it never reaches the removal in
        // recent_item_clicked.
        delete_cell->setEnabled(false);
        QFont font = title_cell->font();
        if (demo) {
            font.setItalic(true);
            delete_cell->setToolTip(tr("Suppression impossible : Catalogue de démo"));
        } else {
            font.setBold(true);
            delete_cell->setToolTip(tr("Suppression impossible : Catalogue actif"));
        }
        title_cell->setFont(font);
    }
    category.add_child(title, {icon_cell, title_cell, delete_cell});
}

bool CatalogRecent::recent_show(const QString &path)
{
    // Cleared first because the steps below may set them again: change for a missing file,
    // change_settings when the filter is applied.
    change = false;
    change_settings = false;
    // clear() also drops the columns, and recent_header_manage later addresses sections 0 to 2, so
    // the three columns have to be restored.
    recent_model->clear();
    recent_model->setColumnCount(3);
    m_categories.clear();
    catalog_path = path;

    const QStringList recent_list = settings_list(cat_list_file);
    const QString demo_name = recent_demo_name(app_text.language());

    // The catalog folders of every installed version; a later version takes a shared folder.
    QMap<QString, QString> etc_folders;
    QMap<QString, QString> std_folders;
    QSet<QString> demo_paths;
    QSet<QString> years_present;
    QSet<QString> kinds_present;
    QString demo_key;
    for (const auto &entry : tarvelo->version_datas) {
        TarveloPaths *folders = entry.second.get();
        if (!folders) {
            log_line(QStringLiteral("recent_show"), QStringLiteral("no folders : ") + entry.first);
            continue;
        }
        // Paths are loaded on first need, so they have to be read before etc_cat_path and
        // std_cat_path are used.
        if (!folders->loaded)
            folders->load_paths();
        const QString year = entry.first;
        if (folder_exists(folders->etc_cat_path)) {
            etc_folders.insert(folder_key(folders->etc_cat_path), year);
            const QString demo_file =
                HostPath::child(folders->etc_cat_path, demo_name + QStringLiteral(".xml"));
            if (QFileInfo(demo_file).isFile()) {
                demo_year_set.insert(year);
                years_present.insert(year);
                kinds_present.insert(demo_title);
                // Stored in lower case because the recent list is compared in lower case below.
                demo_paths.insert(demo_file.toLower());
                // The demos of all versions share a single header under the key ending in "202X";
                // the real year stands in the row's name and its type_role data.
                CatalogRecentCategory &demo =
                    category(demo_title + QStringLiteral(" 202X"), demo_title, demo_icon);
                recent_add_path(demo_name + QLatin1Char(' ') + year, demo_file,
                                demo_title + QLatin1Char(' ') + year, demo, true, true);
            }
        }
        if (folder_exists(folders->std_cat_path))
            std_folders.insert(folder_key(folders->std_cat_path), year);
    }

    QStringList host_titles;
    for (const QString &recent : recent_list) {
        // recent_save_list writes the demo rows along with the others, so they come back in the
        // recent list. They already have their row and would otherwise appear twice.
        if (demo_paths.contains(recent.toLower()))
            continue;
        const QFileInfo file(recent);
        // A vanished file gets no row, and change makes the next close rewrite the list without
        // it.
        if (recent.isEmpty() || !file.isFile()) {
            log_line(QStringLiteral("recent_show"), QStringLiteral("not found : ") + recent);
            change = true;
            continue;
        }
        const QString folder = folder_key(file.absolutePath());
        const QString title = file.completeBaseName();
        QString key;
        QString header;
        QString icon;
        QString kind;
        // Etc is tested first: a folder that serves as both Etc and Std is listed under Etc. A
        // file in a subfolder matches neither, since the whole folder must be equal, and goes to
        // the other category.
        if (etc_folders.contains(folder)) {
            kind = etc_kind;
            key = header = etc_kind + QLatin1Char(' ') + etc_folders.value(folder);
            icon = etc_icon;
            years_present.insert(etc_folders.value(folder));
        } else if (std_folders.contains(folder)) {
            kind = std_kind;
            key = header = std_kind + QLatin1Char(' ') + std_folders.value(folder);
            icon = std_icon;
            years_present.insert(std_folders.value(folder));
        } else {
            kind = other_title;
            // Catalogs outside the version folders have no year, so the key ends in "20XX" while
            // the visible header is the bare title.
            key = other_title + QStringLiteral(" 20XX");
            header = other_title;
            icon = usr_icon;
        }
        // For Etc and Std the header equals the key, which is why these titles can later serve to
        // look up m_categories.
        if (kind != other_title && !host_titles.contains(header))
            host_titles.append(header);
        kinds_present.insert(kind);
        // The open catalog is recognised by exact text, case included, and its row is locked
        // against removal.
        recent_add_path(title, recent, key, category(key, header, icon), recent == catalog_path);
    }

    // Demonstration, other, then the Etc and Std categories by title, descending.
    std::sort(host_titles.begin(), host_titles.end(), std::greater<QString>());
    QStringList order = {demo_title + QStringLiteral(" 202X"),
                         other_title + QStringLiteral(" 20XX")};
    order += host_titles;
    // With ETC 2024, ETC 2025 and STD 2024 present, the last part reads STD 2024, ETC 2025, ETC
    // 2024. A key without a category, such as the demo when no version has one, is skipped.
    for (const QString &key : qAsConst(order)) {
        auto found = m_categories.find(key);
        if (found != m_categories.end())
            recent_model->appendRow(found->second->sort_and_add());
    }
    // The items now belong to the model, and handed-over categories do not delete them. A category
    // whose key was missing from order would lose its rows here.
    m_categories.clear();

    // Called directly to filter the new rows by the current toggles; this also sets
    // change_settings.
    recent_button_clicked();
    ui->hierarchy_recent->expandAll();
    recent_header_manage();

    const struct
    {
        QString kind;
        QPushButton *button;
    } kind_buttons[] = {{etc_kind, ui->etc_bt},
                        {std_kind, ui->std_bt},
                        {demo_title, ui->demo_bt},
                        {other_title, ui->other_bt}};
    for (const auto &entry : kind_buttons) {
        // Kinds and years without a row lose their button. setChecked emits no clicked signal, so
        // the filter set above is not computed again.
        if (!kinds_present.contains(entry.kind)) {
            entry.button->setChecked(false);
            entry.button->hide();
        }
    }
    const QList<QPushButton *> years = year_buttons();
    for (size_t index = 0; index < recent_button_years.size(); ++index) {
        if (!years_present.contains(QString::number(recent_button_years[index]))) {
            years.at(int(index))->setChecked(false);
            years.at(int(index))->hide();
        }
    }
    show();
    return true;
}

void CatalogRecent::recent_header_manage()
{
    // Though hidden, the header still sets the widths: icon and delete columns are fixed, and the
    // title takes the rest. It must have its three sections before this runs.
    QHeaderView *header = ui->hierarchy_recent->header();
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    header->resizeSection(0, 70);
    header->resizeSection(2, 20);
    header->setHidden(true);
}

void CatalogRecent::recent_button_clicked()
{
    change_settings = true;
    const QString pattern =
        recent_filter_pattern(toggles(), demo_title, other_title, demo_year_set);
    recent_filter->setFilterRegularExpression(QRegularExpression(pattern));
    // Categories that pass the filter again come back collapsed, so the tree is expanded after
    // each change of pattern.
    ui->hierarchy_recent->expandAll();
}

void CatalogRecent::recent_item_clicked(const QModelIndex &index)
{
    // Only a selectable cell acts: a header or a locked cell leaves the selection as it was.
    const QModelIndexList selected = ui->hierarchy_recent->selectionModel()->selectedIndexes();
    // The parent test refuses top-level rows, so the removal below can never take out a whole
    // category.
    if (!index.isValid() || !selected.contains(index) || !index.parent().isValid())
        return;
    const QString path = index.sibling(index.row(), 1).data(Qt::ToolTipRole).toString();
    switch (index.column()) {
    case 0:
        open_folder(path);
        break;
    case 1:
        emit recent_open_cat(path);
        break;
    case 2:
        // The index belongs to the proxy, which passes the removal on to the source model.
        // recent_save_list then simply writes the rows that remain.
        recent_filter->removeRow(index.row(), index.parent());
        change = true;
        break;
    default:
        break;
    }
}

// Collects the paths from the tree instead of editing the old list, so the saved order is that of
// the categories and, within them, of the titles.
bool CatalogRecent::recent_save_list(QString *error)
{
    QStringList paths;
    for (int category = 0; category < recent_model->rowCount(); ++category) {
        // Rows hang under the header's first cell; the other two header cells have no children.
        const QStandardItem *header = recent_model->item(category, 0);
        for (int row = 0; header && row < header->rowCount(); ++row) {
            const QStandardItem *title = header->child(row, 1);
            const QString path = title ? title->toolTip() : QString();
            // Files deleted since the popup was built are left out, and a path already collected
            // is not written again.
            if (!path.isEmpty() && QFileInfo(path).isFile() && !paths.contains(path))
                paths.append(path);
        }
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const QString &path : qAsConst(paths))
        list.push_back(path);
    log_line(QStringLiteral("recent_save_list"), paths.join(QStringLiteral(", ")));
    if (settings_save(cat_list_file, list, error))
        return true;
    log_line(QStringLiteral("recent_save_list"), QStringLiteral("not saved"));
    return false;
}

void CatalogRecent::closeEvent(QCloseEvent *event)
{
    {
        // One message for the close: what could not be written, and the refused backups.
        const UserMessageGroup group;
        QString error;
        // An empty error marks a failure the user cannot act on: it stays in the log without a
        // message.
        if (change && !recent_save_list(&error) && !error.isEmpty())
            show_user_message(error, error_icon);
        // Without this, a text left by the list would be shown a second time if the settings
        // failed without one.
        error.clear();
        if (change_settings && !recent_save_setting(&error) && !error.isEmpty())
            show_user_message(error, error_icon);
    }
    // Reset whether or not the saves succeeded, so a later close does not repeat a failed write by
    // itself.
    change = false;
    change_settings = false;
    QWidget::closeEvent(event);
}
