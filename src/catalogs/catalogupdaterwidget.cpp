/*
 * Lists the project copies of the open catalog and brings the selected ones up to date.
 * update_show reads the saved choices and the project listing, fills the table and shows the
 * window; update_action collects the selection, runs the update, closes the window and reports the
 * outcome. The table sees the source model through a proxy that filters and sorts, so indexes must
 * be mapped between the two. Source rows keep the order of listing.copies, which lets a row number
 * find its copy again. Search, order, size and selection are saved as the window closes.
 */
#include "catalogupdaterwidget.h"

#include "ui_catalogupdate.h"

#include "document/ui/catalogdatas.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/jsontools.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr int header_height = 24;

// A missing key arrives here as null from json_value and so gives the fallback, as does text or a
// fraction.
int json_int(const nlohmann::ordered_json &value, int fallback)
{
    return value.is_number_integer() ? value.get<int>() : fallback;
}

nlohmann::ordered_json json_value(const nlohmann::ordered_json &settings, const char *key)
{
    return settings.is_object() && settings.contains(key) ? settings.at(key)
                                                          : nlohmann::ordered_json();
}

} // namespace

CatalogUpdaterWidget::CatalogUpdaterWidget(QWidget *parent, TarveloDatas *tarvelo_datas,
                                           CatalogDatas *catalog)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::CatalogUpdate>()),
      tarvelo_datas(tarvelo_datas), catalog(catalog),
      projects_models(new QStandardItemModel(0, 2, this)),
      projects_filter(new QSortFilterProxyModel(this))
{
    ui->setupUi(this);
    bind_button_keys(this);
    const nlohmann::ordered_json settings = settings_read(update_setting_file);
    // 400 by 500 is the size passed along for settings that hold none.
    m_size.read(settings, QSize(400, 500));

    projects_filter->setSourceModel(projects_models);
    projects_filter->setFilterKeyColumn(col_save_nom);
    projects_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    projects_filter->setSortLocaleAware(true);
    // setModel gives the view a new selection model, so selectionModel() may be connected only
    // after this line.
    ui->projects_table->setModel(projects_filter);
    get_look_tableview(ui->projects_table);
    // Rows keep the register's order until a sort is asked for.
    ui->projects_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    header_set();

    connect(ui->projects_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CatalogUpdaterWidget::update_buttons_manage);
    connect(ui->projects_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &CatalogUpdaterWidget::order_changed);
    connect(ui->update_none, &QPushButton::clicked, this, &CatalogUpdaterWidget::select_none);
    connect(ui->update_select, &QPushButton::clicked, this, &CatalogUpdaterWidget::select_all);
    // The typed text is read as a regular expression: "a.c" also finds "abc". The expression
    // carries its own case option.
    connect(ui->update_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        projects_filter->setFilterRegularExpression(
            QRegularExpression(text, QRegularExpression::CaseInsensitiveOption));
    });
    connect(ui->update_launch, &QPushButton::clicked, this, &CatalogUpdaterWidget::update_action);
    connect(ui->update_quit, &QPushButton::clicked, this, &QWidget::close);
    update_buttons_manage();
}

CatalogUpdaterWidget::~CatalogUpdaterWidget() = default;

void CatalogUpdaterWidget::log_line(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("catalogs"), QStringLiteral("CatalogUpdaterWidget"), function, detail});
}

// Column labels are not part of the form, so retranslateUi does not reach them and retranslate has
// to call this as well. The second column, hidden from the user, holds the path that
// selected_copies reads.
void CatalogUpdaterWidget::header_set()
{
    projects_models->setHorizontalHeaderLabels({tr("Nom projet"), QString()});
    ui->projects_table->setColumnHidden(col_save_chemin, true);
    ui->projects_table->horizontalHeader()->setFixedHeight(header_height);
}

void CatalogUpdaterWidget::retranslate()
{
    ui->retranslateUi(this);
    header_set();
}

