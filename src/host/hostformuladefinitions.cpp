/*
 * Answers the formula services' questions by looking them up in the host's data object at the time
 * of the call. Nothing is copied in advance, so changes to the host's tables show at the next
 * call. The data object is held by reference and must outlive this one.
 */
#include "hostformuladefinitions.h"

#include "tarvelodatas.h"

HostFormulaDefinitions::HostFormulaDefinitions(const TarveloDatas &tarvelo_datas)
    : m_tarvelo_datas(tarvelo_datas)
{
}

bool HostFormulaDefinitions::is_registered(const QString &number) const
{
    return m_tarvelo_datas.attributes_dict.contains(number);
}

bool HostFormulaDefinitions::is_unknown(const QString &number) const
{
    const AttributeDatasPtr datas = m_tarvelo_datas.attributes_dict.value(number);
    // A number without data counts as not unknown, so this answer does not replace is_registered.
    return datas && datas->unknown;
}

QString HostFormulaDefinitions::attribute_name(const QString &number) const
{
    const AttributeDatasPtr datas = m_tarvelo_datas.attributes_dict.value(number);
    return datas ? datas->name : QString();
}

QString HostFormulaDefinitions::attribute_tooltip(const QString &number) const
{
    const AttributeDatasPtr datas = m_tarvelo_datas.attributes_dict.value(number);
    return datas ? datas->tooltips : QString();
}

QString HostFormulaDefinitions::number_by_uid(const QString &uid) const
{
    const AttributesDict &attributes = m_tarvelo_datas.attributes_dict;
    // Attributes are keyed by number, so finding an identifier means walking through the keys. The
    // comparison is exact and the first match wins; no match gives a null text.
    for (const QString &number : attributes.keys()) {
        const AttributeDatasPtr datas = attributes.value(number);
        if (datas && datas->uid == uid)
            return number;
    }
    return QString();
}

const QStandardItemModel *HostFormulaDefinitions::attribute_model() const
{
    return m_tarvelo_datas.attribute_model;
}

QStringList HostFormulaDefinitions::attribute_name_list() const
{
    return m_tarvelo_datas.attribute_name_list;
}

QString HostFormulaDefinitions::reference_by_name(const QString &name) const
{
    return m_tarvelo_datas.conversions_dict.value(name);
}

const QHash<QString, QString> *HostFormulaDefinitions::enumeration(const QString &key) const
{
    const EnumerationTranslations &translations = m_tarvelo_datas.enumeration_translations;
    const auto found = translations.constFind(key);
    // The null pointer tells a missing table from an empty one. Otherwise the pointer leads into
    // the host's own table, so it should be used at once and not kept across changes to it.
    return found == translations.constEnd() ? nullptr : &found.value();
}

QString HostFormulaDefinitions::bwl_title(const QString &number) const
{
    // FormulaTranslator reads an empty title as none and falls back to the attribute's name.
    return m_tarvelo_datas.bwl_dict.value(number).title;
}

QStringList HostFormulaDefinitions::formula_favorites() const
{
    return m_tarvelo_datas.formula_favorite_list;
}

QStringList HostFormulaDefinitions::material_favorites() const
{
    return m_tarvelo_datas.material_favorite_list;
}

QStringList HostFormulaDefinitions::component_favorites() const
{
    return m_tarvelo_datas.component_favorite_list;
}
