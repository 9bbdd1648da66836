/*
 * Wires the top bar's buttons to commands and carries out those that create, import, open or save
 * a catalog under another name. Each of these first emits formula_close_request, so that a pending
 * formula can be settled before the catalog changes. The opening commands then call
 * catalog_save_ask() and stop when it returns false. A path chosen in the recent popup comes back
 * by signal to catalog_open_file(). Saving under another name puts the path file in place first,
 * then the catalog, and takes the path file back when no catalog was written.
 */
#include "mainbar.h"

#include "catalogrecent.h"
#include "sidefilecopy.h"
#include "widgetcatalognew.h"

#include "document/catalogsaver.h"
#include "document/ui/catalogdatas.h"
#include "foundation/catalogcheck.h"
#include "foundation/catalogsidefiles.h"
#include "foundation/helpids.h"
#include "foundation/hostprojects.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/helpmarks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/popupplacement.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"
#include "tree/view/hierarchy.h"

#include <QPushButton>

namespace {

// Host versions whose folders resolve a project file, in the order tried.
const QStringList project_versions = {QStringLiteral("2024"), QStringLiteral("2025"),
                                      QStringLiteral("2026"), QStringLiteral("2027")};

// The catalog folders a picker offers, with the Std catalog folder as default.
struct PickerFolders
{
    QString default_folder;
    QStringList places;
};

// Null host data or null folders give an empty result, so a picker still opens, with no default
// folder and no places.
PickerFolders picker_folders(const TarveloDatas *tarvelo)
{
    const TarveloPaths *folders = tarvelo ? tarvelo->tarvelo_paths : nullptr;
    if (!folders)
        return {};
    return {folders->std_cat_path,
            {folders->etc_cat_path, folders->std_cat_path, folders->prj_path, folders->tmp_path}};
}

} // namespace

MainBar::MainBar(QWidget *qly, const MainBarButtons &buttons, CatalogDatas *catalog,
                 TarveloDatas *tarvelo, WidgetCatalogNew *new_catalog_widget,
                 const QString &help_text, QObject *parent)
    : QObject(parent), recent_widget(new CatalogRecent(tarvelo, qly)), qly(qly), ui(buttons),
      catalog(catalog), tarvelo(tarvelo), new_catalog_widget(new_catalog_widget)
{
    // One row per button whose click simply runs a member of this class. The other three need a
    // second connection or pass the click on as a signal, so they are wired below. A null button
    // is skipped in both places.
    const struct
    {
        QPushButton *button;
        void (MainBar::*command)();
        const QString &help_id;
    } commands[] = {
        {ui.new_bt, &MainBar::catalogue_nouveau, help_cat_new_cat},
        {ui.open_bt, &MainBar::catalog_open_browse, help_cat_open_cat},
        {ui.parameters_bt, &MainBar::catalogue_modifier_parametres, help_cat_settings},
        {ui.save_as_bt, &MainBar::catalog_save_as, help_cat_save_as},
    };
    for (const auto &entry : commands) {
        if (!entry.button)
            continue;
        connect(entry.button, &QPushButton::clicked, this, entry.command);
        help_modify_tooltips(entry.button, entry.help_id, help_text);
    }
    // A click and a context menu request both open the popup. Qt sends the second only when the
    // button's context menu policy is Qt::CustomContextMenu, which this constructor does not set.
    if (ui.open_list_bt) {
        connect(ui.open_list_bt, &QPushButton::clicked, this, &MainBar::menu_cat_recent_show);
        connect(ui.open_list_bt, &QWidget::customContextMenuRequested, this,
                &MainBar::menu_cat_recent_show);
    }
    if (ui.save_bt) {
        connect(ui.save_bt, &QPushButton::clicked, this, &MainBar::catalog_save_request);
        help_modify_tooltips(ui.save_bt, help_cat_save, help_text);
    }
    if (ui.update_cat_bt) {
        connect(ui.update_cat_bt, &QPushButton::clicked, this, &MainBar::catalogue_update_request);
        help_modify_tooltips(ui.update_cat_bt, help_cat_update, help_text);
    }
    // The popup's choice arrives as a path; catalog_open_file() asks about unsaved changes before
    // loading it.
    connect(recent_widget, &CatalogRecent::recent_open_cat, this, &MainBar::catalog_open_file);
}

MainBar::~MainBar()
{
    // Without a main window the popup has no parent to take it.
    if (!recent_widget->parent())
        delete recent_widget;
}

void MainBar::log_line(const QString &function, const QString &detail) const
{
    logger.print({QStringLiteral("main_bar"), QStringLiteral("MainBar"), function, detail});
}

void MainBar::retranslate()
{
    recent_widget->retranslate();
}

void MainBar::catalogue_nouveau()
{
    emit formula_close_request();
    // The three flags choose the dialog's role: the first a new catalog, the second the settings,
    // the third an import. Each of the three callers here sets exactly one.
    new_catalog_widget->personnalisation(true, false, false);
}

void MainBar::catalogue_importer()
{
    emit formula_close_request();
    new_catalog_widget->personnalisation(false, false, true);
}

void MainBar::catalogue_modifier_parametres()
{
    emit formula_close_request();
    new_catalog_widget->personnalisation(false, true, false);
}

// The first listed version present in version_datas decides and ends the search: with 2025 and
// 2027 present, 2025 is returned and 2027 is not looked at. Callers must expect null, which is the
// answer when none of the four is present.
TarveloPaths *MainBar::project_version_folders() const
{
    for (const QString &version : project_versions) {
        if (!tarvelo->version_datas.contains(version))
            continue;
        TarveloPaths *folders = tarvelo->version_datas.value(version);
        // Loaded on demand: callers read prj_path straight from the result, so the folders have to
        // be filled in before they are returned.
        if (folders && !folders->loaded)
            folders->load_paths();
        return folders;
    }
    return nullptr;
}

