#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <array>

// The options of a catalog tree search as the search filter popup keeps them, and their JSON
// form in the shared settings group and in favourite filter files. No widgets.
struct SearchFilterOptions
{
    // The "Rechercher" choices, as stored under search_option.
    enum Option
    {
        in_titles = 0,
        in_all_attributes = 1,
        in_one_attribute = 2,
        attribute_number = 3,
    };

    // Folder, material, component, link.
    std::array<bool, 4> types{{true, true, true, true}};
    int option = in_titles;
    // The mode list's index as stored; outside 0 to 4 the list has no current entry.
    int mode = 0;
    bool case_on = false;
    QString number = QStringLiteral("83");
    // Attribute numbers in ascending numeric order; only from the settings file.
    QStringList attributes{QStringLiteral("83"), QStringLiteral("207")};
    QString path_export;
    QString path_import;

    // The options of a parsed file, each key judged by itself (missing or of the wrong type:
    // its default). An import takes only the types, the option, the mode and the case, and
    // keeps the rest of `current`.
    static SearchFilterOptions read(const nlohmann::ordered_json &document, bool import,
                                    const SearchFilterOptions &current);
    static SearchFilterOptions read(const nlohmann::ordered_json &document);
    // `base` (the settings group as read) with these options written in: for a favourite,
    // without attributes_list and with base's paths left as they are.
    static nlohmann::ordered_json write(nlohmann::ordered_json base,
                                        const SearchFilterOptions &options, bool favourite,
                                        const QStringList &attributes_added_order);

    // "^(Folder|Material|...)$" over the kinds that are on, in that order; empty for none.
    static QString type_pattern(const std::array<bool, 4> &types);
    // The whole numbers of a stored list, as texts without leading zeros, in ascending numeric
    // order; entries that are no whole number are left out.
    static QStringList attribute_numbers(const nlohmann::ordered_json &list);
    // The number text of an entry the attribute list may hold: empty for no whole number, a
    // text longer than 5 characters, or 0.
    static QString list_number(const QString &entry);
    // The mode in force for a stored mode: 0 outside 0 to 4.
    static int mode_in_force(int mode) { return mode >= 0 && mode <= 4 ? mode : 0; }
};
