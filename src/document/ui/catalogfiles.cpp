/*
 * Creates, opens, saves and restores a catalog together with its two side files, the path file and
 * the display file. Reading the path file settles the user folder and the version, which are then
 * published to the datas shared through the document; creating stages the contents first and
 * commits the path file and the catalog as one group. A save goes from the question to the user,
 * through the lock and changed-on-disk checks, to CatalogSaver. Two remembered states steer this:
 * the identity of the catalog file and the rows last written to the display file. Saving and
 * restoring work on the stored paths, so catalog_paths_store must have run before them.
 */
#include "catalogfiles.h"

#include "catalogdatas.h"

#include "document/catalogfilecheck.h"
#include "document/cataloglock.h"
#include "document/catalogsaver.h"
#include "document/fileswap.h"
#include "document/saxrecording.h"
#include "document/tarvelolookup.h"

#include "foundation/atomicwrite.h"
#include "foundation/attributedefault.h"
#include "foundation/backup.h"
#include "foundation/catalogxml.h"
#include "foundation/fileerrors.h"
#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/stagedfile.h"
#include "foundation/stagedgroup.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/workaside.h"
#include "foundation/xmltools.h"
#include "host/tarvelodatas.h"
#include "platform/hostpath.h"
#include "platform/stagedwrite.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <sys/stat.h>
#include <utility>

namespace {

// Text of the status line in a demonstration start.
const QString demo_status = QStringLiteral("Tarvelo 202X -- C:\\Data\\Tarvelo\\202X\\STD\\");

// Files of the last `backup_window_ms` before or after a catalog copy belong to the same save.
constexpr qint64 backup_window_ms = 10000;

// Put in front of the catalog's bytes only; the display file's bytes are handed on without it.
const QByteArray utf8_bom = QByteArrayLiteral("\xEF\xBB\xBF");

// The document as the new-catalog operation writes it: the declaration names no standalone.
QByteArray new_catalog_bytes(const XmlDocument &document, QString *error)
{
    QByteArray bytes = xml_to_bytes(document.get(), QStringLiteral("UTF-8"), false, error);
    const QByteArray declaration = QByteArrayLiteral("<?xml version='1.0' encoding='UTF-8'");
    const QByteArray standalone = QByteArrayLiteral(" standalone='no'");
    // Only this exact start is cut: <?xml version='1.0' encoding='UTF-8' standalone='no'?> becomes
    // <?xml version='1.0' encoding='UTF-8'?>. Other bytes pass unchanged, as do the empty ones
    // that the caller takes for a failure.
    if (bytes.startsWith(declaration + standalone))
        bytes.remove(declaration.size(), standalone.size());
    return bytes;
}

// A new document's content: the last-save marker (with the blank that only new catalogs carry)
// and one empty folder.
void new_catalog_nodes(xmlNodePtr root, const QString &marker, const QString &folder_name)
{
    for (const QString &name : {marker, folder_name}) {
        xmlNodePtr node = xmlNewChild(root, nullptr, BAD_CAST "Node", nullptr);
        // The temporary UTF-8 bytes live until the end of this statement, which is enough because
        // xmlNewProp copies the value.
        xmlNewProp(node, BAD_CAST "name", BAD_CAST name.toUtf8().constData());
    }
}

// The display state (CatalogFiles::display_state) of these rows opened and selected.
QStringList display_state_of(const QStringList &expanded, QStringList selected)
{
    // Sorted so that the same rows selected in another order compare equal. The opened rows keep
    // the order in which the view gives them.
    selected.sort();
    // The empty string parts the two lists: {a} opened with {c, b} selected gives {a, "", b, c}.
    // Without it, a and b both opened would look the same as a opened and b selected.
    return expanded + QStringList{QString()} + selected;
}

// A file's whole content written into its staged file.
bool stage_bytes(StagedFile &file, const QByteArray &bytes)
{
    return file.write([&bytes](QIODevice &device, QString *reason) {
        // A write that takes fewer bytes than given, or returns -1, is a failure: a truncated file
        // must not reach the commit.
        if (device.write(bytes) == bytes.size())
            return true;
        *reason = device.errorString();
        return false;
    });
}

} // namespace

// The callback may be empty; catalog_save_action tests it before calling it, and calls it only
// after a save that succeeded. The document is used through a reference and has to outlive this
// object.
CatalogFiles::CatalogFiles(CatalogDatas &document, std::function<void()> saved)
    : m_document(document), m_saved(std::move(saved))
{
}

// Gives the folder with exactly one slash added when it lacks one, so that file names can be
// appended: "C:/Data" becomes "C:/Data/". An empty folder stays empty, since a lone "/" would name
// the root.
QString CatalogFiles::user_folder(const CatalogPaths &paths)
{
    const QString &folder = paths.user_data_path;
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder
                                                                 : folder + QLatin1Char('/');
}

