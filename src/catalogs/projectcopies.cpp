/*
 * Finds the copies that host projects keep of a catalog and replaces the chosen ones.
 * project_copies() locates the project register, walks its entries and lists each project whose
 * catalog folder holds a file of the same name. update_project_copies() takes rows of that
 * listing, reads the catalog once and passes its bytes to update_one_copy() for each project not
 * in use. A project that fails is reported and the next one is still tried. Use by the host counts
 * twice: as recorded in the listing, and as given by the caller at the time of the update.
 */
#include "projectcopies.h"

#include "foundation/atomicwrite.h"
#include "foundation/backup.h"
#include "foundation/catalogsidefiles.h"
#include "foundation/fileerrors.h"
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

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

const QString owner = QStringLiteral("CatalogUpdaterWidget");

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("catalogs"), owner, function, detail});
}

bool is_folder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// An empty folder would turn into "/", the root, so callers make sure the path is not empty first.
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

// Links are resolved, so two routes to one file give the same key. canonicalFilePath() is empty
// for a file that does not exist; the absolute path then stands in.
QString same_file_key(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The project's catalog folder, or empty when it has none.
QString project_catalog_folder_of(const QString &project_folder)
{
    // The order matters: when a project has both folders, the first one is used and the second is
    // not looked at.
    for (const char *relative : {"Xml/Quillory", "Xml/ZUDErazizi"}) {
        const QString folder = HostPath::child(project_folder, QLatin1String(relative));
        if (is_folder(folder))
            return with_separator(folder);
    }
    return QString();
}

// A side file of the open catalog, copied beside each project's copy.
struct SideFile
{
    QString source;
    // True for the display file, false for the path file; it decides which target name is asked
    // for beside the project's copy.
    bool display = false;
};

// The project's side folder, made when missing; empty, with the sentence telling why, when it
// cannot be.
QString project_side_folder(const QString &copy_path, QString *failure)
{
    // The usual lookup gives only a path or nothing. When it gives nothing, the step is repeated
    // below with plain system calls, because their errno is what the message needs.
    const QString folder = get_catalog_setting_folder(copy_path);
    if (!folder.isEmpty())
        return folder;
    // Asked again to learn why it could not be made (or moved from its older name).
    const QString catalog_folder = QFileInfo(copy_path).absolutePath();
    const QString side_folder = catalog_folder + QLatin1Char('/') + catalog_setting_folder_name;
    const QString legacy = HostPath::child(catalog_folder, catalog_setting_legacy_folder_name);
    // An older side folder is renamed, not replaced by a new one, so the files in it are kept.
    const bool made = QFileInfo(legacy).isDir()
                          ? ::rename(QFile::encodeName(legacy).constData(),
                                     QFile::encodeName(side_folder).constData()) == 0
                          : ::mkdir(QFile::encodeName(side_folder).constData(), 0777) == 0;
    // EEXIST means the name is taken, yet the lookup above found no usable folder under it; the
    // user is therefore told that it is not a folder, not that it already exists.
    const int reason = made ? 0 : (errno == EEXIST ? ENOTDIR : errno);
    // The second try can succeed where the first did not; the folder is then used and no failure
    // is reported.
    if (made)
        return with_separator(side_folder);
    *failure = QCoreApplication::translate("CatalogUpdaterWidget",
                                           "Le dossier %1 n'a pas pu être créé : %2")
                   .arg(side_folder, file_error_reason(reason));
    return QString();
}

// One project's copy and its side files, put in place together: every new file is written
// beside its target, each former file is backed up, and only then are they renamed into place,
// the copy last. A side file that cannot take its place gets its former content back, so
// that a project is either updated or left as it was. The sentence telling what failed, or
// empty.
QString update_one_copy(const QByteArray &content, const QList<SideFile> &sides,
                        const QString &copy_path)
{
    QString failure;
    QList<QPair<QString, QString>> side_targets; // source, target
    if (!sides.isEmpty()) {
        // The side folder comes first, since both kinds of side file are placed in it. With no
        // side files to copy this is skipped, and no folder is made in the project.
        if (project_side_folder(copy_path, &failure).isEmpty())
            return failure;
        for (const SideFile &side : sides) {
            const QString target = side.display ? get_catalog_setting_display_file(copy_path)
                                                : get_catalog_setting_path_file(copy_path);
            if (target.isEmpty())
                return file_write_failure(copy_path, file_error_reason(ENOENT));
            side_targets.append({side.source, target});
        }
    }

    // Holds the side files in the order of side_targets, then the catalog copy. The way back
    // relies on this: staged[i] and former[i] speak of the same file for each index below the
    // number of side files.
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (const auto &side : qAsConst(side_targets)) {
        staged.push_back(std::make_unique<StagedFile>(side.second));
        if (!stage_copy(side.first, *staged.back()))
            return file_write_failure(side.second, staged.back()->error());
    }
    staged.push_back(std::make_unique<StagedFile>(copy_path));
    StagedFile &copy = *staged.back();
    if (!copy.write([&content](QIODevice &device, QString *error) {
            // A short write counts as a failure too: write() returns the number of bytes taken, or
            // -1, and only the full size will do.
            if (device.write(content) == content.size())
                return true;
            *error = device.errorString();
            return false;
        }))
        return file_write_failure(copy_path, copy.error());

    // The files replaced go into the backups once every new content is complete and can take
    // its place: a refused update adds no copy.
    for (const auto &file : staged) {
        if (!file->replaceable())
            return file_write_failure(file->target(), file->error());
    }
    // Every backup must succeed before the first commit below; a failure here returns while the
    // project's files still hold their former content.
    if (!make_backup(copy_path, false, default_backup_limit, false, &failure))
        return failure;
    for (const auto &side : qAsConst(side_targets)) {
        if (!make_backup(side.second, false, default_backup_limit, false, &failure))
            return failure;
    }

    // What the side files held, for putting them back.
    QList<std::optional<QByteArray>> former;
    for (const auto &side : qAsConst(side_targets)) {
        QFile file(side.second);
        former.append(file.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(file.readAll())
                                                     : std::nullopt);
    }
    // Commits in list order, so the catalog copy changes only once its side files are in place.
    // With two side files the copy has index 2: if its commit fails, former[0] and former[1] are
    // put back. If index 0 fails, nothing has been replaced and the inner loop does not run.
    for (std::size_t index = 0; index < staged.size(); ++index) {
        if (staged[index]->commit())
            continue;
        failure = file_write_failure(staged[index]->target(), staged[index]->error());
        for (std::size_t done = 0; done < index; ++done) {
            const QString &target = staged[done]->target();
            QString error;
            // A side file with former content gets it written again; one without is removed, as it
            // came with this update. A failure here is only logged, and the sentence returned
            // stays that of the commit.
            const bool restored = former.at(int(done))
                                      ? write_file_atomic(target, *former.at(int(done)), &error)
                                      : QFile::remove(target);
            if (!restored)
                log_line(QStringLiteral("update_action"), QStringLiteral("not put back : ") +
                                                              target + QStringLiteral(" : ") +
                                                              error);
        }
        return failure;
    }
    return QString();
}

} // namespace

