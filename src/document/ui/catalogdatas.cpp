#include "catalogdatas.h"

#include "document/catalogfilecheck.h"
#include "document/catalogload.h"
#include "document/cataloglock.h"
#include "document/catalogsaver.h"
#include "document/converttemplate.h"
#include "document/fileswap.h"
#include "document/guidlookup.h"
#include "document/outofboundsvalues.h"
#include "document/saxrecording.h"
#include "document/tarvelolookup.h"

#include "foundation/atomicwrite.h"
#include "foundation/attributedefault.h"
#include "foundation/backup.h"
#include "foundation/catalogcheck.h"
#include "foundation/catalognames.h"
#include "foundation/catalogxml.h"
#include "foundation/fileerrors.h"
#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/stagedfile.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/splash.h"
#include "foundation/xmlcharacters.h"
#include "foundation/xmltools.h"
#include "host/tarvelodatas.h"
#include "platform/hostpath.h"
#include "tree/nestingdepth.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QRegularExpression>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Text of the status line in a demonstration start.
const QString demo_status = QStringLiteral("Tarvelo 202X -- C:\\Data\\Tarvelo\\202X\\STD\\");

// Files of the last `backup_window_ms` before or after a catalog copy belong to the same save.
constexpr qint64 backup_window_ms = 10000;

const QByteArray utf8_bom = QByteArrayLiteral("\xEF\xBB\xBF");

QString with_separator(const QString &folder)
{
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder
                                                                 : folder + QLatin1Char('/');
}

// The document as the new-catalog operation writes it: the declaration names no standalone.
QByteArray new_catalog_bytes(const XmlDocument &document, QString *error)
{
    QByteArray bytes = xml_to_bytes(document.get(), QStringLiteral("UTF-8"), false, error);
    const QByteArray declaration = QByteArrayLiteral("<?xml version='1.0' encoding='UTF-8'");
    const QByteArray standalone = QByteArrayLiteral(" standalone='no'");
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
        xmlNewProp(node, BAD_CAST "name", BAD_CAST name.toUtf8().constData());
    }
}

// A file's whole content written into its staged file.
bool stage_bytes(StagedFile &file, const QByteArray &bytes)
{
    return file.write([&bytes](QIODevice &device, QString *reason) {
        if (device.write(bytes) == bytes.size())
            return true;
        *reason = device.errorString();
        return false;
    });
}

} // namespace

CatalogDatas::CatalogDatas(TarveloDatas *tarvelo_datas, QObject *parent)
    : QObject(parent), tarvelo_datas(tarvelo_datas), loading(std::make_unique<Splash>())
{
    // "Tous supprimer" of the unknown-attribute question.
    connect(this, &CatalogDatas::attribute_delete_unknown_signal, this,
            &CatalogDatas::attribute_delete_unknown);
}

CatalogDatas::~CatalogDatas() = default;

void CatalogDatas::log_line(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"), function, detail});
}

// -------------------------------------------------------------------------------------------
// Paths, side files and a new catalog

bool CatalogDatas::catalog_define_paths(const QString &path)
{
    const std::optional<CatalogFilePaths> paths = CatalogFilePaths::derive(path);
    if (!paths)
        return false;
    catalog_paths_store(*paths);
    return true;
}

void CatalogDatas::catalog_paths_store(const CatalogFilePaths &paths)
{
    catalog_path = paths.catalog_path;
    catalog_folder = paths.catalog_folder;
    catalog_name = paths.catalog_name;
    catalog_settings_folder = paths.catalog_settings_folder;
    catalog_setting_path_file = paths.catalog_setting_path_file;
    catalog_setting_display_file = paths.catalog_setting_display_file;
}

void CatalogDatas::path_file_refused(const QString &failure)
{
    // Without its path file no catalog can be created or changed there: the user is told
    // which file and why.
    MessageDialog(tr("Le dossier ne peut pas être écrit.") + QLatin1Char('\n') + failure,
                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                  QString(), QString(), error_icon);
}

QString CatalogDatas::side_folder_failure(const QString &catalog_path)
{
    const QString folder =
        QFileInfo(catalog_path).absolutePath() + QLatin1Char('/') + catalog_setting_folder_name;
    // The folder could not be made a moment ago: making it again tells why.
    int reason = ENOTDIR;
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST)
        reason = errno;
    return tr("Le dossier %1 n'a pas pu être créé : %2").arg(folder, file_error_reason(reason));
}