void CatalogFiles::log_line(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("catalog_manage"), QStringLiteral("CatalogFiles"), function, detail});
}

// When no paths can be derived, the stored ones are left as they were and still name the former
// catalog.
bool CatalogFiles::catalog_define_paths(const QString &path)
{
    const std::optional<CatalogFilePaths> paths = CatalogFilePaths::derive(path);
    if (!paths)
        return false;
    catalog_paths_store(*paths);
    return true;
}

// The six values are replaced together because later steps combine them: display_backup_path, for
// one, joins the settings folder with the catalog name, and a mix of two catalogs would point at
// the wrong backup.
void CatalogFiles::catalog_paths_store(const CatalogFilePaths &paths)
{
    catalog_path = paths.catalog_path;
    catalog_folder = paths.catalog_folder;
    catalog_name = paths.catalog_name;
    catalog_settings_folder = paths.catalog_settings_folder;
    catalog_setting_path_file = paths.catalog_setting_path_file;
    catalog_setting_display_file = paths.catalog_setting_display_file;
}

void CatalogFiles::path_file_refused(const QString &failure)
{
    // Without its path file no catalog can be created or changed there: the user is told
    // which file and why.
    MessageDialog(tr("Le dossier ne peut pas être écrit.") + QLatin1Char('\n') + failure, QString(),
                  QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                  QString(), error_icon);
}

QString CatalogFiles::side_folder_failure(const QString &catalog_path)
{
    const QString folder =
        QFileInfo(catalog_path).absolutePath() + QLatin1Char('/') + catalog_setting_folder_name;
    // The folder could not be made a moment ago: making it again tells why.
    int reason = ENOTDIR;
    // EEXIST leaves the reason at ENOTDIR: something already bears that name, and a plain file
    // there is what keeps the folder from being made. Any other errno replaces it and ends up in
    // the sentence.
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST)
        reason = errno;
    return tr("Le dossier %1 n'a pas pu être créé : %2").arg(folder, file_error_reason(reason));
}

// Writes the path file at once, where catalog_path_file_stage only prepares it. The error text
// tells the failures apart: with a text the user gets a dialog, while an empty one means that no
// user data folder was given, and the method returns false without a dialog.
bool CatalogFiles::catalog_create_path_file(const QString &path, const QString &user_data_path,
                                            const QString &tarvelo_version,
                                            const QString &attribute_default)
{
    const QString path_file = get_catalog_setting_path_file(path);
    QString error;
    if (path_file.isEmpty()) {
        logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogFiles"),
                      QStringLiteral("catalog_create_path_file"),
                      QStringLiteral("not catalog_setting_path_file")});
        error = side_folder_failure(path);
    } else if (write_catalog_paths_file(path_file, user_data_path, tarvelo_version,
                                        attribute_default, &error)) {
        return true;
    } else if (error.isEmpty()) {
        return false; // no user data folder given (logged)
    }
    path_file_refused(error);
    return false;
}

// Prepares the path file without putting it in place; the caller owns the result and passes it to
// catalog_path_file_commit, or lends it to a creation or a save that commits it with the catalog.
// Null means failure. The user has then already been told, except when the user data folder is
// empty, which is only logged.
std::unique_ptr<StagedFile> CatalogFiles::catalog_path_file_stage(const QString &path,
                                                                  const QString &user_data_path,
                                                                  const QString &tarvelo_version,
                                                                  const QString &attribute_default)
{
    const QString function = QStringLiteral("catalog_path_file_stage");
    const QString path_file = get_catalog_setting_path_file(path);
    if (path_file.isEmpty()) {
        logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogFiles"), function,
                      QStringLiteral("not catalog_setting_path_file")});
        path_file_refused(side_folder_failure(path));
        return nullptr;
    }
    if (user_data_path.isEmpty()) {
        logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogFiles"), function,
                      QStringLiteral("no user data folder : ") + path_file});
        return nullptr;
    }
    auto staged = std::make_unique<StagedFile>(path_file);
    if (stage_bytes(*staged,
                    catalog_paths_file_bytes(user_data_path, tarvelo_version, attribute_default)))
        return staged;
    logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogFiles"), function,
                  path_file + QStringLiteral(" -- ") + staged->error()});
    path_file_refused(file_write_failure(path_file, staged->error()));
    return nullptr;
}

namespace {

// As every write of the path file: the former one goes into the backups first, once the new
// one can take its place.
void path_file_backup(StagedFile &path_file)
{
    // Asked before the backup is made: if the new file cannot take its place, the former one
    // stays, and a copy of it would only add a backup of a file that did not change.
    if (QFileInfo::exists(path_file.target()) && path_file.replaceable())
        make_backup(path_file.target(), false, default_backup_limit, true);
}

} // namespace

