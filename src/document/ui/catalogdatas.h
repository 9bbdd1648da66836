#pragma once

#include "document/catalogfilepaths.h"
#include "document/historyrecorder.h"
#include "document/materialregistry.h"
#include "document/pastedestination.h"

#include "foundation/catalogsidefiles.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "tree/catalogmodel.h"
#include "tree/clipboarddatas.h"
#include "tree/history/actionsdata.h"
#include "tree/history/librarydata.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ActionCommand;
class OutOfBoundsValues;
class ConvertTemplate;
class Hierarchy;
class QListWidget;
class QListWidgetItem;
class QWidget;
class QStandardItemModel;
class SaxRecording;
struct CatalogFileVerdict;
class Splash;
class StagedFile;
class TarveloDatas;

// Builds the reader of one kind of external database for a new catalog named `title`, with its
// conversion flag on. The database readers sit above the document, so the window that owns
// both hands them in.
using DatabaseReaderMaker = std::function<std::unique_ptr<ConvertTemplate>(
    TarveloDatas *tarvelo_datas, const QString &database_path, const QString &title)>;

// The catalog document: the one catalog the main window has open. It owns the catalog's paths,
// its lock entry, the modified flag, the undo history and the in-program clipboards; the rows
// belong to the tree model, which every open replaces.
//
// The document never reaches into the main window: besides the tree view that shows the catalog,
// what the window must do for it (empty the attribute panel, end a search, show the title, the
// status line, the recent list, the undo buttons) goes out as signals, which the main window
// connects once. Questions go through MessageDialog.
class CatalogDatas : public QObject
{
    Q_OBJECT

public:
    explicit CatalogDatas(TarveloDatas *tarvelo_datas, QObject *parent = nullptr);
    ~CatalogDatas() override;

    // --- Side files and a new catalog

    // Writes the path file, then the new catalog and its display file. The document's fields
    // are not touched: the caller opens the new catalog next. False, the user told once which
    // file failed and why, when no catalog was made; a path file already put in place is then
    // the caller's to take back.
    bool catalog_create_new(const QString &catalog_path, const QString &user_data_path,
                            const QString &tarvelo_version, const QString &attribute_default);
    // A catalog holding the last-save marker and one folder "Nouveau dossier", written with a
    // byte-order mark, and its display file. The catalog is written whole before anything takes
    // its place: then the staged path file (when given), the catalog, the display file. A
    // display file that cannot be written is told and leaves the catalog made.
    bool catalog_create_new_action(const QString &version, const QString &catalog_path,
                                   StagedFile *path_file = nullptr);
    // Derives and stores the six path fields together; false (they keep their values) when the
    // path has no folder or no name.
    bool catalog_define_paths(const QString &catalog_path);
    // Writes the catalog's path file; false, the user told, when it cannot be written.
    static bool catalog_create_path_file(const QString &catalog_path, const QString &user_data_path,
                                         const QString &tarvelo_version,
                                         const QString &attribute_default);
    // The catalog's path file written whole under a temporary name beside its place, for a
    // creation to put in place once it has made the rest; null, the user told as by
    // catalog_create_path_file, when it cannot be written.
    static std::unique_ptr<StagedFile> catalog_path_file_stage(const QString &catalog_path,
                                                               const QString &user_data_path,
                                                               const QString &tarvelo_version,
                                                               const QString &attribute_default);
    // Puts the catalog's host version, user data folder and code attribute in force; false when
    // the version's Std or Prj folder is missing.
    bool catalog_load_path_file(const QString &path_file);
    static bool catalog_is_locked(const QString &catalog_path);
    // Adds or removes this computer's and user's lock entry; taking a lock that another holds
    // warns and goes on.
    bool catalog_lock_file(const QString &catalog_path, bool lock);

    // --- Opening