bool CatalogDatas::catalog_create_path_file(const QString &path, const QString &user_data_path,
                                            const QString &tarvelo_version,
                                            const QString &attribute_default)
{
    const QString path_file = get_catalog_setting_path_file(path);
    QString error;
    if (path_file.isEmpty()) {
        logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"),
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

std::unique_ptr<StagedFile> CatalogDatas::catalog_path_file_stage(const QString &path,
                                                                  const QString &user_data_path,
                                                                  const QString &tarvelo_version,
                                                                  const QString &attribute_default)
{
    const QString function = QStringLiteral("catalog_path_file_stage");
    const QString path_file = get_catalog_setting_path_file(path);
    if (path_file.isEmpty()) {
        logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"), function,
                      QStringLiteral("not catalog_setting_path_file")});
        path_file_refused(side_folder_failure(path));
        return nullptr;
    }
    if (user_data_path.isEmpty()) {
        logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"), function,
                      QStringLiteral("no user data folder : ") + path_file});
        return nullptr;
    }
    auto staged = std::make_unique<StagedFile>(path_file);
    if (stage_bytes(*staged, catalog_paths_file_bytes(user_data_path, tarvelo_version,
                                                      attribute_default)))
        return staged;
    logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"), function,
                  path_file + QStringLiteral(" -- ") + staged->error()});
    path_file_refused(file_write_failure(path_file, staged->error()));
    return nullptr;
}

bool CatalogDatas::catalog_path_file_commit(StagedFile &path_file)
{
    // As every write of the path file: the former one goes into the backups first.
    if (QFileInfo::exists(path_file.target()))
        make_backup(path_file.target(), false, default_backup_limit, true);
    if (path_file.commit())
        return true;
    logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"),
                  QStringLiteral("catalog_path_file_commit"),
                  path_file.target() + QStringLiteral(" -- ") + path_file.error()});
    MessageDialog(file_write_failure(path_file.target(), path_file.error()), QString(),
                  QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                  QString(), error_icon);
    return false;
}

bool CatalogDatas::catalog_create_new(const QString &path, const QString &user_data_path,
                                      const QString &tarvelo_version,
                                      const QString &attribute_default)
{
    const std::unique_ptr<StagedFile> path_file =
        catalog_path_file_stage(path, user_data_path, tarvelo_version, attribute_default);
    if (!path_file)
        return false;
    return catalog_create_new_action(catalog_format_version, path, path_file.get());
}

bool CatalogDatas::catalog_create_new_action(const QString &version, const QString &path,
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
    new_catalog_nodes(catalog.root(), marker, folder_name);
    new_catalog_nodes(display.root(), marker, folder_name);

    // One message for the creation: the file that failed and why.
    const auto tell = [&](const QString &file, const QString &error) {
        log_line(function, file + QStringLiteral(" -- ") + error);
        MessageDialog(file_write_failure(file, error), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      error_icon);
    };
    QString error;
    const QByteArray catalog_bytes = new_catalog_bytes(catalog, &error);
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
    // A catalog already under that name keeps a backup copy.
    if (!make_backup(path, false, default_backup_limit, false, &error)) {
        log_line(function, error);
        MessageDialog(error, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                      QString(), QString(), QString(), error_icon);
        return false;
    }
    if (path_file && !catalog_path_file_commit(*path_file))
        return false;
    if (!staged.commit()) {
        tell(path, staged.error());
        return false;
    }

    if (display_path.isEmpty())
        log_line(function, QStringLiteral("not catalog_setting_display_file"));
    else if (!write_file_atomic(display_path, display_bytes, &error))
        tell(display_path, error);
    return true;
}

QString CatalogDatas::catalog_default_version(const QString &path_file) const
{
    const QStringList &versions = tarvelo_datas->versions_list;
    if (versions.isEmpty())
        return QString();
    QString version = versions.first();
    if (version == QLatin1String("99") && versions.size() > 1)
        version = versions.at(1);
    // A catalog kept under a folder named after a version belongs to that version.
    for (auto name = versions.crbegin(); name != versions.crend(); ++name) {
        if (path_file.contains(*name))
            return *name;
    }
    return version;
}

std::optional<CatalogPaths> CatalogDatas::catalog_path_file_read(const QString &path_file,
                                                                 const QString &content_file)
{
    const QString function = QStringLiteral("catalog_load_path_file");
    const QString default_version = catalog_default_version(path_file);
    TarveloPaths *folders = tarvelo_datas->version_datas.value(default_version);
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

    CatalogPaths paths = read_catalog_paths_file(content_file.isEmpty() ? path_file : content_file,
                                                 folders->std_path, folders->prj_path,
                                                 default_version, tarvelo_datas->versions_list);
    TarveloPaths *current = tarvelo_datas->version_datas.value(paths.tarvelo_version);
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
        paths.user_data_path = current->std_path;
        if (!path_file.isEmpty() && content_file.isEmpty())
            write_catalog_paths_file(path_file, paths.user_data_path, paths.tarvelo_version,
                                     paths.attribute_default);
    }
    return paths;
}

void CatalogDatas::catalog_path_file_apply(const CatalogPaths &paths)
{
    const QString user_folder = with_separator(paths.user_data_path);
    tarvelo_datas->catalog_user_path = user_folder;
    tarvelo_datas->user_attributes_xml_path = HostPath::child(user_folder, QStringLiteral("Xml/"));
    tarvelo_datas->version_tarvelo_current = paths.tarvelo_version;
    attribut_default_obj.set_current(paths.attribute_default);
    emit status_signal(demo ? demo_status
                            : QStringLiteral("Tarvelo ") + paths.tarvelo_version +
                                  QStringLiteral(" -- ") + user_folder);
}