// For a path file that changes alone. When a catalog goes with it, catalog_create_new_action
// commits both as a group instead, after the same backup step. A failure is logged and told here,
// so the caller need not show it again.
bool CatalogFiles::catalog_path_file_commit(StagedFile &path_file)
{
    path_file_backup(path_file);
    if (path_file.commit())
        return true;
    logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogFiles"),
                  QStringLiteral("catalog_path_file_commit"),
                  path_file.target() + QStringLiteral(" -- ") + path_file.error()});
    MessageDialog(file_write_failure(path_file.target(), path_file.error()), QString(),
                  QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                  QString(), error_icon);
    return false;
}

bool CatalogFiles::catalog_create_new(const QString &path, const QString &user_data_path,
                                      const QString &tarvelo_version,
                                      const QString &attribute_default)
{
    // Staged before anything else, so that a folder that cannot be written stops the creation
    // before the catalog is touched. This pointer keeps ownership; the action below only borrows
    // the file and must finish before it goes out of scope.
    const std::unique_ptr<StagedFile> path_file =
        catalog_path_file_stage(path, user_data_path, tarvelo_version, attribute_default);
    if (!path_file)
        return false;
    return catalog_create_new_action(catalog_format_version, path, path_file.get());
}

// Builds both documents in memory, stages the catalog, backs up what it replaces, then commits.
// The path file may be null, in which case the catalog is committed alone. False means that the
// catalog was not put in place; true says nothing about the display file, whose failure is only
// reported.
bool CatalogFiles::catalog_create_new_action(const QString &version, const QString &path,
                                             StagedFile *path_file)
{
    const QString function = QStringLiteral("catalog_create_new_action");
    if (path.isEmpty()) {
        log_line(function, QStringLiteral("not catalog_path"));
        return false;
    }
    const QString display_path = get_catalog_setting_display_file(path);
    const QString marker = catalog_last_save_text() + QLatin1Char(' ');
    const QString folder_name = tr("Nouveau dossier");

    XmlDocument catalog = catalog_new_init(version, false);
    XmlDocument display = catalog_display_new_init(false);
    // Both documents get the same two nodes in the same order, so the display file describes the
    // very rows the new catalog holds.
    new_catalog_nodes(catalog.root(), marker, folder_name);
    new_catalog_nodes(display.root(), marker, folder_name);

    // One message for the creation: the file that failed and why.
    const auto tell = [&](const QString &file, const QString &error) {
        log_line(function, file + QStringLiteral(" -- ") + error);
        MessageDialog(file_write_failure(file, error), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), error_icon);
    };
    QString error;
    const QByteArray catalog_bytes = new_catalog_bytes(catalog, &error);
    // The display document is converted only after the catalog succeeded, so the error keeps the
    // reason of the first failure instead of being overwritten by a second call.
    const QByteArray display_bytes =
        catalog_bytes.isEmpty() ? QByteArray() : new_catalog_bytes(display, &error);
    if (catalog_bytes.isEmpty() || display_bytes.isEmpty()) {
        tell(path, error);
        return false;
    }
    // The catalog is complete before the path file takes its place, so that a failure leaves
    // no side file of a catalog that does not exist.
    StagedFile staged(path);
    if (!stage_bytes(staged, utf8_bom + catalog_bytes)) {
        tell(path, staged.error());
        return false;
    }
    // A catalog already under that name keeps a backup copy, once the new one can take its
    // place.
    if (!staged.replaceable()) {
        tell(path, staged.error());
        return false;
    }
    if (!make_backup(path, false, default_backup_limit, false, &error)) {
        log_line(function, error);
        MessageDialog(error, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                      QString(), QString(), QString(), error_icon);
        return false;
    }
    // The path file goes first, so that the catalog never stands without one; when the catalog
    // cannot take its place, the path file takes back its former content.
    QList<StagedFile *> files;
    if (path_file) {
        path_file_backup(*path_file);
        files.append(path_file);
    }
    files.append(&staged);
    // An index into the list just built, not a count: with a path file, 0 is the path file and 1
    // the catalog; without one, 0 is the catalog. It picks the file whose name and error the user
    // is shown.
    int failed = 0;
    if (!commit_staged_files(files, &failed)) {
        tell(files.at(failed)->target(), files.at(failed)->error());
        return false;
    }

    // From here on the catalog stands on disk. A missing or unwritable display file is therefore
    // logged or told, but the creation still counts as done.
    if (display_path.isEmpty())
        log_line(function, QStringLiteral("not catalog_setting_display_file"));
    else if (!write_file_atomic(display_path, display_bytes, &error))
        tell(display_path, error);
    return true;
}