    // Opens a catalog ("xml") or builds one from a database ("ZORV", "VELKOR", "PENDRIX" with
    // `chemin_bdd`, see catalog_convert). The new catalog is checked first: when it cannot be
    // opened, the user is told and the open catalog, its lock and its paths stay as they were.
    // An empty path puts the default host version in force and opens nothing.
    void catalog_load_start(const QString &catalog_path,
                            const QString &loader = QStringLiteral("xml"),
                            const QString &chemin_bdd = QString());
    // Reads a database with the reader of the loader code, in the settings of the new
    // catalog's path file, writes the tree read as the new catalog and its display file, then
    // opens it with the reader's error lines. The path file is written beforehand, or given
    // staged (catalog_path_file_stage): its settings are then read from it, and it takes its
    // place once the database is read, right before the catalog, so that a conversion cut
    // short while it reads leaves no side file. The open catalog stays open until the new
    // catalog file exists: a database from which nothing was read, or a catalog that could not
    // be written, leaves everything as it was (the user is told) and gives false.
    bool catalog_convert(const QString &catalog_path, const QString &loader,
                         const QString &database_path, StagedFile *path_file = nullptr);
    // Opens the catalog file when it passes the catalog kind test (catalog_is_correct), made in
    // the same pass over the file as the read. False when it does not: then nothing has changed,
    // and with `message` the user is told why, as every refused open tells it. A catalog that
    // passes is opened as catalog_load_start opens it, refusals included.
    bool catalog_load_if_correct(const QString &catalog_path, bool message);
    // The reader of a database loader code ("ZORV", "VELKOR", "PENDRIX"); an open with a code
    // that has none is refused.
    void database_reader_set(const QString &loader, DatabaseReaderMaker maker);
    // The end of an open, on the reader's report: the model shown is the new catalog's.
    void catalog_load_end(CatalogModel *model);
    void catalog_error_show(const QStringList &errors);
    // Tells the user that an edit was refused because the catalog would nest too deep to be
    // opened again.
    static void depth_refusal_show();
    // Asks what to do with the attributes the host does not define. The answer stands while the
    // catalog stays open: reading it again for a change of interface language (catalog_reload)
    // asks nothing about the same attributes and does as the user answered.
    void catalog_number_error_show(const QStringList &numbers);
    // Reads the open catalog again, as it is on disk, for a change of interface language; the
    // catalog stays open: the answers given about it stand.
    void catalog_reload();

    // --- Saving and the modified flag

    // Commits the field of the attribute panel that has the focus, as its loss of the focus
    // would; every command that reads or writes the whole catalog does this first (the save
    // question and the save do it themselves).
    void focused_edit_commit();

    // Asked before anything replaces or leaves the catalog: true when the caller may go on.
    // A save that is declined or fails answers false and keeps the flag set. An unmodified
    // catalog asks nothing: its display file alone is written (display_file_keep).
    bool catalog_save_ask(const QString &excluded_attribute = QString());
    // The save command: with exactly Ctrl or exactly Shift held, only the application settings.
    void catalog_save();
    // Saves the catalog and its display file after backups; false when the user declined to save
    // over another's lock or the files could not be written (the flag then stays set). A staged
    // path file (catalog_path_file_stage) takes its place with the catalog, last: when either
    // cannot, both stay as they were.
    bool catalog_save_action(const QString &excluded_attribute = QString(),
                             StagedFile *path_file = nullptr);

    // --- Backup restore

    // Exchanges the catalog with a backup copy (index "00" for the copy under its own name,
    // "01" to "25" for the numbered ones) and the display file with the copy of the same save,
    // then reopens the catalog. The empty text on success, else the error in a sentence the
    // user reads, naming the file and the reason (what failed is logged); *told (when given)
    // says whether the user was already told why (a backup or catalog that cannot be opened).
    // A display file that could not be exchanged leaves the catalog restored:
    // *display_failure (when given) then names it with the reason.
    QString backup_restore_action(const QString &backup_path, const QString &backup_index,
                                  bool *told = nullptr, QString *display_failure = nullptr);

    // --- Undo buttons

    void undo_button_manage();
    void redo_button_manage();
    // Empties the redo list and refreshes its buttons.
    void redo_clear();

    // --- Undo recording: each edit changes the tree, then records itself through one of
    // these (see HistoryRecorder); a recorded edit refreshes the undo and redo buttons.

