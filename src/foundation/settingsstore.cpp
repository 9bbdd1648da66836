/*
 * Reads and writes the settings groups as JSON files in the settings folder. A read starts from
 * the group's defaults and lays over them the file's values of an accepted type, so a missing or
 * damaged file still gives usable settings. Saves go through the two-argument settings_save(),
 * which reports a failure to the user at once, or hands it to the innermost SettingsSaveFailures
 * living on the thread. Such gatherers nest: an inner one passes what it holds to the outer one
 * when it ends, and the outermost tells everything in one message.
 */
#include "settingsstore.h"

#include "fileerrors.h"
#include "icons.h"
#include "jsontools.h"
#include "languages.h"
#include "logger.h"
#include "maindatas.h"
#include "roomdefaults.h"
#include "roomtables.h"
#include "settingsgroups.h"
#include "usermessage.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

using json = nlohmann::ordered_json;

namespace {

// The failures gatherer of this thread, when one lives.
thread_local SettingsSaveFailures *gathering = nullptr;

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), function, detail});
}

// A default's type decides which values the file may give it.
bool type_accepted(const json &default_value, const json &value)
{
    // The exact JSON types are too narrow here: the parser stores 0 as unsigned and -8 as signed,
    // so a window position of -8 would be refused for a default of 0. is_number_integer() covers
    // both. A boolean passes for an integer, but not the reverse.
    if (default_value.is_number_integer())
        return value.is_number_integer() || value.is_boolean();
    if (default_value.is_boolean())
        return value.is_boolean();
    return default_value.type() == value.type();
}

// The group's file parsed; a discarded value when it is missing, unreadable or not JSON.
json read_document(const QString &path, const QString &function)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        log_line(function,
                 QStringLiteral("error : ") + path + QStringLiteral(" -- ") + file.errorString());
        // Discarded, not null: null is valid JSON that a file may really contain.
        return json(json::value_t::discarded);
    }
    json document = json_parse(file.readAll());
    if (document.is_discarded())
        log_line(function, QStringLiteral("error : not JSON -- ") + path);
    return document;
}

} // namespace

QString settings_file_path(const QString &file_name)
{
    if (file_name.isEmpty() || app_settings_path.isEmpty())
        return QString();
    // The folder is joined without a separator, so app_settings_path has to end with one.
    return app_settings_path + file_name + QStringLiteral(".ini");
}

json settings_merge(const json &defaults, const json &document)
{
    json result = defaults.is_object() ? defaults : json::object();
    if (!document.is_object())
        return result;
    // Keys without a default are kept, after the known ones. A value of the wrong type is skipped,
    // so its default stays: "width": "wide" leaves 800. Only the top level is merged; a nested map
    // from the file replaces the default one whole.
    for (const auto &[key, value] : document.items()) {
        const auto found = defaults.find(key);
        if (found == defaults.end() || type_accepted(*found, value))
            result[key] = value;
    }
    return result;
}

json settings_read(const QString &file_name)
{
    json defaults = settings_defaults(file_name);
    if (defaults.is_null())
        defaults = json::object();
    if (defaults.is_array()) {
        log_line(QStringLiteral("settings_read"), QStringLiteral("list group : ") + file_name);
        // List groups are read with settings_list(); callers here count on a map.
        return json::object();
    }
    if (file_name.isEmpty()) {
        log_line(QStringLiteral("settings_read"), QStringLiteral("no group name"));
        return defaults;
    }
    const QString path = settings_file_path(file_name);
    // A file not yet written is a normal case and is not logged.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return defaults;

    const json document = read_document(path, QStringLiteral("settings_read"));
    if (document.is_discarded())
        return defaults;
    if (!document.is_object()) {
        log_line(QStringLiteral("settings_read"), QStringLiteral("not a map : ") + path);
        return defaults;
    }
    return settings_merge(defaults, document);
}