// Chooses the version whose folders are used to read a path file, before the version named inside
// that file is known. An empty result, from an empty list, makes the lookup in
// catalog_path_file_read find nothing unless such a key exists.
QString CatalogFiles::catalog_default_version(const QString &path_file) const
{
    const QStringList &versions = m_document.tarvelo_datas()->versions_list;
    if (versions.isEmpty())
        return QString();
    // "99" is passed over when there is another choice: {"99", "2024", "2025"} starts with "2024",
    // while {"99"} alone keeps "99".
    QString version = versions.first();
    if (version == QLatin1String("99") && versions.size() > 1)
        version = versions.at(1);
    // A catalog kept under a folder named after a version belongs to that version.
    for (auto name = versions.crbegin(); name != versions.crend(); ++name) {
        // A plain substring test on the whole path, from the last version to the first. With
        // {"99", "2024", "2025"}, a path holding both "2024" and "2025" gives "2025", and "99" is
        // tried last, so it wins only when no other version occurs in the path.
        if (path_file.contains(*name))
            return *name;
    }
    return version;
}

// Reads and resolves the paths without touching the current user folder or version, so a caller
// can still give up; catalog_path_file_apply makes them current. When content_file is given, its
// content is read in place of path_file, but path_file still decides the default version. No value
// means that a version is unknown or that the default version lacks its Std or Prj folder.
std::optional<CatalogPaths> CatalogFiles::catalog_path_file_read(const QString &path_file,
                                                                 const QString &content_file)
{
    const QString function = QStringLiteral("catalog_load_path_file");
    const QString default_version = catalog_default_version(path_file);
    TarveloPaths *folders = m_document.tarvelo_datas()->version_datas.value(default_version);
    if (!folders) {
        log_line(function, QStringLiteral("no version : ") + default_version);
        return std::nullopt;
    }
    if (!folders->loaded)
        folders->load_paths();
    if (folders->std_path.isEmpty() || folders->prj_path.isEmpty()) {
        log_line(function, QStringLiteral("folder_std is empty or folder_prj is empty"));
        return std::nullopt;
    }

    CatalogPaths paths = read_catalog_paths_file(
        content_file.isEmpty() ? path_file : content_file, folders->std_path, folders->prj_path,
        default_version, m_document.tarvelo_datas()->versions_list);
    // The version read can differ from the default one, so its folders are looked up anew and
    // loaded if needed. The std_path compared below must be that of the catalog's own version.
    TarveloPaths *current = m_document.tarvelo_datas()->version_datas.value(paths.tarvelo_version);
    if (!current) {
        log_line(function, QStringLiteral("no version : ") + paths.tarvelo_version);
        return std::nullopt;
    }
    if (!current->loaded)
        current->load_paths();

    // The Std folder of another version (read from a path file of an older install) becomes
    // the Std folder of the catalog's own version.
    if (paths.user_data_path.toUpper().contains(QStringLiteral("/STD/")) &&
        paths.user_data_path != current->std_path && !current->std_path.isEmpty()) {
        // For example, "C:/Tarvelo/2024/Std/" read for a catalog of version 2025 becomes that
        // version's std_path. Upper case makes "/Std/" and "/STD/" alike; a folder without that
        // segment is the user's own choice and stays. An empty std_path never replaces anything.
        paths.user_data_path = current->std_path;
        // The correction is written back only when it was path_file itself that was read. With a
        // separate content_file, path_file must not change merely because something was read on
        // its behalf.
        if (!path_file.isEmpty() && content_file.isEmpty())
            write_catalog_paths_file(path_file, paths.user_data_path, paths.tarvelo_version,
                                     paths.attribute_default);
    }
    return paths;
}

// Makes the paths current for the whole program: user folder, attribute file folder, version and
// default attribute change together, then the status line is sent. A demonstration start shows its
// fixed text instead of the real version and folder.
void CatalogFiles::catalog_path_file_apply(const CatalogPaths &paths)
{
    const QString user_folder = CatalogFiles::user_folder(paths);
    m_document.tarvelo_datas()->catalog_user_path = user_folder;
    m_document.tarvelo_datas()->user_attributes_xml_path =
        HostPath::child(user_folder, QStringLiteral("Xml/"));
    m_document.tarvelo_datas()->version_tarvelo_current = paths.tarvelo_version;
    attribut_default_obj.set_current(paths.attribute_default);
    emit m_document.status_signal(m_document.demo
                                      ? demo_status
                                      : QStringLiteral("Tarvelo ") + paths.tarvelo_version +
                                            QStringLiteral(" -- ") + user_folder);
}

bool CatalogFiles::catalog_load_path_file(const QString &path_file)
{
    const std::optional<CatalogPaths> paths = catalog_path_file_read(path_file);
    if (!paths)
        return false;
    catalog_path_file_apply(*paths);
    return true;
}

bool CatalogFiles::catalog_is_locked(const QString &path)
{
    return CatalogLock::is_locked(path);
}

// The warning does not stop anything: the entry is set even when the catalog was already locked.
// Removing an entry gives no warning.
bool CatalogFiles::catalog_lock_file(const QString &path, bool lock)
{
    if (lock && catalog_is_locked(path))
        MessageDialog(tr("Attention, ce catalogue est déjà utilisé par un autre Quillory Editor"),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), lock_icon);
    return CatalogLock::set_entry(path, lock);
}

