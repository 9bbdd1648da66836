/*
 * Fills the attribute registry from the host's XML definition files. It picks one language per
 * collection, first in the Etc folder, then in the user and standard folders, and reads the chosen
 * files in that order. Each definition is checked, then either takes the set-up of a fixed number
 * or gets its editor kind from the control element in the file. The first definition of a number
 * stays, so the order of files decides between duplicates. Combo boxes and enumerations also merge
 * the catalog's value lists and may fill the translation table.
 */
#include "attributedefinitionloader.h"

#include "attributeregistry.h"
#include "roomenumerations.h"

#include "foundation/attributetables.h"
#include "foundation/formats.h"
#include "foundation/itemroles.h"
#include "foundation/languages.h"
#include "foundation/xmltools.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Where the default value of a fixed number comes from.
enum class DefaultFrom
{
    table,   // the shared attribute tables, under `default_number`
    literal, // `literal`
    room,    // the interface language's first code of the room list
};

// Numbers whose set-up is the program's own, whatever their definition file says.
struct FixedSetup
{
    QStringView number;
    QStringView datatype;
    // Held by address, so the table does not depend on the option strings being initialized before
    // it; the text is read only in add_fixed.
    const QString *option;
    DefaultFrom default_from;
    QStringView default_number; // for DefaultFrom::table
    QStringView literal;        // for DefaultFrom::literal
    // Names a member of the host's lists and not a list itself, so that one constant table serves
    // whichever lists the sources carry; null when the number has no shared list.
    QStandardItemModel *AttributeListModels::*list;
};

// Datatype, editor kind, default and list come from here; name, group, uid and, except for 349,
// the bounds still come from the file. For example 252 looks up its default under 347, and 233
// asks the room list. The first matching row is used, so a number must appear once.
const FixedSetup fixed_setups[] = {
    {u"110", u"I", &code_attr_int, DefaultFrom::table, u"110", u"", nullptr},
    {u"111", u"E", &code_attr_combo_int, DefaultFrom::table, u"111", u"", nullptr},
    {u"118", u"I", &code_attr_int, DefaultFrom::table, u"118", u"", nullptr},
    {u"141", u"I", &code_attr_combo_int, DefaultFrom::table, u"141", u"",
     &AttributeListModels::layers},
    {u"202", u"C", &code_attr_combo_str_edit, DefaultFrom::table, u"202", u"",
     &AttributeListModels::units},
    {u"231", u"C", &code_attr_combo_str_edit, DefaultFrom::table, u"231", u"",
     &AttributeListModels::room_231},
    {u"232", u"C", &code_attr_combo_str_edit, DefaultFrom::room, u"", u"",
     &AttributeListModels::room_232},
    {u"233", u"C", &code_attr_combo_int, DefaultFrom::room, u"", u"",
     &AttributeListModels::room_233},
    {u"235", u"C", &code_attr_combo_str_edit, DefaultFrom::room, u"", u"",
     &AttributeListModels::room_235},
    // The filling colour starts as the layer colour does.
    {u"252", u"E", &code_attr_combo_int, DefaultFrom::table, u"347", u"",
     &AttributeListModels::colors},
    {u"264", u"R", &code_attr_float, DefaultFrom::table, u"264", u"", nullptr},
    {u"266", u"R", &code_attr_float, DefaultFrom::table, u"266", u"", nullptr},
    {u"339", u"C", &code_attr_combo_int, DefaultFrom::literal, u"", u"0",
     &AttributeListModels::interaction},
    {u"345", u"E", &code_attr_combo_int, DefaultFrom::table, u"345", u"",
     &AttributeListModels::lines},
    {u"346", u"E", &code_attr_combo_int, DefaultFrom::table, u"346", u"",
     &AttributeListModels::pens},
    {u"347", u"E", &code_attr_combo_int, DefaultFrom::table, u"347", u"",
     &AttributeListModels::colors},
    {u"349", u"I", &code_attr_int, DefaultFrom::table, u"349", u"", nullptr},
    {u"600", u"I", &code_attr_chk, DefaultFrom::literal, u"", u"0", nullptr},
    {u"18313", u"C", &code_attr_str, DefaultFrom::literal, u"", u"", nullptr},
    {u"18358", u"C", &code_attr_str, DefaultFrom::literal, u"", u"",
     &AttributeListModels::templates},
};