std::optional<json> settings_get(const QString &file_name, const QString &info_name)
{
    const json datas = settings_read(file_name);
    const auto found = datas.find(info_name.toStdString());
    // Since defaults are merged in, this means that neither the defaults nor the file know the
    // key.
    if (found == datas.end())
        return std::nullopt;
    return *found;
}

bool settings_save(const QString &file_name, const json &config_datas)
{
    // What no user can act on is only logged.
    if (file_name.isEmpty()) {
        log_line(QStringLiteral("settings_save"), QStringLiteral("no group name"));
        return false;
    }
    if (!config_datas.is_object() && !config_datas.is_array()) {
        log_line(QStringLiteral("settings_save"),
                 QStringLiteral("neither a map nor a list : ") + file_name);
        return false;
    }
    if (settings_file_path(file_name).isEmpty()) {
        log_line(QStringLiteral("settings_save"), QStringLiteral("no settings folder"));
        return false;
    }
    QString error;
    // The third argument selects the overload that only returns the error text. Whether to gather
    // or show it is decided here.
    if (settings_save(file_name, config_datas, &error)) {
        if (gathering)
            gathering->written(file_name);
        return true;
    }
    if (gathering)
        gathering->failed(file_name, config_datas, error);
    else
        show_user_message(error, error_icon);
    return false;
}

bool settings_save(const QString &file_name, const json &config_datas, QString *error)
{
    const QString path = settings_file_path(file_name);
    // Checked again because this overload can also be called directly.
    if (path.isEmpty() || (!config_datas.is_object() && !config_datas.is_array())) {
        log_line(QStringLiteral("settings_save"), QStringLiteral("not written : ") + file_name);
        if (error)
            *error =
                file_write_failure(file_name + QStringLiteral(".ini"), file_error_reason(ENOENT));
        return false;
    }
    // A save that changes nothing writes nothing: opening a catalog does not push the backups
    // round.
    const QByteArray content = json_dump(config_datas);
    QFile current(path);
    // The sizes are compared first, so the file is read only when they agree.
    if (current.open(QIODevice::ReadOnly) && current.size() == content.size() &&
        current.readAll() == content)
        return true;
    // Closed before the save, as Windows can refuse to replace a file that is still open.
    current.close();
    QString reason;
    if (json_save_file(path, config_datas, settings_backup_limit, &reason))
        return true;
    log_line(QStringLiteral("settings_save"), QStringLiteral("error : ") + reason);
    if (error)
        *error = reason;
    return false;
}

bool settings_save_value(const QString &file_name, const QString &key_name, const json &value)
{
    // The merged map is what gets saved, so the file afterwards also holds the defaults it lacked.
    // Pass a value of the default's type, since the next settings_read() drops any other.
    json datas = settings_read(file_name);
    const std::string key = key_name.toStdString();
    if (!datas.contains(key)) {
        log_line(QStringLiteral("settings_save_value"),
                 QStringLiteral("unknown key : ") + file_name + QStringLiteral(" -- ") + key_name);
        return false;
    }
    datas[key] = value;
    return settings_save(file_name, datas);
}

QStringList settings_list(const QString &file_name, const std::optional<QString> &ele_add,
                          const std::optional<QString> &ele_del)
{
    const QString path = settings_file_path(file_name);
    if (path.isEmpty()) {
        log_line(QStringLiteral("settings_list"), QStringLiteral("no settings folder or name"));
        return {};
    }
    json list;
    if (QFileInfo::exists(path)) {
        list = read_document(path, QStringLiteral("settings_list"));
    } else {
        // Removed since start: the group starts again from its defaults.
        list = settings_defaults(file_name);
    }
    // Also reached for an unreadable file. Returning before any save leaves its content on disk as
    // it was, even when an element was to be added.
    if (!list.is_array()) {
        log_line(QStringLiteral("settings_list"), QStringLiteral("not a list : ") + file_name);
        return {};
    }

    bool changed = false;
    // An addition takes precedence: when both arguments are given, nothing is removed. An element
    // already present is not added twice, and a removal takes out the first match only.
    if (ele_add) {
        const json element = *ele_add;
        if (std::find(list.begin(), list.end(), element) == list.end()) {
            list.push_back(element);
            changed = true;
        }
    } else if (ele_del) {
        const auto found = std::find(list.begin(), list.end(), json(*ele_del));
        if (found != list.end()) {
            list.erase(found);
            changed = true;
        }
    }
    if (changed)
        settings_save(file_name, list);
    // Includes the change even when its save failed.
    return json_text_list(list);
}

