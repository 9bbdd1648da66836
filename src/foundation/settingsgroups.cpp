/*
 * Holds the default content of the settings groups as JSON text and hands out parsed copies of it.
 * The text is parsed once into a shared table that stays as written; settings_names() and
 * settings_defaults() copy from it and pass the copy through complete_defaults(), which adds the
 * values known only at run time. Those values are therefore read anew at each call, and a caller
 * may change what it receives without touching the table.
 */
#include "settingsgroups.h"

#include "jsontools.h"
#include "logger.h"
#include "maindatas.h"
#include "roomtables.h"
#include "unittables.h"

using json = nlohmann::ordered_json;

namespace {

// One row of the table below. The name is a reference to the constant of the header, so the row
// holds no copy of it, and the text stays unparsed until parsed_table() first runs.
struct GroupDefaults
{
    const QString &name;
    const char *defaults; // JSON text
};

// The defaults as the files hold them. "language" and the search window's folders are filled
// in from the constants module by settings_names().
const GroupDefaults group_table[] = {
    {app_setting_file, R"json({
        "actionbar_size": "2", "attributes_order": 0, "attributes_order_col": 0,
        "attributes_order_custom": false, "brackets_color_on": true, "description_show": true,
        "height": 875, "ismaximized_on": false, "language": "", "message": "",
        "search_recent": [], "path_catalog": "", "path_catalog_vxp": "",
        "path_catalog_import": "", "path_catalog_open": "", "path_catalog_prj": "",
        "path_catalog_save": "", "path_message": "", "path_icons": "", "posx": 0, "posy": 0,
        "tab_index": 0, "width": 1275})json"},
    {attribute_setting_file, R"json({
        "height": 600, "ismaximized_on": false, "order": 0, "order_col": 0,
        "path_bitmap_area": "", "path_export": "", "path_import": "", "path_surface": "",
        "width": 800})json"},
    {attribute_config_file, R"json({
        "material": ["110", "118", "120", "141", "202", "209", "335", "506", "684"],
        "component": ["96", "120", "202", "209", "267"],
        "formula": ["99", "220", "221", "222", "223", "229"]})json"},
    {cat_list_file, R"json([])json"},
    {recent_config_file, R"json({
        "etc": true, "std": true, "demo": true, "other": true, "2022": true, "2023": true,
        "2024": true, "2025": true, "2026": true})json"},
    {formula_setting_file, R"json({
        "font_height": 13, "height": 600, "ismaximized_on": false, "path_export": "",
        "path_import": "", "order": 0, "order_col": 0, "function_height": 500,
        "function_ismaximized_on": false, "function_order": 0, "function_order_col": 0,
        "function_select": "", "function_width": 500, "finishing_attribute_select": "209",
        "finishing_layer_select": ["0"], "finishing_select": 0, "trade_height": 500,
        "trade_ismaximized_on": false, "trade_order": 0, "trade_order_col": 0,
        "trade_select": "", "trade_width": 500, "object_height": 500,
        "object_ismaximized_on": false, "object_order": 0, "object_order_col": 0,
        "object_select": "", "object_width": 500, "width": 800})json"},
    {formula_fav_setting_file, R"json({
        "height": 600, "ismaximized_on": false, "formula_name": "", "path_export": "",
        "path_import": "", "tab_index": 0, "width": 800})json"},
    {formula_fav_config_file, R"json({})json"},
    {help_setting_file, R"json({
        "height": 800, "ismaximized_on": false, "current_article": "", "width": 600})json"},
    {library_setting_file, R"json({
        "category": 0, "height": 600, "ismaximized_on": false, "order": 0, "order_col": 1,
        "path_pravia": "", "path_zorv": "", "path_cat": "", "path_excel": "",
        "path_favorites": "", "path_gimi": "", "path_velkor": "", "path_open": "",
        "tab_index": 0, "title": "", "width": 800})json"},
    {library_config_file, R"json({})json"},
    {library_synchro_setting_file, R"json({
        "height": 600, "ismaximized_on": false, "path_import": "", "path_export": "",
        "creation": true, "width": 400})json"},
    {library_synchro_config_file, R"json({
        "folders_list": ["207"], "materials_list": ["207"], "components_list": ["207"]})json"},
    {model_setting_file, R"json({
        "height": 600, "clipboard": [], "ismaximized_on": false, "path_export": "",
        "path_import": "", "tab_index": 0, "width": 800})json"},
    {model_config_file, R"json({
        "Material": {"icon": ":/Images/material.png", "order": 0, "order_col": 0,
                     "type": "material", "attributes": ["120", "202"]},
        "Component": {"icon": ":/Images/component.png", "order": 0, "order_col": 0,
                      "type": "component", "attributes": ["120", "202", "267"]}})json"},
    {number_setting_file, R"json({
        "height": 500, "ismaximized_on": false, "width": 500, "number": 1, "description": true,
        "separator": "|"})json"},
    {replace_setting_file, R"json({
        "height": 600, "ismaximized_on": false, "width": 450, "replace_by": "",
        "ele_type": "Material", "attribute": "83", "attributes_list": ["83", "207"]})json"},
    {structure_setting_file, R"json({"height": 600, "ismaximized_on": false, "width": 800})json"},
    {unit_list_file, R"json([])json"}, // unit_list_datas, filled in below
    {search_setting_file, R"json({
        "attributes_list": ["83", "207"], "ele_type": [true, true, true, true],
        "path_export": "", "path_import": "", "search_case": false, "search_mode": 0,
        "search_number": "83", "search_option": 0})json"},
    {update_setting_file, R"json({
        "height": 500, "ismaximized_on": false, "catalog": "", "search": "", "order": 0,
        "width": 400})json"},
    {update_config_file, R"json({})json"},
    {vob_setting_file, R"json({
        "filter": 0, "height": 500, "ismaximized_on": false, "order": 0, "order_col": 0,
        "save": "", "splitter": 75, "width": 400})json"},
    {warning_setting_file, R"json({
        "attributes_update": 0, "catalogs_updated": 0, "hierarchy_delete_item": 0})json"},
};