// Layer style usage takes only these bounds.
const QString number_349 = QStringLiteral("349");
constexpr int min_349 = 0;
constexpr int max_349 = 7;
// The attribute-set templates become a choice once their list holds more than its blank row.
const QString number_18358 = QStringLiteral("18358");
// Sorted by value, and also known as "GW" in formulas.
const QString number_209 = QStringLiteral("209");
const QString code_gw = QStringLiteral("GW");
const QString number_96 = QStringLiteral("96");

const QString tag_definition = QStringLiteral("AttributeDefinition");
const QString tag_unit = QStringLiteral("Unit");
const QString tag_textbox = QStringLiteral("TextBox");
const QString tag_checkbox = QStringLiteral("CheckBox");
const QString tag_formula = QStringLiteral("Formula");
const QString tag_combobox = QStringLiteral("ComboBox");
const QString tag_enumeration = QStringLiteral("Enumeration");
const QString tag_item = QStringLiteral("Item");
const QString tag_key = QStringLiteral("Key");
const QString tag_value = QStringLiteral("Value");

// The base name that is always looked for, whatever the Etc folder lists.
const QString local_layout_base = QStringLiteral("LocalLayoutAttributeDefinition");
const QString date_format = QStringLiteral("dd/MM/yyyy");

// Looks at direct children only and returns the first element whose name matches exactly, case
// included, or null. A null parent gives null.
xmlNodePtr child_element(xmlNodePtr parent, const QString &name)
{
    if (!parent)
        return nullptr;
    const QByteArray wanted = name.toUtf8();
    for (xmlNodePtr child = parent->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE &&
            xmlStrEqual(child->name, reinterpret_cast<const xmlChar *>(wanted.constData())))
            return child;
    }
    return nullptr;
}

QString child_text(xmlNodePtr parent, const QString &name)
{
    return xml_get_value(child_element(parent, name));
}

// The layer table is asked first, then filling, base and room, and the first hit wins. A hit is a
// string that is not null: an empty default counts as found and ends the search.
QString table_default(QStringView number)
{
    const QString key = number.toString();
    for (const QString &value : {attribute_default_value(attribute_val_layer, key),
                                 attribute_default_value(attribute_val_fill, key),
                                 attribute_default_value(attribute_value_base, key),
                                 attribute_default_value(attribute_val_room, key)}) {
        if (!value.isNull())
            return value;
    }
    return QString();
}

// The last return serves 235 without a test, because 232, 233 and 235 are the only rows of
// fixed_setups that use DefaultFrom::room. Another such number would need its own branch here.
QString room_default(QStringView number, const QString &language)
{
    if (number == u"232")
        return RoomEnumerations::translate_val_232(QString(), QString(), true, language);
    if (number == u"233")
        return RoomEnumerations::translate_val_233(QString(), QString(), true, language);
    return RoomEnumerations::translate_val_235(QString(), QString(), true, language);
}

// A bound of the file, or its default when absent or unreadable.
QVariant bound(const QString &text, int default_value)
{
    bool is_number = false;
    const double value = text.trimmed().toDouble(&is_number);
    return is_number ? QVariant(value) : QVariant(default_value);
}

// The language suffixes a file name may carry: "_fr" ... "_sk".
QStringList language_suffixes()
{
    QStringList suffixes;
    for (const QString &code : language_codes())
        suffixes.append(QLatin1Char('_') + code.toLower());
    return suffixes;
}

QString today()
{
    return QDate::currentDate().toString(date_format);
}

// Makes two spellings of one folder comparable by resolving links and relative parts. A folder
// that does not exist has no canonical path, so its cleaned text stands in.
QString folder_key(const QString &folder)
{
    const QFileInfo info(folder);
    return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(folder);
}

} // namespace

