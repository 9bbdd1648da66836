#include "modelconfig.h"

#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/icons.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"

#include <QRegularExpression>

namespace {

const char *const builtin_names[][2] = {
    {"Material", QT_TRANSLATE_NOOP("ModelConfig", "Ouvrage")},
    {"Component", QT_TRANSLATE_NOOP("ModelConfig", "Composant")}};

QStringList numbers_of(const nlohmann::ordered_json &model)
{
    QStringList numbers;
    if (!model.is_object() || !model.contains("attributes") || !model.at("attributes").is_array())
        return numbers;
    for (const nlohmann::ordered_json &value : model.at("attributes")) {
        if (value.is_string())
            numbers.append(QString::fromStdString(value.get<std::string>()));
        else if (value.is_number_integer())
            numbers.append(QString::number(value.get<long long>()));
    }
    return numbers;
}

QString type_of(const nlohmann::ordered_json &model)
{
    if (!model.is_object() || !model.contains("type") || !model.at("type").is_string())
        return QString();
    return QString::fromStdString(model.at("type").get<std::string>()).toLower();
}

// The stored name behind a shown one.
QString stored_name(const QString &shown)
{
    for (const auto &builtin : builtin_names) {
        if (shown == ModelConfig::tr(builtin[1]))
            return QString::fromLatin1(builtin[0]);
    }
    return shown;
}

} // namespace

QString ModelConfig::shown_name(const QString &stored)
{
    for (const auto &builtin : builtin_names) {
        if (stored == QLatin1String(builtin[0]))
            return tr(builtin[1]);
    }
    return stored;
}

QString ModelConfig::no_attribute_name()
{
    return tr("Sans attribut");
}

QList<ModelConfig::Entry> ModelConfig::recherche_type_element(const QString &type_element)
{
    QList<Entry> entries;
    const bool attributes = type_element == QLatin1String("Attribute");
    if (!attributes)
        entries.append({no_attribute_name(), none_icon,
                        tr("Liste des attributs") + QStringLiteral(" :\n") + tr("Aucun attribut")});
    const nlohmann::ordered_json config = settings_read(model_config_file);
    if (!config.is_object())
        return entries;
    for (auto it = config.begin(); it != config.end(); ++it) {
        if (!attributes && type_of(it.value()) != type_element.toLower())
            continue;
        const QStringList numbers = numbers_of(it.value());
        QString icon;
        if (it.value().contains("icon") && it.value().at("icon").is_string())
            icon = QString::fromStdString(it.value().at("icon").get<std::string>());
        entries.append(
            {shown_name(QString::fromStdString(it.key())), icon,
             tr("Liste des attributs") + QStringLiteral(" :\n") +
                 (numbers.isEmpty() ? tr("Aucun attribut") : numbers.join(QLatin1Char('\n')))});
    }
    return entries;
}

QStringList ModelConfig::creation_liste_attributs(const QString &tab_name)
{
    if (tab_name.isEmpty() || tab_name == no_attribute_name())
        return QStringList();
    const nlohmann::ordered_json config = settings_read(model_config_file);
    const std::string key = stored_name(tab_name).toStdString();
    if (!config.is_object() || !config.contains(key))
        return QStringList();
    static const QRegularExpression whole(QStringLiteral("^\\d{1,5}$"));
    const QList<QStringList> groups = {attribute_numbers(attribute_val_layer),
                                       attribute_numbers(attribute_val_fill),
                                       attribute_numbers(attribute_val_room)};
    QStringList numbers;
    for (const QString &number : numbers_of(config.at(key))) {
        if (!whole.match(number).hasMatch() || number.toInt() == 0 ||
            number == attribut_default_obj.current || number == QLatin1String("207"))
            continue;
        QStringList expanded{number};
        for (const QStringList &group : groups) {
            if (group.contains(number))
                expanded = group;
        }
        for (const QString &each : qAsConst(expanded)) {
            if (!numbers.contains(each))
                numbers.append(each);
        }
    }
    return numbers;
}
