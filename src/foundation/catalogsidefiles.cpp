/*
 * Finds, migrates, reads and writes the settings files kept beside a catalog. A catalog path is
 * turned into its side folder, then into a file of that folder; both steps rename what still bears
 * an older name when the new one is absent, so merely asking for a path can change the disk.
 * Reading the path file passes the folder, version and code attribute through checks, and a
 * missing or older file is written back as JSON on the way. Failures are logged and come out as an
 * empty path, false or default values.
 */
#include "catalogsidefiles.h"

#include "attributedefault.h"
#include "backup.h"
#include "filerename.h"
#include "hostprojects.h"
#include "jsontools.h"
#include "logger.h"
#include "pathtools.h"
#include "platform/hostpath.h"
#include "textfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using json = nlohmann::ordered_json;

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), function, detail});
}

// Removes every trailing separator of either kind but keeps a lone one: "/data/A.prj//" gives
// "/data/A.prj", and "/" stays the root.
QString without_separator(QString path)
{
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return path;
}

// An empty folder (no Std folder found) stays empty rather than becoming the root.
QString with_separator(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

bool is_xml_name(const QString &path)
{
    return path.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive);
}

// Renames a legacy side file to its new name, never over a file of that name; false (logged)
// when it cannot.
bool migrate(const QString &from, const QString &to)
{
    // Nothing to migrate counts as success, so the caller goes on to the next file.
    if (!QFileInfo(from).isFile())
        return true;
    QString error;
    if (rename_keeping(from, to, &error))
        return true;
    log_line(QStringLiteral("get_catalog_setting_file"), QStringLiteral("rename error : ") + from +
                                                             QStringLiteral(" -> ") + to +
                                                             QStringLiteral(" : ") + error);
    return false;
}

// The code attribute is the one current at the time of the call, so the defaults can differ from
// one call to the next.
CatalogPaths default_paths(const QString &std_folder, const QString &default_version)
{
    return {with_separator(std_folder), default_version, attribut_default_obj.current};
}

// Hands the settings back whether or not the write succeeded: a catalog in a folder that cannot be
// written still opens with them, and the writer has logged the reason.
CatalogPaths written(const QString &path_file, const CatalogPaths &paths)
{
    write_catalog_paths_file(path_file, paths.user_data_path, paths.tarvelo_version,
                             paths.attribute_default);
    return paths;
}

// The version must match an entry of the installed list exactly; an empty one gives the default
// whatever the list holds.
QString installed_or(const QString &version, const QStringList &installed,
                     const QString &default_version)
{
    return !version.isEmpty() && installed.contains(version) ? version : default_version;
}

} // namespace

QString get_catalog_setting_folder(const QString &catalog_path)
{
    // The separators go first because QFileInfo gives an empty file name for a path ending in "/",
    // and the tests on the name below would then fail.
    const QString path = without_separator(catalog_path);
    if (path.isEmpty()) {
        log_line(QStringLiteral("get_catalog_setting_folder"), QStringLiteral("no path"));
        return QString();
    }
    const QFileInfo info(path);
    const QString name = info.fileName();
    // For these paths the catalog's folder is the parent. The ".xml" test covers a catalog not yet
    // saved, and the two folder names keep a side folder passed in from getting a side folder of
    // its own: "/cat/QLY_settings/" gives "/cat". Any other path is taken as the catalog folder
    // itself.
    const bool inside = info.isFile() || is_xml_name(name) || name == catalog_setting_folder_name ||
                        name == catalog_setting_legacy_folder_name;
    const QString catalog_folder = inside ? info.absolutePath() : info.absoluteFilePath();
    const QString side_folder = catalog_folder + QLatin1Char('/') + catalog_setting_folder_name;

    const QString existing = HostPath::child(catalog_folder, catalog_setting_folder_name);
    // Tested before the legacy folder: once the new folder exists, an old one beside it is no
    // longer looked at.
    if (QFileInfo(existing).isDir())
        return with_separator(existing);

    const QString legacy = HostPath::child(catalog_folder, catalog_setting_legacy_folder_name);
    if (QFileInfo(legacy).isDir()) {
        // A folder's rename never takes the place of a folder that holds anything.
        QString error;
        if (rename_replacing(legacy, side_folder, &error))
            return with_separator(side_folder);
        log_line(QStringLiteral("get_catalog_setting_folder"),
                 QStringLiteral("rename error : ") + legacy + QStringLiteral(" : ") + error);
        // Gives up rather than making a new folder: that folder would be found first on the next
        // call, and the files in the legacy one would never be migrated.
        return QString();
    }
    if (!QDir().mkpath(side_folder)) {
        log_line(QStringLiteral("get_catalog_setting_folder"),
                 QStringLiteral("mkdir error : ") + side_folder);
        return QString();
    }
    return with_separator(side_folder);
}