// Tells whether the caller may go on, not whether something was saved. It is true when there is
// nothing to save, when the user answers No and when the save succeeds; it is false on Cancel and
// on a save that failed or was declined.
bool CatalogFiles::catalog_save_ask(const QString &excluded_attribute)
{
    // Comes before the test of modified(), because a value still being typed would not yet count
    // as a change and could be lost without a question.
    m_document.focused_edit_commit();
    const CatalogModel *model = m_document.catalog_model();
    if (!model || model->rowCount() == 0)
        return true;
    if (!m_document.modified()) {
        // Without edits, only the opened and selected rows can differ from the files, so the
        // display file alone is brought up to date and no question is asked.
        display_file_keep();
        return true;
    }
    const MessageDialog question(tr("Voulez-vous sauvegarder votre travail ?"), QString(),
                                 QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Ok, QStringLiteral("Ok"), tr("Non"), QString(),
                                 tr("Annuler"), save_icon);
    switch (question.response()) {
    case QMessageBox::Ok:
        emit m_document.formula_error_search_end_signal();
        // A declined or failed save keeps the edits: the caller stops.
        return catalog_save_action(excluded_attribute);
    case QMessageBox::No:
        emit m_document.formula_error_search_end_signal();
        // The edits stay marked until another catalog, or this one read again, replaces them:
        // a command that stops after this answer (a cancel, a failure) leaves them shown, and
        // they are asked about again rather than dropped unseen.
        return true;
    default:
        return false;
    }
}

// Asks its questions in order, a locked catalog first and then one changed on disk; a refusal at
// either leaves the files alone. A path file, when given, is passed on to the saver to be written
// with the catalog.
bool CatalogFiles::catalog_save_action(const QString &excluded_attribute, StagedFile *path_file)
{
    m_document.focused_edit_commit();
    const QString function = QStringLiteral("catalog_save_action");
    // After an open that did not complete, the rows shown are not this catalog's.
    if (!m_document.catalog_shown()) {
        log_line(function, QStringLiteral("the tree does not show ") + catalog_path);
        MessageDialog(tr("Une erreur est survenue."), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), error_icon,
                      tr("Le catalogue affiché n'est pas le catalogue ouvert.") +
                          QStringLiteral("\n") + catalog_path);
        return false;
    }
    if (catalog_is_locked(catalog_path)) {
        const MessageDialog question(
            tr("Attention, ce catalogue est déjà utilisé par un autre Quillory Editor"), QString(),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, tr("Enregistrer"),
            QString(), QString(), tr("Annuler"), error_icon);
        if (question.response() != QMessageBox::Ok)
            return false;
    }
    if (!catalog_overwrite_allowed())
        return false;

    // Started after the questions, so that the logged duration covers the writing and not the time
    // the user took to answer.
    QElapsedTimer timer;
    timer.start();
    m_document.busy_show(tr("Enregistrement du catalogue ..."));
    const bool saved = catalog_writer_run(excluded_attribute, path_file);
    // The title and the busy notice are settled before the result is looked at, so a failed save
    // does not leave the notice open.
    emit m_document.title_signal();
    m_document.busy_close();
    if (!saved) {
        log_line(function, QStringLiteral("not saved : ") + catalog_path);
        return false;
    }
    if (m_saved)
        m_saved();
    logger.print(QStringLiteral("enregistrement terminé en ") +
                 QString::number(timer.elapsed() / 1000.0, 'f', 2) + QStringLiteral("sec"));
    return true;
}

