/*
 * Reads the host's project folders, link files and lock files to answer questions about projects.
 * get_real_path_of_vxp_file resolves a path to its project folder and, when asked for the catalog,
 * hands that folder to assigned_catalog, which gets the name through get_catalog_path. Missing
 * pieces end in an empty result; some are also logged, others shown to the user. Nothing is
 * cached, so each call looks at the disk afresh.
 */
#include "hostprojects.h"

#include "icons.h"
#include "logger.h"
#include "platform/filelock.h"
#include "platform/hostpath.h"
#include "textfiles.h"
#include "usermessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), function, detail});
}

void warn(const QString &text)
{
    show_user_message(text, warning_icon);
}

QString with_separator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Empty both when the file is missing and when it has no text, so the caller needs only one test.
QString config_text(const QString &project_folder)
{
    const QString path = HostPath::child(project_folder, project_config_name);
    if (!QFileInfo(path).isFile())
        return QString();
    return read_file_to_text(path);
}

void tell_missing_link()
{
    const QString arrow = QStringLiteral(" -> ");
    const QStringList lines = {
        QCoreApplication::translate("tools", "Le fichier '.prj' n'existe pas dans le dossier PRJ") +
            QLatin1Char('.'),
        QCoreApplication::translate("tools",
                                    "Vous devez créer une liaison du projet dans Tarvelo :"),
        QCoreApplication::translate("tools", "Fichier") + arrow +
            QCoreApplication::translate("tools", "Gestion de ressources avancés") + arrow,
        QCoreApplication::translate("tools", "Mes projets") + arrow +
            QCoreApplication::translate("tools", "clic droit") + arrow +
            QCoreApplication::translate("tools", "lier un projet existant")};
    warn(lines.join(QLatin1Char('\n')));
}

// The assigned catalog of a resolved project folder.
QString assigned_catalog(const QString &project_folder)
{
    // Without the catalog folder this returns quietly; from here on a missing piece is told to the
    // user.
    const QString catalog_folder = HostPath::child(project_folder, project_catalog_folder);
    if (!QFileInfo(catalog_folder).isDir())
        return QString();
    const QString name = get_catalog_path(project_folder);
    if (name.isEmpty()) {
        warn(QCoreApplication::translate(
            "tools", "Aucun catalogue n'est actuellement assigné à ce projet."));
        return QString();
    }
    // The name must stay a file of that folder.
    const bool plain_name = !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
    // The name "Main" gives "Main.xml". The name test comes first in the condition below, so a
    // name with a separator is not looked up on disk.
    const QString catalog = HostPath::child(catalog_folder, name + QStringLiteral(".xml"));
    if (!plain_name || !QFileInfo(catalog).isFile()) {
        warn(QCoreApplication::translate("tools",
                                         "le catalogue assigné à ce projet n'a pas été trouvé"));
        return QString();
    }
    return catalog;
}

} // namespace

bool prj_setting_is_std(const QString &project_folder)
{
    const QString text = config_text(project_folder);
    if (text.isEmpty())
        return false;
    // All five entries must be present; the first one not found settles the answer.
    for (const char *key : {"STIFT=STD", "MUSTER=STD", "LAYER=STD", "ASW=STD", "ATTR=STD"}) {
        if (!text.contains(QLatin1String(key)))
            return false;
    }
    return true;
}

QString get_catalog_path(const QString &project_folder)
{
    const QString path = HostPath::child(project_folder, project_config_name);
    if (!QFileInfo(path).isFile())
        return QString();
    const QStringList lines = read_file_to_list(path);
    // The first matching line wins, even if its value is empty. "XML_CATALOG_NAME=Main" loses its
    // key and any line end and gives "Main".
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("XML_CATALOG_NAME"))) {
            QString name = line;
            name.remove(QStringLiteral("XML_CATALOG_NAME="));
            name.remove(QLatin1Char('\r'));
            name.remove(QLatin1Char('\n'));
            return name;
        }
    }
    return QString();
}

QString get_real_path_of_vxp_file(const QString &project_path, const QString &prj_folder,
                                  bool catalog, bool show_messages)
{
    QString path = HostPath::to_native(project_path);
    // QFileInfo sees an empty file name, and so no suffix, behind a trailing slash; the slashes go
    // first so that "Tower.prj/" is still recognised. A lone "/" is kept.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();

    QString project_folder;
    // An existing ".prj" folder is the project itself; a ".prj" path that is not a folder is taken
    // as a link file below.
    if (info.isDir() && suffix == QLatin1String("prj")) {
        project_folder = with_separator(path);
    } else {
        QString link_file;
        if (suffix == QLatin1String("prj")) {
            link_file = path;
        } else if (suffix == QLatin1String("vxp")) {
            // completeBaseName cuts only the last extension, so "Tower.A.vxp" leads to
            // "Tower.A.prj".
            link_file =
                HostPath::child(prj_folder, info.completeBaseName() + QStringLiteral(".prj"));
        } else {
            log_line(QStringLiteral("get_real_path_of_vxp_file"),
                     QStringLiteral("not a project : ") + project_path);
            return QString();
        }
        if (!QFileInfo(link_file).isFile()) {
            if (show_messages)
                tell_missing_link();
            return QString();
        }
        const QStringList lines = read_file_to_list(link_file);
        // At least three lines are required, though only the first is used.
        if (lines.size() < 3) {
            log_line(QStringLiteral("get_real_path_of_vxp_file"),
                     QStringLiteral("link file too short : ") + link_file);
            return QString();
        }
        const QString parent = HostPath::to_native(lines.first());
        // With "/data/projects" as first line, the link file "Tower.prj" leads to the folder
        // "Tower.prj" in "/data/projects". The name comes from the path given, not from the link
        // file's text.
        const QString folder =
            parent.isEmpty()
                ? QString()
                : HostPath::child(parent, info.completeBaseName() + QStringLiteral(".prj"));
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            warn(QCoreApplication::translate(
                "tools", "Le projet n'existe pas dans le dossier temporaire d'Tarvelo."));
            return QString();
        }
        project_folder = with_separator(folder);
    }
    // Both ways meet here with a folder that was found to exist, so assigned_catalog does not
    // check it again.
    return catalog ? assigned_catalog(project_folder) : project_folder;
}

QStringList get_project_use(const QString &lock_folder)
{
    const QDir folder(lock_folder);
    if (lock_folder.isEmpty() || !folder.exists()) {
        log_line(QStringLiteral("get_project_use"), QStringLiteral("no folder : ") + lock_folder);
        return {};
    }
    QStringList numbers;
    // QDir::Hidden is needed to list lock files that are hidden; sorting by name fixes the order
    // of the numbers returned.
    const QFileInfoList locks =
        folder.entryInfoList({QStringLiteral("*.lck")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &lock : locks) {
        const QString stem = lock.completeBaseName();
        if (!stem.startsWith(QLatin1Char('n')))
            continue;
        // "n0001234" becomes "0001234", which has the seven characters required. A number already
        // in the list is not added twice.
        QString number = stem;
        number.remove(QLatin1Char('n'));
        if (number.size() != 7 || numbers.contains(number))
            continue;
        bool digits = true;
        // Compared with '0' to '9' because QChar::isDigit would also accept digits of other
        // scripts.
        for (const QChar character : qAsConst(number))
            digits = digits && character >= QLatin1Char('0') && character <= QLatin1Char('9');
        if (!digits)
            continue;
        // Asked last, so only files with a well-formed name are probed. A lock file that exists
        // but is not held does not count as a project in use.
        if (FileLock::is_held(lock.filePath()))
            numbers.append(number);
    }
    return numbers;
}
