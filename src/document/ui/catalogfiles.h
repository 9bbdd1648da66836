#pragma once

#include "document/catalogfilepaths.h"

#include "foundation/catalogsidefiles.h"
#include "platform/fileidentity.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CatalogDatas;
class StagedFile;

// The files of the open catalog: its six paths, its lock entry, its path file and the host
// settings that file puts in force, the files of a new catalog, the save of the catalog and its
// display file, and their exchange with a backup copy. What the window shows of them (the
// status line, the title) goes out through the document's signals.
class CatalogFiles
{
    Q_DECLARE_TR_FUNCTIONS(CatalogFiles)

public:
    // `document`: the open catalog whose rows a save writes and which a restore reopens;
    // `saved`: marks it as saved once its file is written.
    CatalogFiles(CatalogDatas &document, std::function<void()> saved);

    // --- Paths

    // Derives and stores the six path fields together; false (they keep their values) when the
    // path has no folder or no name.
    bool catalog_define_paths(const QString &catalog_path);
    void catalog_paths_store(const CatalogFilePaths &paths);

    // Paths of the open catalog, all empty before the first open and changed only together.
    QString catalog_path;
    QString catalog_folder; // ends with "/"
    QString catalog_name;
    QString catalog_settings_folder; // ends with "/"
    QString catalog_setting_path_file;
    QString catalog_setting_display_file;

    // --- The path file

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
    // Puts a staged path file in place, its former file first copied into the backups; false,
    // the user told, when it cannot.
    static bool catalog_path_file_commit(StagedFile &path_file);
    // Puts the catalog's host version, user data folder and code attribute in force; false when
    // the version's Std or Prj folder is missing.
    bool catalog_load_path_file(const QString &path_file);
    // The host version, user data folder and code attribute of a path file, read and corrected,
    // without putting them in force. `content_file`: where the content lies while it is not yet
    // under the path file's name (a staged file), nothing then being written back.
    std::optional<CatalogPaths> catalog_path_file_read(const QString &path_file,
                                                       const QString &content_file = QString());
    // Puts the settings in force and shows them in the status line.
    void catalog_path_file_apply(const CatalogPaths &paths);
    // The user data folder of the settings, ending with "/".
    static QString user_folder(const CatalogPaths &paths);

    // --- The lock

    static bool catalog_is_locked(const QString &catalog_path);
    // Adds or removes this computer's and user's lock entry; taking a lock that another holds
    // warns and goes on.
    bool catalog_lock_file(const QString &catalog_path, bool lock);

    // --- A new catalog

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

    // --- Saving

    // Asked before anything replaces or leaves the catalog: true when the caller may go on.
    // A save that is declined or fails answers false and keeps the flag set. An unmodified
    // catalog asks nothing: its display file alone is written (display_file_keep).
    bool catalog_save_ask(const QString &excluded_attribute = QString());
    // Saves the catalog and its display file after backups; false when the user declined to save
    // over another's lock or the files could not be written (the flag then stays set). A staged
    // path file (catalog_path_file_stage) takes its place with the catalog, last: when either
    // cannot, both stay as they were.
    bool catalog_save_action(const QString &excluded_attribute = QString(),
                             StagedFile *path_file = nullptr);
    // The rows the tree shows opened and selected are those the display file holds (an open
    // has just put them back).
    void display_state_keep();
    // The catalog file as the open read it: a save that finds the file otherwise (another
    // program or another user wrote it meanwhile) asks before writing over it.
    void catalog_file_state_keep(const FileIdentity &state) { m_file_state = state; }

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
    // Puts back in place what writes and restores of this catalog cut short by the end of the
    // program left: the commit of the catalog with its path file is finished, what killed
    // writes left beside the catalog, its side files and their copies goes
    // (remove_write_leftovers), and restores are finished (swap_leftover_settle). A restore's
    // file that stays is told, with where it is; a file that is not the other half of an
    // exchange is the user's and stays untold. True when the user was told.
    bool exchange_leftovers_settle(const QString &catalog_path);

private:
    // Tells that the path file of a catalog to be made cannot be written: `failure` names the
    // file and why.
    static void path_file_refused(const QString &failure);
    // Why the side folder beside that catalog could not be made, naming it.
    static QString side_folder_failure(const QString &catalog_path);
    QString catalog_default_version(const QString &path_file) const;
    // Writes the shown rows into the catalog and its display file; false when they were not
    // both written.
    bool catalog_writer_run(const QString &excluded_attribute, StagedFile *path_file);
    // Writes the display file of the open catalog, left unmodified, so that the rows opened
    // and selected come back at its next open without a save of the catalog; a failure is
    // only logged (the catalog itself is whole).
    void display_file_keep();
    // The rows the tree shows opened and selected (selection sorted); compared, not read.
    QStringList display_state() const;
    // The sentence telling that a file could not be exchanged with its copy, and why.
    static QString swap_failure(const QString &path, const QString &reason);
    // The display copy made by the same save as the catalog copy of that index.
    QString display_backup_path(const QString &backup_index) const;
    // Exchanges the display file with the copy of the same save as the catalog copy; false
    // (logged) when there is none or the exchange failed, with *failure naming the file and
    // the reason in the latter case.
    bool display_backup_swap(const QString &backup_index, const QDateTime &backup_time,
                             QString *failure);
    // Whether the catalog may be written over its file: true when the file is as this program
    // last read or wrote it (or gone), else as the user answers. "Enregistrer sous" asks the
    // window for the save under another name, once the command under way has stopped.
    bool catalog_overwrite_allowed();
    void log_line(const QString &function, const QString &detail) const;

    CatalogDatas &m_document;
    std::function<void()> m_saved;
    // The display state (display_state) that the display file holds: read at the open, or
    // written by the last save or display_file_keep.
    QStringList m_display_written;
    // The catalog file as the open read it or the last save wrote it.
    FileIdentity m_file_state;
};