// Exchanges the catalog with a backup, so the former catalog ends up in the backup's place. An
// empty return is success, anything else is the sentence for the user. When told is set to true,
// the user has already been informed and the sentence need not be shown again. display_failure is
// filled only when the catalog itself was restored but its display file could not follow.
QString CatalogFiles::backup_restore_action(const QString &backup_path, const QString &backup_index,
                                            bool *told, QString *display_failure)
{
    if (told)
        *told = false;
    if (display_failure)
        display_failure->clear();
    const QString function = QStringLiteral("backup_restore_action");
    // What went wrong, for the log; the sentence the user reads.
    const auto refuse = [&](const QString &logged, const QString &sentence) {
        log_line(function, logged);
        return sentence;
    };
    const auto copy_refused = [&](const QString &reason) {
        return tr("La sauvegarde %1 n'a pas pu être restaurée : %2")
            .arg(QDir::toNativeSeparators(backup_path), reason);
    };
    if (backup_path.isEmpty())
        return refuse(QStringLiteral("bad backup path"), tr("Aucune sauvegarde n'a été choisie."));
    // The index becomes part of a file name in display_backup_path, so exactly two digits are
    // wanted: "07" passes, "7" and "100" are refused.
    static const QRegularExpression index_pattern(QStringLiteral("^\\d\\d$"));
    if (!index_pattern.match(backup_index).hasMatch())
        return refuse(QStringLiteral("bad index : ") + backup_index,
                      copy_refused(tr("Son numéro n'est pas valable.")));
    const QFileInfo backup(backup_path);
    if (!backup.isFile())
        return refuse(backup_path + QStringLiteral(" don't exist"),
                      copy_refused(file_error_reason(ENOENT)));
    if (catalog_path.isEmpty())
        return refuse(QStringLiteral("no catalog open"), tr("Aucun catalogue n'est ouvert."));
    // A damaged copy would replace a catalog that opens with one that does not. What the check
    // parses is what the reopen reads.
    auto events = std::make_unique<SaxRecording>();
    const CatalogFileVerdict verdict = catalog_file_verdict(backup_path, events.get());
    if (!verdict.error.isEmpty()) {
        m_document.catalog_open_refused(backup_path, verdict.error, verdict.reason);
        if (told)
            *told = true;
        return label_value(backup_path, verdict.error);
    }

    // Taken before the exchange: afterwards backup_path names the former catalog, whose time would
    // no longer tell which display backup was made with the restored copy.
    const QDateTime backup_time = backup.lastModified();
    const QString reason = swap_files(catalog_path, backup_path);
    if (!reason.isEmpty()) {
        log_line(function, QStringLiteral("error swap catalog: ") + reason);
        return swap_failure(catalog_path, reason);
    }
    QString display_error;
    const bool display_swapped = display_backup_swap(backup_index, backup_time, &display_error);

    // The open takes over the recorded events, so they cannot be used again after this call,
    // whatever its outcome.
    if (m_document.catalog_open(catalog_path, std::move(events), verdict.unkept)) {
        if (display_failure)
            *display_failure = display_error;
        return QString();
    }
    // The open told why.
    if (told)
        *told = true;
    // The restored catalog could not be opened: the files go back to where they were, so that
    // the catalog shown is the catalog on disk.
    if (display_swapped)
        swap_files(catalog_setting_display_file, display_backup_path(backup_index));
    // An exchange is its own undo: with A live and B as backup, the first call gives B live and A
    // as backup, and the same call again puts A and B back. If this one fails, the restored file
    // is still the live one, hence the different sentence.
    const QString back = swap_files(catalog_path, backup_path);
    if (!back.isEmpty()) {
        log_line(function, QStringLiteral("error swap back: ") + back);
        return tr("Le catalogue restauré n'a pas pu être ouvert, et le catalogue %1 n'a pas pu "
                  "être remis tel qu'il était : %2")
            .arg(QDir::toNativeSeparators(catalog_path), back);
    }
    log_line(function, QStringLiteral("error reopen catalog: ") + catalog_path);
    return tr("Le catalogue restauré n'a pas pu être ouvert : le catalogue %1 a été remis tel "
              "qu'il était.")
        .arg(QDir::toNativeSeparators(catalog_path));
}

