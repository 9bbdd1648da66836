/*
 * Reads the stored list of libraries into entries, writes entries back as JSON, and holds the
 * rules for paths, tab order, titles and folder keys that go with the list. A read runs from the
 * settings file through json_parse to library_config_parse, which keeps the usable members; a
 * damaged file is copied aside instead. The "use" number ties the two directions together:
 * library_config_document writes the tab position there, and library_tabs_order sorts by it after
 * the next read. The functions share no state, so they can be called in any order.
 */
#include "libraryconfig.h"

#include "foundation/atomicwrite.h"
#include "foundation/databasekinds.h"
#include "foundation/fileerrors.h"
#include "foundation/formats.h"
#include "foundation/jsontools.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "platform/hostpath.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

using json = nlohmann::ordered_json;

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("library"), QStringLiteral("LibraryConfig"), function, detail});
}

// An absent member and a null one both read as empty text, so the caller needs a single test.
QString member_text(const json &member, const char *key)
{
    const auto found = member.find(key);
    if (found == member.end() || found->is_null())
        return QString();
    return json_text(*found);
}

// Anything but 0, false or nothing counts as in use: earlier versions wrote true and false.
bool member_used(const json &member)
{
    const auto found = member.find("use");
    if (found == member.end() || found->is_null())
        return false;
    if (found->is_boolean())
        return found->get<bool>();
    if (found->is_number())
        return found->get<double>() != 0.0;
    // Text, a list or a map counts as in use whatever it holds, even "0".
    return true;
}

// The stored tab position of a member in use; 0 when it has none (a legacy true).
int member_tab_position(const json &member)
{
    const auto found = member.find("use");
    if (found == member.end() || !found->is_number())
        return 0;
    const double position = found->get<double>();
    // The cap comes before the conversion because a double beyond the range of int has no defined
    // int value. So 3.7 gives 3, 1e12 gives 1000000, and 0.5 or -2 gives 0, an unknown position.
    return position >= 1 ? int(qMin(position, 1e6)) : 0;
}

// A free name "library_config - damaged[ n].ini" in the settings backup folder.
QString damaged_copy_path(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath() + QStringLiteral("/Backup");
    QDir().mkpath(folder);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString candidate = folder + QLatin1Char('/') + info.completeBaseName() +
                        QStringLiteral(" - damaged ") + stamp + QStringLiteral(".ini");
    // The stamp is exact to the second, so copies made within one second would share a name; " 1",
    // " 2" and so on are tried until one is free.
    for (int number = 1; QFileInfo::exists(candidate); ++number)
        candidate = folder + QLatin1Char('/') + info.completeBaseName() +
                    QStringLiteral(" - damaged ") + stamp + QStringLiteral(" ") +
                    QString::number(number) + QStringLiteral(".ini");
    return candidate;
}

} // namespace

// Judges the kind alone; library_config_parse tests the path and its presence on disk itself.
bool library_kind_valid(const QString &kind)
{
    return bdd_kind_index(kind) >= 0;
}

bool library_is_url(const QString &path)
{
    // The prefix covers https too, and the case of the letters matters.
    return path.startsWith(QLatin1String("http"));
}

QString library_native_path(const QString &stored_path)
{
    if (stored_path.isEmpty() || library_is_url(stored_path))
        return stored_path;
    if (HostPath::is_host_form(stored_path))
        return HostPath::to_native(stored_path);
    return stored_path;
}