AttributeDefinitionLoader::AttributeDefinitionLoader(const AttributeDefinitionSources &sources,
                                                     AttributeRegistry &registry)
    : m_sources(sources), m_registry(registry)
{
}

bool AttributeDefinitionLoader::tarvelo_attributes_loading()
{
    // This test precedes the reset: without a host version the definitions already loaded stay as
    // they are.
    if (!m_sources.folders.current) {
        host_log(QStringLiteral("tarvelo_attributes_loading"), QStringLiteral("no host version"));
        return false;
    }
    m_registry.reset();

    const QStringList etc_files = etc_definition_files();
    // The registry is already empty at this point and stays so: without Etc files the user and
    // standard folders are not read either, yet the result is true.
    if (etc_files.isEmpty()) {
        host_log(QStringLiteral("tarvelo_attributes_loading"),
                 QStringLiteral("no definition file in : ") + m_sources.folders.etc_xml);
        return true;
    }
    // Etc files go first, so their numbers take precedence over those of the user and standard
    // folders.
    for (const QString &path : etc_files)
        tarvelo_attribute_xml_to_model(path);

    // The table is shared by both searches: a file stem found in the user folder hides the same
    // stem in the standard one, because the user folder is searched first.
    FileTable user_files;
    const DefinitionFolders &folders = m_sources.folders;
    // When both settings lead to the same folder, one search is enough.
    if (!folders.user_xml.isEmpty() && folder_key(folders.user_xml) != folder_key(folders.std_xml))
        tarvelo_user_attributes_search(folders.user_xml, user_files);
    tarvelo_user_attributes_search(folders.std_xml, user_files);
    for (const auto &entry : user_files)
        tarvelo_attribute_xml_to_model(entry.second);
    return true;
}

QStringList AttributeDefinitionLoader::etc_definition_files() const
{
    const QString folder = m_sources.folders.etc_xml;
    const QStringList found = DefinitionFolders::list_files(
        folder, {QStringLiteral("*AttributeDefinitionCollection*.xml")});
    // The fixed base name is not tried on its own when the folder lists no collection.
    if (found.isEmpty())
        return QStringList();

    const QStringList suffixes = language_suffixes();
    // The bases are file names without language or extension:
    // "AttributeDefinitionCollection_fr.xml" loses ".xml", then "_fr", and shares one base with
    // its other languages.
    QStringList bases{local_layout_base};
    for (const QString &path : found) {
        QString base = QFileInfo(path).fileName();
        base.chop(4); // ".xml", matched without regard to case by the listing
        // Only a trailing language suffix names the language: "_fr" inside a name stays.
        for (const QString &suffix : suffixes) {
            // The suffixes are lower case and the comparison respects case, so a name ending in
            // "_FR" keeps its ending and forms a base of its own.
            if (base.endsWith(suffix)) {
                base.chop(suffix.size());
                break;
            }
        }
        if (!bases.contains(base))
            bases.append(base);
    }
    // Sorting makes the loading order independent of the folder listing, which matters because the
    // first definition of a number is the one kept.
    std::sort(bases.begin(), bases.end());

    const int own = language_index(m_sources.language);
    // After the interface language come French, the name without a language, then the remaining
    // languages in table order. A base present only as "_fr.xml" and ".xml" therefore loads the
    // French file.
    QStringList fallbacks{QStringLiteral("_fr.xml"), QStringLiteral(".xml")};
    for (const Language &language : languages) {
        const QString suffix = language.file_suffix.toString();
        if (!fallbacks.contains(suffix))
            fallbacks.append(suffix);
    }

    QStringList files;
    for (const QString &base : bases) {
        QString path;
        // The index is tested before use, as the interface language may not be in the table.
        if (own >= 0)
            path =
                DefinitionFolders::find_file(folder, base + languages[own].file_suffix.toString());
        // Stops at the first file found. A base with no file in any form is left out, as happens
        // to the fixed base when the folder lacks it.
        for (int index = 0; path.isEmpty() && index < fallbacks.size(); ++index)
            path = DefinitionFolders::find_file(folder, base + fallbacks.at(index));
        if (!path.isEmpty())
            files.append(path);
    }
    return files;
}

