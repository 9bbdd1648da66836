#include "createmenuplugin.h"

#include "foundation/atomicwrite.h"
#include "foundation/fileerrors.h"
#include "foundation/logger.h"
#include "foundation/menuentryfiles.h"
#include "platform/hostpath.h"
#include "platform/registrystore.h"
#include "platform/writejournal.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <cerrno>
#include <unistd.h>

const QString CreateMenuPlugin::entry_name = QStringLiteral("Tarvelo - Brantwell");
const QString CreateMenuPlugin::host_key = QStringLiteral("SOFTWARE\\Veldramont\\Tarvelo\\");

namespace {

const QString hklm = QStringLiteral("HKEY_LOCAL_MACHINE");

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("create_menu_plugin"), function, detail});
}

} // namespace

CreateMenuPlugin::CreateMenuPlugin(const QString &program_folder, const QStringList &arguments,
                                   MessageShower show_message)
    : m_final_message(arguments.isEmpty()), m_show_message(std::move(show_message))
{
    QString folder = program_folder;
    if (!folder.endsWith(QLatin1Char('\\')) && !folder.endsWith(QLatin1Char('/')))
        folder += HostPath::is_host_form(folder) ? QLatin1Char('\\') : QLatin1Char('/');
    m_target_program = folder + entry_name + QStringLiteral(".exe");
}

int CreateMenuPlugin::creation_menu()
{
    const QString failure_title = tr("Erreur ! ");

    // A program path the batch line cannot hold is refused before any version is touched.
    QString error;
    if (!menu_bat_content(m_target_program, &m_bat_content, &error)) {
        log_line(QStringLiteral("creation_menu"), error);
        m_show_message(failure_title,
                       tr("Une erreur est survenue lors de l'ajout dans le menu Plugin.") +
                           QStringLiteral("\n") + error);
        return exit_failed;
    }

    QStringList failures;
    for (const int version : registre_creation_liste_versions_tarvelo()) {
        QString reason;
        const Outcome outcome = create_version(version, &reason);
        if (outcome == Outcome::refused) {
            log_line(QStringLiteral("creation_menu"),
                     QString::number(version) + QStringLiteral(" -> ") + reason);
            m_show_message(failure_title,
                           tr("Veuillez lancer ce programme en mode Administrateur.") +
                               QStringLiteral("\n") + reason);
            return exit_refused;
        }
        if (outcome == Outcome::failed)
            failures.append(QString::number(version) + QStringLiteral(" -> ") + reason);
    }

    if (!failures.isEmpty()) {
        for (const QString &line : qAsConst(failures))
            log_line(QStringLiteral("creation_menu"), line);
        m_show_message(failure_title,
                       tr("Une erreur est survenue lors de l'ajout dans le menu Plugin.") +
                           QStringLiteral("\n") + failures.join(QLatin1Char('\n')));
        return exit_failed;
    }
    if (m_final_message)
        m_show_message(tr("Ajout terminé !"), tr("Ajout dans le menu Plugin est terminé !"));
    return exit_done;
}

CreateMenuPlugin::Outcome CreateMenuPlugin::create_version(int version, QString *reason) const
{
    const QString key = host_key + QString::number(version) + QStringLiteral(".0\\InstallRoot");
    const QString drive =
        registre_recherche_valeur_registre_hlm(key, QStringLiteral("ProgramDrive"));
    if (drive.isEmpty()) {
        log_line(QStringLiteral("creation_menu"),
                 QString::number(version) + QStringLiteral(" -> no ProgramDrive, skipped"));
        return Outcome::skipped;
    }
    const QString prg =
        drive + registre_recherche_valeur_registre_hlm(key, QStringLiteral("ProgramPath"));
    const QString program_folder = HostPath::to_native(prg);
    if (program_folder.isEmpty()) {
        *reason = QStringLiteral("program folder not found: ") + prg;
        return Outcome::failed;
    }
    // The host reads its plug-in menu from the Menu folder beside its program folder.
    const QString menu = menu_folder_beside(program_folder);
    if (!QFileInfo(menu).isDir()) {
        *reason = QStringLiteral("Menu folder not found: ") + HostPath::to_host(menu);
        return Outcome::failed;
    }
    return write_entry(menu, reason);
}