QString library_stored_path(const QString &path)
{
    if (path.isEmpty())
        return path;
    if (library_is_url(path)) {
        // QString::replace changes the string in place, hence the copy of the constant argument.
        QString address = path;
        return address.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    QString stored = HostPath::is_host_form(path) ? path : HostPath::to_host(path);
    // A path that still has no host form after to_host keeps its slashes: on a Unix system a
    // backslash is an ordinary character of a file name, not a separator.
    if (HostPath::is_host_form(stored))
        stored.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return stored;
}

LibraryConfigRead library_config_parse(const json &document,
                                       const std::function<bool(const QString &)> &exists)
{
    LibraryConfigRead result;
    // Anything but a map gives an empty result with damaged still false; library_config_read
    // raises that flag itself.
    if (!document.is_object())
        return result;
    for (auto member = document.begin(); member != document.end(); ++member) {
        const QString title = QString::fromStdString(member.key());
        if (!member.value().is_object()) {
            log_line(QStringLiteral("library_config_parse"),
                     QStringLiteral("not a map : ") + title);
            continue;
        }
        LibraryEntry entry;
        entry.title = title;
        entry.path = member_text(member.value(), "path");
        entry.kind = member_text(member.value(), "type");
        // Must come before the kind is checked, so that the legacy name is judged and kept as the
        // present one.
        if (entry.kind == bdd_type_xml_legacy)
            entry.kind = bdd_type_xml;
        if (entry.path.isEmpty() || !library_kind_valid(entry.kind))
            continue;
        if (!library_is_url(entry.path) && !exists(entry.path))
            continue;
        // Tested after the kind and the presence on disk, so fic_titles names just the tables that
        // would otherwise have been kept.
        if (entry.path.endsWith(QLatin1String(".FIC"), Qt::CaseInsensitive)) {
            result.fic_titles.append(title);
            continue;
        }
        entry.used = member_used(member.value());
        entry.tab_position = entry.used ? member_tab_position(member.value()) : 0;
        result.entries.append(entry);
    }
    return result;
}

LibraryConfigRead library_config_read()
{
    const QString path = settings_file_path(library_config_file);
    const auto exists = [](const QString &stored) {
        const QString native = library_native_path(stored);
        return !native.isEmpty() && QFileInfo::exists(native);
    };
    // No settings file is the normal state before a first save: an empty list, not a damaged one.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return library_config_parse(json::object(), exists);

    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    const json document = json_parse(bytes);
    // A failed open or read also leads to the damaged branch, as file.error() is then set, so the
    // list is not mistaken for an empty one.
    if (!file.error() && !document.is_discarded() && document.is_object())
        return library_config_parse(document, exists);

    // Keep the user's list: a copy of the damaged file that no backup rotation removes.
    LibraryConfigRead result;
    result.damaged = true;
    const QString copy = damaged_copy_path(path);
    QString reason;
    if (copy_file_atomic(path, copy, &reason))
        result.backup_path = copy;
    else
        result.copy_failure = file_write_failure(copy, reason);
    log_line(QStringLiteral("library_config_read"),
             QStringLiteral("damaged : ") + path + QStringLiteral(" -- copy : ") + copy);
    return result;
}

QVector<LibraryEntry> library_tabs_order(const QVector<LibraryEntry> &entries)
{
    QVector<LibraryEntry> used;
    for (const LibraryEntry &entry : entries) {
        if (entry.used)
            used.append(entry);
    }
    // Entries without a position rank as the largest int and so go last. Positions 3, 0, 1, 0 come
    // out as 1, 3, then the two zeros in file order, which the stable sort keeps.
    const auto rank = [](const LibraryEntry &entry) {
        return entry.tab_position > 0 ? entry.tab_position : std::numeric_limits<int>::max();
    };
    std::stable_sort(used.begin(), used.end(),
                     [&rank](const LibraryEntry &left, const LibraryEntry &right) {
                         return rank(left) < rank(right);
                     });
    return used;
}

json library_config_document(const QVector<LibraryEntry> &entries,
                             const std::function<int(const QString &)> &tab_position)
{
    json document = json::object();
    for (const LibraryEntry &entry : entries) {
        json member = json::object();
        member["path"] = entry.path;
        member["type"] = entry.kind;
        // member_used reads 0 as off, so an entry in use for which tab_position gives 0 is read
        // back as not in use.
        member["use"] = entry.used ? tab_position(entry.title) : 0;
        // The title is the key: of two entries with the same title, one member remains, at the
        // first one's place with the later one's values.
        document[entry.title.toStdString()] = member;
    }
    return document;
}

QString library_folder_key(const QString &kind)
{
    if (kind == bdd_type_xml)
        return QStringLiteral("path_cat");
    if (kind == bdd_type_excel || kind == bdd_type_csv)
        return QStringLiteral("path_excel");
    if (kind == bdd_type_fav)
        return QStringLiteral("path_favorites");
    if (kind == bdd_type_zorv || kind == bdd_type_zorv_c)
        return QStringLiteral("path_zorv");
    if (kind == bdd_type_velkor)
        return QStringLiteral("path_velkor");
    if (kind == bdd_type_pravia_e || kind == bdd_type_pravia_a)
        return QStringLiteral("path_pravia");
    if (kind == bdd_type_gimi)
        return QStringLiteral("path_gimi");
    // Kinds without a folder of their own share this key, which LibraryModify::save_settings also
    // falls back on.
    return QStringLiteral("path_open");
}

QString library_unique_title(const QString &proposal, const QStringList &upper_titles,
                             const QString &default_base)
{
    const QString base = proposal.isEmpty() ? default_base + QStringLiteral(" 01") : proposal;
    return find_new_title(base, upper_titles);
}

QString library_tab_tooltip(const QString &title, int tab_index)
{
    // Index 1 gives " (F7)" and 6 gives " (F12)", the last function key named; a negative index,
    // or one above 6, leaves the bare title.
    if (tab_index > 6 || tab_index < 0)
        return title;
    return title + QStringLiteral(" (F") + QString::number(tab_index + 6) + QLatin1Char(')');
}