QString CatalogFiles::swap_failure(const QString &path, const QString &reason)
{
    return tr("Le fichier %1 n'a pas pu être échangé avec sa sauvegarde : %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// For a catalog named "plan", index "00" gives "plan_display.ini" and "03" gives "plan_display -
// 03.ini", both in Backup. That folder name is appended directly, so the settings folder has to
// end with a slash. Empty when there is no settings folder.
QString CatalogFiles::display_backup_path(const QString &backup_index) const
{
    if (catalog_settings_folder.isEmpty())
        return QString();
    return catalog_settings_folder + QStringLiteral("Backup/") + catalog_name +
           (backup_index == QLatin1String("00")
                ? QStringLiteral("_display.ini")
                : QStringLiteral("_display - ") + backup_index + QStringLiteral(".ini"));
}

// Brings the display file along with a restored catalog, when a matching copy exists. False with
// an empty failure means there was nothing fit to exchange, which is only logged; false with a
// sentence means the exchange was tried and failed. The caller goes on with the restore either
// way, and uses true to know that an undo must cover this file too.
bool CatalogFiles::display_backup_swap(const QString &backup_index, const QDateTime &backup_time,
                                       QString *failure)
{
    failure->clear();
    const QString function = QStringLiteral("backup_restore_action");
    const QString display_backup = display_backup_path(backup_index);
    if (catalog_settings_folder.isEmpty() || !QFileInfo(catalog_settings_folder).isDir()) {
        log_line(function, QStringLiteral("no side folder"));
        return false;
    }
    if (!QFileInfo(catalog_setting_display_file).isFile()) {
        log_line(function, QStringLiteral("no display file"));
        return false;
    }
    if (!QFileInfo(display_backup).isFile()) {
        log_line(function, QStringLiteral("no display backup : ") + display_backup);
        return false;
    }
    const QDateTime display_time = QFileInfo(display_backup).lastModified();
    // The distance counts in both directions and the limit is included: a display backup 10000 ms
    // before or after the catalog's is accepted, one at 10001 ms belongs to another save. Pairing
    // a catalog with another save's display file would open and select the wrong rows.
    if (!backup_time.isValid() || !display_time.isValid() ||
        qAbs(backup_time.msecsTo(display_time)) > backup_window_ms) {
        log_line(function, QStringLiteral("display backup of another save : ") + display_backup);
        return false;
    }
    const QString reason = swap_files(catalog_setting_display_file, display_backup);
    if (reason.isEmpty())
        return true;
    log_line(function, QStringLiteral("error swap display: ") + reason);
    *failure = swap_failure(catalog_setting_display_file, reason);
    return false;
}

// Finishes what an interrupted write or restore left beside the catalog. It derives all its
// folders from the argument and not from the stored paths, so it can run before the catalog is
// opened. True means that something could not be settled and the user was shown a message; false
// covers an unusable path as well as nothing left over.
bool CatalogFiles::exchange_leftovers_settle(const QString &path)
{
    const QFileInfo catalog(path);
    // Only the last suffix goes: "plan.v2.xml" gives "plan.v2".
    const QString name = catalog.completeBaseName();
    if (path.isEmpty() || name.isEmpty())
        return false;
    const QString folder = catalog.absolutePath() + QLatin1Char('/');
    const QString side_folder =
        HostPath::child(folder, catalog_setting_folder_name + QLatin1Char('/'));
    // The copies of the catalog and of its display file, each with the file it is exchanged
    // with.
    const struct
    {
        QString copies;
        QString live;
        // For "plan" these match "plan.xml.bak" and "plan - 03.xml.bak", or the same forms of the
        // display file. The name is escaped because a dot or a bracket in it would otherwise act
        // as a pattern.
        QString pattern;
    } kinds[] = {
        {HostPath::child(folder, QStringLiteral("Backup/")), path,
         QRegularExpression::escape(name) + QStringLiteral("(?: - \\d\\d)?\\.xml\\.bak")},
        {HostPath::child(side_folder, QStringLiteral("Backup/")),
         HostPath::child(side_folder, name + QStringLiteral("_display.ini")),
         QRegularExpression::escape(name) + QStringLiteral("_display(?: - \\d\\d)?\\.ini\\.bak")},
    };
    // A commit with the path file finished, and the stray copies of killed writes gone (on a
    // memory stick they are whole copies of the files), before anything is read.
    QStringList unsettled;
    for (const QString &place : {folder, side_folder, kinds[0].copies, kinds[1].copies}) {
        if (QFileInfo(place).isDir() && !remove_write_leftovers(place))
            unsettled.append(QDir::toNativeSeparators(place));
    }
    QStringList left;
    QStringList reasons;
    for (const auto &kind : kinds) {
        if (!QFileInfo(kind.copies).isDir())
            continue;
        // The exact names the copies take: a file of the user's named otherwise is not one.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(kind.pattern));
        // The names are listed in full before the loop, as settling a leftover can change the
        // folder. Hidden and system files are included so that a leftover with such an attribute
        // is not missed.
        const QStringList entries =
            QDir(kind.copies)
                .entryList({QStringLiteral("*.bak")}, QDir::Files | QDir::Hidden | QDir::System,
                           QDir::Name);
        for (const QString &entry : entries) {
            if (!pattern.match(entry).hasMatch())
                continue;
            const QString leftover = QDir(kind.copies).filePath(entry);
            // Drops the four characters of ".bak": "plan - 03.xml.bak" belongs to the copy "plan -
            // 03.xml".
            const QString copy = leftover.chopped(4);
            QString reason;
            // Three outcomes: true means settled; false with an empty reason leaves the file alone
            // and only logs it; false with a reason puts it in the message to the user.
            if (swap_leftover_settle(kind.live, copy, &reason))
                continue;
            log_line(QStringLiteral("exchange_leftovers_settle"),
                     leftover + QStringLiteral(" -- ") + reason);
            // The user's own file of that name.
            if (reason.isEmpty())
                continue;
            left.append(QDir::toNativeSeparators(leftover));
            if (!reason.isEmpty())
                reasons.append(reason);
        }
    }
    if (left.isEmpty() && unsettled.isEmpty())
        return false;
    QStringList sentences;
    if (!unsettled.isEmpty())
        sentences.append(tr("Un enregistrement interrompu dans %1 n'a pas pu être achevé : le "
                            "catalogue n'a peut-être pas été remis entier.")
                             .arg(unsettled.join(QStringLiteral(", "))));
    if (!left.isEmpty())
        sentences.append(
            tr("Une restauration de sauvegarde interrompue a laissé le fichier %1 ; il "
               "n'a pas pu être remis à sa place.")
                .arg(left.join(QStringLiteral(", "))));
    MessageDialog(sentences.join(QLatin1Char('\n')), QString(), QMessageBox::Ok, QMessageBox::Ok,
                  QStringLiteral("Ok"), QString(), QString(), QString(), warning_icon,
                  reasons.isEmpty() ? QVariant() : QVariant(reasons), true);
    return true;
}

// Keeps a save from silently replacing changes made to the file by something else since its
// identity was recorded in m_file_state. Only Ok lets the save go on.
bool CatalogFiles::catalog_overwrite_allowed()
{
    const FileIdentity on_disk = FileIdentity::of(catalog_path);
    // A file gone has nothing to lose; one never read (a new catalog) is this program's.
    if (!on_disk.exists || !m_file_state.exists || on_disk == m_file_state)
        return true;
    log_line(QStringLiteral("catalog_overwrite_allowed"),
             QStringLiteral("changed on disk : ") + catalog_path + QStringLiteral(" -- ") +
                 m_file_state.describe() + QStringLiteral(" -> ") + on_disk.describe());
    const MessageDialog question(
        tr("Le catalogue %1 a été modifié sur le disque depuis son ouverture. Voulez-vous "
           "l'écraser ?")
            .arg(QDir::toNativeSeparators(catalog_path)),
        QString(), QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
        tr("Écraser"), tr("Enregistrer sous"), QString(), tr("Annuler"), warning_icon);
    switch (question.response()) {
    case QMessageBox::Ok:
        return true;
    case QMessageBox::No:
        // Choosing another name ends this save: the request goes out as a signal and false stops
        // the caller, so the changed file is not overwritten here.
        emit m_document.catalog_save_as_signal();
        return false;
    default:
        return false;
    }
}

bool CatalogFiles::catalog_writer_run(const QString &excluded_attribute, StagedFile *path_file)
{
    // The saver gets this lookup by address, so it has to stay alive until save() has returned.
    const HostAttributeLookup host = tarvelo_attribute_lookup(m_document.tarvelo_datas());
    const Hierarchy *view = m_document.hierarchy();
    // Without a view both lists stay empty and the save still goes ahead.
    QStringList expanded = view ? view->get_qm_model_expanded_list() : QStringList();
    QStringList selected = view ? view->get_guid_selection_list() : QStringList();
    CatalogSaver saver(m_document.catalog_model(), expanded, selected, &host, catalog_path,
                       catalog_setting_display_file, excluded_attribute, path_file);
    const CatalogSaver::Result saved = saver.save();
    // The display file holds the rows of these lists (the user's input waited for the save);
    // their state is sorted, and the lists freed, aside: a whole list selected is thousands of
    // rows.
    QStringList written_state;
    // The lambda changes these locals by reference, and written_state is read further down, so the
    // work must be over when run returns.
    WorkAside::run([&expanded, &selected, &written_state, &saved] {
        if (saved.written)
            written_state = display_state_of(expanded, selected);
        expanded = QStringList();
        selected = QStringList();
    });
    CatalogSaver::tell(saved);
    // The file now holds this program's tree, even when its display file could not follow.
    if (saved.catalog_written)
        m_file_state = FileIdentity::of(catalog_path);
    // Set apart from m_file_state above: when only the catalog was written, its new identity is
    // recorded, so the next save does not take it for a foreign change, while the display state
    // stays the old one, as the display file does.
    if (saved.written)
        m_display_written = std::move(written_state);
    return saved.written;
}

// Records the rows shown as those the display file holds, without writing anything. Call it only
// when the two agree, otherwise display_file_keep would skip a write that is needed.
void CatalogFiles::display_state_keep()
{
    m_display_written = display_state();
}

// Saves the opened and selected rows of an unmodified catalog. It does nothing when the tree does
// not show this catalog or when the catalog file is gone, since the display file would then
// describe rows that belong to no file.
void CatalogFiles::display_file_keep()
{
    const Hierarchy *view = m_document.hierarchy();
    if (!m_document.catalog_shown() || !view || !QFileInfo(catalog_path).isFile())
        return;
    // The rows shown as the display file has them: nothing to write.
    const QStringList shown = display_state();
    if (shown == m_display_written)
        return;
    const QFileInfo display(catalog_setting_display_file);
    if (!display.absoluteDir().exists()) {
        log_line(QStringLiteral("display_file_keep"),
                 QStringLiteral("no side folder : ") + display.absolutePath());
        return;
    }
    // The remembered state changes only when the write succeeds, so after a failure the next call
    // finds a difference and tries again.
    if (CatalogSaver::save_display_only(
            m_document.catalog_model(), view->get_qm_model_expanded_list(),
            view->get_guid_selection_list(), catalog_setting_display_file))
        m_display_written = shown;
}

QStringList CatalogFiles::display_state() const
{
    const Hierarchy *view = m_document.hierarchy();
    // No view gives an empty list, which differs from a view with nothing opened or selected: that
    // one gives a list holding just the empty separator.
    if (!view)
        return {};
    return display_state_of(view->get_qm_model_expanded_list(), view->get_guid_selection_list());
}
