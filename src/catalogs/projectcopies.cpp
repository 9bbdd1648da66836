#include "projectcopies.h"

#include "sidefilecopy.h"

#include "foundation/atomicwrite.h"
#include "foundation/backup.h"
#include "foundation/catalogsidefiles.h"
#include "foundation/hostprojects.h"
#include "foundation/logger.h"
#include "foundation/xmltools.h"
#include "host/hostlists.h"
#include "host/tarvelopaths.h"
#include "platform/hostpath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

const QString owner = QStringLiteral("CatalogUpdaterWidget");
constexpr int copy_backup_limit = 25;

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("catalogs"), owner, function, detail});
}

bool is_folder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString with_separator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The first child element of that name, or null.
xmlNodePtr child_element(xmlNodePtr parent, const char *name)
{
    for (xmlNodePtr child = parent->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST name) == 0)
            return child;
    }
    return nullptr;
}

QString same_file_key(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The project's catalog folder, or empty when it has none.
QString project_catalog_folder_of(const QString &project_folder)
{
    for (const char *relative : {"Xml/Quillory", "Xml/ZUDErazizi"}) {
        const QString folder = HostPath::child(project_folder, QLatin1String(relative));
        if (is_folder(folder))
            return with_separator(folder);
    }
    return QString();
}

} // namespace

QString project_register_folder(const TarveloPaths &paths, QStringList *searched)
{
    if (paths.workgroup && !paths.net_path.isEmpty()) {
        const QString net = HostPath::to_native(paths.net_path);
        if (searched && !net.isEmpty())
            searched->append(with_separator(net));
        if (is_folder(net) && QFileInfo(HostPath::child(net, project_register_name)).isFile())
            return with_separator(net);
    }
    if (searched && !paths.prj_path.isEmpty())
        searched->append(with_separator(paths.prj_path));
    if (is_folder(paths.prj_path) &&
        QFileInfo(HostPath::child(paths.prj_path, project_register_name)).isFile())
        return with_separator(paths.prj_path);
    return QString();
}

ProjectListing project_copies(const TarveloPaths *paths, const QString &catalog_path)
{
    const QString function = QStringLiteral("update_show");
    ProjectListing listing;
    if (!paths) {
        listing.failure = ProjectListing::Failure::no_folders;
        return listing;
    }
    listing.register_folder = project_register_folder(*paths, &listing.searched_folders);
    if (listing.register_folder.isEmpty()) {
        listing.failure = ProjectListing::Failure::no_register;
        return listing;
    }
    listing.locks_apply = paths->tarvelo_version_int >= 2025;
    const QStringList in_use = projects_in_use(listing);

    const QString register_path = HostPath::child(listing.register_folder, project_register_name);
    QFile file(register_path);
    if (!file.open(QIODevice::ReadOnly)) {
        listing.failure = ProjectListing::Failure::unreadable;
        listing.error = register_path + QStringLiteral(" : ") + file.errorString();
        return listing;
    }
    QString error;
    const XmlDocument document = xml_parse_bytes(file.readAll(), register_path, true, &error);
    if (!document) {
        listing.failure = ProjectListing::Failure::unreadable;
        listing.error = error.isEmpty() ? register_path : error;
        return listing;
    }

    const QString catalog_name = QFileInfo(catalog_path).completeBaseName();
    const QString catalog_key = same_file_key(catalog_path);
    QSet<QString> project_paths;
    for (xmlNodePtr entry = document.root()->children; entry; entry = entry->next) {
        if (entry->type != XML_ELEMENT_NODE)
            continue;
        const xmlNodePtr number_element = child_element(entry, "Number");
        const QString number = number_element ? xml_get_value(number_element) : QString();
        if (!is_ascii_digits(number)) {
            log_line(function, QStringLiteral("bad project number : ") + number);
            continue;
        }
        if (number == QLatin1String("0"))
            continue;
        const xmlNodePtr name_element = child_element(entry, "Name");
        const QString name = name_element ? xml_get_value(name_element) : QString();
        if (name.isEmpty()) {
            log_line(function, QStringLiteral("no project name : ") + number);
            continue;
        }
        // A project is a folder of the PRJ folder: a name never leads elsewhere.
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name == QLatin1String("..")) {
            log_line(function, QStringLiteral("bad project name : ") + name);
            continue;
        }
        const QString project_path =
            HostPath::child(paths->prj_path, name + QStringLiteral(".prj"));
        const QFileInfo project(project_path);
        if (!project.exists()) {
            log_line(function, QStringLiteral("no project : ") + project_path);
            continue;
        }
        if (project_paths.contains(project_path)) {
            log_line(function, QStringLiteral("project listed twice : ") + project_path);
            continue;
        }
        project_paths.insert(project_path);
        QString project_folder = project_path;
        if (project.isFile()) {
            project_folder = get_real_path_of_vxp_file(project_path, paths->prj_path, false, false);
            if (project_folder.isEmpty())
                continue;
        }
        project_folder = with_separator(project_folder);
        const QString catalog_folder = project_catalog_folder_of(project_folder);
        if (catalog_folder.isEmpty())
            continue;
        const QString copy = HostPath::child(catalog_folder, catalog_name + QStringLiteral(".xml"));
        if (!QFileInfo(copy).isFile() || same_file_key(copy) == catalog_key)
            continue;
        listing.copies.append({number, name, copy, in_use.contains(number)});
    }
    return listing;
}