// In a workgroup the network folder is tried first, and it wins only if it really holds the
// register file; otherwise the search goes on to the PRJ folder. The optional searched list
// receives the folders in the order tried, so that a caller can name them when the result is
// empty.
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

// On failure the listing carries the reason and no copies. An empty list without a failure means
// that the register was read but no project holds another file of this catalog's name.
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
    // Set before projects_in_use() is called, since that function reads both this flag and the
    // register folder. For version 2024 the flag is false, so no row is marked as in use.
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

    // Only the last suffix is dropped: "walls.v2.xml" gives "walls.v2", and the projects are
    // searched for "walls.v2.xml".
    const QString catalog_name = QFileInfo(catalog_path).completeBaseName();
    // Lets the loop recognise the open catalog when it lies in a project folder itself; without
    // this it would be offered as a copy to be replaced by itself.
    const QString catalog_key = same_file_key(catalog_path);
    QSet<QString> project_paths;
    for (xmlNodePtr entry = document.root()->children; entry; entry = entry->next) {
        // Blank text and comments between the entries are nodes as well in libxml2, and carry no
        // project.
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
        // Project paths start from prj_path even when the register was read from the network
        // folder.
        const QString project_path =
            HostPath::child(paths->prj_path, name + QStringLiteral(".prj"));
        const QFileInfo project(project_path);
        if (!project.exists()) {
            log_line(function, QStringLiteral("no project : ") + project_path);
            continue;
        }
        // The first entry for a path wins, so a project listed twice gives one row and is updated
        // once.
        if (project_paths.contains(project_path)) {
            log_line(function, QStringLiteral("project listed twice : ") + project_path);
            continue;
        }
        project_paths.insert(project_path);
        QString project_folder = project_path;
        // A .prj entry can be a folder, used as it stands, or a file, which is first resolved to
        // the folder it leads to. A file that resolves to nothing is passed over.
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
        // Numbers are compared as text, so the register and the list of projects in use must write
        // them alike: "7" does not match "07".
        listing.copies.append({number, name, copy, in_use.contains(number)});
    }
    return listing;
}

// Can be called again on the same listing to learn what is in use at that moment; the answer suits
// the in_use_now argument of update_project_copies().
QStringList projects_in_use(const ProjectListing &listing)
{
    if (!listing.locks_apply || listing.register_folder.isEmpty())
        return {};
    return get_project_use(listing.register_folder);
}

// Each row ends in updated, ignored or failures, except one without a name or path, which is only
// logged. An unreadable catalog gives a single failure, and no project is touched.
ProjectUpdate update_project_copies(const QString &catalog_path, const QList<ProjectCopy> &copies,
                                    const QStringList &in_use_now)
{
    const QString function = QStringLiteral("update_action");
    ProjectUpdate update;
    QFile catalog(catalog_path);
    if (!catalog.open(QIODevice::ReadOnly)) {
        // Saved at once, because the logging that follows may change errno.
        const int reason = errno;
        log_line(function, catalog_path + QStringLiteral(" : ") + catalog.errorString());
        update.failures.append(
            QCoreApplication::translate("CatalogUpdaterWidget",
                                        "Le catalogue %1 n'a pas pu être lu : %2")
                .arg(catalog_path, file_error_reason(reason)));
        return update;
    }
    // Read once for the whole run, so every project receives the same bytes even if the file
    // changes meanwhile.
    const QByteArray content = catalog.readAll();
    catalog.close();
    const QString display_file = get_catalog_setting_display_file(catalog_path);
    const QString path_file = get_catalog_setting_path_file(catalog_path);
    QList<SideFile> sides;
    // Only side files that exist are passed on. A project's own display or path file is left as it
    // is when the open catalog has none to put in its place.
    if (!display_file.isEmpty() && QFileInfo(display_file).isFile())
        sides.append({display_file, true});
    if (!path_file.isEmpty() && QFileInfo(path_file).isFile())
        sides.append({path_file, false});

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
        const QString failure = update_one_copy(content, sides, copy.path);
        if (failure.isEmpty()) {
            update.updated.append(copy.name);
            continue;
        }
        log_line(function, copy.name + QStringLiteral(" : ") + failure);
        update.failures.append(
            QCoreApplication::translate("CatalogUpdaterWidget",
                                        "Le projet %1 n'a pas été mis à jour : %2")
                .arg(copy.name, failure));
    }
    return update;
}
