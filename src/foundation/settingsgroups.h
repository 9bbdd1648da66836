#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <vector>

// The settings groups: one JSON file per group, "<name>.ini" in the user settings folder, read
// merged with the group's defaults. The meaning of the keys belongs to the windows that own
// the groups; this table fixes the names, the kinds and the defaults, which are a file format.

inline const QString app_setting_file = QStringLiteral("app_setting");
inline const QString attribute_setting_file = QStringLiteral("attribute_setting");
inline const QString attribute_config_file = QStringLiteral("attribute_config");
inline const QString cat_list_file = QStringLiteral("cat_open_list");
inline const QString recent_config_file = QStringLiteral("recent_config");
inline const QString formula_setting_file = QStringLiteral("formula_setting");
inline const QString formula_fav_setting_file = QStringLiteral("formula_fav_setting");
inline const QString formula_fav_config_file = QStringLiteral("formula_fav_config");
inline const QString help_setting_file = QStringLiteral("help_setting");
inline const QString library_setting_file = QStringLiteral("library_setting");
inline const QString library_config_file = QStringLiteral("library_config");
inline const QString library_synchro_setting_file = QStringLiteral("library_synchro_setting");
inline const QString library_synchro_config_file = QStringLiteral("library_synchro_config");
inline const QString model_setting_file = QStringLiteral("model_setting");
inline const QString model_config_file = QStringLiteral("model_config");
inline const QString number_setting_file = QStringLiteral("number_setting");
inline const QString replace_setting_file = QStringLiteral("replace_setting");
inline const QString structure_setting_file = QStringLiteral("structure_setting");
// unit_list_file lives with the unit tables (unittables.h).
inline const QString search_setting_file = QStringLiteral("search_setting");
inline const QString update_setting_file = QStringLiteral("update_setting");
inline const QString update_config_file = QStringLiteral("update_config");
inline const QString vob_setting_file = QStringLiteral("vob_setting");
inline const QString warning_setting_file = QStringLiteral("warning_setting");

// Read through the store without defaults; the attribute order window applies these itself.
inline const QString order_setting_file = QStringLiteral("order_setting");
nlohmann::ordered_json order_setting_datas();
// The attribute display order, a ".csv" file of the settings folder kept by its window; this
// is the order when the file is missing.
inline const QString order_config_file = QStringLiteral("order_config");
inline const QStringList order_config_datas = {
    QStringLiteral("207"), QStringLiteral("120"), QStringLiteral("202"), QStringLiteral("209"),
    QStringLiteral("110"), QStringLiteral("118"), QStringLiteral("141"), QStringLiteral("231")};

struct SettingsGroup
{
    QString name;
    nlohmann::ordered_json defaults; // an object, or a list for the list groups
};

// Every group with its defaults, in table order. The defaults of "language" and of the
// search window's folders come from the constants module's load, so each call builds the
// table from the current values.
std::vector<SettingsGroup> settings_names();

// The defaults of one group; null for a group outside the table.
nlohmann::ordered_json settings_defaults(const QString &name);

// Name of the room favourites file of an interface language: "room_config_" and the code in
// lower case.
QString room_config_name(const QString &language);