    // Keeps the records of one user command, however many elements it touches, as one undo
    // step, shown once in the history popups; the undo and redo buttons follow at its end.
    // While one runs (command_running), the window leaves its reactions to the tree's changes
    // (the panel of each selection it passes through) to its end.
    //     CatalogDatas::Command command(*this);
    //     ... edits, each recorded ...
    //     command.set_name(HistoryRecorder::command_name(tr("Supprimer"), count));
    // The name is shown when the command made several records; a single record keeps its own.
    class Command
    {
    public:
        explicit Command(CatalogDatas &document);
        ~Command();
        Command(const Command &) = delete;
        Command &operator=(const Command &) = delete;
        void set_name(const QString &name) { m_name = name; }

    private:
        CatalogDatas &m_document;
        QString m_name;
    };

    bool history_add_ele(const QStandardItem *element, bool paste = false);
    bool history_del_ele(const QStandardItem *parent, const QStandardItem *element, int row,
                         const CatalogRow &qs_list);
    bool history_move_ele(const QStandardItem *element, int row_before, int row_after);
    bool history_cut_ele(const QString &guid_parent, const QStandardItem *element, int row);
    bool history_move_materials(const QString &guid_folder, const QString &guid_material,
                                const QString &guid_new_folder, const QString &material_name);
    bool history_change_icon(const QStandardItem *folder);
    bool history_add_attribute(const QString &guid_parent, const QList<AttributeData> &rows,
                               const QString &owner_name, const QString &number_label);
    bool history_del_attribute(const QString &guid_parent, const QList<AttributeData> &rows,
                               const QString &owner_name, const QString &number_label);
    bool history_cut_attribute(const QString &guid_source, const QString &guid_target,
                               const QList<AttributeCutData> &rows, const QString &source_name,
                               const QString &number_label);
    // Records library_synchro_list as it is; nothing when it is empty.
    void history_library_synchro();
    // The cell of the open catalog carrying the guid (see guid_get_qs of guidlookup.h).
    QStandardItem *guid_get_qs(const QString &guid, const QModelIndex &parent = QModelIndex(),
                               int column = col_cat_value) const;

    // --- Clipboards and queries

    // The copy and cut clipboards of a kind, emptied first with `reset`; (null, null) for a
    // kind that has none.
    QPair<ClipboardDatas *, ClipboardDatas *> get_clipboard(const QString &kind,
                                                            bool reset = false);
    // The attribute numbers the catalog uses (groups folded on their first member, without the
    // code attribute and 207), sorted by number (`order_column` 0) or as text (1), descending
    // when `order` is 1.
    QStringList get_attributes_list(int order_column = 0, int order = 0) const;
    // The text a search starts from: the focused field of the attribute panel, else the value
    // of the one selected row; empty unless exactly one row is selected.
    QString search_current_selection_text() const;
    // The selected text of a line, combo or text field, else its whole text, else `fallback`.
    static QString search_selected_text(const QWidget *field, const QString &fallback);
    QList<QModelIndex> get_qm_filter_by_material_name(const QString &name) const;
    QStandardItem *get_qs_by_material_name(const QString &name) const;
    void goto_material(const QString &name);
    void goto_component(const QString &material_name, const QString &component_name);

    // --- Name registries of the open catalog (see MaterialRegistry)

    MaterialRegistry registry() const;
    void material_update_link_number(const QString &name) const;
    void material_refresh_look(const QString &name) const;
    bool material_code_renamed(const QString &old_name, const QString &new_name) const;
    bool material_desc_changed(const QString &name, const QString &description) const;
    static bool material_is_deletable(const QStandardItem *item);
    bool material_delete(const QStandardItem *item) const;
    bool material_add(const QStandardItem *item) const;
    bool link_get_structure(const QString &name, QStandardItem *preview_parent,
                            QSet<QString> &visited) const;
    bool link_get_forbidden_list(const QString &name, QSet<QString> &names) const;
    // Moves every material of the folders of the selected materials into a new folder named
    // after the first selected material of each folder (in name order), with its description.
    bool material_to_new_folder();
    bool material_to_new_folder_action(const QList<QStandardItem *> &materials);

