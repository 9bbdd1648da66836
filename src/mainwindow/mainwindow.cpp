/*
 * Runs the main window: it loads and stores the application settings, creates the catalog document
 * and the tool windows, and turns menus, buttons, keys and dropped files into commands on them.
 * The constructor builds in a fixed order, because later windows receive pointers to earlier ones.
 * The state of the buttons goes through buttons_manage, which collects facts, lets
 * command_availability judge them and hands the result to the boutons_ methods. User commands that
 * replace the catalog or the language close the formula editor and ask about saving first, and a
 * refusal stops them. A new language reaches the connected windows through langue_change.
 */
#include "mainwindow.h"

#include "actionbar.h"
#include "actionbarsizes.h"
#include "contextmenus.h"
#include "formulaerrors.h"
#include "mainmenu.h"
#include "mainmenurules.h"
#include "searchbar.h"
#include "ui_mainwindow.h"
#include "windowgeometry.h"

#include "attributes/attributesdetailloader.h"
#include "attributes/valueeditors.h"
#include "catalogs/backuprestore.h"
#include "catalogs/catalogupdaterwidget.h"
#include "catalogs/mainbar.h"
#include "catalogs/widgetcatalognew.h"
#include "conversion/databasereaders.h"
#include "conversion/ui/exportexcelcommand.h"
#include "document/catalogfilecheck.h"
#include "document/converttemplate.h"
#include "document/ui/catalogdatas.h"
#include "formulas/attributeformula.h"
#include "formulas/finishing.h"
#include "formulas/formula.h"
#include "formulas/formulafavorite.h"
#include "formulas/formulalook.h"
#include "foundation/apptext.h"
#include "foundation/databasekinds.h"
#include "foundation/formats.h"
#include "foundation/hostprojects.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/jsontools.h"
#include "foundation/languages.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/systemtools.h"
#include "foundation/translationfiles.h"
#include "foundation/ui/busywindow.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/helpmarks.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/popupplacement.h"
#include "graphic/graphiceditors.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"
#include "hostfiles/ktlgwidget.h"
#include "hostfiles/vobwidget.h"
#include "library/library.h"
#include "models/attributeswidget.h"
#include "models/models.h"
#include "platform/hostpath.h"
#include "rooms/roomeditor.h"
#include "search/replace.h"
#include "support/errorreport.h"
#include "support/helpwidget.h"
#include "support/updatemanager.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/proxies/specialfilterproxymodel.h"
#include "tree/view/hierarchy.h"
#include "tree/view/hierarchydrop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QTranslator>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("quillory"), QStringLiteral("Mainwindow"), function, detail});
}

// A whole number 0 or 1 of a settings group, else 0.
int order_value(const nlohmann::ordered_json &value)
{
    if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        if (number == 0 || number == 1)
            return int(number);
    }
    return 0;
}

// A key missing from the settings arrives here as a null value, which is no integer, so it takes
// the fallback. So do text and decimals such as 12.5.
int int_value(const nlohmann::ordered_json &value, int fallback)
{
    return value.is_number_integer() ? int(value.get<long long>()) : fallback;
}

// Strict on purpose of type: a number 0 or 1 in the file is not read as a boolean and gives the
// fallback.
bool bool_value(const nlohmann::ordered_json &value, bool fallback)
{
    return value.is_boolean() ? value.get<bool>() : fallback;
}

// The areas keep the order of QGuiApplication::screens(), and primary_screen_index counts in that
// same order. Filtering or sorting one of them alone would make the index point at another screen.
// Each area pairs the usable rectangle, without task bars, with the full size of the screen.
QVector<ScreenArea> screen_areas()
{
    QVector<ScreenArea> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append({screen->availableGeometry(), screen->geometry().size()});
    return areas;
}

// The maker's online course page for Italian users.
const QString italian_course_address =
    QStringLiteral("https://www.veldramont.it/formazione/quillory");

// Gives -1 when there is no primary screen.
int primary_screen_index()
{
    return QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
}

} // namespace

// The steps depend on each other, so new ones must come after what they use. If no host version is
// found, the constructor returns early with m_start_failed set: the document and the tool windows
// have then not been created, and the window must not be put to use.
Mainwindow::Mainwindow(bool demo_on, bool no_update, const QString &catalog_path, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui_MainWindow>())
{
    // 1. The form; dialogs are placed relative to this window.
    ui->setupUi(this);
    windows_mover.set_main_windows(this);
    // Long reads and replays beat as they go: a busy window shown meanwhile stays painted.
    BusyWindow::follow_work_pulse();
    // Leaving the maximized state refits the window on its screen; the editors follow.
    connect(&m_size, &WindowSizeKeeper::refitted, this, &Mainwindow::ui_resized);
    m_menus = new MainMenu(this, this);

    // 2. to 6. Settings files and the application state.
    application_state_load(demo_on);

    // 7. The host data object; without any installed version the program ends.
    tarvelo_datas = new TarveloDatas(false, this);
    if (!tarvelo_datas->versions_found()) {
        m_start_failed = true;
        return;
    }

    // 8. The catalog document, which shows its catalog in the main tree.
    document_create();

    // 9. to 11.
    m_size.show();
    help_tooltip = tr("F1 pour ouvrir l'aide");
    editor_windows_create();

    // 12. The first catalog: the command line's, else the last one, else the host's default.
    first_catalog_open(catalog_path);
    // The model can be missing even after the opening attempts, in which case the log tells 0
    // rows.
    const CatalogModel *shown = catalog->catalog_model();
    log_line(QStringLiteral("first catalog"),
             catalog->files().catalog_path + QStringLiteral(" -- ") +
                 QString::number(shown ? shown->rowCount() : 0) + QStringLiteral(" rows"));

    // 13. to 15. The tool windows.
    chooser_windows_create();
    formula_windows_create();
    tool_windows_create();
    catalog_commands_connect();

    // 16. Wiring. The catalog is marked modified by the commands that change it (and the few
    // changes kept outside the history), never by the tree's cells: what the panel refreshes of
    // their look, and rows opened, closed or selected, change nothing in the catalog (the last
    // are written into the display file with the next save, and ask for none).
    menus_connect();

    // The panel shows the selection the display file restored; the availability rules run
    // with it.
    action_bar->hierarchie_selection_change();
    buttons_manage();

    // 18. Hover looks of the split buttons.
    hover_styles_store();

    // 19. Building the windows marked the catalog modified; an edit already made at the
    // opening's questions (the unknown attributes deleted) left an undo step and stays marked.
    catalog->opening_settled();

    // 20. The update check of the French edition.
    if (switches::french_version && !no_update) {
        update_manager = new UpdateManager(this);
        // The argument sets this check at the start apart from the one asked for in the menu,
        // which passes true.
        update_manager->get_update_version(false);
    }
}

// -------------------------------------------------------------------------------------------
// Construction

void Mainwindow::application_state_load(bool demo_on)
{
    // The defaults come before application_chargement_donnees, which overwrites most of them with
    // the stored values. Setting them later would undo what was read.
    actionbar_size = QStringLiteral("2");
    // Has to run before the settings are read below.
    settings_verifications();
    attributes_order = 0;
    attributes_order_col = 0;
    attributes_order_custom = false;
    attributes_order_list.clear();
    search_recent.clear();
    application_chargement_donnees();
    // document_create copies this flag into the document, so the state must be loaded before the
    // document is made.
    demo = demo_on;
}

void Mainwindow::document_create()
{
    // The document gets its tree, busy window and attribute panel right away, because the first
    // catalog is opened soon after and is shown in them.
    catalog = new CatalogDatas(tarvelo_datas, this);
    catalog->set_hierarchy(ui->hierarchy);
    ui->hierarchy->set_busy_window(catalog->loading());
    catalog->set_attributes_detail(ui->attributes_detail);
    catalog->demo = demo;
    // The database readers sit above the document: each conversion loader gets its reader here.
    for (const QString &loader : conversion_loaders()) {
        // The loader's name is captured by value: the reader is made when a conversion starts,
        // long after this loop has ended.
        catalog->database_reader_set(
            loader, [loader](TarveloDatas *datas, const QString &path, const QString &title) {
                return make_conversion_reader(loader, datas, path, title);
            });
    }
    // Comes before the first catalog is opened, so that the title, the recent list and the undo
    // buttons already follow the signals of that opening.
    document_connect();
}

