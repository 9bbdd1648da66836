/*
 * Decides what a file or folder picker shows and accepts, without opening one. Filters become
 * dialog texts and a flat lower-case suffix list, against which a chosen name is then tested.
 * Start folder, extra places and remembered folder all pass through the path helpers, so that
 * folders are compared and stored in one form. The side bar labels are worked out from the folder
 * texts alone, without asking the disk.
 */
#include "pickerrules.h"

#include "logger.h"
#include "maindatas.h"
#include "pathtools.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Compared as an exact text: a filter admits every file only when it holds this very entry.
const QString any_extension = QStringLiteral(".*");

// "*" ahead of an extension written with its dot; any other entry as it stands.
QString as_pattern(const QString &extension)
{
    return extension.startsWith(QLatin1Char('.')) ? QLatin1Char('*') + extension : extension;
}

// The folder names of a path from the folder itself upwards: "/a/b/c/" gives c, b, a.
QStringList names_upwards(const QString &folder)
{
    // cleanPath drops the closing separator and resolves "." and "..", and the empty part before a
    // leading "/" is skipped. The root therefore gives an empty list, which callers read with
    // value() rather than at().
    QStringList names = QDir::cleanPath(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    std::reverse(names.begin(), names.end());
    return names;
}

} // namespace

PickerFilters picker_default_filters()
{
    return {{QCoreApplication::translate("tools", "Tous"), {any_extension}}};
}

QStringList picker_filter_texts(const PickerFilters &filters)
{
    QStringList texts;
    for (const auto &filter : filters) {
        QStringList patterns;
        for (const QString &extension : filter.second)
            patterns.append(as_pattern(extension));
        texts.append(filter.first + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                     QLatin1Char(')'));
    }
    return texts;
}

QStringList picker_suffix_list(const PickerFilters &filters)
{
    QStringList suffixes;
    for (const auto &filter : filters) {
        for (const QString &extension : filter.second)
            suffixes.append(extension.toLower());
    }
    return suffixes;
}

bool picker_suffix_ok(const QStringList &suffix_list, const QString &path)
{
    // Tested before the suffix is read, so that a file without extension passes here although it
    // is refused below.
    if (suffix_list.contains(any_extension))
        return true;
    // The list must already be in lower case, as picker_suffix_list makes it, since only the
    // path's side is lowered here: "PLAN.XML" is looked up as ".xml".
    const QString suffix = QFileInfo(path).suffix();
    return !suffix.isEmpty() && suffix_list.contains(QLatin1Char('.') + suffix.toLower());
}

PickerStart picker_start(const QString &current_path, const QString &remembered_path,
                         const QString &default_path)
{
    for (const QString &candidate : {current_path, remembered_path, default_path}) {
        const QString path = path_to_str(candidate);
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        // For a folder find_filename gives the empty text, so no name is proposed.
        return {find_folder_path(path), find_filename(path)};
    }
    // The export folder is returned as it stands, without the existence test the candidates went
    // through.
    return {app_export_path, QString()};
}

QStringList picker_places(const QStringList &shortcuts_list)
{
    QStringList places;
    for (auto entry = shortcuts_list.crbegin(); entry != shortcuts_list.crend(); ++entry) {
        const QString path = path_to_str(*entry);
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        const QString folder = find_folder_path(path);
        // The folder is empty for a path that exists but is neither file nor folder. Of two
        // spellings differing only in case, the one nearest the end of the given list is kept,
        // since the walk goes backwards.
        if (!folder.isEmpty() && !places.contains(folder, Qt::CaseInsensitive))
            places.append(folder);
    }
    return places;
}

QString picker_remembered_folder(const QString &setting_name, const QString &setting_infos,
                                 const QString &default_path)
{
    if (setting_name.isEmpty())
        return default_path;
    const std::optional<nlohmann::ordered_json> value = settings_get(setting_name, setting_infos);
    // The type is tested before the text is taken: a number or a list stored under the key counts
    // as no folder.
    return value && value->is_string() ? json_text(*value) : default_path;
}

bool picker_remember_folder(const QString &setting_name, const QString &setting_infos,
                            const QString &chosen_path)
{
    // An empty path is caught first, since find_folder_path would log it as well. The outer
    // path_to_str takes off the "/" that find_folder_path puts at the end.
    const QString folder =
        path_to_str(chosen_path).isEmpty() ? QString() : path_to_str(find_folder_path(chosen_path));
    if (setting_name.isEmpty() || folder.isEmpty()) {
        logger.print({QStringLiteral("tools"), QStringLiteral("Browser"),
                      QStringLiteral("save_datas"),
                      QStringLiteral("no folder to remember : ") + chosen_path});
        return false;
    }
    return settings_save_value(setting_name, setting_infos, folder);
}

QStringList picker_place_labels(const QStringList &folders)
{
    QVector<QStringList> upwards;
    QHash<QString, QVector<int>> by_name;
    for (int index = 0; index < folders.size(); ++index) {
        upwards.append(names_upwards(folders.at(index)));
        const QString name = upwards.last().value(0);
        // Nameless entries join no group, so that several of them are not treated as folders
        // sharing a name; they keep their row in `upwards`, whose indexes must match those of
        // `folders`.
        if (!name.isEmpty())
            by_name[name.toLower()].append(index);
    }
    QStringList labels;
    // Every label must be in place before the groups are treated, because they extend labels by
    // index. The hash's order does not matter, each index being in one group at most.
    for (const QStringList &names : qAsConst(upwards))
        labels.append(names.value(0));
    for (const QVector<int> &members : qAsConst(by_name)) {
        if (members.size() < 2)
            continue;
        // The nearest level above the shared name where every member's folder differs.
        int deepest = 0;
        for (int member : members)
            deepest = qMax(deepest, upwards.at(member).size());
        // Level 0 is the shared name itself. For "/h/Etc/Q" and "/h/Std/Q", level 1 gives "etc"
        // and "std", two names for two members, so it is chosen. When no level tells all members
        // apart, as for the same folder given twice, the plain names stay.
        for (int level = 1; level < deepest; ++level) {
            QSet<QString> seen;
            for (int member : members)
                seen.insert(upwards.at(member).value(level).toLower());
            if (seen.size() != members.size())
                continue;
            for (int member : members) {
                const QString above = upwards.at(member).value(level);
                // A member too short for the level gives an empty name, which counts as one
                // distinct value: "/Q" and "/a/Q" become "Q" and "Q (a)".
                if (!above.isEmpty())
                    labels[member] += QStringLiteral(" (") + above + QLatin1Char(')');
            }
            break;
        }
    }
    return labels;
}