bool CatalogDatas::catalog_load_path_file(const QString &path_file)
{
    const std::optional<CatalogPaths> paths = catalog_path_file_read(path_file);
    if (!paths)
        return false;
    catalog_path_file_apply(*paths);
    return true;
}

bool CatalogDatas::catalog_is_locked(const QString &path)
{
    return CatalogLock::is_locked(path);
}

bool CatalogDatas::catalog_lock_file(const QString &path, bool lock)
{
    if (lock && catalog_is_locked(path))
        MessageDialog(tr("Attention, ce catalogue est déjà utilisé par un autre Quillory Editor"),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), lock_icon);
    return CatalogLock::set_entry(path, lock);
}

// -------------------------------------------------------------------------------------------
// Opening

CatalogFileVerdict CatalogDatas::no_catalog_folder_or_name()
{
    return {QStringLiteral("no catalog folder or name"),
            tr("Le chemin ne nomme pas de fichier dans un dossier."), QString()};
}

CatalogFileVerdict CatalogDatas::host_folders_missing()
{
    return {QStringLiteral("the host version's folders are missing"),
            tr("Les dossiers de la version de Tarvelo du catalogue sont introuvables."), QString()};
}

void CatalogDatas::catalog_open_refused(const QString &path, const QString &error,
                                        const QString &reason)
{
    log_line(QStringLiteral("catalog_load_start"), path + QStringLiteral(" -- ") + error);
    // Every way of opening a catalog tells its refusals alike: which file, and why.
    MessageDialog(tr("Le catalogue ne peut pas être ouvert."), QString(), QMessageBox::Ok,
                  QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                  error_icon, label_value(QDir::toNativeSeparators(path), reason),
                  true);
}

void CatalogDatas::catalog_name_warnings(const QString &name)
{
    const QString lower = name.toLower();
    const QString hidden = tr("Tarvelo ne voudra pas l'afficher") + QLatin1Char('.');
    QString message;
    if (lower == QLatin1String("test")) {
        message = tr("Il est déconseillé d'utiliser 'test' comme nom de catalogue") +
                  QStringLiteral(".<br>") + hidden;
    } else {
        const int length = lower.toUcs4().size();
        if (length <= catalog_name_max)
            return;
        message = tr("Le nom de catalogue ne doit pas dépassé 27 caractères") +
                  QStringLiteral(" <br>(") + tr("actuellement : %1").arg(length) +
                  QStringLiteral(".<br>") + hidden;
    }
    MessageDialog(message, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), information_icon);
}

void CatalogDatas::catalog_error_show(const QStringList &errors)
{
    if (errors.isEmpty())
        return;
    MessageDialog(tr("Des erreurs ont été détectées lors de la lecture du catalogue"), QString(),
                  QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                  QString(), warning_icon, errors, true);
}

void CatalogDatas::depth_refusal_show()
{
    MessageDialog(NestingDepth::refusal(), QString(), QMessageBox::Ok, QMessageBox::Ok,
                  QStringLiteral("Ok"), QString(), QString(), QString(), warning_icon);
}

void CatalogDatas::catalog_number_error_show(const QStringList &numbers)
{
    if (numbers.isEmpty())
        return;
    const QSet<QString> asked(numbers.cbegin(), numbers.cend());
    if (m_unknown_answer != QMessageBox::NoButton && m_unknown_answered.contains(asked)) {
        // Answered already for this catalog: the catalog read again is dealt with as the user
        // said, without asking again (a new data path is chosen once, not at every read).
        log_line(QStringLiteral("catalog_number_error_show"),
                 QStringLiteral("answered already : ") + numbers.join(QLatin1Char(' ')));
        if (m_unknown_answer == QMessageBox::Ok)
            emit attribute_delete_unknown_signal();
        return;
    }
    QStringList sorted = numbers;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &left, const QString &right) {
        return left.toLongLong() < right.toLongLong();
    });
    // Enter keeps the catalog as it is: deleting and choosing another data path are asked for.
    const MessageDialog question(
        tr("Des attributs n'existent pas dans le chemin de données choisi,") +
            QStringLiteral("<br><b>") + tr("Voulez-vous supprimer ces attributs du catalogue ?") +
            QStringLiteral("</b>"),
        QString(), QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
        tr("Tous supprimer"), tr("Modifier le chemin de données"), QString(), tr("Annuler"),
        warning_icon, sorted, true);
    m_unknown_answer = question.response();
    m_unknown_answered.unite(asked);
    if (question.response() == QMessageBox::Ok)
        emit attribute_delete_unknown_signal();
    else if (question.response() == QMessageBox::No)
        emit catalog_modify_signal();
}