// The help window, the attribute editors of the panel, the catalog dialogs and the library.
void Mainwindow::editor_windows_create()
{
    help_widget = new HelpWidget(this);
    // The loader's factory collects the kinds of editor the attribute panel can build. The room,
    // value and graphic editors are registered here, and the formula editors join in
    // formula_windows_create, once their windows exist.
    attributes_detail_loader = new AttributesDetailLoader(this);
    register_room_editor(attributes_detail_loader->factory(), [this] { formula_widget_close(); });
    register_value_editors(attributes_detail_loader->factory());
    register_graphic_editors(attributes_detail_loader->factory());
    new_catalog_widget = new WidgetCatalogNew(catalog, tarvelo_datas, this);
    catalog_updater_widget = new CatalogUpdaterWidget(this, tarvelo_datas, catalog);
    connect(this, &Mainwindow::langue_change, catalog_updater_widget,
            &CatalogUpdaterWidget::retranslate);
    library_widget = new Library(this, tarvelo_datas, catalog);
    connect(this, &Mainwindow::langue_change, library_widget, &Library::language_changed);
    // The unknown-attribute question's "Modifier le chemin de données".
    connect(catalog, &CatalogDatas::catalog_modify_signal, new_catalog_widget,
            [this] { new_catalog_widget->personnalisation(false, true, false); });
}

// The attribute chooser and the models window.
void Mainwindow::chooser_windows_create()
{
    attributes_widget = new AttributesWidget(tarvelo_datas, this);
    connect(this, &Mainwindow::langue_change, attributes_widget, &AttributesWidget::retranslate);
    // The library is built before the first catalog and the chooser after it, so the library
    // receives the chooser here and not through its constructor.
    library_widget->attributes_chooser = attributes_widget;
    connect(attributes_widget, &AttributesWidget::help_request, this, &Mainwindow::help_request);
    models_widget = new Models(tarvelo_datas, attributes_widget, this);
    connect(this, &Mainwindow::langue_change, models_widget, &Models::retranslate);
}

// The formula editor and its favourites, shared by the panel, the chooser and the VOB editor.
void Mainwindow::formula_windows_create()
{
    // The context carries what the formula classes need from this window. Its callbacks reach the
    // members through the window when they are called, not when they are set, so a callback may
    // name a window that is created later. It must be filled before it is passed on below.
    FormulaContext formula_context;
    formula_context.main_window = this;
    formula_context.tarvelo = tarvelo_datas;
    formula_context.look = new FormulaLook(this);
    formula_context.formula_widget_close = [this] { formula_widget_close(); };
    formula_context.attribute_show = [this](const QString &mode, QWidget *caller) {
        attributes_widget->attribute_show(mode, caller);
    };
    // The library window is a window of its own: it would stay over the modal editor.
    formula_context.library_close = [this] {
        if (library_widget && library_widget->isVisible())
            library_widget->close();
    };
    // The formula-error search is built later with the search bar: reached when a row calls.
    formula_context.formula_correct = [this](const QString &number, const QString &before,
                                             const QString &after, const QString &guid) {
        if (formula_errors)
            formula_errors->formula_correct(number, before, after, guid);
    };
    // Queued: the next error rebuilds the panel, and the calling row is still in its check.
    formula_context.select_first_formula_error = [this] {
        QTimer::singleShot(0, this, [this] {
            if (formula_errors)
                formula_errors->select_first_formula_error();
        });
    };
    // The editor and the favourites refer to each other. The favourites are built first, passed to
    // the editor's constructor, and then told about the editor; the order cannot simply be
    // swapped.
    formula_fav_widget = new FormulaFavorite(formula_context, this);
    formula_editor_widget = new Formula(formula_context, formula_fav_widget, this);
    formula_fav_widget->set_formula_editor(formula_editor_widget);
    connect(this, &Mainwindow::langue_change, formula_fav_widget, &FormulaFavorite::retranslate);
    connect(this, &Mainwindow::langue_change, formula_editor_widget, &Formula::retranslate);
    attribute_formula_register(attributes_detail_loader->factory(), formula_context,
                               formula_editor_widget, formula_fav_widget);
    // The chooser answers each mode through its own signal: the editor and its finish builder
    // get only the choices they asked for.
    connect(attributes_widget, &AttributesWidget::formula_creator_signal, formula_editor_widget,
            &Formula::formula_add_text);
    // The finish builder belongs to the formula editor, so this connection needs the editor to
    // exist.
    connect(attributes_widget, &AttributesWidget::finishing_signal,
            formula_editor_widget->widget_second_oeuvre, &Finishing::finishing_attribute_added);
}

// The search bar, the action bar and its menus, and the other tool windows.
void Mainwindow::tool_windows_create()
{
    get_look_treeview(ui->attributes_detail);
    search_bar = new SearchBar(this);
    formula_errors = new FormulaErrors(this);
    action_bar = new ActionBar(this);
    ContextMenus::of(action_bar);
    report_error_widget = new ErrorReport(tarvelo_datas, this);
    vob_widget = new VobWidget(tarvelo_datas, this);
    connect(this, &Mainwindow::langue_change, vob_widget, &VobWidget::retranslate);
    // The shared editor answers every client; the VOB editor keeps only its own field's result.
    connect(vob_widget, &VobWidget::formula_editor_requested, formula_editor_widget,
            [this](QPlainTextEdit *field, QWidget *window) {
                formula_editor_widget->show_formula(field, window, QStringLiteral("-1"), false);
            });
    connect(formula_editor_widget, &Formula::modif_formule, vob_widget,
            &VobWidget::vob_formula_editor_changed);
    connect(formula_editor_widget, &Formula::close_event, vob_widget,
            &VobWidget::vob_formula_editor_closed);
    ktlg_widget = new KtlgWidget(tarvelo_datas, this);
    connect(this, &Mainwindow::langue_change, ktlg_widget, &KtlgWidget::retranslate);
    // This window is not passed as a parent here, so the destructor deletes the replace window
    // explicitly. The chooser and the document it works with must already exist.
    replace_widget = new Replace(tarvelo_datas, catalog, attributes_widget);
    connect(this, &Mainwindow::langue_change, replace_widget, &Replace::retranslate);
    // The replace window's library button: the library in its choice mode over that window,
    // whose choice goes back to it.
    connect(replace_widget, &Replace::library_requested, library_widget, [this] {
        library_widget->show_library(nullptr, replace_widget, QStringLiteral("Replace"));
    });
    connect(library_widget, &Library::choisir_attribut_signal, replace_widget,
            &Replace::library_chosen);
    // The search bar's replace button (it closes the formula editor first).
    connect(search_bar, &SearchBar::replace_requested, replace_widget, &Replace::replace_show);
}

// The menus of the status bar, the menu button and the action bar.
void Mainwindow::menus_connect()
{
    // Qt emits this signal from widgets whose context menu policy is CustomContextMenu. With
    // another policy on the status bar or the action bar, their menus would not open.
    connect(ui->statusbar, &QWidget::customContextMenuRequested, this,
            &Mainwindow::status_menu_show);
    connect(ui->menu_bt, &QPushButton::clicked, this, &Mainwindow::main_menu_show);
    connect(ui->actionbar, &QWidget::customContextMenuRequested, this,
            &Mainwindow::actionbar_menu_show);
}

Mainwindow::~Mainwindow()
{
    // The tool windows without parent go first, while the catalog they work on still stands.
    delete replace_widget;
    delete library_widget;
}

// Takes the catalog models away from their parents, so that destroying the windows does not
// destroy the trees item by item; their memory then goes with the process. Nothing deletes the
// detached models afterwards, so this belongs at the end of the program and not in a running
// session.
void Mainwindow::leave_trees_to_exit()
{
    // Kept reachable, so that a leak checker does not count them.
    static QList<QObject *> left;
    QList<CatalogModel *> models = findChildren<CatalogModel *>();
    // These two windows are not children of the main window, so findChildren on it does not reach
    // their models.
    for (QWidget *tool :
         {static_cast<QWidget *>(library_widget), static_cast<QWidget *>(replace_widget)}) {
        if (tool != nullptr)
            models += tool->findChildren<CatalogModel *>();
    }
    for (CatalogModel *model : qAsConst(models)) {
        model->setParent(nullptr);
        left.append(model);
    }
}

// Gives the last element of the selection, or the invisible root when nothing is selected, so that
// the library has a target in a catalog without selection. The result is null when there is no
// model. first_selected_item, by contrast, takes the first element and gives null for an empty
// selection.
QStandardItem *Mainwindow::library_current_item() const
{
    const QList<QStandardItem *> items = ui->hierarchy->get_qs_selection_list();
    if (!items.isEmpty())
        return items.last();
    CatalogModel *model = catalog ? catalog->catalog_model() : nullptr;
    return model ? model->invisibleRootItem() : nullptr;
}

