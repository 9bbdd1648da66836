#pragma once

#include "document/catalogclipboards.h"
#include "document/catalogfilepaths.h"
#include "document/historyrecorder.h"
#include "document/materialregistry.h"
#include "document/ui/attributerowcommands.h"
#include "document/ui/catalogfiles.h"
#include "document/ui/cataloghistory.h"
#include "document/ui/elementcommands.h"

#include "foundation/catalogsidefiles.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "tree/catalogmodel.h"
#include "tree/clipboarddatas.h"
#include "tree/history/actionsdata.h"
#include "tree/history/librarydata.h"

#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class OutOfBoundsValues;
class ConvertTemplate;
class Hierarchy;
class QListWidget;
class RowIntake;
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

// The catalog document: the one catalog the main window has open. It opens the catalog (reads
// its file, or builds it from a database), keeps the tree model shown, the modified flag and the
// name registries, and owns the parts that do the rest: the catalog's files (CatalogFiles), its
// undo history (CatalogHistory), its clipboards (CatalogClipboards) and the commands that change
// it (ElementCommands, AttributeRowCommands). The rows belong to the tree model, which every
// open replaces.
//
// The document never reaches into the main window: besides the tree view that shows the catalog
// and the attribute panel whose rows its commands take, what the window must do for it (drop
// what it shows of the former catalog, show the title, the status line, the recent list, the
// paste buttons) goes out as signals, which the main window connects once. Questions go through
// MessageDialog.
class CatalogDatas : public QObject
{
    Q_OBJECT

public:
    explicit CatalogDatas(TarveloDatas *tarvelo_datas, QObject *parent = nullptr);
    ~CatalogDatas() override;

    // The catalog's files: its paths, lock, path file, save, backups and restore.
    CatalogFiles &files() { return m_files; }
    const CatalogFiles &files() const { return m_files; }

    // --- Opening

    // Opens a catalog ("xml") or builds one from a database ("ZORV", "VELKOR", "PENDRIX" with
    // `database_path`, see catalog_convert). The new catalog is checked first: when it cannot be
    // opened, the user is told and the open catalog, its lock and its paths stay as they were.
    // An empty path puts the default host version in force and opens nothing.
    void catalog_load_start(const QString &catalog_path,
                            const QString &loader = QStringLiteral("xml"),
                            const QString &database_path = QString());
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
    // The open of a catalog file: false when the new catalog was refused and nothing changed.
    // With `checked_events`, the caller has checked the file and they are what its check
    // parsed, `unkept` what it found that the editor does not keep; otherwise the open checks
    // it.
    bool catalog_open(const QString &catalog_path,
                      std::unique_ptr<SaxRecording> checked_events = nullptr,
                      const QString &unkept = QString());
    // The file's check before an open, under the busy window shown first.
    CatalogFileVerdict file_checked(const QString &path, SaxRecording *events);
    // Tells the user that the catalog cannot be opened and why (`reason`, translated); `error`
    // goes to the log.
    void catalog_open_refused(const QString &catalog_path, const QString &error,
                              const QString &reason);
    // Reads the open catalog again, as it is on disk, for a change of interface language; the
    // catalog stays open: the answers given about it stand.
    void catalog_reload();

    // --- The modified flag and the busy window

    // Whether the catalog changed since it was opened or last saved. Only mark_modified sets
    // it (the history's commands call it when they recorded a change); the open and the save
    // clear it.
    bool modified() const { return change_made; }
    // The window is built around the open catalog: what showing it did to the tree is no edit,
    // while an edit recorded at the opening's questions stays marked.
    void opening_settled() { change_made = m_history.undo_count() > 0; }

    // Commits the field of the attribute panel that has the focus, as its loss of the focus
    // would; every command that reads or writes the whole catalog does this first (the save
    // question and the save do it themselves).
    void focused_edit_commit();
    void busy_show(const QString &text);
    void busy_close();