QStringList projects_in_use(const ProjectListing &listing)
{
    if (!listing.locks_apply || listing.register_folder.isEmpty())
        return {};
    return get_project_use(listing.register_folder);
}

ProjectUpdate update_project_copies(const QString &catalog_path, const QList<ProjectCopy> &copies,
                                    const QStringList &in_use_now)
{
    const QString function = QStringLiteral("update_action");
    const QString problem = QCoreApplication::translate(
        "CatalogUpdaterWidget", "Problème de sauvegarde du catalogue dans le prj");
    ProjectUpdate update;
    QFile catalog(catalog_path);
    if (!catalog.open(QIODevice::ReadOnly)) {
        log_line(function, catalog_path + QStringLiteral(" : ") + catalog.errorString());
        update.errors = problem + QStringLiteral(" : ") + catalog_path + QLatin1Char('\n');
        return update;
    }
    const QByteArray content = catalog.readAll();
    catalog.close();
    const QString display_file = get_catalog_setting_display_file(catalog_path);
    const QString path_file = get_catalog_setting_path_file(catalog_path);
    const bool display_exists = !display_file.isEmpty() && QFileInfo(display_file).isFile();
    const bool path_exists = !path_file.isEmpty() && QFileInfo(path_file).isFile();

    for (const ProjectCopy &copy : copies) {
        if (copy.name.isEmpty() || copy.path.isEmpty()) {
            log_line(function, QStringLiteral("row without project"));
            continue;
        }
        // The host may have opened the project since the list was made.
        if (copy.in_use || in_use_now.contains(copy.number)) {
            update.ignored.append(copy.name);
            continue;
        }
        if (!make_backup(copy.path, false, copy_backup_limit, true)) {
            update.errors += problem + QLatin1Char(' ') + copy.name + QLatin1Char('\n');
            continue;
        }
        QString reason;
        if (!write_file_atomic(copy.path, content, &reason)) {
            log_line(function, copy.path + QStringLiteral(" : ") + reason);
            update.errors += problem + QStringLiteral(" : ") + copy.name + QLatin1Char('\n');
            continue;
        }
        update.updated.append(copy.name);
        if (get_catalog_setting_folder(copy.path).isEmpty()) {
            log_line(function, QStringLiteral("no side folder : ") + copy.path);
            continue;
        }
        const auto side_file = [&](bool exists, const QString &source, const QString &target) {
            if (!exists)
                return;
            QString side_error;
            if (!copy_side_file(source, target, &side_error))
                log_line(function, side_error);
        };
        side_file(display_exists, display_file, get_catalog_setting_display_file(copy.path));
        side_file(path_exists, path_file, get_catalog_setting_path_file(copy.path));
    }
    return update;
}