// -------------------------------------------------------------------------------------------
// Application state

void Mainwindow::application_chargement_donnees()
{
    const nlohmann::ordered_json settings = settings_read(app_setting_file);
    // A missing key gives a null value, and so does a settings file that holds no JSON object,
    // because contains() is false there. The typed readers then fall back to their defaults, so a
    // first start gets a window of 1275 by 875 at 0, 0.
    const auto value = [&](const char *key) {
        return settings.contains(key) ? settings.at(key) : nlohmann::ordered_json();
    };
    const int width = int_value(value("width"), 1275);
    const int height = int_value(value("height"), 875);
    const int x = int_value(value("posx"), 0);
    const int y = int_value(value("posy"), 0);
    // Only noted here. The window is shown later through m_size, once the document exists.
    m_size.set_maximized(bool_value(value("ismaximized_on"), false));
    apply_geometry(width, height, x, y);

    // The translator is installed before the texts are set again, since retranslating reads from
    // it.
    translation_loading();
    translation_changed_emit();

    open_list_manage(settings_list(cat_list_file));

    const nlohmann::ordered_json size = value("actionbar_size");
    // A size that is not stored as text is replaced by the preset "2". The call also sets
    // actionbar_size, which is what the next save writes.
    actionbar_change_icon_size(size.is_string() ? json_text(size) : QStringLiteral("2"));

    attributes_order = order_value(value("attributes_order"));
    attributes_order_col = order_value(value("attributes_order_col"));
    attributes_order_custom = bool_value(value("attributes_order_custom"), false);
    search_recent = json_text_list(value("search_recent"));
}

// The stored rectangle may lie on a screen that is no longer there, so fit_window_to_screens
// decides the size and centre. The resize comes first because the frame rectangle depends on it.
// move() places the corner of the frame, title bar included, so the frame is centred and not the
// inner area.
void Mainwindow::apply_geometry(int width, int height, int x, int y)
{
    const WindowPlacement placement =
        fit_window_to_screens(screen_areas(), primary_screen_index(), QRect(x, y, width, height));
    resize(placement.size);
    QRect frame = frameGeometry();
    frame.moveCenter(placement.center);
    move(frame.topLeft());
}

void Mainwindow::app_save_datas()
{
    // Starts from the stored settings and replaces single keys, so keys written elsewhere in the
    // same group survive this save.
    nlohmann::ordered_json settings = settings_read(app_setting_file);
    settings["actionbar_size"] = actionbar_size;
    settings["attributes_order"] = attributes_order;
    settings["attributes_order_col"] = attributes_order_col;
    settings["attributes_order_custom"] = attributes_order_custom;
    if (tarvelo_datas)
        settings["brackets_color_on"] = tarvelo_datas->formula_color;
    settings["description_show"] = ui->hierarchy->description_show();
    m_size.write(settings);
    settings["language"] = app_text.language();
    // With no catalog open an empty path is stored, and the next start then goes on to the host's
    // default catalog.
    settings["path_catalog"] = catalog ? catalog->files().catalog_path : QString();
    nlohmann::ordered_json recent = nlohmann::ordered_json::array();
    for (const QString &text : qAsConst(search_recent))
        recent.push_back(text);
    settings["search_recent"] = recent;

    // A maximized window stores its screen's corner, with its screen's size.
    const QScreen *current = isMaximized() ? screen() : nullptr;
    // The corner lies on the screen in use, so the stored position still tells on which screen the
    // window was maximized.
    const QPoint corner = current ? current->geometry().topLeft() : pos();
    settings["posx"] = corner.x();
    settings["posy"] = corner.y();
    // A failed write is logged here and the caller learns nothing from this method. During a close
    // the failures are collected by closeEvent, which puts them to the user.
    if (!settings_save(app_setting_file, settings))
        log_line(QStringLiteral("app_save_datas"), QStringLiteral("save failed"));
}

void Mainwindow::app_save_all()
{
    app_save_datas();
    if (catalog)
        catalog->files().catalog_save_action();
}

// -------------------------------------------------------------------------------------------
// Interface language

bool Mainwindow::translation_loading()
{
    // Installs Qt's own texts for the language before the application's. False means that the
    // application's file could not be loaded or installed; the previous translator is gone by
    // then, so the texts appear as written in the source.
    install_qt_translation(app_text.language());
    // Open windows take the language's locale too (a window given its own locale keeps it).
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->testAttribute(Qt::WA_SetLocale))
            window->unsetLocale();
    }
    const QString file = translation_file(app_text.language());
    // Removed first in any case: Qt keeps an empty translator installed as well.
    QTranslator &translator = app_translator();
    QCoreApplication::removeTranslator(&translator);
    if (!translator.load(file)) {
        log_line(QStringLiteral("translation_loading"), QStringLiteral("load failed : ") + file);
        return false;
    }
    log_line(QStringLiteral("translation_loading"), QStringLiteral("loaded : ") + file);
    // The source language's file holds no entries, and Qt refuses to install an empty
    // translator: the texts are shown as written, which is what that language needs.
    if (translator.isEmpty())
        return true;
    if (!QCoreApplication::installTranslator(&translator)) {
        log_line(QStringLiteral("translation_loading"), QStringLiteral("install failed : ") + file);
        return false;
    }
    log_line(QStringLiteral("translation_loading"), QStringLiteral("installed : ") + file);
    return true;
}

// The form, the shared texts and the tooltip are renewed before the signal goes out, so a slot
// that uses them finds the new language. At the start this runs before the tool windows exist;
// those are built later with the translator already in place.
void Mainwindow::translation_changed_emit()
{
    ui->retranslateUi(this);
    app_text.translate();
    help_tooltip = tr("F1 pour ouvrir l'aide");
    emit langue_change();
}

// Gives true once the new language is in force. An unknown code, or a save question that was
// cancelled, gives false and leaves both the language and its stored setting alone.
bool Mainwindow::language_save_and_changed(const QString &language)
{
    if (language_index(language) < 0)
        return false;
    // The catalog is saved before anything of the new language is in force: its room values,
    // its formulas, its region and its last-save marker are then all of the language it was
    // read in. Cancel changes nothing, the stored language included.
    formula_widget_close();
    // The save question commits the field being typed in first, which may make the change.
    if (catalog && !catalog->files().catalog_save_ask())
        return false;
    app_text.set_language(language);
    // Stored at once and not with the next general save, so the choice does not depend on how the
    // session ends.
    settings_save_value(app_setting_file, QStringLiteral("language"), app_text.language());
    language_changed();
    return true;
}

// Expects app_text to hold the new language already. The translation goes first, then the catalog
// is read again so that what it shows is made in that language, and the library comes back last
// because the reload resets it.
void Mainwindow::language_changed()
{
    translation_loading();
    app_text.translate();
    translation_changed_emit();
    if (catalog)
        catalog->catalog_reload();
    // The reload reset the library window: the one the user had open comes back.
    if (library_widget)
        library_widget->show_after_language_switch(library_current_item(), this);
    if (tarvelo_datas)
        emit tarvelo_datas->autocompletion_refresh_signal();
}

// Does nothing unless the editor is visible. Commands call it before they save, reload or show
// another window, so that a formula still being edited is dealt with first. No answer comes back,
// so the caller goes on whatever the user chose.
void Mainwindow::formula_widget_close()
{
    if (formula_editor_widget && formula_editor_widget->isVisible())
        formula_editor_widget->formula_save_ask(true);
}

// -------------------------------------------------------------------------------------------
// Menus

void Mainwindow::main_menu_show()
{
    // exec returns when the menu has closed. The chosen command runs inside that call, while the
    // menu still exists, and the menu is deleted when this method ends.
    const std::unique_ptr<MyContextMenu> menu = m_menus->main_menu();
    menu->exec(find_global_point(ui->menu_bt));
}

void Mainwindow::actionbar_menu_show(const QPoint &point)
{
    const std::unique_ptr<MyContextMenu> menu = m_menus->actionbar_menu();
    // The signal gives the point in the action bar's own coordinates, while exec expects a
    // position on the screen.
    menu->exec(ui->actionbar->mapToGlobal(point));
}

