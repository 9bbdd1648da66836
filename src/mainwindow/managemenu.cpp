/*
 * Adds or removes the program's Plugin menu entry, an XML file and a batch file, in the menu
 * folder of one host version or of every version found. The work runs inside the constructor,
 * which checks the rights, loads the host data, picks the versions and then starts the creation or
 * the removal. The versions are handled one after the other, and each gives back a result text
 * that is either result_ok or an error. The result lines and the file failures gather in
 * m_report_lines and m_failures, which are emptied at the start of a run and read by report() at
 * its end.
 */
#include "managemenu.h"

#include "foundation/menuentryfiles.h"

#include "foundation/atomicwrite.h"
#include "foundation/backup.h"
#include "foundation/fileerrors.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"
#include "platform/hostpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <cerrno>
#include <unistd.h>

// Success is tested by comparing with this exact text, so a step that succeeds must return it
// unchanged.
const QString ManageMenu::result_ok = QStringLiteral("OK");
const QString ManageMenu::error_paths_not_found =
    QStringLiteral("Internal Error: TarveloPaths not found");
const QString ManageMenu::error_bad_configuration =
    QStringLiteral("Internal Error: Bad configuration");
const QString ManageMenu::error_menu_not_found =
    QStringLiteral("Internal Error: Menu folder not found");
const QString ManageMenu::error_menu_missing =
    QStringLiteral("Internal Error: Menu folder does not exist");
const QString ManageMenu::error_backup_xml =
    QStringLiteral("Internal Error: Failed to backup XML file");
const QString ManageMenu::error_backup_bat =
    QStringLiteral("Internal Error: Failed to backup BAT file");
// The texts ending in an arrow are prefixes: the reason of the failure is appended to them.
const QString ManageMenu::error_delete_backup =
    QStringLiteral("Internal Error: Failed to delete backup file -> ");
const QString ManageMenu::error_delete = QStringLiteral("Internal Error: Failed to delete -> ");
const QString ManageMenu::error_xml_permission =
    QStringLiteral("Internal Error: Permission denied while creating XML file");
const QString ManageMenu::error_create_xml =
    QStringLiteral("Internal Error: Failed to create XML file -> ");
const QString ManageMenu::error_create_bat =
    QStringLiteral("Internal Error: Failed to create BAT file -> ");

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("quillory"), QStringLiteral("ManageMenu"), function, detail});
}

// Version 99 and verification installs keep their menus as they are.
bool is_skipped(const QString &version_name)
{
    // Both callers answer result_ok for such a version, so it counts as a success and leaves the
    // run's outcome alone. The word may stand anywhere and in any case: "MyVERIF2" is skipped,
    // "990" is not.
    return version_name == QStringLiteral("99") ||
           version_name.contains(QStringLiteral("verif"), Qt::CaseInsensitive);
}

QString xml_path(const QString &folder)
{
    // The two parts are joined as they are, with no separator added between them.
    return folder + menu_xml_file_name(application_name);
}

QString bat_path(const QString &folder)
{
    return folder + menu_bat_file_name(application_name);
}

// The content is captured by value, so the producer stays usable after the caller's array is gone.
// A short write counts as a failure, as does the -1 of a device error.
ContentProducer bytes(const QByteArray &content)
{
    return
        [content](QIODevice &device, QString *) { return device.write(content) == content.size(); };
}

} // namespace

ManageMenu::ManageMenu(const QString &version, bool removal, bool silent, QObject *parent)
    : QObject(parent), m_version(version), m_removal(removal), m_silent(silent)
{
    // The rights are checked before the host data is loaded; on refusal m_tarvelo_datas stays
    // null, which menu_folder() allows for.
    if (!is_admin) {
        log_line(QStringLiteral("__init__"), QStringLiteral("no administrator rights"));
        MessageDialog(tr("Vous devez être administrateur pour effectuer cette action !"), QString(),
                      QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
                      QString(), warning_icon);
        m_exit_code = 1;
        return;
    }

    m_tarvelo_datas = std::make_unique<TarveloDatas>(m_silent);
    if (!m_tarvelo_datas->versions_found()) {
        m_exit_code = 1;
        return;
    }

    // "#" selects every version found; another text must match a name of the list exactly.
    if (m_version == QStringLiteral("#"))
        m_version_list = m_tarvelo_datas->versions_list;
    else if (m_tarvelo_datas->versions_list.contains(m_version))
        m_version_list = QStringList{m_version};

    if (m_removal)
        delete_menu_all();
    else
        create_menu_all();
}