void MainBar::catalog_open_browse()
{
    emit formula_close_request();
    if (!catalog->files().catalog_save_ask())
        return;
    const PickerFolders folders = picker_folders(tarvelo);
    const BrowserFile picker(
        qly, application_title, catalog->files().catalog_path, folders.default_folder, false, false,
        app_setting_file, QStringLiteral("path_catalog_open"), true,
        PickerFilters{{tr("Fichier Catalogue"),
                       {QStringLiteral(".xml"), QStringLiteral(".vxp"), QStringLiteral(".prj")}}},
        folders.places);
    QString path = picker.result();
    if (path.isEmpty())
        return;

    // A host project stands for the catalog assigned to it.
    if (path.endsWith(QLatin1String(".vxp")) || path.endsWith(QLatin1String(".prj"))) {
        const TarveloPaths *project = project_version_folders();
        if (!project) {
            log_line(QStringLiteral("catalog_open_browse"), QStringLiteral("no version 2024+"));
            return;
        }
        // From here on path is the catalog's own path, no longer the project's; an empty answer
        // ends the command without loading.
        path = get_real_path_of_vxp_file(path, project->prj_path, true);
        if (path.isEmpty())
            return;
    }
    log_line(QStringLiteral("catalog_open_browse"), path);
    catalog->catalog_load_if_correct(path, true);
}

void MainBar::menu_cat_recent_show()
{
    if (ui.open_list_bt)
        move_widget_under_button(ui.open_list_bt, recent_widget);
    recent_widget->recent_show(catalog->files().catalog_path);
}

void MainBar::catalog_open_file(const QString &path)
{
    log_line(QStringLiteral("catalog_open_file"), path);
    emit formula_close_request();
    if (!catalog->files().catalog_save_ask())
        return;
    catalog->catalog_load_start(path);
}

void MainBar::catalog_save_as()
{
    emit formula_close_request();
    // Has to come before the model goes to the saver, or an edit still in progress would be
    // missing from the copy.
    catalog->focused_edit_commit();
    if (catalog->files().catalog_path.isEmpty())
        return;
    const PickerFolders folders = picker_folders(tarvelo);
    const BrowserFile picker(qly, application_title, QString(), folders.default_folder, true, false,
                             app_setting_file, QStringLiteral("path_catalog_save"), true,
                             PickerFilters{{tr("Fichier Catalogue"), {QStringLiteral(".xml")}}},
                             folders.places);
    if (picker.result().isEmpty() || picker.result() == catalog->files().catalog_path)
        return;
    // The name may come back shorter than the one picked, so the side files, the saver and the
    // settings below all take path, not the picker's result.
    const QString path = catalog_name_check_len(picker.result(), true);
    // The cut name may be the open catalog's own.
    if (path == catalog->files().catalog_path)
        return;

    const auto error = [](const QString &message) {
        MessageDialog(message, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                      QString(), QString(), QString(), warning_icon);
    };
    // After an open that did not complete, the rows shown are not this catalog's.
    if (!catalog->catalog_shown()) {
        log_line(QStringLiteral("catalog_save_as"), QStringLiteral("no catalog shown"));
        MessageDialog(tr("Une erreur est survenue."), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), warning_icon,
                      tr("Le catalogue affiché n'est pas le catalogue ouvert."));
        return;
    }
    // The path file goes with the copy, in place just before it; the writer makes the display
    // file. A catalog that never saved one has none to give.
    const QString display_file = get_catalog_setting_display_file(path);
    SideFileCopy path_file(catalog->files().catalog_setting_path_file,
                           get_catalog_setting_path_file(path));
    // A failure at either step ends the command before the saver runs, so no catalog is written
    // under the new name.
    if (!path_file.stage() || !path_file.commit()) {
        log_line(QStringLiteral("catalog_save_as"), path_file.failure());
        error(path_file.failure());
        return;
    }
    // Without a tree view the copy is saved with empty lists of expanded and selected rows.
    Hierarchy *view = catalog->hierarchy();
    CatalogSaver saver(
        catalog->catalog_model(), view ? view->get_qm_model_expanded_list() : QStringList(),
        view ? view->get_guid_selection_list() : QStringList(), tarvelo, path, display_file);
    const CatalogSaver::Result saved = saver.save();
    // Called for success and failure alike, which is why the branch below only logs the saver's
    // own failure and shows no second message.
    CatalogSaver::tell(saved);
    if (!saved.written) {
        // The user was told why. Without its catalog the path file has nothing to stand for.
        log_line(QStringLiteral("catalog_save_as"), QStringLiteral("not written : ") + path);
        // A save can fail after the catalog itself reached the disk, so written and
        // catalog_written may differ. The path file then stays beside its catalog; it is taken
        // back only when the catalog was not written.
        if (!saved.catalog_written && !path_file.take_back()) {
            log_line(QStringLiteral("catalog_save_as"), path_file.failure());
            error(path_file.failure());
        }
        return;
    }

    const MessageDialog question(tr("Voulez-vous ouvrir ce nouveau catalogue ?"), QString(),
                                 QMessageBox::Ok | QMessageBox::No, QMessageBox::No,
                                 QStringLiteral("Ok"), tr("Non"), QString(), QString(), open_icon);
    // The copy replaces the open catalog only after the question about unsaved changes; a refusal
    // keeps the open catalog, and the copy stays on disk.
    if (question.response() == QMessageBox::Ok) {
        if (!catalog->files().catalog_save_ask())
            return;
        catalog->catalog_load_start(path);
        return;
    }
    settings_save_value(app_setting_file, QStringLiteral("path_catalog"), path);
    emit open_list_changed(settings_list(cat_list_file, path));
}