void Mainwindow::actionbar_change_icon_size(const QString &size)
{
    // Looks up the measures of the preset and applies them in three groups: titles, command
    // buttons and drop-down buttons. A button added to the action bar has to join its list here,
    // or it keeps its old size when the preset changes.
    const ActionbarSize &values = actionbar_size_for(size);
    const QSize title(values.title_width, values.title_height);
    for (QWidget *label : {ui->display_title, ui->move_title, ui->model_title, ui->library_title})
        label->setMinimumSize(title);
    // These titles get a minimum height but no minimum width. The casts give the list a single
    // element type, which the loop needs.
    for (QWidget *label : {static_cast<QWidget *>(ui->add_title),
                           static_cast<QWidget *>(ui->edit_title), ui->end_title})
        label->setMinimumHeight(values.title_height);
    for (QPushButton *button :
         {ui->expand_all_bt, ui->collapse_all_bt, ui->move_up_bt, ui->move_down_bt,
          ui->folder_add_bt, ui->material_add_bt, ui->component_add_bt, ui->link_add_bt,
          ui->attribute_add_bt, ui->del_bt, ui->cut_bt, ui->copy_bt, ui->paste_bt, ui->model_bt,
          ui->model_add_bt, ui->library_bt}) {
        button->setIconSize(values.icon);
        button->setMinimumWidth(values.button_min_width);
    }
    for (QPushButton *button : {ui->material_list_bt, ui->component_list_bt, ui->link_list_bt,
                                ui->attribute_list_bt, ui->paste_list_bt}) {
        button->setIconSize(values.drop_down_icon);
        button->setMaximumHeight(values.title_height);
    }
    // Kept as the preset's text, which app_save_datas writes to the settings.
    actionbar_size = size;
}

void Mainwindow::status_menu_show(const QPoint &point)
{
    const std::unique_ptr<MyContextMenu> menu = m_menus->status_menu();
    menu->exec(ui->statusbar->mapToGlobal(point));
}

bool Mainwindow::backup_restore_menu() const
{
    // catalog_open stands first because the folder and the name are read from a document that may
    // be missing.
    return catalog_open() &&
           backup_restore_available(catalog->files().catalog_folder, catalog->files().catalog_name);
}

// -------------------------------------------------------------------------------------------
// Commands of the menus

bool Mainwindow::catalog_open() const
{
    // A path is enough: the catalog counts as open even when its file is not on disk yet, a case
    // catalog_load_title has a text for.
    return catalog && !catalog->files().catalog_path.isEmpty();
}

void Mainwindow::catalog_save()
{
    // The comparison is exact. Ctrl alone or Shift alone saves the settings without the catalog,
    // while Ctrl and Shift together match neither test and save both, as a plain click does.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    if (modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier)
        app_save_datas();
    else
        app_save_all();
}

void Mainwindow::formula_error_search_end()
{
    // click() and not setChecked(false): the search ends in the slots of the clicked signal, which
    // setChecked does not emit. On a disabled button click() has no effect.
    if (ui->search_error_bt->isChecked())
        ui->search_error_bt->click();
}

// One branch is enough, because boutons_recherche disables each search button while the other
// search is on.
void Mainwindow::search_end()
{
    if (ui->search_bt->isChecked())
        ui->search_bt->click();
    else if (ui->search_error_bt->isChecked())
        ui->search_error_bt->click();
}

void Mainwindow::catalog_save_key()
{
    // The save button's own click keeps its Ctrl and Shift meaning; the key saves the catalog.
    if (catalog_open())
        catalog->files().catalog_save_action();
}

void Mainwindow::catalogue_update()
{
    formula_widget_close();
    // The save question is asked only with a catalog open, and cancelling it leaves the update
    // window closed.
    if (!catalog_open() || !catalog->files().catalog_save_ask())
        return;
    catalog_updater_widget->update_show();
}

void Mainwindow::tarvelo_refresh()
{
    // The refresh reads the whole catalog from its file again, which would lose unsaved edits.
    // That is why the save question comes before the load and its refusal ends the command.
    formula_widget_close();
    if (!catalog->files().catalog_save_ask())
        return;
    catalog->catalog_load_start(catalog->files().catalog_path);
}

void Mainwindow::backup_restore_show()
{
    formula_widget_close();
    if (!catalog_open() || !catalog->files().catalog_save_ask())
        return;
    // A window per use; one that found no copy stays hidden.
    auto *restore = new BackupRestore(catalog, catalog->files().catalog_folder,
                                      catalog->files().catalog_name, this);
    // Visibility tells whether the window has found something to show. An unused one is deleted
    // through the event loop, as is usual for widgets.
    if (!restore->isVisible()) {
        restore->deleteLater();
        return;
    }
    connect(this, &Mainwindow::langue_change, restore, &BackupRestore::retranslate);
}

void Mainwindow::report_error()
{
    formula_widget_close();
    DialogMover::move_window(this, report_error_widget, true);
    report_error_widget->report_show();
}

void Mainwindow::vob_editor_show()
{
    DialogMover::move_window(this, vob_widget, true);
    vob_widget->vob_show();
}

// The conditions are tested one after the other and the first that fails ends the command with
// false: host folders loaded, host not running, library file present, catalog open. Missing host
// folders are only logged, while the other three are told to the user.
bool Mainwindow::ktlg_editor_show()
{
    TarveloPaths *paths = tarvelo_datas ? tarvelo_datas->tarvelo_paths : nullptr;
    if (!paths || !paths->loaded) {
        log_line(QStringLiteral("ktlg_editor_show"), QStringLiteral("no host folders"));
        return false;
    }
    if (tarvelo_datas->tarvelo_is_runnig()) {
        MessageDialog(tr("Veuillez fermer Tarvelo avant de lancer cette fonction."), QString(),
                      QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                      QString(), warning_icon);
        return false;
    }
    // The file is looked for in the folder "Local" under the host's user folder.
    const QString file = HostPath::child(paths->usr_path, QStringLiteral("Local/ktlg.xml"));
    if (!QFileInfo(file).isFile()) {
        MessageDialog(tr("Le fichier n'a pas été trouvé."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      error_icon, file);
        return false;
    }
    if (!catalog_open()) {
        MessageDialog(tr("Une erreur est survenue."), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), error_icon);
        return false;
    }
    // The window placed here is the light_widget inside ktlg_widget, not ktlg_widget itself.
    DialogMover::move_window(this, ktlg_widget->light_widget, true);
    return ktlg_widget->ktlg_light_show(file, catalog->files().catalog_name);
}

void Mainwindow::export_excel()
{
    // The export reads the tree's model. The formula editor is closed and the field being typed in
    // is committed first, since text still in a field would be missing from the exported file.
    formula_widget_close();
    catalog->focused_edit_commit();
    export_excel_command(this, tarvelo_datas, ui->hierarchy->cat_model());
}

void Mainwindow::dossier_qly()
{
    open_folder(qly_folder_path);
}

void Mainwindow::dossier_export_qly()
{
    open_folder(app_export_path);
}

void Mainwindow::dossier_settings_qly()
{
    open_folder(app_settings_path);
}

void Mainwindow::dossier_user()
{
    open_folder(tarvelo_datas ? tarvelo_datas->catalog_user_path : QString());
}

void Mainwindow::dossier_cat()
{
    open_folder(catalog->files().catalog_folder);
}

void Mainwindow::fichier_cat()
{
    open_file(catalog->files().catalog_path);
}

void Mainwindow::fichier_unite()
{
    open_file(tarvelo_datas ? tarvelo_datas->unit_file_path : QString());
}

// The argument is a pointer to a member, so one method serves the six folder commands, and each of
// them names the path it wants. Without loaded host folders nothing is opened and nothing is said.
void Mainwindow::host_folder_open(QString TarveloPaths::*folder)
{
    const TarveloPaths *paths = tarvelo_datas ? tarvelo_datas->tarvelo_paths : nullptr;
    if (paths && paths->loaded)
        open_folder(paths->*folder);
}

void Mainwindow::ouvrir_std()
{
    host_folder_open(&TarveloPaths::std_path);
}

void Mainwindow::ouvrir_prj()
{
    host_folder_open(&TarveloPaths::prj_path);
}

void Mainwindow::ouvrir_prg()
{
    host_folder_open(&TarveloPaths::prg_path);
}

void Mainwindow::ouvrir_etc()
{
    host_folder_open(&TarveloPaths::etc_path);
}

void Mainwindow::ouvrir_usr()
{
    host_folder_open(&TarveloPaths::usr_path);
}

void Mainwindow::ouvrir_tmp()
{
    host_folder_open(&TarveloPaths::tmp_path);
}

bool Mainwindow::statistics_show()
{
    // Without a model there is nothing to count: no message appears and the caller gets false.
    const CatalogModel *model = catalog->catalog_model();
    if (!model)
        return false;
    const Statistics counts = model->get_statistic();
    const auto line = [](const QString &label, int count) {
        return label + QStringLiteral(" = ") + QString::number(count) + QStringLiteral("<br>");
    };
    MessageDialog(
        line(tr("Dossier"), counts.folder_count) + line(tr("Ouvrage"), counts.material_count) +
            line(tr("Composant"), counts.component_count) + line(tr("Lien"), counts.link_count) +
            line(tr("Attribut"), counts.attribute_count) +
            line(tr("Formule"), counts.formula_count),
        QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
        QString(), information_icon);
    return true;
}