// Returns true once the window is shown. On a failed listing or an empty one it tells the user why
// and returns false without showing the window.
bool CatalogUpdaterWidget::update_show()
{
    const QString catalog_path = catalog ? catalog->files().catalog_path : QString();
    const nlohmann::ordered_json settings = settings_read(update_setting_file);
    order = json_int(json_value(settings, "order"), 0);
    // A search text is restored only for the catalog it was typed for; another catalog starts with
    // an empty field.
    const QString search = json_text(json_value(settings, "catalog")) == catalog_path
                               ? json_text(json_value(settings, "search"))
                               : QString();
    const nlohmann::ordered_json config = settings_read(update_config_file);
    // The choices are stored per catalog, with its path as the key and the chosen project paths as
    // the list.
    const QStringList remembered =
        json_text_list(json_value(config, catalog_path.toStdString().c_str()));

    projects_models->removeRows(0, projects_models->rowCount());
    header_set();

    TarveloPaths *paths = tarvelo_datas ? tarvelo_datas->tarvelo_paths : nullptr;
    if (paths && !paths->loaded)
        paths->load_paths();
    // Kept as a member because selected_copies looks up its copies by row and update_action asks
    // it which projects are in use.
    listing = project_copies(paths, catalog_path);
    switch (listing.failure) {
    case ProjectListing::Failure::no_folders:
        MessageDialog(tr("Le Dossier PRJ n'est pas valide"), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      error_icon, QStringLiteral("TarveloPath error"));
        return false;
    // Besides the invalid folder, each failure has its own message, and all of them leave before
    // any row is added.
    case ProjectListing::Failure::no_register:
        // The folders looked in, so that the user knows where the register should lie.
        MessageDialog(project_register_name + QLatin1Char(' ') + tr("n'a pas été trouvé") +
                          QLatin1Char('\n') + listing.searched_folders.join(QLatin1Char('\n')),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), error_icon);
        return false;
    case ProjectListing::Failure::unreadable:
        MessageDialog(tr("Une erreur est survenue."), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), error_icon,
                      listing.error);
        return false;
    case ProjectListing::Failure::none:
        break;
    }

    QList<int> remembered_rows;
    for (const ProjectCopy &copy : qAsConst(listing.copies)) {
        // Row n of the source model is listing.copies[n]. Sorting happens in the proxy alone, so
        // this pairing holds; skipping a copy or inserting a row here would break it.
        auto *name = new QStandardItem(copy.name);
        name->setToolTip(copy.path);
        if (copy.in_use)
            name->setData(used_mark, type_role);
        auto *path = new QStandardItem(copy.path);
        projects_models->appendRow({name, path});
        // Only the row is noted for now: selecting has to wait until the search text has set the
        // filter.
        if (remembered.contains(copy.path))
            remembered_rows.append(name->row());
    }

    // A change of the text emits textChanged and so refilters the table before the remembered rows
    // are mapped to it.
    if (search.isEmpty())
        ui->update_search->clear();
    else
        ui->update_search->setText(search);

    QItemSelectionModel *selection = ui->projects_table->selectionModel();
    selection->clearSelection();
    if (!remembered_rows.isEmpty()) {
        for (const int row : qAsConst(remembered_rows)) {
            const QModelIndex index =
                projects_filter->mapFromSource(projects_models->index(row, col_save_nom));
            // A remembered row hidden by the search has no proxy index and stays unselected.
            if (index.isValid())
                selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        // The sort direction is taken from order before the indicator moves, because moving it
        // runs order_changed, which writes order. The selection follows its rows through the sort.
        const Qt::SortOrder sort = order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
        ui->projects_table->horizontalHeader()->setSortIndicator(col_save_nom, sort);
        ui->projects_table->sortByColumn(col_save_nom, sort);
    } else {
        // Without a remembered project still in the list, everything the filter lets through is
        // preselected, and the rows keep the register's order.
        ui->projects_table->selectAll();
    }

    // Counts the source rows, so a search that hides every project does not pass for a catalog
    // without projects.
    if (projects_models->rowCount() == 0) {
        MessageDialog(tr("Aucun projet n'utilise ce catalogue."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      information_icon);
        return false;
    }
    windows_mover.move_center_main(this);
    m_size.show();
    ui->projects_table->setFocus();
    return true;
}

void CatalogUpdaterWidget::order_changed(int section, Qt::SortOrder sort)
{
    // The name is the sole visible column, so the direction is all that needs saving: 0 ascending,
    // 1 descending.
    Q_UNUSED(section)
    order = sort == Qt::DescendingOrder ? 1 : 0;
}

void CatalogUpdaterWidget::select_all()
{
    ui->projects_table->selectAll();
    ui->projects_table->setFocus();
}

void CatalogUpdaterWidget::select_none()
{
    ui->projects_table->clearSelection();
    ui->projects_table->setFocus();
}

void CatalogUpdaterWidget::update_buttons_manage()
{
    const bool selected = ui->projects_table->selectionModel()->hasSelection();
    ui->update_launch->setEnabled(selected);
    ui->update_select->setEnabled(selected);
}

// Turns the selected view rows into copies for the update. The proxy's row numbers follow the
// current sort and filter, so each is mapped to its source row before it is used on the model or
// the listing.
QList<ProjectCopy> CatalogUpdaterWidget::selected_copies() const
{
    QList<int> rows;
    const QModelIndexList selected =
        ui->projects_table->selectionModel()->selectedRows(col_save_nom);
    for (const QModelIndex &index : selected)
        rows.append(projects_filter->mapToSource(index).row());
    // Puts the copies back in the register's order: rows picked as 5, 1, 3 on screen are handled
    // as 1, 3, 5.
    std::sort(rows.begin(), rows.end());
    QList<ProjectCopy> copies;
    for (const int row : qAsConst(rows)) {
        const QStandardItem *name = projects_models->item(row, col_save_nom);
        const QStandardItem *path = projects_models->item(row, col_save_chemin);
        // A row without both cells or beyond the listing is logged and skipped, so the other
        // selected projects still go through.
        if (!name || !path || row >= listing.copies.size()) {
            log_line(QStringLiteral("update_action"), QStringLiteral("row without cells"));
            continue;
        }
        // Starts from the listed copy to keep whatever the table does not show, then takes name,
        // path and mark from the cells.
        ProjectCopy copy = listing.copies.at(row);
        copy.name = name->text();
        copy.path = path->text();
        copy.in_use = name->data(type_role).toString() == used_mark;
        copies.append(copy);
    }
    return copies;
}

QStringList CatalogUpdaterWidget::selected_paths() const
{
    QStringList paths;
    const QList<ProjectCopy> copies = selected_copies();
    for (const ProjectCopy &copy : copies)
        paths.append(copy.path);
    return paths;
}

void CatalogUpdaterWidget::update_action()
{
    // Read before the window closes, together with the catalog path, so the update and the message
    // work on what was selected when the action began.
    const QList<ProjectCopy> copies = selected_copies();
    const QString catalog_path = catalog ? catalog->files().catalog_path : QString();
    // Without a catalog file to copy from, nothing is updated and the window stays open. An empty
    // selection passes this test and ends in the message that nothing was updated.
    if (!copies.isEmpty() && (catalog_path.isEmpty() || !QFileInfo(catalog_path).isFile())) {
        log_line(QStringLiteral("update_action"), QStringLiteral("no catalog : ") + catalog_path);
        return;
    }
    const ProjectUpdate update =
        copies.isEmpty() ? ProjectUpdate()
                         : update_project_copies(catalog_path, copies, projects_in_use(listing));
    // The window's own settings, written as it closes, join the closing message.
    SettingsSaveFailures settings;
    // Runs closeEvent, which saves the selection and the settings, before the result is shown.
    close();
    const QStringList settings_failures = settings.sentences();
    settings.clear();
    const QString ignored_text =
        tr("Certains catalogues ont été ignoré parce qu'ils sont en cours d'utilisation.");
    QString message;
    QString icon = valid_icon;
    QVariant details;
    // The first case that fits decides the text. With three projects selected, one failed and one
    // in use, the failure comes first, the note on ignored projects follows, the details list the
    // ignored one and the icon is a warning. Ignored projects alone keep the valid icon.
    if (copies.isEmpty()) {
        message = tr("Aucun catalogue n'a été mis à jour.");
    } else if (!update.failures.isEmpty()) {
        // Each project not updated, with the file and why; the ones left alone after them.
        message = update.failures.join(QLatin1Char('\n'));
        if (!update.ignored.isEmpty()) {
            message += QLatin1Char('\n') + ignored_text;
            details = update.ignored;
        }
        icon = warning_icon;
    } else if (!update.ignored.isEmpty()) {
        message = ignored_text + QStringLiteral("<br>") +
                  tr("Tarvelo vous proposera de le mettre à jour");
        details = update.ignored;
    } else {
        message = tr("Mise à jour de catalogues terminée");
    }
    if (!settings_failures.isEmpty()) {
        // A message with a line-break tag is shown as rich text, where plain newlines would
        // collapse and a "<" in a path could be taken for a tag. The added sentences are therefore
        // escaped first and their newlines replaced after, since escaping last would spoil the
        // tags.
        if (Qt::mightBeRichText(message))
            message +=
                QStringLiteral("<br>") + settings_failures.join(QLatin1Char('\n'))
                                             .toHtmlEscaped()
                                             .replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        else
            message += QLatin1Char('\n') + settings_failures.join(QLatin1Char('\n'));
        // Even a complete update ends with the warning icon if the window's own settings could not
        // be written.
        icon = warning_icon;
    }
    MessageDialog(message, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), icon, details);
}

