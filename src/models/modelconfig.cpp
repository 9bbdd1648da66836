/*
 * Builds the list of attribute models from the stored settings and answers the questions menus ask
 * of it. Loading starts with two built-in entries taken from the defaults, then lays the stored
 * entries over them; number lists are filtered and completed by analyse_append() on the way in.
 * The menu entries and the lookup by title each load the settings again, so they follow what is
 * stored at that moment and share no cached list.
 */
#include "modelconfig.h"

#include "foundation/attributedefault.h"
#include "foundation/attributenumberlists.h"
#include "foundation/attributetables.h"
#include "foundation/elementkinds.h"
#include "foundation/iconlookup.h"
#include "foundation/icons.h"
#include "foundation/jsontools.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"

#include <QCoreApplication>

#include <cmath>

namespace {

const QString resource_prefix = QStringLiteral(":/Images/");

// The number text of a JSON entry; empty when it is no whole number.
QString entry_number_text(const nlohmann::ordered_json &value)
{
    // Unsigned values are read as unsigned, since one above the signed 64-bit range would not
    // survive a read as long long.
    if (value.is_number_integer()) {
        if (value.is_number_unsigned())
            return QString::number(value.get<unsigned long long>());
        return QString::number(value.get<long long>());
    }
    if (value.is_number_float()) {
        // The fraction is cut toward zero, so 12.9 gives "12". The bound below also keeps the cast
        // to long long defined, which it would not be for an infinite or huge value.
        const double number = std::trunc(value.get<double>());
        // Far beyond five characters anyway.
        if (!std::isfinite(number) || std::fabs(number) > 1e9)
            return QString();
        return QString::number(static_cast<long long>(number));
    }
    if (value.is_string())
        return attribute_number_text(json_text(value));
    return QString();
}

// An empty result means that the number belongs to none of the three groups and stands alone.
QStringList group_of(const QString &number)
{
    for (const QStringList &group :
         {attribute_numbers(attribute_val_layer), attribute_numbers(attribute_val_fill),
          attribute_numbers(attribute_val_room)}) {
        if (group.contains(number))
            return group;
    }
    return {};
}

// Adds one number, or its whole group in the group's order when it has one. The duplicate test
// makes later members of a group already added fall through without effect. The length limit
// counts characters: "99999" passes, "100000" is dropped.
void analyse_append(QStringList &result, const QString &number)
{
    if (number.isEmpty() || result.contains(number) || number.size() > 5)
        return;
    // These tests look at the number read, not at the members its group brings in below.
    if (number == QLatin1String("0") || number == QLatin1String("207") ||
        number == attribut_default_obj.current)
        return;
    const QStringList group = group_of(number);
    if (group.isEmpty()) {
        result.append(number);
        return;
    }
    for (const QString &member : group) {
        if (!result.contains(member))
            result.append(member);
    }
}

// Gives 0 for a missing key and for any value not stored as an integer, so 2.0 and "2" both count
// as 0.
int stored_int(const nlohmann::ordered_json &entry, const char *key)
{
    const auto value = entry.find(key);
    return value != entry.end() && value->is_number_integer() ? value->get<int>() : 0;
}

QString default_icon_name(const QString &type)
{
    return type == component_code ? QStringLiteral("component.png")
                                  : QStringLiteral("material.png");
}

// The title is set before the defaults are looked at, so an entry always comes back, if need be
// with no icon, type or attributes. The loader relies on that, as it addresses the two built-in
// entries by position.
ModelEntry builtin_entry(const nlohmann::ordered_json &defaults, const QString &key,
                         const QString &title)
{
    ModelEntry entry;
    entry.title = title;
    const auto value = defaults.find(key.toStdString());
    if (value == defaults.end() || !value->is_object())
        return entry;
    const auto icon = value->find("icon");
    entry.icon = icon != value->end() && icon->is_string() ? json_text(*icon) : QString();
    const auto type = value->find("type");
    entry.type = type != value->end() && type->is_string() ? json_text(*type) : QString();
    entry.order = stored_int(*value, "order");
    entry.order_col = stored_int(*value, "order_col");
    const auto attributes = value->find("attributes");
    if (attributes != value->end())
        entry.attributes = attribute_list_analyse(*attributes);
    return entry;
}

} // namespace

QString model_material_title()
{
    return QCoreApplication::translate("Models", "Ouvrage");
}

QString model_component_title()
{
    return QCoreApplication::translate("Models", "Composant");
}

QString model_none_title()
{
    return QCoreApplication::translate("Models", "Sans attribut");
}

QStringList attribute_list_analyse(const nlohmann::ordered_json &values)
{
    QStringList result;
    if (!values.is_array())
        return result;
    for (const auto &value : values)
        analyse_append(result, entry_number_text(value));
    return result;
}