void Mainwindow::settings_reset_param(const QString &key)
{
    // A stored 0 is none of the answers the reset menu looks for, so the entry is gone the next
    // time the menu is built.
    settings_save_value(warning_setting_file, key, 0);
    MessageDialog(tr("La remise à zéro du paramètre choisi est terminée"), QString(),
                  QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                  QString(), valid_icon);
}

void Mainwindow::app_infos()
{
    formula_widget_close();
    MessageDialog(QStringLiteral("<center><br>") +
                      tr("Version actuelle : %1").arg(application_version) +
                      QStringLiteral("<br><br>") + tr("Application créée par") +
                      QStringLiteral(" Veldramont<br></center>"),
                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                  QString(), QString(), information_icon);
}

// Repeats the choices of app_aide: Italian opens the online course, the help mode opens the help
// window, and what remains is the PDF manual. A change to one of the two methods has to be made in
// the other, or the menu title will announce something else than what opens.
bool Mainwindow::help_opens_manual() const
{
    return app_text.language() != QLatin1String("IT") && !switches::help_mode;
}

void Mainwindow::app_aide()
{
    // Italian users follow the maker's online course.
    if (app_text.language() == QLatin1String("IT")) {
        open_address(italian_course_address);
        return;
    }
    if (switches::help_mode) {
        formula_widget_close();
        help_widget->help_show(QString());
        return;
    }
    // The text is appended directly, so qly_folder_path must end with a separator.
    const QString manual = qly_folder_path + QStringLiteral("help/Mode d'emploi.pdf");
    if (!QFileInfo(manual).isFile()) {
        MessageDialog(tr("Aide non disponible."), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), warning_icon);
        return;
    }
    open_manual(manual);
}

void Mainwindow::help_request(const QString &help_id)
{
    // With the help mode off the help ids are only carried.
    if (!switches::help_mode)
        return;
    formula_widget_close();
    help_widget->help_show(help_id);
}

void Mainwindow::app_update()
{
    formula_widget_close();
    // No manager exists yet when the start skipped its own check, so it is made at the first
    // request and then kept.
    if (!update_manager)
        update_manager = new UpdateManager(this);
    update_manager->get_update_version(true);
}

void Mainwindow::app_quitter()
{
    // Goes through closeEvent, so quitting from the menu asks the same questions and can be
    // cancelled in the same way.
    close();
}

// -------------------------------------------------------------------------------------------
// Command availability

bool Mainwindow::search_active() const
{
    return ui->search_bt->isChecked() || ui->search_error_bt->isChecked();
}

QStandardItem *Mainwindow::first_selected_item() const
{
    const QList<QStandardItem *> items = ui->hierarchy->get_qs_selection_list();
    return items.isEmpty() ? nullptr : items.first();
}

// The order of the tests sets the priority: a state further down implies that the earlier ones do
// not hold. During a search the selection is not looked at, so a selected element still gives the
// search state, and element is returned only with a catalog, shown rows and no search.
CatalogState Mainwindow::catalog_state() const
{
    if (!catalog_open())
        return CatalogState::no_catalog;
    const QAbstractItemModel *shown = ui->hierarchy->model();
    if (!shown || shown->rowCount() == 0)
        return CatalogState::no_rows;
    if (search_active())
        return CatalogState::search;
    if (!CatalogItem::is_element(first_selected_item()))
        return CatalogState::no_element;
    return CatalogState::element;
}

// Brings the buttons in line with the catalog, the search and the selection. It gathers only what
// the current state needs, leaves the decision to command_availability and then passes the result
// on group by group. Call it after a change that raises no selection signal, as the title signal
// of an opened catalog does.
void Mainwindow::buttons_manage()
{
    CommandInputs inputs;
    inputs.state = catalog_state();
    if (inputs.state == CatalogState::search) {
        const CatalogItem *current = CatalogItem::from(ui->hierarchy->get_current_qs());
        inputs.current_kind = current ? current->kind_code() : QString();
    } else if (inputs.state == CatalogState::element) {
        // Not tested for null: catalog_state gives the element state only after it has accepted
        // this same first item as an element.
        const CatalogItem *first = CatalogItem::from(first_selected_item());
        inputs.selected_kind = first->kind_code();
        inputs.addable_kinds = first->get_type_possibilities().keys();
        const MovePossibilities move = boutons_monter_descendre();
        inputs.move_up = move.up;
        inputs.move_down = move.down;
        inputs.selected_count = ui->hierarchy->get_qs_selection_list().size();
        inputs.panel_rows = ui->attributes_detail->count();
    }
    const CommandAvailability result = command_availability(inputs);
    // Some states have no say over the catalog buttons, which then keep what an earlier call gave
    // them. The search controls work the same way below.
    if (!result.catalog_unchanged)
        boutons_catalogue(result.catalog_settings, result.save, result.update);
    boutons_hierarchie_pliage(result.fold);
    boutons_hierarchie_move(result.move_up, result.move_down);
    boutons_hierarchie_add(result.add_folder, result.add_material, result.add_component,
                           result.add_link, result.add_attribute);
    boutons_hierarchie_model(result.model_show, result.model_save);
    boutons_hierarchie_edition(result.edit_kind);
    boutons_hierarchie_coller(result.paste_kind);
    boutons_hierarchie_bible(result.library);
    if (result.search != SearchControls::unchanged)
        boutons_recherche(result.search);
}

void Mainwindow::boutons_catalogue(bool on)
{
    boutons_catalogue(on, on, on);
}

void Mainwindow::boutons_catalogue(bool settings, bool save, bool update)
{
    ui->parameters_bt->setEnabled(settings);
    ui->save_bt->setEnabled(save);
    ui->update_cat_bt->setEnabled(update);
}

void Mainwindow::boutons_hierarchie_pliage(bool on)
{
    ui->expand_all_bt->setEnabled(on);
    ui->collapse_all_bt->setEnabled(on);
}

void Mainwindow::boutons_hierarchie_move(bool up, bool down)
{
    ui->move_up_bt->setEnabled(up);
    ui->move_down_bt->setEnabled(down);
}

void Mainwindow::boutons_hierarchie_add(bool folder, bool material, bool component, bool link,
                                        bool attribute)
{
    ui->folder_add_bt->setEnabled(folder);
    ui->material_add_bt->setEnabled(material);
    ui->material_list_bt->setEnabled(material);
    ui->component_add_bt->setEnabled(component);
    ui->component_list_bt->setEnabled(component);
    ui->link_add_bt->setEnabled(link);
    ui->link_list_bt->setEnabled(link);
    ui->attribute_add_bt->setEnabled(attribute);
    ui->attribute_list_bt->setEnabled(attribute);
}

void Mainwindow::boutons_hierarchie_model(bool show, bool save)
{
    ui->model_bt->setEnabled(show);
    ui->model_add_bt->setEnabled(save);
}

void Mainwindow::boutons_hierarchie_edition(const QString &kind, bool delete_on, bool cut_on,
                                            bool copy_on)
{
    // An empty kind turns the three buttons off and leaves their names and help ids as they were.
    if (kind.isEmpty()) {
        ui->del_bt->setEnabled(false);
        ui->cut_bt->setEnabled(false);
        ui->copy_bt->setEnabled(false);
        return;
    }
    // The action bar reads the kind back from the object names.
    ui->del_bt->setObjectName(QStringLiteral("delete_") + kind);
    ui->cut_bt->setObjectName(QStringLiteral("cut_") + kind);
    ui->copy_bt->setObjectName(QStringLiteral("copy_") + kind);
    // Cut and copy share one help id, and delete has its own.
    const EditHelpIds help = edit_help_ids(kind);
    ui->del_bt->setWhatsThis(help.delete_id);
    ui->cut_bt->setWhatsThis(help.cut_copy_id);
    ui->copy_bt->setWhatsThis(help.cut_copy_id);
    ui->del_bt->setEnabled(delete_on);
    ui->cut_bt->setEnabled(cut_on);
    ui->copy_bt->setEnabled(copy_on);
}