void CatalogUpdaterWidget::update_save_setting()
{
    // Starts from the stored settings, so keys not set here survive the rewrite.
    nlohmann::ordered_json settings = settings_read(update_setting_file);
    // Saved beside the search text so that update_show can tell which catalog the text belongs to.
    settings["catalog"] = catalog ? catalog->files().catalog_path : QString();
    settings["search"] = ui->update_search->text();
    settings["order"] = order;
    m_size.write(settings);
    settings_save(update_setting_file, settings);
}

void CatalogUpdaterWidget::update_save_config()
{
    nlohmann::ordered_json config = settings_read(update_config_file);
    // Iterator keys exist only for objects; key() on an array or a plain value would throw in the
    // loop below.
    if (!config.is_object())
        config = nlohmann::ordered_json::object();
    // Choices of catalogs that are gone are forgotten.
    nlohmann::ordered_json kept = nlohmann::ordered_json::object();
    for (auto it = config.begin(); it != config.end(); ++it) {
        if (QFileInfo(QString::fromStdString(it.key())).isFile())
            kept[it.key()] = it.value();
    }
    const QStringList paths = selected_paths();
    const QString catalog_path = catalog ? catalog->files().catalog_path : QString();
    // With nothing selected the entry is not touched: an earlier choice for this catalog, copied
    // by the loop above, stays in the file.
    if (!paths.isEmpty() && !catalog_path.isEmpty()) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const QString &path : paths)
            list.push_back(path);
        kept[catalog_path.toStdString()] = list;
    }
    settings_save(update_config_file, kept);
}

void CatalogUpdaterWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        update_action();
    // The base class gets the key in every case, also after Escape or Enter has already closed the
    // window.
    QWidget::keyPressEvent(event);
}

void CatalogUpdaterWidget::closeEvent(QCloseEvent *event)
{
    // Both groups are told together, once.
    SettingsSaveFailures settings;
    // Reached from the quit button, Escape and update_action alike, so the selection is remembered
    // whether or not an update was run.
    update_save_setting();
    update_save_config();
    settings.tell();
    QWidget::closeEvent(event);
}