void settings_verifications()
{
    if (app_settings_path.isEmpty()) {
        log_line(QStringLiteral("settings_verifications"), QStringLiteral("no settings folder"));
        return;
    }
    // Must live before the first save: from here on failures are collected, and one message at the
    // end replaces one per file.
    SettingsSaveFailures failures;
    for (const SettingsGroup &group : settings_names()) {
        if (!QFileInfo::exists(settings_file_path(group.name)))
            settings_save(group.name, group.defaults);
    }
    // Each language's favourites hold its own room names.
    for (const QString &language : language_codes()) {
        const QString name = room_config_name(language);
        if (QFileInfo::exists(settings_file_path(name)))
            continue;
        const json rooms = get_room_defaut_dict(default_room_version, language);
        // A short map is not saved, because an existing file is skipped at every later start and
        // would never be completed.
        if (rooms.size() != std::size_t(translation_room_count)) {
            log_line(QStringLiteral("settings_verifications"),
                     QStringLiteral("room defaults incomplete : ") + language);
            continue;
        }
        settings_save(name, rooms);
    }
    failures.tell();
}

// Puts itself in front of the current gatherer and remembers it. Gatherers must therefore end in
// reverse order of creation, on the thread that made them, as local variables do.
SettingsSaveFailures::SettingsSaveFailures() : m_outer(gathering)
{
    gathering = this;
}

SettingsSaveFailures::~SettingsSaveFailures()
{
    // Restored first, so that later saves report to the outer gatherer.
    gathering = m_outer;
    if (m_outer) {
        for (const Failure &failure : qAsConst(m_failures))
            m_outer->failed(failure.file_name, failure.content, failure.sentence);
    }
}

void SettingsSaveFailures::tell()
{
    // An inner gatherer stays silent and keeps its entries, which its destructor then hands
    // outwards.
    if (m_outer || m_failures.isEmpty())
        return;
    // A folder that refuses one file mostly refuses them all: the first, the others below.
    const QStringList texts = sentences();
    show_user_message(texts.first(), error_icon,
                      texts.size() > 1 ? QVariant(texts.mid(1)) : QVariant(), true);
    m_failures.clear();
}

QStringList SettingsSaveFailures::sentences() const
{
    QStringList texts;
    for (const Failure &failure : m_failures)
        texts.append(failure.sentence);
    return texts;
}

bool SettingsSaveFailures::retry()
{
    // A copy is walked because each failing save appends to m_failures again. Starting from an
    // empty list makes what remains at the end exactly the saves that still fail.
    const QList<Failure> earlier = m_failures;
    m_failures.clear();
    // The saves go through the store again, and come back here when they fail.
    SettingsSaveFailures *const outer = gathering;
    gathering = this;
    for (const Failure &failure : earlier)
        settings_save(failure.file_name, failure.content);
    gathering = outer;
    return m_failures.isEmpty();
}

void SettingsSaveFailures::failed(const QString &file_name, const json &content,
                                  const QString &sentence)
{
    // Drops an older failure of the same file, so a retry writes the latest content: A, B, then A
    // again leaves B, A.
    written(file_name);
    m_failures.append({file_name, content, sentence});
}

void SettingsSaveFailures::written(const QString &file_name)
{
    // Runs backwards so that a removal does not shift the entries still to be visited.
    for (int index = m_failures.size() - 1; index >= 0; --index) {
        if (m_failures.at(index).file_name == file_name)
            m_failures.removeAt(index);
    }
}
