#pragma once

#include "commandrules.h"

#include "foundation/ui/windowsizekeeper.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class ActionBar;
class AttributesDetailLoader;
class AttributesWidget;
class CatalogDatas;
class CatalogUpdaterWidget;
class ErrorReport;
class FormulaErrors;
class Formula;
class FormulaFavorite;
class HelpWidget;
class KtlgWidget;
class Library;
class MainBar;
class Models;
class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class SearchBar;
class QKeyEvent;
class QShortcut;
class QStandardItem;
class MainMenu;
class Replace;
class TarveloDatas;
class TarveloPaths;
class Ui_MainWindow;
class UpdateManager;
class VobWidget;
class WidgetCatalogNew;

// The main window: the hub of the program. It owns the form, the host data object, the
// catalog document and every tool window and bar, each created once in the constructor in a
// fixed order; the tool windows receive it (as `qly`) and reach each other through its fields.
// It keeps the application state in the settings group app_setting, loads the interface
// language, builds the main menu and decides which commands are available.
class SettingsSaveFailures;

class Mainwindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit Mainwindow(bool demo = false, bool no_update = false,
                        const QString &catalog_path = QString(), QWidget *parent = nullptr);
    ~Mainwindow() override;

    // True when no host version is installed: the user was told and the program must end.
    bool start_failed() const { return m_start_failed; }

    // At the program's end, once everything is written: the catalog trees of this window and
    // of its tool windows are left to the end of the process instead of being freed one cell at
    // a time, which takes seconds for a big catalog.
    void leave_trees_to_exit();

    // Application state.
    void application_chargement_donnees();
    void app_save_datas();
    void app_save_all();

    // Interface language.
    bool translation_loading();
    void translation_changed_emit();
    // Switches the interface language: the modified catalog is first offered for saving, in
    // the language it was read in. False, with nothing changed, for an unknown code or a
    // cancelled save question.
    bool language_save_and_changed(const QString &language);
    // Puts the current language in force: translations, texts, the catalog reopened.
    void language_changed();

    // Lets the formula editor offer to keep a pending edit, then close.
    void formula_widget_close();

    // Menus.
    void main_menu_show();
    void actionbar_menu_show(const QPoint &point);
    void actionbar_change_icon_size(const QString &size);
    void status_menu_show(const QPoint &point);
    bool backup_restore_menu() const;

    // Commands of the menus.
    bool catalog_open() const;
    // The save command: with exactly Ctrl or exactly Shift held, only the application settings.
    void catalog_save();
    // Ctrl+S: the catalog itself.
    void catalog_save_key();
    void catalogue_update();
    void tarvelo_refresh();
    void backup_restore_show();
    void report_error();
    void vob_editor_show();
    bool ktlg_editor_show();
    void export_excel();
    void dossier_qly();
    void dossier_export_qly();
    void dossier_settings_qly();
    void dossier_user();
    void dossier_cat();
    void fichier_cat();
    void fichier_unite();
    void ouvrir_std();
    void ouvrir_prj();
    void ouvrir_prg();
    void ouvrir_etc();
    void ouvrir_usr();
    void ouvrir_tmp();
    bool statistics_show();
    void settings_reset_param(const QString &key);
    void app_infos();
    void app_aide();
    // Whether the help entry opens the user manual: Italian users follow the maker's online
    // course instead, and the help mode shows the help window.
    bool help_opens_manual() const;
    void help_request(const QString &help_id);
    void app_update();
    void app_quitter();

    // Command availability.
    void buttons_manage();
    void boutons_catalogue(bool on = false);
    void boutons_catalogue(bool settings, bool save, bool update);
    void boutons_hierarchie_pliage(bool on = false);
    void boutons_hierarchie_move(bool up = false, bool down = false);
    void boutons_hierarchie_add(bool folder = false, bool material = false, bool component = false,
                                bool link = false, bool attribute = false);
    void boutons_hierarchie_model(bool show = true, bool save = false);
    void boutons_hierarchie_edition(const QString &kind = QString(), bool delete_on = true,
                                    bool cut_on = true, bool copy_on = true);
    void boutons_hierarchie_coller(const QString &kind = QString());
    void boutons_hierarchie_bible(bool on = true);
    void boutons_recherche(SearchControls mode = SearchControls::automatic);
    // Ends the search and the formula-error search (before the tree selects an element).
    void search_end();
    // Ends the formula-error search when it is on (its toggle released and clicked).
    void formula_error_search_end();
    QString hierarchie_coller_recherche_type() const;
    MovePossibilities boutons_monter_descendre() const;
    void attribut_clic();
    EditFlags bouton_attribut() const;
    void open_list_manage(const QStringList &recent_list);
    // A file dropped on the window: a catalog or a host project opens, a database goes to the
    // catalog dialog's conversion. Without `add` only tells whether the drop is welcome.
    bool verification_drop(const QString &path, bool add);
    void catalog_load_title();

    // The form, and the state other windows read.
    std::unique_ptr<Ui_MainWindow> ui;
    QString actionbar_size = QStringLiteral("2");
    int attributes_order = 0;
    int attributes_order_col = 0;
    bool attributes_order_custom = false;
    QStringList attributes_order_list;
    QStringList search_recent;
    bool demo = false;
    QString help_tooltip;

    // The host data object and the tool windows, created once.
    TarveloDatas *tarvelo_datas = nullptr;
    CatalogDatas *catalog = nullptr;
    HelpWidget *help_widget = nullptr;
    AttributesDetailLoader *attributes_detail_loader = nullptr;
    AttributesWidget *attributes_widget = nullptr;
    Models *models_widget = nullptr;
    FormulaFavorite *formula_fav_widget = nullptr;
    Formula *formula_editor_widget = nullptr;
    SearchBar *search_bar = nullptr;
    FormulaErrors *formula_errors = nullptr;
    ActionBar *action_bar = nullptr;
    ErrorReport *report_error_widget = nullptr;
    VobWidget *vob_widget = nullptr;
    KtlgWidget *ktlg_widget = nullptr;
    UpdateManager *update_manager = nullptr;
    // The catalog dialog (new, settings, conversion) and the top bar's catalog commands.
    WidgetCatalogNew *new_catalog_widget = nullptr;
    MainBar *main_bar = nullptr;
    CatalogUpdaterWidget *catalog_updater_widget = nullptr;
    // The external library window, a window of its own (no parent), kept for the program's life.
    Library *library_widget = nullptr;
    // The search-and-replace window, opened by the search bar's replace button.
    Replace *replace_widget = nullptr;
    // The main tree's item under which the library adds: the last selected row, else the root.
    QStandardItem *library_current_item() const;