// Defined here, where TarveloDatas is a complete type, as deleting the owned object requires.
ManageMenu::~ManageMenu() = default;

bool ManageMenu::create_menu_all()
{
    // A path the batch file cannot hold is refused once, before any version is touched.
    QByteArray content;
    QString error;
    // A trial run: the content is dropped, and the error text it leaves is the flag read after the
    // loop. The loop still runs, as create_menu() repeats this check and gives each version its
    // own result line.
    if (!m_version_list.isEmpty() &&
        !menu_bat_content(HostPath::to_host(qly_exe_path), &content, &error)) {
        log_line(QStringLiteral("create_menu_all"), error);
        MessageDialog(tr("Le chemin de l'application ne peut pas être écrit dans le menu Plugin."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), error_icon, error, true);
    }

    m_report_lines.clear();
    m_failures.clear();
    bool all_ok = true;
    for (const QString &version_name : qAsConst(m_version_list)) {
        const QString result = create_menu(version_name);
        // A failed version does not stop the loop; it only turns the overall result false for
        // good.
        all_ok = all_ok && result == result_ok;
        m_report_lines.append(version_name + QStringLiteral(" -> ") + result);
    }
    // The refused path is the one message: no version could be written for it.
    if (!error.isEmpty()) {
        for (const QString &line : qAsConst(m_report_lines))
            log_line(QStringLiteral("create_menu_all"), line);
        return all_ok;
    }
    report(false, all_ok);
    return all_ok;
}

bool ManageMenu::delete_menu_all()
{
    m_report_lines.clear();
    m_failures.clear();
    bool all_ok = true;
    for (const QString &version_name : qAsConst(m_version_list)) {
        const QString result = delete_menu(version_name);
        all_ok = all_ok && result == result_ok;
        m_report_lines.append(version_name + QStringLiteral(" -> ") + result);
    }
    report(true, all_ok);
    return all_ok;
}

bool ManageMenu::report(bool removal, bool all_ok) const
{
    // The log receives the lines in every case, before the silent mode can cut the method short.
    for (const QString &line : m_report_lines)
        log_line(removal ? QStringLiteral("delete_menu_all") : QStringLiteral("create_menu_all"),
                 line);
    // A file that could not be written or removed is told, silent or not.
    if (m_silent && m_failures.isEmpty())
        return all_ok;
    // Reached in silent mode only when m_failures has an entry. A result such as a bad
    // configuration adds none, so a silent run leaves it to the log.
    QString message;
    if (all_ok)
        message = removal ? tr("La suppression du menu Plugin est terminée !")
                          : tr("L'ajout du menu Plugin est terminé !");
    else
        message = removal ? tr("Une erreur est survenue lors de la suppression du menu Plugin !")
                          : tr("Une erreur est survenue lors de l'ajout du menu Plugin !");
    for (const QString &failure : m_failures)
        message += QLatin1Char('\n') + failure;
    MessageDialog(message, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), all_ok ? valid_icon : error_icon, m_report_lines,
                  !all_ok);
    return all_ok;
}

// Writes `folder` only on success and `result` only on failure, so the caller reads the one that
// matches the returned value.
bool ManageMenu::menu_folder(const QString &version_name, bool removal, QString *folder,
                             QString *result) const
{
    TarveloPaths *paths =
        m_tarvelo_datas ? m_tarvelo_datas->version_datas.value(version_name) : nullptr;
    if (!paths) {
        *result = error_paths_not_found;
        return false;
    }
    // The paths are loaded on first use, and this must come before the test below, which reads
    // what the loading fills in.
    if (!paths->loaded)
        paths->load_paths();
    if (paths->bad_config || paths->prg_path.isEmpty()) {
        *result = error_bad_configuration;
        return false;
    }
    const QString menu = menu_folder_beside(paths->prg_path);
    if (!QFileInfo(menu).isDir()) {
        *result = removal ? error_menu_missing : error_menu_not_found;
        return false;
    }
    *folder = menu;
    return true;
}

// Removes the ".bak" file beside each of the two menu files; an absent one is no error. The first
// failure ends the loop, so the batch file's ".bak" stays when the XML file's cannot be removed.
// The prefix lets creation and removal report the same step differently.
QString ManageMenu::remove_old_backups(const QString &folder, const QString &error_prefix)
{
    for (const QString &path : {xml_path(folder), bat_path(folder)}) {
        const QString old_backup = path + QStringLiteral(".bak");
        if (!QFileInfo::exists(old_backup) ||
            ::unlink(QFile::encodeName(old_backup).constData()) == 0)
            continue;
        // errno is read right after the failed unlink, before another call can change it.
        const QString reason = file_error_reason(errno);
        m_failures.append(
            tr("Le fichier %1 n'a pas pu être supprimé : %2").arg(old_backup, reason));
        return error_prefix + reason;
    }
    return result_ok;
}