// Returns the path to use, not a promise that the file is there. The refusals come before the call
// for the side folder, since that call may create it: a path that is no catalog leaves nothing on
// the disk.
QString get_catalog_setting_file(const QString &catalog_path, bool display)
{
    const QString function = QStringLiteral("get_catalog_setting_file");
    if (catalog_path.isEmpty() || path_is_url(catalog_path)) {
        log_line(function, QStringLiteral("not a file path : ") + catalog_path);
        return QString();
    }
    const QFileInfo info(catalog_path);
    // An existing file is accepted whatever its extension, a missing one only when named ".xml",
    // so that a catalog can have its side files before its first save.
    if (!info.isFile() && !is_xml_name(catalog_path)) {
        log_line(function, QStringLiteral("not a catalog : ") + catalog_path);
        return QString();
    }
    // Everything before the last dot: "Maison.v2.xml" gives "Maison.v2", hence
    // "Maison.v2_path.ini". A bare ".xml" gives an empty stem and is refused below.
    const QString stem = info.completeBaseName();
    if (stem.isEmpty()) {
        log_line(function, QStringLiteral("no name : ") + catalog_path);
        return QString();
    }
    const QString side_folder = get_catalog_setting_folder(catalog_path);
    if (side_folder.isEmpty())
        return QString();

    const QString suffix = display ? QStringLiteral("_display") : QStringLiteral("_path");
    const QString new_name = stem + suffix + QStringLiteral(".ini");
    const QString existing = HostPath::child(side_folder, new_name);
    // A file already under the new name wins, and the legacy files are then left alone.
    if (QFileInfo::exists(existing))
        return existing;

    const QString prefix = display ? QStringLiteral("affichage_") : QStringLiteral("chemin_");
    const QString new_path = side_folder + new_name;
    // The ".bak" follows only when the ".ini" moved or was absent, so a failed rename leaves the
    // old pair together for the next call to try again. For "Maison" the path file goes from
    // "chemin_Maison.ini" to "Maison_path.ini". The new path is returned in either case.
    if (migrate(HostPath::child(side_folder, prefix + stem + QStringLiteral(".ini")), new_path))
        migrate(HostPath::child(side_folder, prefix + stem + QStringLiteral(".bak")),
                side_folder + stem + suffix + QStringLiteral(".bak"));
    return new_path;
}

QString get_catalog_setting_path_file(const QString &catalog_path)
{
    return get_catalog_setting_file(catalog_path, false);
}

QString get_catalog_setting_display_file(const QString &catalog_path)
{
    return get_catalog_setting_file(catalog_path, true);
}

// Accepts a folder named ".prj" or ".vxp", or a file of such a name that leads to a project;
// everything else falls back to the Std folder. When no Std folder is known the fallback is empty,
// so callers must allow for an empty result.
QString check_user_datas_path(const QString &user_data_path, const QString &std_folder,
                              const QString &prj_folder)
{
    const QString standard = with_separator(std_folder);
    const QString path = user_data_path.isEmpty()
                             ? QString()
                             : without_separator(HostPath::to_native(user_data_path));
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        log_line(QStringLiteral("check_user_datas_path"),
                 QStringLiteral("missing : ") + user_data_path);
        return standard;
    }
    const QString name = info.fileName();
    // A folder named "std", in any case and at any place, is replaced by the Std folder passed in,
    // so a path stored for another installation does not survive.
    if (info.isDir() && name.compare(QLatin1String("std"), Qt::CaseInsensitive) == 0)
        return standard;
    if (!name.endsWith(QStringLiteral(".prj"), Qt::CaseInsensitive) &&
        !name.endsWith(QStringLiteral(".vxp"), Qt::CaseInsensitive))
        return standard;
    if (info.isDir())
        return with_separator(path);
    // A file, not a folder, is resolved to its project here; an empty answer means none was found.
    const QString project = get_real_path_of_vxp_file(path, prj_folder, false, false);
    return project.isEmpty() ? standard : project;
}