namespace {

// The readers an open can run, by loader code: the catalog's own reader, or a database reader
// that builds a new catalog, with the text of the busy window.
struct LoaderKind
{
    const char *code;
    bool conversion_text; // "Conversion de la base de données : <code> ..."
};

constexpr LoaderKind loader_kinds[] = {
    {"xml", false}, {"ZORV", true}, {"VELKOR", true}, {"PENDRIX", false}};

// Any unknown code reads the catalog itself.
const LoaderKind &loader_kind(const QString &code)
{
    for (const LoaderKind &kind : loader_kinds) {
        if (code == QLatin1String(kind.code))
            return kind;
    }
    return loader_kinds[0];
}

} // namespace

void CatalogDatas::catalog_load_start(const QString &path, const QString &loader,
                                      const QString &chemin_bdd)
{
    if (&loader_kind(loader) == &loader_kinds[0])
        catalog_open(path);
    else
        catalog_convert(path, loader, chemin_bdd);
}

bool CatalogDatas::catalog_load_if_correct(const QString &path, bool message)
{
    // A catalog whose content a cut restore left under another name has been told where it is.
    if (exchange_leftovers_settle(path) && !QFileInfo::exists(path))
        return false;
    auto events = std::make_unique<SaxRecording>();
    const CatalogFileVerdict verdict = catalog_file_verdict(path, events.get());
    if (verdict.kind.isEmpty()) {
        const QString error = verdict.error.isEmpty() ? QStringLiteral("no Node") : verdict.error;
        if (message)
            catalog_open_refused(path, error, verdict.reason);
        else
            log_line(QStringLiteral("catalog_load_if_correct"),
                     path + QStringLiteral(" -- ") + error);
        return false;
    }
    return catalog_open(path, std::move(events), verdict.unkept);
}

bool CatalogDatas::catalog_open(const QString &path, std::unique_ptr<SaxRecording> checked_events,
                                const QString &unkept)
{
    // The new catalog is checked before anything of the open one is given up.
    std::optional<CatalogFilePaths> paths;
    QString unkept_told = unkept;
    // What the check parsed, for the read to play back rather than parse the file again.
    if (!path.isEmpty()) {
        CatalogFileVerdict verdict;
        if (!checked_events) {
            // A caller that checked the file has settled what cut restores left.
            if (exchange_leftovers_settle(path) && !QFileInfo::exists(path))
                return false;
            checked_events = std::make_unique<SaxRecording>();
            verdict = catalog_file_verdict(path, checked_events.get());
            unkept_told = verdict.unkept;
        }
        if (verdict.error.isEmpty()) {
            paths = CatalogFilePaths::derive(path);
            if (!paths)
                verdict = no_catalog_folder_or_name();
        }
        if (!verdict.error.isEmpty()) {
            catalog_open_refused(path, verdict.error, verdict.reason);
            return false;
        }
    }
    const std::optional<CatalogPaths> settings =
        catalog_path_file_read(paths ? paths->catalog_setting_path_file : QString());
    if (!settings) {
        if (path.isEmpty())
            log_line(QStringLiteral("catalog_load_start"), QStringLiteral("no host folders"));
        else {
            const CatalogFileVerdict refusal = host_folders_missing();
            catalog_open_refused(path, refusal.error, refusal.reason);
        }
        return false;
    }

    catalog_switch(path, paths ? *paths : CatalogFilePaths());
    busy_show(tr("Chargement en cours ..."));
    catalog_path_file_apply(*settings);
    tarvelo_datas->tarvelo_loading();
    if (path.isEmpty()) {
        busy_close();
        change_made = false;
        return true;
    }
    catalog_reader_run(path, std::move(checked_events), unkept_told);
    return true;
}

void CatalogDatas::catalog_reload()
{
    m_reloading = true;
    catalog_load_start(catalog_path);
    m_reloading = false;
}

void CatalogDatas::catalog_switch(const QString &path, const CatalogFilePaths &paths)
{
    // Another open, unless the open catalog is read again: the answers given about it go.
    if (!m_reloading || path != catalog_path) {
        m_unknown_answer = QMessageBox::NoButton;
        m_unknown_answered.clear();
    }
    if (!catalog_path.isEmpty())
        catalog_lock_file(catalog_path, false);
    if (QFileInfo(path).isFile())
        catalog_lock_file(path, true);
    emit close_library_signal();
    catalog_paths_store(paths);
    emit attributes_clear_signal();
    undo_list.action_clear();
    redo_list.action_clear();
    // The edits of the catalog given up go with it.
    change_made = false;
    emit formula_error_search_end_signal();
    emit search_clear_signal();
    logger.print(QString(60, QLatin1Char('-')));
    if (!path.isEmpty())
        catalog_name_warnings(catalog_name);
}