    // --- Deleting, copying and pasting elements

    void catalog_delete();
    void catalog_copy_action(bool cut = false);
    // The row's three cells cloned with their identifiers and the whole sub-tree; empty when a
    // cell is not a catalog cell.
    CatalogRow catalog_copy_search_column(const QStandardItem *parent, int row) const;
    void catalog_paste(const QString &kind);
    // True when the paste ran to its end, false when it ended before placing anything.
    bool attribute_paste_manage(ClipboardDatas *clipboard, ClipboardDatas *clipboard_cut,
                                const QString &title = QString(),
                                const QString &id = QStringLiteral("0"));
    QList<PasteDestination> recherche_localisation(const QString &kind, const QStringList &titles);
    std::optional<QList<CatalogRow>> recherche_enfants(const QList<CatalogRow> &rows);
    QList<PasteDestination> recherche_existant(QList<PasteDestination> records,
                                               const QString &title, const QStringList &titles);
    // The paste of a choice: one entry of the kind's clipboard (by title and id), or the whole
    // clipboard with `whole`. Whether the whole clipboard is meant is said, never guessed from
    // the title, which may well be the kind's own word ("Ouvrage" is a default name).
    bool hierarchy_paste_action(const QString &title, const QString &kind,
                                const QString &id = QStringLiteral("0"), bool whole = false);
    // Ends a cut once its paste moved the cut elements: empties the cut clipboard.
    void hierarchie_couper_coller_action(ClipboardDatas *clipboard_cut);

    // --- Attribute rows: deleting, copying, cutting (the panel's selected rows)

    // The attribute panel the main window shows under the tree; null without one.
    QListWidget *attributes_detail = nullptr;

    bool attribute_delete();
    // Removes the row of that number, or the whole group when it is a group's first member,
    // with one deletion record; false when no row was removed.
    bool attribute_delete_action(QStandardItem *element, const QString &number);
    void attribute_delete_unknown();
    void attribute_copy();
    void attribute_cut();
    void attribute_copy_search(bool cut = false);
    // Copies of the three cells of the element's row of that number, identifiers kept.
    CatalogRow attribute_copy_action(const QStandardItem *element, const QString &number) const;
    // The live value cells of those numbers; empty unless a material or component holds all.
    QList<QStandardItem *> attribute_get_original(const QStandardItem *element,
                                                  const QStringList &numbers) const;
    QList<QListWidgetItem *> get_attribute_selection_list() const;
    QStringList get_attribute_number_selection_list() const;
    void attributes_clean_up();

    // --- Attribute rows: pasting

    bool attribute_paste(const QString &title = QString(), const QString &id = QStringLiteral("0"));
    // `clipboard` may be another window's (the library's): the document's pending cut is then
    // left aside.
    bool attribute_paste_action(const ClipboardDatas *clipboard, const QString &title = QString(),
                                const QString &id = QStringLiteral("0"));
    bool attribute_paste_is_valid(const QList<QStandardItem *> &selection) const;
    void attributs_coller_datas(const ClipboardDatas *clipboard, const QString &key,
                                QList<QPair<QString, CatalogRow>> &paste_map,
                                const QString &id = QStringLiteral("0")) const;
    bool attributs_update_description(QStandardItem *element, const QString &description) const;

    // --- Library synchronisation

    // Writes a library value, as the catalog may hold it (XmlCharacters), into every element
    // of that code and kind; the number of elements changed.
    int library_synchro(const QString &code, const QString &number, const QString &value,
                        const QString &index, const QString &kind, bool creation);
    void library_synchro_end();

    // --- Undo and redo replay: each applier exchanges what the record holds with what the
    // tree holds; false when it cannot be applied. A command's record replays its steps.

