#pragma once

// Values are ordered_json; QString converts to and from it through jsontools.h.
#include "jsontools.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

// The settings store: each group is one JSON file, "<name>.ini" in the user settings folder.
// Nothing is kept in memory: every read goes to the file and merges it with the group's
// defaults (settingsgroups.h), every save that changes the file copies the old one into the
// folder "Backup" and writes the new one through a temporary file; a refused copy refuses the
// save. Failures are never thrown: a read gives the defaults (logged), a save gives false and
// is told once, naming the file and the reason, unless a SettingsSaveFailures gathers it.

// Numbered copies kept per group in the settings folder's "Backup" folder.
constexpr int settings_backup_limit = 5;

// "<name>.ini" in the settings folder; empty when there is no settings folder or no name.
QString settings_file_path(const QString &file_name);

// The document merged over the defaults, in the defaults' key order: a default key takes the
// document's value only when it has the same JSON type (a whole-number default also takes
// true and false but no number with a fraction or exponent; a boolean default takes only true
// and false); keys unknown to the defaults follow, in document order.
nlohmann::ordered_json settings_merge(const nlohmann::ordered_json &defaults,
                                      const nlohmann::ordered_json &document);

// The group merged with its defaults; the defaults when the file is missing or damaged, and
// an empty map for a list group.
nlohmann::ordered_json settings_read(const QString &file_name);

// One key of settings_read(); nothing when neither the file nor the defaults hold it.
std::optional<nlohmann::ordered_json> settings_get(const QString &file_name,
                                                   const QString &info_name);

// Writes a whole group (a map, or a list for the list groups) after backing up the old file.
bool settings_save(const QString &file_name, const nlohmann::ordered_json &config_datas);
// The same as one step of an action that tells its failure once: nothing is told here, a
// refused backup refuses the write, and a failure gives false with one sentence naming the
// file and the reason in *error.
bool settings_save(const QString &file_name, const nlohmann::ordered_json &config_datas,
                   QString *error);

// Sets one key of the merged group and saves it; false, without writing, for a key that
// neither the file nor the defaults hold.
bool settings_save_value(const QString &file_name, const QString &key_name,
                         const nlohmann::ordered_json &value);

// The texts of a list group; with `ele_add` the element is appended when missing, else with
// `ele_del` its first occurrence is removed, and the changed list is saved. A list that
// cannot be read gives the empty list and takes no change.
QStringList settings_list(const QString &file_name,
                          const std::optional<QString> &ele_add = std::nullopt,
                          const std::optional<QString> &ele_del = std::nullopt);

// At start: writes every missing group file from its defaults and every missing room
// favourites file with the default rooms of its language. Existing files are never touched.
// Files that cannot be written are told together, once.
void settings_verifications();

// While one lives (on the thread that made it), the settings saves that fail are not told but
// kept here with what they were to write, so that an action writing several groups (closing a
// window, closing the program) tells them once and can try them again. The innermost one
// keeps them, and hands what it still holds to the one around it when it ends.
class SettingsSaveFailures
{
public:
    SettingsSaveFailures();
    ~SettingsSaveFailures();
    SettingsSaveFailures(const SettingsSaveFailures &) = delete;
    SettingsSaveFailures &operator=(const SettingsSaveFailures &) = delete;

    bool empty() const { return m_failures.isEmpty(); }
    // One sentence per group not written, naming its file and the reason.
    QStringList sentences() const;
    // Saves each group not written again; true when all are written now.
    bool retry();
    // Tells the groups not written in one message, unless an outer one will; then forgets them.
    void tell();
    void clear() { m_failures.clear(); }

    // Called by the store.
    void failed(const QString &file_name, const nlohmann::ordered_json &content,
                const QString &sentence);
    void written(const QString &file_name);

private:
    struct Failure
    {
        QString file_name;
        nlohmann::ordered_json content;
        QString sentence;
    };
    QList<Failure> m_failures;
    SettingsSaveFailures *m_outer = nullptr;
};