// Appends one file per collection to a table that may already hold the files of an earlier folder.
// It returns false only when the folder is missing, and the table is then left unchanged.
bool AttributeDefinitionLoader::tarvelo_user_attributes_search(const QString &folder_path,
                                                               FileTable &files_path_dict) const
{
    if (folder_path.isEmpty() || !QFileInfo(folder_path).isDir()) {
        host_log(QStringLiteral("tarvelo_user_attributes_search"),
                 QStringLiteral("missing folder : ") + folder_path);
        return false;
    }
    auto contains = [&files_path_dict](const QString &stem) {
        return std::any_of(files_path_dict.cbegin(), files_path_dict.cend(),
                           [&stem](const auto &entry) { return entry.first == stem; });
    };

    const QStringList codes = language_codes();
    // Stems of one collection in several languages, by the part before the language code.
    QVector<QPair<QString, QVector<QPair<QString, QString>>>> groups;
    const QStringList found = DefinitionFolders::list_files(
        folder_path, {QStringLiteral("AttributeDefinitionCollection*.xml")});
    for (const QString &path : found) {
        const QString stem = QFileInfo(path).completeBaseName();
        // The same stem from a folder searched earlier takes precedence.
        if (contains(stem))
            continue;
        const int separator = stem.lastIndexOf(QLatin1Char('_'));
        // Only a known language code after the last underscore makes a stem part of a group.
        // "AttributeDefinitionCollection_Walls_fr" joins the group
        // "AttributeDefinitionCollection_Walls", whereas "AttributeDefinitionCollection_Walls" has
        // no code and goes straight into the table.
        if (separator < 0 || !codes.contains(stem.mid(separator + 1).toUpper())) {
            files_path_dict.append({stem, path});
            continue;
        }
        const QString prefix = stem.left(separator);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&prefix](const auto &entry) { return entry.first == prefix; });
        if (group == groups.end()) {
            groups.append({prefix, {}});
            // Appending can move the vector's storage, so the iterator is taken again.
            group = groups.end() - 1;
        }
        group->second.append({stem, path});
    }

    // The wanted stem ends with the lower-case code, and it is compared with case.
    const QString own_suffix = QLatin1Char('_') + m_sources.language.toLower();
    for (const auto &[prefix, stems] : groups) {
        // A structured binding cannot be captured in C++17: the wanted stem is named first.
        const QString wanted = prefix + own_suffix;
        auto chosen = std::find_if(stems.cbegin(), stems.cend(),
                                   [&wanted](const auto &entry) { return entry.first == wanted; });
        // Without a file in the interface language, the first one listed serves. A group is
        // created just before its first stem is added, so it is not empty here.
        if (chosen == stems.cend())
            chosen = stems.cbegin();
        files_path_dict.append(*chosen);
    }
    return true;
}

// Returns false only for a file that cannot be read. A definition that read_definition rejects is
// skipped, and the rest of the file is still loaded.
bool AttributeDefinitionLoader::tarvelo_attribute_xml_to_model(const QString &attribute_file_path)
{
    const XmlDocument document = xml_get_root(attribute_file_path, true, true);
    if (!document) {
        host_log(QStringLiteral("tarvelo_attribute_xml_to_model"),
                 QStringLiteral("unreadable : ") + attribute_file_path);
        return false;
    }
    const QByteArray wanted = tag_definition.toUtf8();
    // Only direct children of the root count as definitions; text nodes and other elements are
    // passed over.
    for (xmlNodePtr child = document.root()->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE &&
            xmlStrEqual(child->name, reinterpret_cast<const xmlChar *>(wanted.constData())))
            read_definition(child);
    }
    return true;
}