    // Replays the record, selects what it put back once, then moves it to the other list; one
    // that cannot be applied leaves its list together with the older records of that list.
    bool history_pressed(ActionInfo *record, bool undo = true);
    bool action_add_ele(ActionInfo *record);
    bool action_del_ele(ActionInfo *record);
    bool action_move_ele(ActionInfo *record);
    bool action_cut_ele(ActionInfo *record);
    bool action_change_icon(ActionInfo *record);
    bool action_move_material(ActionInfo *record, bool undo);
    bool action_add_attribute(ActionInfo *record);
    bool action_del_attribute(ActionInfo *record);
    bool action_modify_attribute(ActionInfo *record);
    bool action_cut_attribute(ActionInfo *record, bool undo);
    bool action_library_synchro(ActionInfo *record, bool undo);
    bool undo_action_end(int action_id);
    bool redo_action_end(int action_id);

    // --- Adding and moving elements, adding attribute rows

    // One title of an add: the name (empty for the kind's default name) and the description.
    using TitleEntry = QPair<QString, QString>;
    // Adds one element per title at the selection (the end of the root for folders when nothing
    // is selected), with the model's attribute rows for materials and components; one record
    // per element. False when nothing was added or the location question was cancelled.
    bool item_ajouter_action(const QList<TitleEntry> &titles, const QString &kind,
                             const QStringList &model_numbers = QStringList());
    // Adds the rows of those numbers to every selected material and component; groups make one
    // record each. False when the first selected item is no material or component.
    bool attribute_add_list(const QStringList &numbers);
    // Moves the selected elements by one row, or to the top (bottom) of their parent with
    // `to_end`, one record per moved row; false when nothing could move.
    bool elements_move(bool up, bool to_end);

    // --- Links and attribute models

    // Inserts one link per choice (material name, description) under each selected material (a
    // selected component or link stands for its material), refusing for each destination the
    // materials that would close a loop; one record per link.
    bool lien_ajouter_action(const QList<TitleEntry> &choices);
    // Saves the selected material's or component's attribute numbers as a new attribute model
    // (groups reduced to their first member) named after it; the model's name, or empty.
    QString hierarchy_modele_save();

    // The element rows that replaying those records of the undo (or redo) list touches,
    // counted as far as the busy window's threshold.
    int history_element_rows(const QList<int> &action_ids, bool undo) const;

    bool command_running() const { return undo_list.command_open(); }

    // The model shown for the open catalog; null before the first open.
    CatalogModel *catalog_model() const { return m_model; }
    // True when the tree shows the rows read for the open catalog (its last open completed).
    bool catalog_shown() const
    {
        return m_model && !catalog_path.isEmpty() && m_shown_path == catalog_path;
    }

    // Paths of the open catalog, all empty before the first open and changed only together.
    QString catalog_path;
    QString catalog_folder; // ends with "/"
    QString catalog_name;
    QString catalog_settings_folder; // ends with "/"
    QString catalog_setting_path_file;
    QString catalog_setting_display_file;

    TarveloDatas *tarvelo_datas = nullptr;
    // The main tree view, which shows the open catalog; set by the main window before the first
    // open.
    Hierarchy *hierarchy = nullptr;
    // The busy window shown while a catalog opens or saves, and while a command touches many
    // elements (BusyWindow).
    std::unique_ptr<Splash> loading;
    bool change_made = false;
    // The status line shows a fixed version and folder (set by the main window's `demo` start).
    bool demo = false;

    ActionsData undo_list;
    ActionsData redo_list;
    QList<LibraryData> library_synchro_list;

    ClipboardDatas clipboard_folder{folder_code};
    ClipboardDatas clipboard_folder_cut{folder_code};
    ClipboardDatas clipboard_material{material_code};
    ClipboardDatas clipboard_material_cut{material_code};
    ClipboardDatas clipboard_component{component_code};
    ClipboardDatas clipboard_component_cut{component_code};
    ClipboardDatas clipboard_link{link_code};
    ClipboardDatas clipboard_link_cut{link_code};
    ClipboardDatas clipboard_attribute{attribute_code};
    ClipboardDatas clipboard_attribute_cut{attribute_code};
    // Kind code of the last element copy or cut; empty for none.
    QString clipboard_current;

public slots:
    // Sets the modified flag; connected to the tree's data changes, expansions and collapses.
    void catalog_modif_manage();
    // The change report of every attribute editor of the panel: one undo step per report.
    bool history_modify_attribute(const QString &guid_parent,
                                  const QList<AttributeModifyData> &attribute_data,
                                  const QString &owner_name, const AttributeChanges &changes,
                                  const QString &group_label = QString());

signals:
    void formula_color_change_signal();
    void formula_size_change_signal(int size);
    // At every open: the library window drops its tabs.
    void close_library_signal();