QString ManageMenu::create_menu(const QString &version_name)
{
    if (is_skipped(version_name))
        return result_ok;
    QString folder;
    QString result;
    if (!menu_folder(version_name, false, &folder, &result))
        return result;

    // Both files are made before anything is touched, so a path they cannot hold changes
    // nothing.
    const QString xml = xml_path(folder);
    const QString batch = bat_path(folder);
    // The XML names the batch file by its host path, while the files themselves are written
    // through the local path.
    const QByteArray xml_content = menu_xml_content(application_name, HostPath::to_host(batch));
    QByteArray bat_content;
    QString error;
    if (!menu_bat_content(HostPath::to_host(qly_exe_path), &bat_content, &error))
        return error_create_bat + error;
    // Tested before the backups, so a read-only folder is left as it was. No call has failed yet,
    // hence the explicit EACCES to get the usual wording for a refused permission.
    if (!QFileInfo(folder).isWritable()) {
        m_failures.append(file_write_failure(xml, file_error_reason(EACCES)));
        return error_xml_permission;
    }

    // The earlier files are copied into Backup and stay in place until the new ones replace
    // them: a failure leaves the host its entry.
    if (!make_backup(xml, false, default_backup_limit, false, &error)) {
        m_failures.append(error);
        return error_backup_xml;
    }
    if (!make_backup(batch, false, default_backup_limit, false, &error)) {
        m_failures.append(error);
        return error_backup_bat;
    }
    // Done before the new files are written: a failure here still leaves the earlier menu files in
    // place.
    result = remove_old_backups(folder, error_delete_backup);
    if (result != result_ok)
        return result;
    result = write_entry(xml, xml_content, batch, bat_content);
    if (result == result_ok)
        log_line(QStringLiteral("create_menu"), version_name + QStringLiteral(" -> ") + folder);
    return result;
}

QString ManageMenu::write_entry(const QString &xml, const QByteArray &xml_content,
                                const QString &batch, const QByteArray &bat_content)
{
    // Records the message for the user and builds the version's result from the same file's error,
    // so it must be given the file whose step failed.
    const auto failed = [this](const StagedFile &file, const QString &result_prefix) {
        m_failures.append(file_write_failure(file.target(), file.error()));
        return result_prefix + file.error();
    };
    // Both files complete on the disk before either takes its place, and the earlier menu
    // file kept aside to come back when the batch file cannot follow it.
    StagedFile new_xml(xml);
    StagedFile new_bat(batch);
    StagedFile earlier_xml(xml);
    // Must be read before the commit below, after which the XML file exists in both cases.
    const bool had_xml = QFileInfo::exists(xml);
    if (!new_xml.write(bytes(xml_content)))
        return failed(new_xml, error_create_xml);
    if (!new_bat.write(bytes(bat_content)))
        return failed(new_bat, error_create_bat);
    if (had_xml && !stage_copy(xml, earlier_xml))
        return failed(earlier_xml, error_create_xml);
    if (!new_xml.commit())
        return failed(new_xml, error_create_xml);
    // The XML file is already replaced here, so it is undone to keep the pair matched: an earlier
    // one is committed back over it, and with no earlier one the new file is unlinked. Either way
    // the result stays the batch file's error, even when the undoing fails.
    if (!new_bat.commit()) {
        const bool restored =
            had_xml ? earlier_xml.commit() : ::unlink(QFile::encodeName(xml).constData()) == 0;
        if (!restored)
            log_line(QStringLiteral("create_menu"), QStringLiteral("not restored : ") + xml);
        return failed(new_bat, error_create_bat);
    }
    return result_ok;
}

QString ManageMenu::delete_menu(const QString &version_name)
{
    if (is_skipped(version_name))
        return result_ok;
    QString folder;
    QString result;
    if (!menu_folder(version_name, true, &folder, &result))
        return result;
    QString error;
    // Unlike create_menu(), this passes true as the second argument, and no other line here takes
    // the two menu files away. The XML file goes first; if that fails, the batch file is not
    // touched.
    if (!make_backup(xml_path(folder), true, default_backup_limit, false, &error)) {
        m_failures.append(error);
        return error_backup_xml;
    }
    if (!make_backup(bat_path(folder), true, default_backup_limit, false, &error)) {
        m_failures.append(error);
        return error_backup_bat;
    }
    return remove_old_backups(folder, error_delete);
}
