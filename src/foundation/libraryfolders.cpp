/*
 * Finds the external databases' folders from the saved library settings, keeping only paths that
 * still exist as folders once converted by HostPath::to_native(). The settings come first for
 * get_zorv_path(), and the ini file is read only when they give nothing.
 */
#include "libraryfolders.h"

#include "jsontools.h"
#include "platform/hostpath.h"
#include "settingsgroups.h"
#include "settingsstore.h"
#include "textfiles.h"

#include <QFileInfo>

namespace {

// An empty result stands for unset, unconvertible and missing alike, so callers need one test;
// otherwise the path ends with one added or existing slash.
QString existing_folder(const QString &text)
{
    if (text.isEmpty())
        return QString();
    const QString folder = HostPath::to_native(text);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString get_zorv_path()
{
    // A missing key gives null, which json_text() turns into an empty text.
    const QString saved = existing_folder(json_text(
        settings_read(library_setting_file).value("path_zorv", nlohmann::ordered_json())));
    if (!saved.isEmpty())
        return saved;

    const QString ini = HostPath::to_native(welmar_ini_path);
    if (ini.isEmpty() || !QFileInfo(ini).isFile())
        return QString();
    const QStringList lines = read_file_to_list(ini);
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("PrjDir=")))
            continue;
        // remove() edits in place, hence the copy of the line. A line whose folder does not exist
        // is passed over, so a later one can still serve.
        const QString folder =
            existing_folder(QString(line).remove(QStringLiteral("PrjDir=")).trimmed());
        if (!folder.isEmpty())
            return folder;
    }
    return QString();
}

void get_bdd_paths(QStringList &shortcuts, bool short_list)
{
    static const char *const short_keys[] = {"path_cat", "path_pravia", "path_zorv"};
    static const char *const long_keys[] = {"path_excel", "path_favorites", "path_gimi",
                                            "path_velkor", "path_open"};
    const nlohmann::ordered_json settings = settings_read(library_setting_file);
    auto append = [&](const char *key) {
        const QString value = json_text(settings.value(key, nlohmann::ordered_json()));
        const QString folder = value.isEmpty() ? QString() : HostPath::to_native(value);
        // Duplicates are compared as exact text, including entries the caller already had.
        if (!folder.isEmpty() && !shortcuts.contains(folder) && QFileInfo(folder).isDir())
            shortcuts.append(folder);
    };
    for (const char *key : short_keys)
        append(key);
    if (short_list)
        return;
    for (const char *key : long_keys)
        append(key);
}