CatalogPaths read_catalog_paths_file(const QString &path_file, const QString &std_folder,
                                     const QString &prj_folder, const QString &default_version,
                                     const QStringList &installed_versions)
{
    const CatalogPaths defaults = default_paths(std_folder, default_version);
    if (path_file.isEmpty())
        return defaults;
    // The file is created on first reading. With no Std folder the writer refuses the empty path,
    // so no file appears and the defaults are still returned.
    if (!QFileInfo(path_file).isFile())
        return written(path_file, defaults);

    QFile file(path_file);
    // A file that cannot be opened takes the discarded value, which is not an object, and so
    // follows the same way as content that is not JSON.
    const json document = file.open(QIODevice::ReadOnly) ? json_parse(file.readAll())
                                                         : json(json::value_t::discarded);
    file.close();
    if (document.is_object()) {
        // What the checks replace is only returned, not written back: a file naming a version that
        // is not installed keeps it, and the version is used again once it is installed.
        CatalogPaths paths;
        paths.user_data_path = check_user_datas_path(
            json_text(document.value("user_data_path", json())), std_folder, prj_folder);
        paths.tarvelo_version = installed_or(json_text(document.value("tarvelo_version", json())),
                                             installed_versions, default_version);
        // A file without this key gets the base attribute, not the current one that a missing file
        // gets: the meaning of an existing catalog must not follow the present setting.
        const auto code = document.find("attribute_default");
        paths.attribute_default = attribut_default_obj.check_number(
            code == document.end() ? QVariant(AttributeDefault::base) : QVariant(json_text(*code)));
        return paths;
    }

    // The older form: the user data folder, then the host version, one per line.
    const QStringList lines = read_file_to_list(path_file);
    // Neither JSON nor the two-line form: the defaults take the file's place.
    if (lines.size() < 2)
        return written(path_file, defaults);
    // Starts from the defaults because the older form has no code attribute; only the folder and
    // the version are then replaced.
    CatalogPaths paths = defaults;
    paths.user_data_path = check_user_datas_path(lines.at(0).trimmed(), std_folder, prj_folder);
    paths.tarvelo_version =
        installed_or(lines.at(1).trimmed(), installed_versions, default_version);
    return written(path_file, paths);
}

namespace {

// The single place that gives the file its shape, used for both the bytes and the saved file so
// that they hold the same settings. An ordered_json keeps insertion order, so the order of the
// assignments is the order of the keys in the file.
json catalog_paths_document(const QString &user_data_path, const QString &tarvelo_version,
                            const QString &attribute_default)
{
    // Stored in the host's form, as the host's own files name folders.
    const QString folder = without_separator(user_data_path);
    json document = json::object();
    // A folder already in the host's form is not converted a second time. It is stored without its
    // final separator, which check_user_datas_path puts back on a project folder when reading.
    document["user_data_path"] =
        HostPath::is_host_form(folder) ? folder : HostPath::to_host(folder);
    document["tarvelo_version"] = tarvelo_version;
    document["attribute_default"] = attribut_default_obj.check_number(attribute_default);
    return document;
}

} // namespace

QByteArray catalog_paths_file_bytes(const QString &user_data_path, const QString &tarvelo_version,
                                    const QString &attribute_default)
{
    return json_dump(catalog_paths_document(user_data_path, tarvelo_version, attribute_default));
}

bool write_catalog_paths_file(const QString &path_file, const QString &user_data_path,
                              const QString &tarvelo_version, const QString &attribute_default,
                              QString *error)
{
    // An empty folder is refused so that it never replaces a stored one. This refusal is only
    // logged and leaves *error as it was.
    if (path_file.isEmpty() || user_data_path.isEmpty()) {
        log_line(QStringLiteral("write_catalog_paths_file"),
                 QStringLiteral("no path : ") + path_file);
        return false;
    }
    const json document =
        catalog_paths_document(user_data_path, tarvelo_version, attribute_default);

    // The former file is copied, not moved, into the backup folder: a failed write then
    // leaves it in place.
    QString reason;
    if (!json_save_file(path_file, document, default_backup_limit, &reason)) {
        log_line(QStringLiteral("write_catalog_paths_file"),
                 QStringLiteral("error : ") + path_file + QStringLiteral(" -- ") + reason);
        if (error)
            *error = reason;
        return false;
    }
    return true;
}