signals:
    void langue_change();
    void ui_resized();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The construction's steps, in their order.
    void application_state_load(bool demo_on);
    void document_create();
    void editor_windows_create();
    void chooser_windows_create();
    void formula_windows_create();
    void tool_windows_create();
    void menus_connect();
    void apply_geometry(int width, int height, int x, int y);
    void hover_styles_store();
    void hover_styles_restore();
    CatalogState catalog_state() const;
    QStandardItem *first_selected_item() const;
    // Opens the command line's catalog, else the last one, each when it is a catalog, else the
    // host's default catalog.
    void first_catalog_open(const QString &command_line_path);
    void document_connect();
    void catalog_commands_connect();
    bool search_active() const;
    QWidget *hover_frame(QObject *button, bool *add_button) const;
    // Opens a folder of the current host version; nothing while its folders are unknown.
    void host_folder_open(QString TarveloPaths::*folder);
    // The catalog a dropped file stands for, and whether it is a database instead.
    QString drop_resolve(const QString &path, bool *database) const;
    void splitter_shift(int tree_pixels);
    // Asks, while the close left settings unwritten, whether to try again or to close without
    // them; false when the user closed the question (the window stays).
    bool settings_unwritten_answered(SettingsSaveFailures &failures);

    bool m_start_failed = false;
    QShortcut *m_save_shortcut = nullptr;
    QShortcut *m_save_as_shortcut = nullptr;
    QMap<QWidget *, QString> m_hover_styles;
    MainMenu *m_menus = nullptr;
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::when_not_maximized,
                            WindowSizeKeeper::Place::centred_on_its_screen};
};