CreateMenuPlugin::Outcome CreateMenuPlugin::write_entry(const QString &menu_folder,
                                                        QString *reason) const
{
    const QString xml_path = menu_folder + menu_xml_file_name(entry_name);
    const QString copy_path = xml_path + QStringLiteral(".bak");
    const QString bat_path = menu_folder + menu_bat_file_name(entry_name);
    // A refused access asks for an administrator; any other failure is told as it is.
    const auto failure = [reason](const QString &path, const QString &error) {
        *reason = file_write_failure(HostPath::to_host(path), error);
        return error == file_error_reason(EACCES) ? Outcome::refused : Outcome::failed;
    };

    // The batch file first: the menu file, old or new, names the same batch file.
    QString error;
    if (!write_file_atomic(bat_path, m_bat_content, &error))
        return failure(bat_path, error);

    // The new menu file is complete on the disk before the earlier one is copied, and the
    // earlier one stays in place until the rename: the host never lacks its entry.
    const QByteArray xml = menu_xml_content(entry_name, HostPath::to_host(bat_path));
    StagedFile file(xml_path);
    const auto produce = [&xml](QIODevice &device, QString *) {
        return device.write(xml) == xml.size();
    };
    if (!file.write(produce))
        return failure(xml_path, file.error());
    // A menu file that cannot be replaced leaves the copy of an earlier run as it is.
    if (!file.replaceable())
        return failure(xml_path, file.error());
    // The copy's name is this program's only while it holds the copy an earlier run wrote: a
    // file of that name it did not write is left as it is, and the earlier menu file is then
    // replaced without a copy.
    const QFileInfo copy(copy_path);
    const bool copy_ours = WriteJournal::own_copy(copy_path);
    if (copy.exists() || copy.isSymLink()) {
        if (!copy_ours)
            log_line(QStringLiteral("creation_menu"),
                     QStringLiteral("left as it is, no run of this program wrote it : ") +
                         HostPath::to_host(copy_path));
    }
    const bool copy_free = copy_ours || !(copy.exists() || copy.isSymLink());
    if (QFileInfo::exists(xml_path)) {
        if (copy_free) {
            QFile earlier(xml_path);
            if (!earlier.open(QIODevice::ReadOnly))
                return failure(xml_path, file_error_reason(errno));
            WriteJournal::note_copy(copy_path, earlier.readAll());
            if (!copy_file_atomic(xml_path, copy_path, &error))
                return failure(copy_path, error);
        }
    } else if (copy_ours) {
        if (::unlink(QFile::encodeName(copy_path).constData()) != 0)
            return failure(copy_path, file_error_reason(errno));
        WriteJournal::forget_copy(copy_path);
    }
    if (!file.commit())
        return failure(xml_path, file.error());
    log_line(QStringLiteral("creation_menu"), HostPath::to_host(xml_path));
    return Outcome::done;
}

QList<int> CreateMenuPlugin::registre_creation_liste_versions_tarvelo(int minimum)
{
    QList<int> versions;
    for (const QString &text : registre_lister_valeur_registre_hlm(host_key)) {
        bool number = false;
        const int version = text.toInt(&number);
        // A version listed twice is written once: a second pass would turn the entry just
        // written into the copy and lose the earlier one.
        if (number && version > minimum && version != 99 && !versions.contains(version))
            versions.append(version);
    }
    return versions;
}

QStringList CreateMenuPlugin::registre_lister_valeur_registre_hlm(const QString &key_path)
{
    QStringList versions;
    for (const QString &name : RegistryStore::subkeys(hklm, key_path)) {
        bool number = false;
        const int version = name.left(4).toInt(&number, 10);
        if (!number) {
            // Not a version key: passed over, the versions after it still count.
            log_line(QStringLiteral("lister_valeur_registre_hlm"),
                     QStringLiteral("not a version: ") + name);
            continue;
        }
        versions.append(QString::number(version));
    }
    return versions;
}

QString CreateMenuPlugin::registre_recherche_valeur_registre_hlm(const QString &key_path,
                                                                 const QString &name)
{
    const auto value = RegistryStore::value(hklm, key_path, name);
    return value ? value->data.toString() : QString();
}