void Mainwindow::boutons_hierarchie_coller(const QString &kind)
{
    // The clipboard is searched only when a kind is wanted, and paste_buttons compares the two and
    // takes an active search into account. With no kind the method serves to switch pasting off.
    const PasteButtons paste = paste_buttons(
        kind, kind.isEmpty() ? QString() : hierarchie_coller_recherche_type(), search_active());
    ui->paste_bt->setWhatsThis(paste.help_id);
    ui->paste_list_bt->setWhatsThis(paste.help_id);
    // The name carries the kind to the action bar, as with the edit buttons. It changes only when
    // pasting is possible, so a disabled button can still hold the kind of an earlier paste.
    if (paste.on)
        ui->paste_bt->setObjectName(QStringLiteral("paste_") + kind);
    ui->paste_bt->setEnabled(paste.on);
    ui->paste_list_bt->setEnabled(paste.on);
}

void Mainwindow::boutons_hierarchie_bible(bool on)
{
    ui->library_bt->setEnabled(on);
}

void Mainwindow::boutons_recherche(SearchControls mode)
{
    bool on = mode != SearchControls::off;
    // Automatic looks at the catalog's own model and not at the rows a search leaves visible, so a
    // search without result does not lock its own controls.
    if (mode == SearchControls::automatic)
        on = catalog_open() && ui->hierarchy->cat_model() &&
             ui->hierarchy->cat_model()->rowCount() > 0;
    if (!on) {
        for (QWidget *widget :
             {static_cast<QWidget *>(ui->search_line), static_cast<QWidget *>(ui->search_bt),
              static_cast<QWidget *>(ui->search_error_bt),
              static_cast<QWidget *>(ui->search_replace_bt)})
            widget->setEnabled(false);
        return;
    }
    // The two searches exclude each other, and the button of the running one stays enabled so that
    // it can be switched off. With the error search on, the text search and its line are disabled,
    // the error button stays enabled and replacing is off, since it needs both searches to be off.
    const bool search = ui->search_bt->isChecked();
    const bool error = ui->search_error_bt->isChecked();
    ui->search_bt->setEnabled(!error);
    ui->search_line->setEnabled(!error);
    ui->search_error_bt->setEnabled(!search);
    ui->search_replace_bt->setEnabled(!search && !error);
}

QString Mainwindow::hierarchie_coller_recherche_type() const
{
    if (!catalog)
        return QString();
    // Collects the facts for paste_type, which makes the decision: the kind last recorded, what is
    // selected, what may be added there and which clipboards hold something.
    PasteInputs inputs;
    inputs.recorded_kind = catalog->clipboards().clipboard_current;
    const CatalogItem *first = CatalogItem::from(first_selected_item());
    // Kept apart from selection_is_item, because something can be selected that is not a
    // CatalogItem.
    inputs.has_selection = first_selected_item() != nullptr;
    if (first) {
        inputs.selection_is_item = true;
        inputs.selected_kind = first->kind_code();
        inputs.addable_kinds = first->get_type_possibilities().keys();
    }
    // The attribute clipboard's test on the selection comes with the attribute paste.
    inputs.attribute_paste_valid = false;
    const CatalogClipboards &clipboards = catalog->clipboards();
    // The entries refer to the clipboards without copying them. The table fixes the order in which
    // the filled kinds are listed: folder, material, component, link.
    const struct
    {
        const ClipboardDatas &clipboard;
        const QString &kind;
    } copies[] = {
        {clipboards.clipboard_folder, folder_code},
        {clipboards.clipboard_material, material_code},
        {clipboards.clipboard_component, component_code},
        {clipboards.clipboard_link, link_code},
    };
    for (const auto &copy : copies)
        if (copy.clipboard.len_datas() > 0)
            inputs.filled_kinds.append(copy.kind);
    return paste_type(inputs);
}

// Groups the selected elements by parent, since a move happens among siblings. Selecting rows 2
// and 4 under a parent with 6 rows and an insertion index of 1 gives the single group 1, 6, {2,
// 4}. move_possibilities then judges all groups together. The map is sorted by address, so the
// order of the groups has no meaning.
MovePossibilities Mainwindow::boutons_monter_descendre() const
{
    const CatalogModel *model = ui->hierarchy->cat_model();
    if (!model)
        return {};
    QMap<QStandardItem *, MoveGroup> groups;
    for (QStandardItem *item : ui->hierarchy->get_qs_selection_list()) {
        if (!CatalogItem::is_element(item))
            continue;
        QStandardItem *parent = ui->hierarchy->get_parent(item);
        if (!parent)
            continue;
        auto group = groups.find(parent);
        if (group == groups.end()) {
            const CatalogItem *element = CatalogItem::from(parent);
            // Made at the first selected child. A parent that is not a CatalogItem has no
            // insertion index, and its group starts at row 0.
            group = groups.insert(
                parent,
                MoveGroup{element ? element->get_insertion_index() : 0, parent->rowCount(), {}});
        }
        group->selected_rows.append(item->row());
    }
    return move_possibilities(groups.values());
}

void Mainwindow::attribut_clic()
{
    // After a click in the attribute panel the edit buttons work on attributes and no longer on
    // the selected element. Pasting is offered as an attribute paste only if the attribute
    // clipboard holds something, and is switched off otherwise.
    const EditFlags flags = bouton_attribut();
    boutons_hierarchie_edition(attribute_code, flags.delete_on, flags.cut_on, flags.copy_on);
    if (!catalog || catalog->clipboards().clipboard_attribute.len_datas() == 0)
        boutons_hierarchie_coller();
    else
        boutons_hierarchie_coller(attribute_code);
    // The click has activated the main window, which can cover an open editor. A minimized editor
    // is restored, and one that is not the active window is raised.
    if (formula_editor_widget && formula_editor_widget->isVisible()) {
        if (formula_editor_widget->isMinimized())
            formula_editor_widget->showNormal();
        else if (!formula_editor_widget->isActiveWindow())
            formula_editor_widget->raise();
    }
    if (library_widget)
        library_widget->bring_forward();
}

EditFlags Mainwindow::bouton_attribut() const
{
    // For each selected row the rule gets its position and whether its type is "Unknown". Without
    // an open catalog or a selected element, attribute_edit_flags is told so through its first
    // argument.
    QList<PanelRow> rows;
    for (QListWidgetItem *item : ui->attributes_detail->selectedItems())
        rows.append({ui->attributes_detail->row(item),
                     item->data(type_role).toString() == QStringLiteral("Unknown")});
    return attribute_edit_flags(catalog_open() && first_selected_item() != nullptr, rows);
}

void Mainwindow::open_list_manage(const QStringList &recent_list)
{
    // The list button is useful with an empty recent list as long as the sample catalog is
    // installed, so either of the two enables it.
    const bool sample =
        QFileInfo::exists(qly_folder_path + QStringLiteral("Catalogue - exemples/2023/Nolbe.xml"));
    ui->open_list_bt->setEnabled(sample || !recent_list.isEmpty());
}

void Mainwindow::catalog_load_title()
{
    // With no catalog open the window shows the bare application title, and the tree's header is
    // emptied so that it does not name the previous catalog.
    if (!catalog_open()) {
        setWindowTitle(application_title);
        if (CatalogModel *model = ui->hierarchy->cat_model())
            model->setHeaderData(0, Qt::Horizontal, QString());
        return;
    }
    const QFileInfo file(catalog->files().catalog_path);
    // The time comes from the file on disk. A catalog whose file does not exist yet gets its own
    // text in place of a date.
    const QString secondary =
        file.exists() ? tr("Dernier enregistrement : %1")
                            .arg(date_time_shown(file.lastModified(), app_text.language()))
                      : tr("Pas encore enregistré");
    if (!demo)
        setWindowTitle(application_title + QStringLiteral(" -- ") + catalog->files().catalog_path +
                       QStringLiteral(" -- ") + secondary);
}

// Tries up to three catalogs and stops at the first that opens. The flag says whether a failure is
// told to the user: true for the path from the command line, false for the last one used, which
// gives way without a message.
void Mainwindow::first_catalog_open(const QString &command_line_path)
{
    // Each file is checked in the pass that reads it. The catalog the user asked for is told
    // when it cannot be opened, before another one takes its place.
    if (!command_line_path.isEmpty() && catalog->catalog_load_if_correct(command_line_path, true))
        return;
    const auto last = settings_get(app_setting_file, QStringLiteral("path_catalog"));
    const QString last_path = last ? json_text(*last) : QString();
    if (!last_path.isEmpty() && catalog->catalog_load_if_correct(last_path, false))
        return;
    // The last resort: its result is not looked at, so the window can start without a catalog.
    catalog->catalog_load_start(tarvelo_datas->catlog_default_file_path);
}