// The table parsed once; the texts are constants, so a parse failure is a programming error
// that the settings tests catch.
const std::vector<SettingsGroup> &parsed_table()
{
    // Parsed at the first call, not at program start. The language runs the initialiser of a local
    // static once, even when several threads arrive together, and the table is const from then on.
    static const std::vector<SettingsGroup> table = [] {
        std::vector<SettingsGroup> groups;
        for (const GroupDefaults &entry : group_table) {
            // With exceptions turned off by the last argument, bad text gives a discarded value,
            // which the next test catches.
            json defaults = json::parse(entry.defaults, nullptr, false);
            if (defaults.is_discarded()) {
                logger.print({QStringLiteral("main_datas"), QStringLiteral("settings_names"),
                              QStringLiteral("bad defaults : ") + entry.name});
                // The group keeps its place in the table with an empty map, so it is still listed
                // and looked up by name; a discarded value must not reach the merging or saving
                // code.
                defaults = json::object();
            }
            groups.push_back({entry.name, std::move(defaults)});
        }
        return groups;
    }();
    return table;
}

// Fills in what the constants module fixes at load.
void complete_defaults(SettingsGroup &group)
{
    // Works on a copy of a table entry, not on the shared table. The key is already present in the
    // parsed text, so the assignment replaces its value and ordered_json keeps its position in the
    // file.
    if (group.name == app_setting_file) {
        group.defaults["language"] = default_language;
    } else if (group.name == search_setting_file) {
        group.defaults["path_export"] = app_export_path;
        group.defaults["path_import"] = app_export_path;
    } else if (group.name == unit_list_file) {
        // Appends to the "[]" of the table, so the group must arrive with its list still empty:
        // three units give a list of three, and a second pass over the same group would give six.
        for (const QString &unit : unit_list_datas)
            group.defaults.push_back(unit);
    }
}

} // namespace

// This group is not in group_table, so settings_defaults() gives null for it and settings_read()
// returns just what its file holds, with no key filled in and no type checked.
json order_setting_datas()
{
    return json::parse(R"json({"height": 600, "ismaximized_on": false, "path_import": "",
        "path_export": "", "other": 0, "width": 544})json",
                       nullptr, false);
}

std::vector<SettingsGroup> settings_names()
{
    // A deep copy, because the loop below writes into the groups.
    std::vector<SettingsGroup> groups = parsed_table();
    for (SettingsGroup &group : groups)
        complete_defaults(group);
    return groups;
}

json settings_defaults(const QString &name)
{
    for (const SettingsGroup &entry : parsed_table()) {
        if (entry.name == name) {
            // Only the matching group is copied and completed; going through settings_names()
            // would copy the whole table for one entry.
            SettingsGroup group = entry;
            complete_defaults(group);
            // The move is needed: a member of a local variable is not moved implicitly on return,
            // and the JSON would be copied.
            return std::move(group.defaults);
        }
    }
    // Null tells an unknown name from a group whose defaults are an empty map, such as
    // library_config. The names built by room_config_name() end here too, as they are not in the
    // table.
    return json();
}

QString room_config_name(const QString &language)
{
    // "IT" gives "room_config_it". QString::toLower() does not depend on the system locale, so the
    // file name is the same on every machine.
    return room_config_file + QLatin1Char('_') + language.toLower();
}