    // The undo history: each edit changes the tree, then records itself through
    // history().recorder(); a user command keeps its records as one step
    // (CatalogHistory::Command).
    CatalogHistory &history() { return m_history; }
    const CatalogHistory &history() const { return m_history; }

    // The cell of the open catalog carrying the guid (see guid_get_qs of guidlookup.h).
    QStandardItem *guid_get_qs(const QString &guid, const QModelIndex &parent = QModelIndex(),
                               int column = col_cat_value) const;

    // --- Clipboards and queries

    // The clipboards of the elements and attribute rows copied or cut.
    CatalogClipboards &clipboards() { return m_clipboards; }
    const CatalogClipboards &clipboards() const { return m_clipboards; }
    // The attribute numbers the catalog uses (groups folded on their first member, without the
    // code attribute and 207), sorted by number (`order_column` 0) or as text (1), descending
    // when `order` is 1.
    QStringList get_attributes_list(int order_column = 0, int order = 0) const;
    QStandardItem *get_qs_by_material_name(const QString &name) const;
    // The elements among the tree's selected rows.
    QList<QStandardItem *> selected_elements() const;
    // Selects the rows of the guids, scrolls to them and opens them.
    void tree_select_list(const QStringList &guids, bool scroll_to, bool expand);
    // The same for cells known to live, without looking their guids up.
    void tree_select_list(const QVector<QStandardItem *> &cells, bool scroll_to, bool expand);
    // Tells once, when there are any, that a paste, a library add or a conversion brought
    // texts an XML file cannot hold, made storable, and values the host cannot hold, kept as
    // they are and marked in the panel (OutOfBoundsValues).
    static void out_of_bounds_tell(const OutOfBoundsValues &brought);
    // What rows dropped into the catalog go through before they enter it: the rules of a paste
    // (CatalogRowIntake), with the catalog's definitions and Region as they are now.
    std::unique_ptr<RowIntake> row_intake() const;

    // --- Name registries of the open catalog

    // Its material names and links: MaterialRegistry keeps them in the tree's root.
    MaterialRegistry registry() const;

    // --- The commands that change the catalog

    // On its elements: add, move, delete, copy, cut, paste, links, new folders, models.
    ElementCommands &elements() { return m_elements; }
    // On attribute rows: the panel's selected rows, rows added, the library's values.
    AttributeRowCommands &attribute_rows() { return m_attribute_rows; }
    // The attribute panel the main window shows under the tree; null without one.
    QListWidget *attributes_detail() const { return m_attributes_detail; }
    void set_attributes_detail(QListWidget *panel) { m_attributes_detail = panel; }

    // The model shown for the open catalog; null before the first open.
    CatalogModel *catalog_model() const { return m_model; }
    // True when the tree shows the rows read for the open catalog (its last open completed).
    bool catalog_shown() const
    {
        return m_model && !m_files.catalog_path.isEmpty() && m_shown_path == m_files.catalog_path;
    }