bool CatalogDatas::catalog_convert(const QString &path, const QString &loader,
                                   const QString &database_path, StagedFile *path_file)
{
    const LoaderKind &kind = loader_kind(loader);
    const QString code = QLatin1String(kind.code);
    const DatabaseReaderMaker maker = m_database_readers.value(code);
    CatalogFileVerdict refusal;
    std::optional<CatalogFilePaths> paths;
    std::optional<CatalogPaths> settings;
    // A database gone since it was picked is told as missing: no catalog is at fault.
    if (maker && (database_path.isEmpty() || !QFileInfo::exists(database_path))) {
        log_line(QStringLiteral("catalog_convert"),
                 QStringLiteral("database not found : ") + database_path);
        MessageDialog(tr("La base de données n'existe pas."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      error_icon, database_path, true);
        return false;
    }
    if (!maker)
        refusal = {QStringLiteral("no reader for ") + code,
                   tr("Le programme ne sait pas lire les bases de données %1.").arg(code),
                   QString()};
    else if (!(paths = CatalogFilePaths::derive(path)))
        refusal = no_catalog_folder_or_name();
    else if (!(settings = catalog_path_file_read(
                   paths->catalog_setting_path_file,
                   path_file ? path_file->temporary() : QString())))
        refusal = host_folders_missing();
    if (!refusal.error.isEmpty()) {
        catalog_open_refused(path, refusal.error, refusal.reason);
        return false;
    }

    // The open catalog stays open until the new one is written: the new catalog's host
    // settings are in force for the reading and the writing only, and the names the reader
    // registers are its own until then.
    const CatalogPaths former{tarvelo_datas->catalog_user_path,
                              tarvelo_datas->version_tarvelo_current, attribut_default_obj.current};
    const bool other_host = settings->tarvelo_version != former.tarvelo_version ||
                            with_separator(settings->user_data_path) != former.user_data_path;
    const auto give_up = [&] {
        catalog_path_file_apply(former);
        if (other_host)
            tarvelo_datas->tarvelo_loading();
        busy_close();
        return false;
    };
    busy_show(kind.conversion_text ? tr("Conversion de la base de données : %1 ...").arg(code)
                                   : tr("Chargement en cours ..."));
    catalog_path_file_apply(*settings);
    if (other_host)
        tarvelo_datas->tarvelo_loading();
    const std::unique_ptr<ConvertTemplate> reader =
        maker(tarvelo_datas, database_path, paths->catalog_name);
    if (!reader) {
        log_line(QStringLiteral("catalog_convert"), QStringLiteral("no reader : ") + code);
        return give_up();
    }
    log_line(QStringLiteral("catalog_convert"),
             QStringLiteral("starting conversion : ") + paths->catalog_name);
    reader->run();
    CatalogModel *model = reader->model();
    if (!model || model->rowCount() == 0) {
        // Nothing was read: no catalog is written and the user learns why.
        log_line(QStringLiteral("catalog_convert"),
                 QStringLiteral("nothing read : ") + database_path);
        give_up();
        MessageDialog(tr("Aucun élément n'a pu être lu dans la base de données."), QString(),
                      QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                      QString(), error_icon, QStringList{database_path} + reader->errors(), true);
        return false;
    }

    // Texts an XML file cannot hold came from the database: made storable before the save,
    // and told once the new catalog is open.
    OutOfBoundsValues brought(nullptr);
    for (int row = 0; row < model->rowCount(); ++row)
        brought.make_storable(catalog_row_at(model->invisibleRootItem(), row));

    busy_show(tr("Enregistrement du catalogue ..."));
    if (path_file && !catalog_path_file_commit(*path_file))
        return give_up();
    const HostAttributeLookup host = tarvelo_attribute_lookup(tarvelo_datas);
    const CatalogSaver saver(model, reader->expanded(), reader->selected(), &host,
                             paths->catalog_path, paths->catalog_setting_display_file);
    // The writer has told the user what failed; without a catalog file nothing changes.
    if (!saver.result())
        log_line(QStringLiteral("catalog_convert"),
                 QStringLiteral("not saved : ") + paths->catalog_path);
    if (!QFileInfo(paths->catalog_path).isFile())
        return give_up();

    // The new catalog exists: it becomes the open one, with the tree and the names read.
    catalog_switch(paths->catalog_path, *paths);
    // The names as the tree now holds them.
    const auto storable = [](QStringList names) {
        for (QString &name : names)
            name = XmlCharacters::storable_form(name);
        return names;
    };
    material_list = storable(reader->materials());
    material_upper_list = storable(reader->materials_upper());
    link_list = storable(reader->links());
    material_with_link_list = storable(reader->materials_with_links());
    if (hierarchy)
        hierarchy->loading_model(model, reader->expanded(), reader->selected(), reader->title());
    else
        catalog_model_keep(model, reader.get());
    catalog_load_end(model);
    out_of_bounds_tell(brought);
    catalog_error_show(reader->errors());
    catalog_number_error_show(reader->unknown_numbers());
    return true;
}

void CatalogDatas::catalog_load_end(CatalogModel *model)
{
    busy_close();
    m_model = model;
    m_shown_path = catalog_path;
    // Cut entries name rows of the catalog that was open: they cannot be moved any more.
    for (ClipboardDatas *cut :
         {&clipboard_folder_cut, &clipboard_material_cut, &clipboard_component_cut,
          &clipboard_link_cut, &clipboard_attribute_cut})
        cut->clear();
    settings_save_value(app_setting_file, QStringLiteral("path_catalog"), catalog_path);
    emit open_list_signal(settings_list(cat_list_file, catalog_path));
    emit title_signal();
    undo_list.action_clear();
    redo_list.action_clear();
    undo_button_manage();
    redo_button_manage();
    change_made = false;
    // The view has put back the rows the display file holds opened and selected.
    m_display_written = display_state();
}

// -------------------------------------------------------------------------------------------
// Saving and the modified flag

void CatalogDatas::catalog_modif_manage()
{
    change_made = true;
}

void CatalogDatas::focused_edit_commit()
{
    // A field of the attribute panel keeps what the user typed until it loses the focus: the
    // focus leaves it, so that it commits as that loss would, and comes back to it.
    QWidget *focus = QApplication::focusWidget();
    if (focus == nullptr || attributes_detail == nullptr || !attributes_detail->isAncestorOf(focus))
        return;
    const QPointer<QWidget> field(focus);
    focus->clearFocus();
    // The commit may have rebuilt the panel.
    if (field != nullptr && field->isVisible())
        field->setFocus(Qt::OtherFocusReason);
}

bool CatalogDatas::catalog_save_ask(const QString &excluded_attribute)
{
    focused_edit_commit();
    if (!m_model || m_model->rowCount() == 0)
        return true;
    if (!change_made) {
        display_file_keep();
        return true;
    }
    const MessageDialog question(tr("Voulez-vous sauvegarder votre travail ?"), QString(),
                                 QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Ok, QStringLiteral("Ok"), tr("Non"), QString(),
                                 tr("Annuler"), save_icon);
    switch (question.response()) {
    case QMessageBox::Ok:
        emit formula_error_search_end_signal();
        // A declined or failed save keeps the edits: the caller stops.
        return catalog_save_action(excluded_attribute);
    case QMessageBox::No:
        emit formula_error_search_end_signal();
        // The edits stay marked until another catalog, or this one read again, replaces them:
        // a command that stops after this answer (a cancel, a failure) leaves them shown, and
        // they are asked about again rather than dropped unseen.
        return true;
    default:
        return false;
    }
}

void CatalogDatas::catalog_save()
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    if (modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier)
        emit app_save_datas_signal();
    else
        emit app_save_all_signal();
}