// Checks the definition and adds at most one attribute to the registry. Each return before the add
// leaves the number free, so a later file can still define it.
void AttributeDefinitionLoader::read_definition(xmlNodePtr definition)
{
    const QString number = child_text(definition, code_xml_number);
    if (number.isEmpty()) {
        host_log(QStringLiteral("tarvelo_attribute_xml_to_model"), QStringLiteral("no number"));
        return;
    }
    bool is_number = false;
    // The parsed value serves to reject text that is not a number and to place it in the ranges
    // below; the registry key stays the text as written.
    const qlonglong value = number.trimmed().toLongLong(&is_number);
    if (!is_number)
        return;
    const bool user = value > 1999 && value < 12000;
    const bool import_number = value >= 55000 && value < 99000;
    // A number already loaded is left untouched, and this is the rule that gives earlier files
    // their precedence.
    if (m_registry.attributes_dict.contains(number))
        return;

    const QString uid = child_text(definition, code_xml_uid);
    const QString name = child_text(definition, code_xml_text);
    const QString datatype = child_text(definition, code_xml_datatype);
    const QString group_str = child_text(definition, code_xml_group);
    for (const auto &[field, text] :
         {std::pair{code_xml_uid, uid}, std::pair{code_xml_text, name}}) {
        if (text.isEmpty()) {
            host_log(QStringLiteral("tarvelo_attribute_xml_to_model"),
                     QStringLiteral("no %1 : %2").arg(field, number));
            return;
        }
    }
    // A datatype outside the accepted set drops the definition without a log entry, unlike a
    // missing uid, name or group.
    if (!datatype_valid.contains(datatype))
        return;
    if (group_str.isEmpty()) {
        host_log(QStringLiteral("tarvelo_attribute_xml_to_model"),
                 QStringLiteral("no group : ") + number);
        return;
    }
    // Stands in when the sources carry no favourites, so that the group lookup still gets a valid
    // reference.
    static const AttributeFavorites no_favorites;
    const QString group = m_sources.groups
                              ? m_sources.groups->group_by_number_get(
                                    group_str, number, import_number,
                                    m_sources.favorites ? *m_sources.favorites : no_favorites)
                              : QString();

    // A missing or unreadable bound becomes 1 for the minimum and 9999 for the maximum, kept as
    // int.
    const QVariant min_val = bound(child_text(definition, code_xml_min), 1);
    const QVariant max_val = bound(child_text(definition, code_xml_max), 9999);
    // Only the exact lower-case text sets these flags: "False" or "0" leaves them false.
    const bool modify = child_text(definition, code_xml_modify) == QLatin1String("false");
    const bool visible = child_text(definition, code_xml_visible) == QLatin1String("false");

    // A fixed number ends here, so the control element of its definition is not looked at. This
    // must stay ahead of the branches below, which would add the number with the file's own
    // set-up.
    if (add_fixed(number, name, group, uid, modify, visible, min_val, max_val))
        return;

    const QString unit = child_text(definition, tag_unit);
    const bool formula_number = formula_attributes_set.contains(number);
    // What the simple editors share is taken from the surrounding variables; only the editor kind
    // and the default differ between the branches.
    auto add = [&](const QString &option, const QString &default_value) {
        m_registry.tarvelo_attribute_add(number, name, group, default_value, datatype, option, unit,
                                         uid, user, import_number, modify, visible, min_val,
                                         max_val);
    };

    // The order of these branches decides when a definition holds several control elements: a text
    // box wins over a formula, except for numbers of formula_attributes_set, which pass on to the
    // following branches.
    if (child_element(definition, tag_textbox) && !formula_number) {
        QString option = code_attr_str;
        QString default_value;
        if (datatype == QLatin1String("R")) {
            option = code_attr_float;
            // The default's text follows the decimal sign of the host version, "0,000" or "0.000".
            default_value = uses_decimal_comma(m_sources.folders.version) ? QStringLiteral("0,000")
                                                                          : QStringLiteral("0.000");
        } else if (datatype == QLatin1String("I")) {
            option = code_attr_int;
            default_value = QStringLiteral("1");
        } else if (datatype == QLatin1String("D")) {
            option = code_attr_date;
            default_value = today();
        }
        // This looks at the name for any datatype: a text attribute called "Date..." starts with
        // today's date but keeps its text editor. It has to follow the datatype branches, whose
        // default it replaces.
        if (name.startsWith(QLatin1String("Date")))
            default_value = today();
        add(option, default_value);
    } else if (child_element(definition, tag_checkbox)) {
        add(code_attr_chk, QStringLiteral("0"));
    } else if (xmlNodePtr formula = child_element(definition, tag_formula);
               formula || formula_number) {
        // Reached through a Formula element or through the number alone, in which case the formula
        // node is null.
        QString option = code_attr_formula_str;
        if (datatype == QLatin1String("R"))
            option = code_attr_formula_float;
        else if (datatype == QLatin1String("I"))
            option = code_attr_formula_int;
        // A formula starts as "1", and number 96 as a reference to 83.
        QString default_value = number == number_96 ? QStringLiteral("@83@") : QStringLiteral("1");
        const QString formula_text = xml_get_value(formula);
        // Only user numbers take over the formula of the file: 2500 with the formula "@83@" starts
        // with it, while 500 keeps "1".
        if (user && !formula_text.isEmpty())
            default_value = formula_text;
        add(option, default_value);
    } else if (xmlNodePtr combo = child_element(definition, tag_combobox)) {
        // A combo box gets the editable kind of its datatype, with text for those other than R and
        // I.
        QString option = code_attr_combo_str_edit;
        if (datatype == QLatin1String("R"))
            option = code_attr_combo_float_edit;
        else if (datatype == QLatin1String("I"))
            option = code_attr_combo_int_edit;
        tarvelo_attribute_combo_add(combo, number, name, group, datatype, option, unit, uid, user,
                                    import_number, modify, visible, min_val, max_val);
    } else if (xmlNodePtr enumeration = child_element(definition, tag_enumeration)) {
        // An enumeration takes this kind whatever its datatype, and it is the kind for which the
        // table of keys and values is recorded. A number outside formula_attributes_set whose
        // definition has none of these control elements adds nothing.
        tarvelo_attribute_combo_add(enumeration, number, name, group, datatype, code_attr_combo_int,
                                    unit, uid, user, import_number, modify, visible, min_val,
                                    max_val);
    }
}