    // To the main window.
    void attributes_clear_signal();
    // The formula-error search ends when it is on (its toggle released and clicked).
    void formula_error_search_end_signal();
    // The search line is emptied when it holds text.
    void search_clear_signal();
    void status_signal(const QString &text);
    // The window title shows the catalog and its last save.
    void title_signal();
    void open_list_signal(const QStringList &catalogs);
    void undo_enabled_signal(bool enabled);
    void redo_enabled_signal(bool enabled);
    void app_save_datas_signal();
    void app_save_all_signal();
    // The unknown-attribute question: "Modifier le chemin de données" opens the catalog dialog
    // in its modify mode; "Tous supprimer" deletes every row of an unknown attribute.
    void catalog_modify_signal();
    void attribute_delete_unknown_signal();
    // The paste buttons follow the clipboards of that kind (empty: none to paste).
    void paste_buttons_signal(const QString &kind);
    // Ends the search and the formula-error search before the tree selects an element.
    void search_end_signal();
    // A user command (see Command) ended: what waited for its end (the panel of the selection
    // it changed) may follow.
    void command_ended_signal();

private:
    // The host version, user data folder and code attribute of a path file, read and corrected,
    // without putting them in force. `content_file`: where the content lies while it is not yet
    // under the path file's name (a staged file), nothing then being written back.
    std::optional<CatalogPaths> catalog_path_file_read(const QString &path_file,
                                                       const QString &content_file = QString());
    // Puts a staged path file in place, its former file first copied into the backups; false,
    // the user told, when it cannot.
    static bool catalog_path_file_commit(StagedFile &path_file);
    // Tells that the path file of a catalog to be made cannot be written: `failure` names the
    // file and why.
    static void path_file_refused(const QString &failure);
    // Why the side folder beside that catalog could not be made, naming it.
    static QString side_folder_failure(const QString &catalog_path);
    void catalog_path_file_apply(const CatalogPaths &paths);
    QString catalog_default_version(const QString &path_file) const;
    void catalog_paths_store(const CatalogFilePaths &paths);
    // Runs the catalog reader on the file; its report ends the open.
    // `checked_events`: what the check before the open parsed of it; `unkept`: what the check
    // found that the editor does not keep, told once the tree is read.
    void catalog_reader_run(const QString &file_path,
                            std::unique_ptr<SaxRecording> checked_events = nullptr,
                            const QString &unkept = QString());
    // Takes the model a reader built when no tree view took it.
    void catalog_model_keep(QStandardItemModel *model, const ConvertTemplate *reader);
    // Writes the shown rows into the catalog and its display file; false when they were not
    // both written.
    bool catalog_writer_run(const QString &excluded_attribute, StagedFile *path_file);
    // Writes the display file of the open catalog, left unmodified, so that the rows opened
    // and selected come back at its next open without a save of the catalog; a failure is
    // only logged (the catalog itself is whole).
    void display_file_keep();
    // The rows the tree shows opened and selected (selection sorted); compared, not read.
    QStringList display_state() const;
    void busy_show(const QString &text);
    void busy_close();
    void catalog_name_warnings(const QString &name);
    // Tells the user that the catalog cannot be opened and why (`reason`, translated); `error`
    // goes to the log.
    void catalog_open_refused(const QString &catalog_path, const QString &error,
                              const QString &reason);
    // The refusals of an open that the file itself does not cause.
    static CatalogFileVerdict no_catalog_folder_or_name();
    static CatalogFileVerdict host_folders_missing();
    // Gives up the open catalog (its lock, the panel, the undo lists, the search) for the one
    // at `catalog_path`, whose paths are stored.
    void catalog_switch(const QString &catalog_path, const CatalogFilePaths &paths);
    // The open of a catalog file: false when the new catalog was refused and nothing changed.
    // With `checked_events`, the caller has checked the file and they are what its check
    // parsed, `unkept` what it found that the editor does not keep; otherwise the open checks
    // it.
    bool catalog_open(const QString &catalog_path,
                      std::unique_ptr<SaxRecording> checked_events = nullptr,
                      const QString &unkept = QString());
    // The sentence telling that a file could not be exchanged with its copy, and why.
    static QString swap_failure(const QString &path, const QString &reason);
    // The display copy made by the same save as the catalog copy of that index.
    QString display_backup_path(const QString &backup_index) const;
    // Exchanges the display file with the copy of the same save as the catalog copy; false
    // (logged) when there is none or the exchange failed, with *failure naming the file and
    // the reason in the latter case.
    bool display_backup_swap(const QString &backup_index, const QDateTime &backup_time,
                             QString *failure);
    // Puts back in place what restores of this catalog cut short by the end of the program
    // left beside its copies and its display file's copies (swap_leftover_settle). A file that
    // stays there is told, with where it is; true when the user was told.
    bool exchange_leftovers_settle(const QString &catalog_path);
    void log_line(const QString &function, const QString &detail) const;