void Mainwindow::document_connect()
{
    // A drop copies rows outside the history: it marks the catalog modified itself, and its
    // copies follow the rules of a paste.
    connect(ui->hierarchy, &Hierarchy::rows_dropped, catalog, &CatalogDatas::mark_modified);
    ui->hierarchy->drop().set_row_intake([this] { return catalog->row_intake(); });
    // What the window shows of a catalog given up for another goes: the library tabs (once the
    // library window exists), the panel, the formula-error search and the search line.
    connect(catalog, &CatalogDatas::catalog_switch_signal, this, [this] {
        if (library_widget != nullptr)
            library_widget->tabs_reset_all();
        ui->attributes_detail->clear();
        formula_error_search_end();
        if (!ui->search_line->text().isEmpty())
            ui->search_line->clear();
    });
    // The document can ask for the end of the error search on its own, apart from a change of
    // catalog.
    connect(catalog, &CatalogDatas::formula_error_search_end_signal, this,
            &Mainwindow::formula_error_search_end);
    connect(catalog, &CatalogDatas::paste_buttons_signal, this,
            &Mainwindow::boutons_hierarchie_coller);
    connect(catalog, &CatalogDatas::status_signal, ui->statusbar,
            [this](const QString &text) { ui->statusbar->showMessage(text); });
    connect(catalog, &CatalogDatas::title_signal, this, &Mainwindow::catalog_load_title);
    // An open may leave the selection as it was (empty before and after): the rules run anyway.
    connect(catalog, &CatalogDatas::title_signal, this, &Mainwindow::buttons_manage);
    connect(catalog, &CatalogDatas::open_list_signal, this, &Mainwindow::open_list_manage);
    connect(&catalog->history(), &CatalogHistory::undo_enabled_signal, this, [this](bool enabled) {
        ui->undo_bt->setEnabled(enabled);
        ui->undo_list_bt->setEnabled(enabled);
    });
    connect(&catalog->history(), &CatalogHistory::redo_enabled_signal, this, [this](bool enabled) {
        ui->redo_bt->setEnabled(enabled);
        ui->redo_list_bt->setEnabled(enabled);
    });
    // Ctrl+S saves the catalog: the form's shortcut would reach the button, whose click with
    // Ctrl held saves the settings only.
    ui->save_bt->setShortcut(QKeySequence());
    m_save_shortcut = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_S), this);
    connect(m_save_shortcut, &QShortcut::activated, this, &Mainwindow::catalog_save_key);
    // These calls stand after the connections above, because a state signalled earlier would reach
    // no button.
    catalog->history().undo_button_manage();
    catalog->history().redo_button_manage();
}

void Mainwindow::catalog_commands_connect()
{
    // The bar receives its buttons in this struct and serves them itself; this method connects
    // only the bar's requests that need the window. The new-catalog window must already exist, as
    // it is passed to the bar's constructor.
    MainBarButtons buttons;
    buttons.new_bt = ui->new_bt;
    buttons.open_bt = ui->open_bt;
    buttons.open_list_bt = ui->open_list_bt;
    buttons.parameters_bt = ui->parameters_bt;
    buttons.save_bt = ui->save_bt;
    buttons.update_cat_bt = ui->update_cat_bt;
    buttons.save_as_bt = ui->save_as_bt;
    main_bar =
        new MainBar(this, buttons, catalog, tarvelo_datas, new_catalog_widget, help_tooltip, this);
    connect(main_bar, &MainBar::formula_close_request, this, &Mainwindow::formula_widget_close);
    connect(main_bar, &MainBar::catalogue_update_request, this, &Mainwindow::catalogue_update);
    connect(main_bar, &MainBar::catalog_save_request, this, &Mainwindow::catalog_save);
    connect(main_bar, &MainBar::open_list_changed, this, &Mainwindow::open_list_manage);
    connect(this, &Mainwindow::langue_change, main_bar, &MainBar::retranslate);
    connect(this, &Mainwindow::langue_change, new_catalog_widget, &WidgetCatalogNew::retranslate);
    m_save_as_shortcut = new QShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S), this);
    connect(m_save_as_shortcut, &QShortcut::activated, main_bar, &MainBar::catalog_save_as);
    // Once the save that asked has stopped.
    connect(catalog, &CatalogDatas::catalog_save_as_signal, main_bar, &MainBar::catalog_save_as,
            Qt::QueuedConnection);
}

QString Mainwindow::drop_resolve(const QString &dropped, bool *database) const
{
    *database = false;
    if (dropped.isEmpty() || !is_importable_file(dropped) || !main_bar)
        return QString();
    const QString lower = dropped.toLower();
    if (lower.endsWith(QLatin1String(".xml")))
        return dropped;
    if (!lower.endsWith(QLatin1String(".vxp")) && !lower.endsWith(QLatin1String(".prj"))) {
        *database = true;
        return dropped;
    }
    // A host project stands for the catalog assigned to it.
    const TarveloPaths *folders = main_bar->project_version_folders();
    if (!folders)
        return QString();
    return get_real_path_of_vxp_file(dropped, folders->prj_path, true);
}

// Serves both the drag and the drop. With add false it only answers whether the file would be
// taken; with add true it also opens it, and the result tells whether that succeeded. The checks
// run from the cheapest to the most costly, since a drag asks again at every move.
bool Mainwindow::verification_drop(const QString &dropped, bool add)
{
    if (dropped.isEmpty() || !is_importable_file(dropped) || !main_bar)
        return false;
    // A catalog opened now would reset the library window the user is working in.
    if (library_widget && library_widget->isVisible())
        return false;
    const QString lower = dropped.toLower();
    const bool project =
        lower.endsWith(QLatin1String(".vxp")) || lower.endsWith(QLatin1String(".prj"));
    // While dragging, a project is only checked for a host version: its link is resolved once,
    // on the drop, so that its warnings do not come back at every move.
    if (project && !add)
        return main_bar->project_version_folders() != nullptr;
    bool database = false;
    const QString path = drop_resolve(dropped, &database);
    if (path.isEmpty())
        return false;
    // While dragging, the test ends at !add and the file is accepted. On the drop the new-catalog
    // window opens with the file, and its answer becomes the result.
    if (database)
        return !add || new_catalog_widget->personnalisation(false, false, true, path);
    // A project can be linked to a file of another type, so the extension is tested again on the
    // resolved path.
    if (!path.toLower().endsWith(QLatin1String(".xml")))
        return false;
    // Catalogs of either kind open, those this program wrote included. While dragging, and
    // before the save question, only the start of the file is looked at; the open checks the
    // whole file in the pass that reads it. Other files are refused without a word, but an
    // empty one and one in UTF-32: the open tells why, as every other way of opening does.
    if (!catalog_file_starts_right(path) && !catalog_file_is_blank(path) &&
        !catalog_file_in_utf32(path))
        return false;
    if (!add)
        return true;
    // From here on the file is really opened, so the current catalog has to be settled first. If
    // the save question is cancelled, the drop is refused and the catalog stays.
    formula_widget_close();
    if (!catalog->files().catalog_save_ask())
        return false;
    log_line(QStringLiteral("verification_drop"), path);
    return catalog->catalog_load_if_correct(path, true);
}

