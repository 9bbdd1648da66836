/*
 * Turns stored search settings into checked option values and back, and derives the kind pattern
 * and attribute numbers from them. Reading starts from defaults, or from the current options for
 * an import, and replaces each key by a usable value. Writing goes the other way, into an existing
 * settings object, so keys it does not know survive. The functions share no state and can be
 * called in any order.
 */
#include "searchfilteroptions.h"

#include "foundation/elementkinds.h"
#include "foundation/jsontools.h"
#include "foundation/maindatas.h"

#include <algorithm>

using json = nlohmann::ordered_json;

namespace {

bool whole_number(const json &value)
{
    return value.is_number_integer() || value.is_number_unsigned();
}

} // namespace

SearchFilterOptions SearchFilterOptions::read(const json &document, bool import,
                                              const SearchFilterOptions &current)
{
    SearchFilterOptions options = import ? current : SearchFilterOptions();
    SearchFilterOptions defaults;
    defaults.path_export = app_export_path;
    defaults.path_import = app_export_path;
    // A document that is no object is replaced by an empty one, so each lookup below yields null,
    // fails its type test and falls back.
    const json object = document.is_object() ? document : json::object();
    const auto key = [&object](const char *name) {
        const auto found = object.find(name);
        return found == object.end() ? json() : *found;
    };

    const json types = key("ele_type");
    options.types = defaults.types;
    // Four entries are required, else the default types stand. Inside such a list an entry that is
    // no boolean counts as off: [true, 1, false, true] gives on, off, off, on.
    if (types.is_array() && types.size() == 4) {
        for (std::size_t n = 0; n < 4; ++n)
            options.types[n] = types[n].is_boolean() && types[n].get<bool>();
    }
    const json option = key("search_option");
    // Only 1 to 3 need recognising, since 0 and whatever is unusable both end as in_titles: 2
    // stays 2, while 4 or "2" gives 0.
    options.option =
        whole_number(option) && option.get<long long>() >= 1 && option.get<long long>() <= 3
            ? int(option.get<long long>())
            : in_titles;
    const json mode = key("search_mode");
    // The clamp makes the value fit an int without turning it into a valid mode: 250 becomes 99
    // and -7 becomes -1, both still outside the list.
    options.mode = whole_number(mode) ? int(std::clamp<long long>(mode.get<long long>(), -1, 99))
                                      : defaults.mode;
    const json case_on = key("search_case");
    options.case_on = case_on.is_boolean() ? case_on.get<bool>() : defaults.case_on;
    // An import leaves here, so the attributes, the number and the paths stay those of `current`.
    if (import)
        return options;

    const json list = key("attributes_list");
    options.attributes =
        list.is_array() && !list.empty() ? attribute_numbers(list) : defaults.attributes;
    const json number = key("search_number");
    options.number = number.is_string() ? json_text(number) : defaults.number;
    const json path_export = key("path_export");
    options.path_export = path_export.is_string() ? json_text(path_export) : defaults.path_export;
    const json path_import = key("path_import");
    options.path_import = path_import.is_string() ? json_text(path_import) : defaults.path_import;
    return options;
}

SearchFilterOptions SearchFilterOptions::read(const json &document)
{
    return read(document, false, SearchFilterOptions());
}

json SearchFilterOptions::write(json base, const SearchFilterOptions &options, bool favourite,
                                const QStringList &attributes_added_order)
{
    // The null result tells the caller that there is no settings object to build on;
    // search_save_settings tests for it before writing.
    if (!base.is_object())
        return json();
    if (favourite) {
        base.erase("attributes_list");
    } else {
        json list = json::array();
        for (const QString &number : attributes_added_order)
            list.push_back(number);
        base["attributes_list"] = list;
    }
    base["ele_type"] =
        json::array({options.types[0], options.types[1], options.types[2], options.types[3]});
    if (!favourite) {
        base["path_export"] = options.path_export;
        base["path_import"] = options.path_import;
    }
    base["search_case"] = options.case_on;
    base["search_mode"] = options.mode;
    base["search_number"] = options.number;
    base["search_option"] = options.option;
    return base;
}

QString SearchFilterOptions::type_pattern(const std::array<bool, 4> &types)
{
    const QString codes[4] = {folder_code, material_code, component_code, link_code};
    QStringList on;
    for (std::size_t n = 0; n < 4; ++n) {
        // Types {false, true, false, true} give the material and link codes with a bar between
        // them, anchored at both ends so that a longer code does not match.
        if (types[n])
            on.append(codes[n]);
    }
    return on.isEmpty() ? QString()
                        : QStringLiteral("^(") + on.join(QLatin1Char('|')) + QStringLiteral(")$");
}

QStringList SearchFilterOptions::attribute_numbers(const json &list)
{
    QList<qlonglong> numbers;
    if (!list.is_array())
        return {};
    for (const json &entry : list) {
        bool ok = false;
        qlonglong value = 0;
        if (whole_number(entry)) {
            value = entry.get<long long>();
            ok = true;
        } else if (entry.is_string()) {
            value = json_text(entry).trimmed().toLongLong(&ok);
        }
        if (ok)
            numbers.append(value);
    }
    // Sorting the numbers rather than their texts puts 83 before 207, which text order would
    // reverse. Duplicates are kept.
    std::stable_sort(numbers.begin(), numbers.end());
    QStringList texts;
    for (qlonglong value : numbers)
        texts.append(QString::number(value));
    return texts;
}

QString SearchFilterOptions::list_number(const QString &entry)
{
    bool ok = false;
    const qlonglong value = entry.trimmed().toLongLong(&ok);
    if (!ok)
        return QString();
    const QString text = QString::number(value);
    // The length is taken after the conversion, so "000083" passes as "83" while "123456" is
    // refused. A minus sign counts as a character.
    if (text.size() > 5 || text == QLatin1String("0"))
        return QString();
    return text;
}