QStringList attribute_list_analyse(const QStringList &values)
{
    QStringList result;
    for (const QString &value : values)
        analyse_append(result, attribute_number_text(value));
    return result;
}

// Stored types are compared with the type codes by exact text, so the case is evened out first:
// "wALL" becomes "Wall".
QString model_type_capitalize(const QString &type)
{
    if (type.isEmpty())
        return type;
    return type.left(1).toUpper() + type.mid(1).toLower();
}

QList<ModelEntry> model_config_chargement()
{
    return model_config_chargement(settings_read(model_config_file));
}

QList<ModelEntry> model_config_chargement(const nlohmann::ordered_json &config)
{
    const nlohmann::ordered_json defaults = settings_defaults(model_config_file);
    // Material has to be entry 0 and component entry 1, because the loop below picks them by
    // index.
    QList<ModelEntry> models{builtin_entry(defaults, material_code, model_material_title()),
                             builtin_entry(defaults, component_code, model_component_title())};
    if (!config.is_object())
        return models;
    for (auto it = config.begin(); it != config.end(); ++it) {
        if (!it->is_object())
            continue;
        const QString key = QString::fromStdString(it.key());
        const auto attributes = it->find("attributes");
        const QStringList numbers =
            attributes != it->end() ? attribute_list_analyse(*attributes) : QStringList();
        // For a built-in model only the attributes are taken from the stored entry; title, icon,
        // type and order stay as the defaults gave them. A stored entry without "attributes"
        // leaves the built-in model with an empty list.
        if (key == material_code || key == component_code) {
            models[key == material_code ? 0 : 1].attributes = numbers;
            continue;
        }
        const auto type_value = it->find("type");
        if (type_value == it->end() || !type_value->is_string())
            continue;
        const QString type = model_type_capitalize(json_text(*type_value));
        if (type != material_code && type != component_code)
            continue;
        const auto icon_value = it->find("icon");
        const QString icon_text =
            icon_value != it->end() && icon_value->is_string() ? json_text(*icon_value) : QString();
        ModelEntry entry;
        entry.title = key;
        entry.icon = recherche_image(QVariant(icon_text), default_icon_name(type));
        entry.type = type;
        entry.order = stored_int(*it, "order");
        entry.order_col = stored_int(*it, "order_col");
        entry.attributes = numbers;
        bool replaced = false;
        // Keys are unique within a JSON object, so a match here is a built-in entry whose
        // translated title equals the key. It is replaced in place, which keeps two models from
        // sharing a title.
        for (ModelEntry &present : models) {
            if (present.title == key) {
                present = entry;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            models.append(entry);
    }
    return models;
}

QList<ModelMenuEntry> recherche_type_element(const QString &type_element)
{
    QList<ModelMenuEntry> entries;
    const QString none_text = QCoreApplication::translate("Models", "Aucun attribut");
    // The attribute code asks for the models of both types and leaves out the "no attribute"
    // entry, which otherwise comes first.
    const bool all = type_element == attribute_code;
    if (!all)
        entries.append({model_none_title(), none_icon, none_text});
    const QString list_title = QCoreApplication::translate("Models", "Liste des attributs :");
    for (const ModelEntry &model : model_config_chargement()) {
        const QString type = model_type_capitalize(model.type);
        if (!all && type != type_element)
            continue;
        const QStringList numbers = attribute_list_analyse(model.attributes);
        // An empty model reads as the heading and the "none" text on one line; otherwise each
        // number gets a line of its own below the heading.
        QString tooltip = list_title;
        if (numbers.isEmpty())
            tooltip += QLatin1Char(' ') + none_text;
        for (const QString &number : numbers)
            tooltip += QLatin1Char('\n') + number;
        entries.append(
            {model.title, recherche_image(QVariant(model.icon), default_icon_name(type)), tooltip});
    }
    return entries;
}

// Matches by displayed title, so the text must be in the current language. The "no attribute"
// title is tested first and wins over a stored model of the same name. An unknown title also gives
// an empty list, so a caller cannot tell it from a model without attributes.
QStringList creation_liste_attributs(const QString &title)
{
    if (title == model_none_title())
        return {};
    for (const ModelEntry &model : model_config_chargement()) {
        if (model.title == title)
            return model.attributes;
    }
    return {};
}

// Cuts at most one known prefix, the resource one being tried first: ":/Images/wall.png" becomes
// "wall.png". A path under neither prefix comes back unchanged.
QString icone_supprimer_path(const QString &icon)
{
    if (icon.startsWith(resource_prefix))
        return icon.mid(resource_prefix.size());
    if (!app_icon_path.isEmpty() && icon.startsWith(app_icon_path))
        return icon.mid(app_icon_path.size());
    return icon;
}