namespace {

// The single local file a drag carries; empty for anything else.
QString dropped_file(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return QString();
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

void Mainwindow::dragEnterEvent(QDragEnterEvent *event)
{
    // A refusal here keeps Qt from sending the moves and the drop to this window.
    if (verification_drop(dropped_file(event->mimeData()), false))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Mainwindow::dragMoveEvent(QDragMoveEvent *event)
{
    // Copy is set so that the program the file comes from does not treat the drop as a move and
    // remove its file. It is followed by accept() and not acceptProposedAction(), which would put
    // the proposed action back.
    event->setDropAction(Qt::CopyAction);
    if (verification_drop(dropped_file(event->mimeData()), false))
        event->accept();
    else
        event->ignore();
}

void Mainwindow::dropEvent(QDropEvent *event)
{
    // Set again because the drop is an event of its own and does not inherit what was set during
    // the moves.
    event->setDropAction(Qt::CopyAction);
    if (verification_drop(dropped_file(event->mimeData()), true))
        event->accept();
    else
        event->ignore();
}

// -------------------------------------------------------------------------------------------
// Events

void Mainwindow::splitter_shift(int tree_pixels)
{
    // Moves the divider without changing the total: sizes of 400 and 600 with -10 become 390 and
    // 610. The splitter itself still respects the minimum sizes of its parts.
    QList<int> sizes = ui->splitter->sizes();
    if (sizes.size() < 2)
        return;
    sizes[0] += tree_pixels;
    sizes[1] -= tree_pixels;
    ui->splitter->setSizes(sizes);
}

void Mainwindow::keyPressEvent(QKeyEvent *event)
{
    QMainWindow::keyPressEvent(event);
    const int key = event->key();
    // Other modifiers are masked out, so that Enter on the numeric keypad, which carries a
    // modifier of its own, does not spoil the comparisons.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // The comparisons are exact: Ctrl+Shift+S is neither ctrl nor shift here and reaches its own
    // branch further down.
    const bool ctrl = modifiers == Qt::ControlModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool ctrl_shift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);

    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui->search_line->hasFocus()) {
        search_bar->search_filter_enter_pressed();
    } else if (key == Qt::Key_Escape && ui->search_bt->isChecked()) {
        // Escape is taken only while the text search is on, and the error search is not ended by
        // it.
        search_bar->search_clear();
    } else if (ctrl && key == Qt::Key_Q) {
        splitter_shift(-10);
    } else if (ctrl && key == Qt::Key_D) {
        splitter_shift(10);
    } else if (ctrl && key == Qt::Key_Z) {
        action_bar->undo_button_pressed();
    } else if (ctrl && key == Qt::Key_Y) {
        action_bar->redo_button_pressed();
    } else if (key == Qt::Key_F1) {
        help_request(help_pressed(this));
    } else if (key == Qt::Key_F2) {
        formula_errors->renommer_item();
    } else if (key == Qt::Key_F3) {
        ui->hierarchy->setFocus();
    } else if (ctrl && key == Qt::Key_N) {
        main_bar->catalogue_nouveau();
    } else if (ctrl && key == Qt::Key_O) {
        main_bar->catalog_open_browse();
    } else if (ctrl && key == Qt::Key_S) {
        catalog_save_key();
    } else if (shift && key == Qt::Key_S) {
        app_save_datas();
    } else if (ctrl_shift && key == Qt::Key_S) {
        main_bar->catalog_save_as();
    } else if (ctrl && key == Qt::Key_M) {
        catalogue_update();
    } else if (ctrl && key == Qt::Key_F && !ui->search_error_bt->isChecked()) {
        // The focused panel field's text, else the selected row's.
        const QString text = search_bar ? search_bar->search_current_selection_text() : QString();
        if (!text.isEmpty()) {
            ui->search_line->setText(text);
            // setChecked emits no clicked signal, so it is emitted by hand to start the search.
            // click() would toggle the button instead and end a search that is already on, where
            // this restarts it with the new text.
            ui->search_bt->setChecked(true);
            emit ui->search_bt->clicked(true);
        }
        ui->search_line->setFocus();
    }
}

// The close can be stopped at two points, by the question about unwritten settings and by the save
// question. Both ignore the event, and the window stays open with its catalog.
void Mainwindow::closeEvent(QCloseEvent *event)
{
    // The tool windows go first, even when the save question then keeps this window open.
    // The settings the close writes are told together, once.
    SettingsSaveFailures unwritten;
    if (library_widget)
        library_widget->close();
    formula_widget_close();
    // The application state is kept even when the close is cancelled.
    app_save_datas();
    if (!settings_unwritten_answered(unwritten)) {
        event->ignore();
        return;
    }
    if (catalog) {
        if (!catalog->files().catalog_save_ask()) {
            event->ignore();
            return;
        }
        // Reached only when nothing can cancel the close any more, because a catalog that stays
        // open has to keep its lock.
        catalog->files().catalog_lock_file(catalog->files().catalog_path, false);
    }
    event->accept();
}

// True lets the close go on, false keeps the window open. A retry writes again, and the loop ends
// by itself once no failure is left; otherwise the question comes back with those that remain.
bool Mainwindow::settings_unwritten_answered(SettingsSaveFailures &failures)
{
    while (!failures.empty()) {
        // Quitting is the first answer and the default one: whoever answers without reading,
        // or presses Return, never loops.
        const MessageDialog question(tr("Les paramètres n'ont pas pu être enregistrés.") +
                                         QLatin1Char('\n') +
                                         failures.sentences().join(QLatin1Char('\n')),
                                     QString(), QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
                                     tr("Quitter sans les enregistrer"), tr("Réessayer"), QString(),
                                     QString(), warning_icon);
        switch (question.response()) {
        case QMessageBox::Ok:
            log_line(QStringLiteral("closeEvent"), QStringLiteral("settings left unwritten"));
            return true;
        case QMessageBox::No:
            failures.retry();
            break;
        // Closing the question without choosing a button counts as not wanting to quit.
        default:
            return false;
        }
    }
    return true;
}

void Mainwindow::hover_styles_store()
{
    // The style sheets are remembered in their resting state, so this must run before the first
    // hover changes a frame. A later change to one of these styles would be overwritten at the
    // next restore.
    for (QWidget *widget : {ui->material, ui->component, ui->link, ui->attribute, ui->paste}) {
        m_hover_styles.insert(widget, widget->styleSheet());
    }
    for (QPushButton *button :
         {ui->material_add_bt, ui->material_list_bt, ui->component_add_bt, ui->component_list_bt,
          ui->link_add_bt, ui->link_list_bt, ui->attribute_add_bt, ui->attribute_list_bt,
          ui->paste_bt, ui->paste_list_bt}) {
        m_hover_styles.insert(button, button->styleSheet());
        // The filter goes on the buttons and not on the frames: eventFilter finds the frame that
        // belongs to a button through hover_frame.
        button->installEventFilter(this);
    }
}

// Restores all remembered widgets and not just the frame last left, so no frame stays lit when the
// pointer goes from one split button to the next.
void Mainwindow::hover_styles_restore()
{
    for (auto it = m_hover_styles.cbegin(); it != m_hover_styles.cend(); ++it)
        it.key()->setStyleSheet(it.value());
}

// Finds the frame around one of the split buttons and tells which half was meant, the add button
// or its list button. For other objects the result is null and *add_button is not written, so the
// caller gives it a value beforehand.
QWidget *Mainwindow::hover_frame(QObject *button, bool *add_button) const
{
    const struct
    {
        QWidget *frame;
        QObject *add;
        QObject *list;
    } frames[] = {
        {ui->material, ui->material_add_bt, ui->material_list_bt},
        {ui->component, ui->component_add_bt, ui->component_list_bt},
        {ui->link, ui->link_add_bt, ui->link_list_bt},
        {ui->attribute, ui->attribute_add_bt, ui->attribute_list_bt},
        {ui->paste, ui->paste_bt, ui->paste_list_bt},
    };
    for (const auto &entry : frames) {
        if (button == entry.add || button == entry.list) {
            *add_button = button == entry.add;
            return entry.frame;
        }
    }
    return nullptr;
}

bool Mainwindow::eventFilter(QObject *watched, QEvent *event)
{
    bool add_button = false;
    QWidget *frame = hover_frame(watched, &add_button);
    if (!frame)
        return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Up and Down on a split button go on in the tree: it takes the focus and receives a copy
        // of the key press. The event is posted, so Qt owns and deletes it. Returning true keeps
        // the button from using the key as well.
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            ui->hierarchy->setFocus();
            QCoreApplication::postEvent(
                ui->hierarchy, new QKeyEvent(QEvent::KeyPress, key->key(), Qt::NoModifier));
            return true;
        }
        break;
    }
    case QEvent::Enter:
    case QEvent::MouseButtonPress: {
        auto *widget = static_cast<QWidget *>(watched);
        // A disabled button does not light up its frame.
        if (!widget->isEnabled())
            break;
        // The add button gets a background, light on entering and darker when pressed, and no
        // bottom border; the list button gets a plain border. Releasing the mouse has no case
        // here, so the pressed colour lasts until the pointer leaves or enters again.
        QString style;
        if (add_button)
            style = QStringLiteral("{border: 1px solid #8f8f91; border-bottom-width: 0px; "
                                   "background-color: ") +
                    (event->type() == QEvent::Enter ? QStringLiteral("#E8F0F8; }")
                                                    : QStringLiteral("#DEE4EE; }"));
        else
            style = QStringLiteral("{border:1px solid #8f8f91; }");
        // The selector names the frame, so the widgets inside it do not inherit the border. For
        // the list button of a frame called "material" the sheet reads "QWidget#material
        // {border:1px solid #8f8f91; }".
        frame->setStyleSheet(QStringLiteral("QWidget#") + frame->objectName() + QLatin1Char(' ') +
                             style);
        break;
    }
    case QEvent::Leave:
        hover_styles_restore();
        break;
    default:
        break;
    }
    // The hover look is an addition: the event still goes on to the button, which keeps its normal
    // behaviour.
    return QMainWindow::eventFilter(watched, event);
}