bool CatalogDatas::catalog_save_action(const QString &excluded_attribute, StagedFile *path_file)
{
    focused_edit_commit();
    const QString function = QStringLiteral("catalog_save_action");
    // After an open that did not complete, the rows shown are not this catalog's.
    if (catalog_path.isEmpty() || !m_model || m_shown_path != catalog_path) {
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

    QElapsedTimer timer;
    timer.start();
    busy_show(tr("Enregistrement du catalogue ..."));
    const bool saved = catalog_writer_run(excluded_attribute, path_file);
    emit title_signal();
    busy_close();
    if (!saved) {
        log_line(function, QStringLiteral("not saved : ") + catalog_path);
        return false;
    }
    change_made = false;
    logger.print(QStringLiteral("enregistrement terminé en ") +
                 QString::number(timer.elapsed() / 1000.0, 'f', 2) + QStringLiteral("sec"));
    return true;
}

void CatalogDatas::undo_button_manage()
{
    emit undo_enabled_signal(undo_list.size() > 0);
}

void CatalogDatas::redo_button_manage()
{
    emit redo_enabled_signal(redo_list.size() > 0);
}

void CatalogDatas::redo_clear()
{
    redo_list.action_clear();
    redo_button_manage();
}

// -------------------------------------------------------------------------------------------
// Undo recording

CatalogDatas::Command::Command(CatalogDatas &document) : m_document(document)
{
    m_document.m_history.command_begin();
}

CatalogDatas::Command::~Command()
{
    m_document.m_history.command_end(m_name);
    m_document.redo_button_manage();
    m_document.undo_button_manage();
    if (!m_document.command_running())
        emit m_document.command_ended_signal();
}

bool CatalogDatas::history_recorded(bool recorded)
{
    // Within a command the buttons follow once, when it ends.
    if (recorded && !command_running()) {
        redo_button_manage();
        undo_button_manage();
    }
    return recorded;
}

bool CatalogDatas::history_add_ele(const QStandardItem *element, bool paste)
{
    return history_recorded(m_history.history_add_ele(element, paste));
}

bool CatalogDatas::history_del_ele(const QStandardItem *parent, const QStandardItem *element,
                                   int row, const CatalogRow &qs_list)
{
    return history_recorded(m_history.history_del_ele(parent, element, row, qs_list));
}

bool CatalogDatas::history_move_ele(const QStandardItem *element, int row_before, int row_after)
{
    return history_recorded(m_history.history_move_ele(element, row_before, row_after));
}

bool CatalogDatas::history_cut_ele(const QString &guid_parent, const QStandardItem *element,
                                   int row)
{
    return history_recorded(m_history.history_cut_ele(guid_parent, element, row));
}

bool CatalogDatas::history_move_materials(const QString &guid_folder, const QString &guid_material,
                                          const QString &guid_new_folder,
                                          const QString &material_name)
{
    return history_recorded(m_history.history_move_materials(guid_folder, guid_material,
                                                             guid_new_folder, material_name));
}

bool CatalogDatas::history_change_icon(const QStandardItem *folder)
{
    return history_recorded(m_history.history_change_icon(folder));
}

bool CatalogDatas::history_add_attribute(const QString &guid_parent,
                                         const QList<AttributeData> &rows,
                                         const QString &owner_name, const QString &number_label)
{
    return history_recorded(
        m_history.history_add_attribute(guid_parent, rows, owner_name, number_label));
}

bool CatalogDatas::history_del_attribute(const QString &guid_parent,
                                         const QList<AttributeData> &rows,
                                         const QString &owner_name, const QString &number_label)
{
    return history_recorded(
        m_history.history_del_attribute(guid_parent, rows, owner_name, number_label));
}

bool CatalogDatas::history_cut_attribute(const QString &guid_source, const QString &guid_target,
                                         const QList<AttributeCutData> &rows,
                                         const QString &source_name, const QString &number_label)
{
    return history_recorded(
        m_history.history_cut_attribute(guid_source, guid_target, rows, source_name, number_label));
}

bool CatalogDatas::history_modify_attribute(const QString &guid_parent,
                                            const QList<AttributeModifyData> &attribute_data,
                                            const QString &owner_name,
                                            const AttributeChanges &changes,
                                            const QString &group_label)
{
    return history_recorded(m_history.history_modify_attribute(guid_parent, attribute_data,
                                                               owner_name, changes, group_label));
}

void CatalogDatas::history_library_synchro()
{
    history_recorded(m_history.history_library_synchro(library_synchro_list));
}

QStandardItem *CatalogDatas::guid_get_qs(const QString &guid, const QModelIndex &parent,
                                         int column) const
{
    return ::guid_get_qs(m_model, guid, parent, column);
}

// -------------------------------------------------------------------------------------------
// Backup restore

QString CatalogDatas::backup_restore_action(const QString &backup_path, const QString &backup_index,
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
        catalog_open_refused(backup_path, verdict.error, verdict.reason);
        if (told)
            *told = true;
        return label_value(backup_path, verdict.error);
    }

    const QDateTime backup_time = backup.lastModified();
    const QString reason = swap_files(catalog_path, backup_path);
    if (!reason.isEmpty()) {
        log_line(function, QStringLiteral("error swap catalog: ") + reason);
        return swap_failure(catalog_path, reason);
    }
    QString display_error;
    const bool display_swapped = display_backup_swap(backup_index, backup_time, &display_error);

    if (catalog_open(catalog_path, std::move(events), verdict.unkept)) {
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

QString CatalogDatas::swap_failure(const QString &path, const QString &reason)
{
    return tr("Le fichier %1 n'a pas pu être échangé avec sa sauvegarde : %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString CatalogDatas::display_backup_path(const QString &backup_index) const
{
    if (catalog_settings_folder.isEmpty())
        return QString();
    return catalog_settings_folder + QStringLiteral("Backup/") + catalog_name +
           (backup_index == QLatin1String("00")
                ? QStringLiteral("_display.ini")
                : QStringLiteral("_display - ") + backup_index + QStringLiteral(".ini"));
}

bool CatalogDatas::display_backup_swap(const QString &backup_index, const QDateTime &backup_time,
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

bool CatalogDatas::exchange_leftovers_settle(const QString &path)
{
    const QFileInfo catalog(path);
    const QString name = catalog.completeBaseName();
    if (path.isEmpty() || name.isEmpty())
        return false;
    const QString folder = catalog.absolutePath() + QLatin1Char('/');
    const QString side_folder = HostPath::child(folder, catalog_setting_folder_name + QLatin1Char('/'));
    // The copies of the catalog and of its display file, each with the file it is exchanged
    // with; the host's file system ignores case.
    const struct
    {
        QString copies;
        QString live;
        QString pattern;
    } kinds[] = {
        {HostPath::child(folder, QStringLiteral("Backup/")), path,
         QRegularExpression::escape(name) + QStringLiteral("(?: - \\d\\d)?\\.xml\\.bak")},
        {HostPath::child(side_folder, QStringLiteral("Backup/")),
         HostPath::child(side_folder, name + QStringLiteral("_display.ini")),
         QRegularExpression::escape(name) +
             QStringLiteral("_display(?: - \\d\\d)?\\.ini\\.bak")},
    };
    QStringList left;
    QStringList reasons;
    for (const auto &kind : kinds) {
        if (!QFileInfo(kind.copies).isDir())
            continue;
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(kind.pattern),
                                         QRegularExpression::CaseInsensitiveOption);
        const QStringList entries = QDir(kind.copies).entryList(
            {QStringLiteral("*.bak")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString &entry : entries) {
            if (!pattern.match(entry).hasMatch())
                continue;
            const QString leftover = QDir(kind.copies).filePath(entry);
            const QString copy = leftover.chopped(4);
            QString reason;
            if (swap_leftover_settle(kind.live, copy, &reason))
                continue;
            log_line(QStringLiteral("exchange_leftovers_settle"),
                     leftover + QStringLiteral(" -- ") + reason);
            left.append(QDir::toNativeSeparators(leftover));
            if (!reason.isEmpty())
                reasons.append(reason);
        }
    }
    if (left.isEmpty())
        return false;
    MessageDialog(tr("Une restauration de sauvegarde interrompue a laissé le fichier %1 ; il n'a "
                     "pas pu être remis à sa place.")
                      .arg(left.join(QStringLiteral(", "))),
                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                  QString(), QString(), warning_icon,
                  reasons.isEmpty() ? QVariant() : QVariant(reasons), true);
    return true;
}

// -------------------------------------------------------------------------------------------
// Reader and writer

void CatalogDatas::database_reader_set(const QString &loader, DatabaseReaderMaker maker)
{
    m_database_readers.insert(loader, std::move(maker));
}

void CatalogDatas::catalog_reader_run(const QString &file_path,
                                      std::unique_ptr<SaxRecording> checked_events,
                                      const QString &unkept)
{
    auto reader = std::make_unique<CatalogLoad>(tarvelo_datas, file_path, catalog_name);
    reader->set_checked_events(std::move(checked_events));
    log_line(QStringLiteral("catalog_load_start"),
             QStringLiteral("starting load catalog : ") + catalog_name);
    clear_catalog_names();
    reader->set_registries(&material_list, &material_upper_list, &link_list,
                           &material_with_link_list);

    // The view installs the tree first, then the end steps run, then the two reports.
    if (hierarchy)
        connect(reader.get(), &ConvertTemplate::loading_completed, hierarchy,
                &Hierarchy::loading_model);
    const ConvertTemplate *source = reader.get();
    connect(reader.get(), &ConvertTemplate::loading_completed, this,
            [this, source](QStandardItemModel *model) {
                catalog_model_keep(model, source);
                catalog_load_end(qobject_cast<CatalogModel *>(model));
            });
    connect(reader.get(), &ConvertTemplate::number_error_signal, this,
            &CatalogDatas::catalog_number_error_show);
    connect(reader.get(), &ConvertTemplate::errors_signal, this, &CatalogDatas::catalog_error_show);
    if (!reader->run()) {
        // The empty tree of a file that could not be read is never saved over it.
        m_shown_path.clear();
        log_line(QStringLiteral("catalog_reader_run"), QStringLiteral("not read : ") + file_path);
    } else if (!unkept.isEmpty()) {
        // Told once, before the user can save over what the file holds besides the tree.
        log_line(QStringLiteral("catalog_reader_run"),
                 QStringLiteral("content not kept : ") + file_path);
        busy_close();
        MessageDialog(unkept, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                      QString(), QString(), QString(), warning_icon);
    }
    // A reader that ended without its report leaves no busy window behind.
    busy_close();
}

void CatalogDatas::catalog_model_keep(QStandardItemModel *model, const ConvertTemplate *reader)
{
    auto *catalog = qobject_cast<CatalogModel *>(model);
    if (!catalog || catalog->parent() != reader)
        return;
    // Later, as the view does: an open started from the reports of this one still runs inside
    // the former reader.
    if (m_own_model)
        m_own_model->deleteLater();
    catalog->setParent(this);
    m_own_model = catalog;
}

void CatalogDatas::display_file_keep()
{
    if (catalog_path.isEmpty() || !m_model || m_shown_path != catalog_path || !hierarchy ||
        !QFileInfo(catalog_path).isFile())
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
    if (CatalogSaver::save_display_only(m_model, hierarchy->get_qm_model_expanded_list(),
                                        hierarchy->get_guid_selection_list(),
                                        catalog_setting_display_file))
        m_display_written = shown;
}

QStringList CatalogDatas::display_state() const
{
    if (!hierarchy)
        return {};
    QStringList selected = hierarchy->get_guid_selection_list();
    selected.sort();
    return hierarchy->get_qm_model_expanded_list() + QStringList{QString()} + selected;
}

bool CatalogDatas::catalog_writer_run(const QString &excluded_attribute, StagedFile *path_file)
{
    const HostAttributeLookup host = tarvelo_attribute_lookup(tarvelo_datas);
    const QStringList expanded =
        hierarchy ? hierarchy->get_qm_model_expanded_list() : QStringList();
    const QStringList selected = hierarchy ? hierarchy->get_guid_selection_list() : QStringList();
    const CatalogSaver saver(m_model, expanded, selected, &host, catalog_path,
                             catalog_setting_display_file, excluded_attribute, path_file);
    if (saver.result())
        m_display_written = display_state();
    return saver.result();
}

void CatalogDatas::busy_show(const QString &text)
{
    // The catalog is the main window's: its tree view sits there.
    loading->splash_show(text, hierarchy ? hierarchy->window() : nullptr);
}

void CatalogDatas::busy_close()
{
    loading->close();
}