    // Moves every material of `folder`, in order, into `new_folder` (one of its folders).
    void materials_into_folder(QStandardItem *folder, QStandardItem *new_folder);
    // Tells once, when there are any, that a paste, a library add or a conversion brought
    // texts an XML file cannot hold, made storable, and values the host cannot hold, kept as
    // they are and marked in the panel (OutOfBoundsValues).
    static void out_of_bounds_tell(const OutOfBoundsValues &brought);
    // The applier of the record's kind.
    bool history_apply(ActionInfo *record, bool undo);
    // Replays every step of a command; a step that cannot apply takes back the steps already
    // replayed, and the command is refused whole.
    bool command_apply(ActionCommand &command, bool undo);
    // What a replay selects once it is over: the elements its steps put in the tree (`placed`),
    // else what its last step chose.
    void replay_select(const QStringList &guids, bool scroll_to, bool expand, bool placed);
    void replay_selection_apply();
    // Ends an applied replay: the modified flag, then the record changes list.
    bool replay_end(const ActionInfo *record, bool undo);
    // Refreshes the buttons after a recorder's answer, which it passes on.
    bool history_recorded(bool recorded);
    // Selects the rows of the guids, scrolls to them and opens them.
    void tree_select(const QStringList &guids, bool scroll_to, bool expand);
    QList<QStandardItem *> selected_elements() const;
    // The move data of the pending attribute cut, by number, and its source element; false when
    // a row or its element is gone.
    bool attribute_get_cut_datas(QStandardItem **source, QHash<QString, AttributeCutData> *moves);
    bool attribute_get_cut_infos(const QStandardItem *source, QStandardItem *cell,
                                 AttributeCutData *data) const;

    HistoryRecorder m_history{undo_list, redo_list};
    struct ReplaySelection
    {
        QStringList placed;
        bool placed_scroll = false;
        bool placed_expand = false;
        QStringList last;
        bool last_scroll = false;
        bool last_expand = false;
    };
    ReplaySelection m_replay_selection;
    QHash<QString, DatabaseReaderMaker> m_database_readers;
    QPointer<CatalogModel> m_model;
    // The model of the last open when the document owns it (no tree view to take it).
    QPointer<CatalogModel> m_own_model;
    // The catalog whose rows the tree shows: a save never writes them into another one.
    QString m_shown_path;
    // The display state (display_state) that the display file holds: read at the open, or
    // written by the last save or display_file_keep.
    QStringList m_display_written;
    // The answer to the unknown-attribute question of the open catalog, and what it was about.
    QMessageBox::StandardButton m_unknown_answer = QMessageBox::NoButton;
    QSet<QString> m_unknown_answered;
    bool m_reloading = false;
};