    // The host's data: its versions, paths and attribute definitions.
    TarveloDatas *tarvelo_datas() const { return m_tarvelo_datas; }
    // The main tree view, which shows the open catalog; set by the main window before the first
    // open.
    Hierarchy *hierarchy() const { return m_hierarchy; }
    void set_hierarchy(Hierarchy *view) { m_hierarchy = view; }
    // The busy window shown while a catalog opens or saves, and while a command touches many
    // elements (BusyWindow).
    Splash *loading() const { return m_loading.get(); }
    // The status line shows a fixed version and folder (set by the main window's `demo` start).
    bool demo = false;

public slots:
    // The catalog changed: closing or opening another one asks first, a save writes it.
    void mark_modified();
signals:
    // Another catalog replaces the open one, whose paths still stand: the window drops what it
    // shows of it (the library tabs, the attribute panel, the formula-error search, the search
    // line).
    void catalog_switch_signal();
    // The save question was answered by a save or by "Non": the formula-error search ends
    // when it is on.
    void formula_error_search_end_signal();
    void status_signal(const QString &text);
    // The window title shows the catalog and its last save.
    void title_signal();
    void open_list_signal(const QStringList &catalogs);
    // The unknown-attribute question: "Modifier le chemin de données" opens the catalog dialog
    // in its modify mode; "Tous supprimer" deletes every row of an unknown attribute.
    void catalog_modify_signal();
    void attribute_delete_unknown_signal();
    // The answer "Enregistrer sous" to a save that found the catalog file changed on disk: the
    // window saves the catalog under another name.
    void catalog_save_as_signal();
    // The paste buttons follow the clipboards of that kind (empty: none to paste).
    void paste_buttons_signal(const QString &kind);

private:
    // The catalog was written: it is as saved.
    void mark_saved() { change_made = false; }
    // Runs the catalog reader on the file; its report ends the open.
    // `checked_events`: what the check before the open parsed of it; `unkept`: what the check
    // found that the editor does not keep, told once the tree is read.
    void catalog_reader_run(const QString &file_path,
                            std::unique_ptr<SaxRecording> checked_events = nullptr,
                            const QString &unkept = QString());
    // Takes the model a reader built when no tree view took it.
    void catalog_model_keep(QStandardItemModel *model, const ConvertTemplate *reader);
    void catalog_name_warnings(const QString &name);
    // The refusals of an open that the file itself does not cause.
    static CatalogFileVerdict no_catalog_folder_or_name();
    static CatalogFileVerdict host_folders_missing();
    // Gives up the open catalog (its lock, the panel, the undo lists, the search) for the one
    // at `catalog_path`, whose paths are stored.
    void catalog_switch(const QString &catalog_path, const CatalogFilePaths &paths);
    void log_line(const QString &function, const QString &detail) const;

    TarveloDatas *m_tarvelo_datas = nullptr;
    Hierarchy *m_hierarchy = nullptr;
    QListWidget *m_attributes_detail = nullptr;
    std::unique_ptr<Splash> m_loading;
    CatalogFiles m_files{*this, [this] { mark_saved(); }};
    CatalogHistory m_history{{[this] { return catalog_model(); }, [this] { return m_hierarchy; },
                              [this] { mark_modified(); }}};
    CatalogClipboards m_clipboards;
    AttributeRowCommands m_attribute_rows{
        {[this] { return catalog_model(); }, [this] { return m_hierarchy; },
         [this] { return selected_elements(); },
         [this](const QStringList &guids, bool scroll_to, bool expand) {
             tree_select_list(guids, scroll_to, expand);
         },
         [this] { return m_attributes_detail; }, [this] { return m_tarvelo_datas; }, m_history,
         m_clipboards, [this] { mark_modified(); },
         [this](const QString &kind) { emit paste_buttons_signal(kind); }}};
    ElementCommands m_elements{{[this] { return catalog_model(); }, [this] { return m_hierarchy; },
                                [this] { return selected_elements(); },
                                [this](const QStringList &guids, bool scroll_to, bool expand) {
                                    tree_select_list(guids, scroll_to, expand);
                                },
                                [this](const QVector<QStandardItem *> &cells, bool scroll_to,
                                       bool expand) { tree_select_list(cells, scroll_to, expand); },
                                [this] { return m_tarvelo_datas; },
                                [this] { return m_loading.get(); }, m_history, m_clipboards,
                                m_attribute_rows,
                                [this](const QString &kind) { emit paste_buttons_signal(kind); }}};
    QHash<QString, DatabaseReaderMaker> m_database_readers;
    QPointer<CatalogModel> m_model;
    // The model of the last open when the document owns it (no tree view to take it).
    QPointer<CatalogModel> m_own_model;
    // The catalog whose rows the tree shows: a save never writes them into another one.
    QString m_shown_path;
    // The answer to the unknown-attribute question of the open catalog, and what it was about.
    QMessageBox::StandardButton m_unknown_answer = QMessageBox::NoButton;
    QSet<QString> m_unknown_answered;
    bool m_reloading = false;
    bool change_made = false;
};