// Returns false when the number has no row in fixed_setups, which tells read_definition to go on
// with the control element. Otherwise the attribute is added and the result is true.
bool AttributeDefinitionLoader::add_fixed(const QString &number, const QString &name,
                                          const QString &group, const QString &uid, bool modify,
                                          bool visible, const QVariant &min_val,
                                          const QVariant &max_val)
{
    const auto setup =
        std::find_if(std::cbegin(fixed_setups), std::cend(fixed_setups),
                     [&number](const FixedSetup &entry) { return entry.number == number; });
    if (setup == std::cend(fixed_setups))
        return false;

    QString default_value;
    // For example 339 takes the literal "0", 345 its own entry in the shared tables, and 232 a
    // code in the interface language.
    switch (setup->default_from) {
    case DefaultFrom::table:
        default_value = table_default(setup->default_number);
        break;
    case DefaultFrom::literal:
        default_value = setup->literal.toString();
        break;
    case DefaultFrom::room:
        default_value = room_default(setup->number, m_sources.language);
        break;
    }

    // Applies the row's member pointer to the lists of the sources; the result is null when the
    // row names no list or the host has not set it.
    QStandardItemModel *list = setup->list ? m_sources.lists.*(setup->list) : nullptr;
    QString option = *setup->option;
    // The row count is read once, here, so the template list has to be filled before the
    // definitions are loaded; rows added later do not change the editor kind.
    if (number == number_18358 && list && list->rowCount() > 1)
        option = code_attr_combo_str_edit;
    const bool bounds_349 = number == number_349;
    // User and import flags are passed as false: the numbers of fixed_setups are below 2000 or are
    // 18313 and 18358, outside both ranges. The unit is empty even if the file gives one.
    m_registry.tarvelo_attribute_add(number, name, group, default_value, setup->datatype.toString(),
                                     option, QString(), uid, false, false, modify, visible,
                                     bounds_349 ? QVariant(min_349) : min_val,
                                     bounds_349 ? QVariant(max_349) : max_val,
                                     list ? shared_enumeration(list) : new_enumeration());
    return true;
}

// Builds the attribute's own choice list in three steps: the file's items, the catalog's extra
// values, then the sorting. The default is settled in the first step, so neither the extra values
// nor the sorting can change it.
void AttributeDefinitionLoader::tarvelo_attribute_combo_add(
    xmlNodePtr element, const QString &number, const QString &name, const QString &group,
    const QString &datatype, const QString &option, const QString &unit, const QString &uid,
    bool user, bool import_number, std::optional<bool> modify, std::optional<bool> visible,
    const QVariant &min_val, const QVariant &max_val)
{
    std::shared_ptr<QStandardItemModel> model = new_enumeration();
    EnumerationTable table;
    QStringList values; // the table's values, for the merge of the value lists
    QString default_value;
    bool first = true;

    const QByteArray item_tag = tag_item.toUtf8();
    for (xmlNodePtr item = element ? element->children : nullptr; item; item = item->next) {
        if (item->type != XML_ELEMENT_NODE ||
            !xmlStrEqual(item->name, reinterpret_cast<const xmlChar *>(item_tag.constData())))
            continue;
        bool is_number = false;
        // The key goes through a number and back, which gives it one spelling: " 07 " is stored as
        // "7". An item with an unreadable key is logged and skipped, and the others still load.
        const qlonglong key_number = child_text(item, tag_key).trimmed().toLongLong(&is_number);
        if (!child_element(item, tag_key) || !is_number) {
            host_log(QStringLiteral("tarvelo_attribute_combo_add"),
                     QStringLiteral("bad key : ") + number);
            continue;
        }
        // A missing value element drops the item, but an element that is present and empty is kept
        // as an empty choice.
        xmlNodePtr value_element = child_element(item, tag_value);
        if (!value_element) {
            host_log(QStringLiteral("tarvelo_attribute_combo_add"),
                     QStringLiteral("no value : ") + number);
            continue;
        }
        const QString key = QString::number(key_number);
        const QString value = xml_get_value(value_element);
        // The first item that passes the checks gives the default, whatever its key.
        if (first) {
            default_value = value;
            first = false;
        }
        model->appendRow(enumeration_row(key, value));
        table.insert(key, value);
        values.append(value);
    }

    // The value lists of the catalog's user folder add their values after the file's items.
    const ValueList asw = m_sources.asw_dict ? m_sources.asw_dict->value(number) : ValueList();
    // Values without an index are numbered on from the file's rows: after three items the first
    // gets key 4. The counter moves even when the value is then skipped, so the next one gets 5.
    int count = model->rowCount();
    for (const auto &[value, index] : asw.entries()) {
        QString key;
        if (index == ValueList::no_index)
            key = QString::number(++count);
        else
            key = QString::number(index);
        // The file's items come first: an extra entry is dropped when either its key or its value
        // is already taken, by the file or by an earlier entry.
        if (table.contains(key) || values.contains(value))
            continue;
        model->appendRow(enumeration_row(key, value));
        table.insert(key, value);
        values.append(value);
    }

    // Only this kind records its table for translation between keys and values, and it does so
    // after the merge so that the catalog's values are included.
    if (option == code_attr_combo_int) {
        if (m_sources.enumeration_translations) {
            m_sources.enumeration_translations->insert(number, table);
            // The same table is stored under both names, so a formula that uses the alias finds
            // the same values as one that uses the number.
            if (number == number_209)
                m_sources.enumeration_translations->insert(code_gw, table);
        }
        // Other lists of this kind keep the file's order, followed by the added values.
        if (number == number_209)
            model->sort(col_enum_value);
    } else {
        // The editable kinds are sorted by value. Sorting moves whole rows, so each key stays
        // beside its value.
        model->sort(col_enum_value);
    }

    // The list is handed over last, once it is complete and in its final order.
    m_registry.tarvelo_attribute_add(number, name, group, default_value, datatype, option, unit,
                                     uid, user, import_number, modify, visible, min_val, max_val,
                                     model);
}
