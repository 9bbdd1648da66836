/*
 * Turns the Attribute children of a catalog element into a name, a description and rows of
 * ElementAttributes. read() gets each child's number from number_of(), which has role_of()
 * classify it when first met; the stored role then decides how the value is converted. Converted
 * units and formulas are kept by the text of the file, so the tables of one reader serve all its
 * read() calls. Reading also changes the host data: textures go to its surface lists, and
 * undefined numbers become attributes there.
 */
#include "attributereader.h"

#include "catalogtags.h"
#include "elementattributes.h"

#include "foundation/apptext.h"
#include "foundation/attributetables.h"
#include "foundation/formulatables.h"
#include "foundation/logger.h"
#include "foundation/xmltools.h"

#include "host/attributedatas.h"
#include "host/formulaservices.h"
#include "host/formulatext.h"
#include "host/hostlists.h"
#include "host/tarvelodatas.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace {

const QString description_number = QStringLiteral("207");
const QString unit_number = QStringLiteral("202");
const QString texture_number = QStringLiteral("335");

QString reader_tr(const char *text)
{
    return QCoreApplication::translate("CatalogLoad", text);
}

bool is_attribute(xmlNodePtr node)
{
    return node->type == XML_ELEMENT_NODE &&
           xmlStrEqual(node->name, BAD_CAST catalog_tag::attribute);
}

// The raw text of an attribute, without copy; null when absent.
const xmlChar *raw_attribute(xmlNodePtr element, const char *name)
{
    // The text returned belongs to the libxml2 tree and must not be freed or used after it.
    for (xmlAttrPtr attribute = element->properties; attribute; attribute = attribute->next) {
        if (!attribute->ns && xmlStrEqual(attribute->name, BAD_CAST name)) {
            // A value that libxml2 holds as several nodes, or as an entity reference, comes back
            // as "", just like an empty one.
            const xmlNode *text = attribute->children;
            return text && !text->next && text->type == XML_TEXT_NODE && text->content
                       ? text->content
                       : BAD_CAST "";
        }
    }
    return nullptr;
}

// Both bounds are excluded: 1999 and 12000 accept 2000 to 11999. A text that is no number is in no
// range.
bool in_range(const QString &number, int above, int below)
{
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok && value > above && value < below;
}

} // namespace

// `tarvelo` is read at once and must not be null; `unknown_numbers` is held by reference and must
// outlive the reader. The host version and the interface language are compared here once, so a
// later change of either does not reach this reader. m_surfaces copies surface_list for quick
// lookup, and read() keeps the two in step.
AttributeReader::AttributeReader(TarveloDatas *tarvelo, const QString &code_number,
                                 const QString &region, QStringList &unknown_numbers)
    : m_tarvelo(tarvelo), m_code_number(code_number), m_region(region),
      m_version_2022(tarvelo->version_tarvelo_current == QLatin1String("2022")),
      m_region_is_language(region == app_text.language()), m_unknown_numbers(unknown_numbers),
      m_unknown_title(reader_tr(QT_TRANSLATE_NOOP("CatalogLoad", "Attribut inconnu"))),
      m_surfaces(tarvelo->surface_list.cbegin(), tarvelo->surface_list.cend())
{
}

bool AttributeReader::read(xmlNodePtr element, xmlNodePtr definition, QString &name,
                           QString &description, ElementAttributes &attributes,
                           QList<Problem> &problems)
{
    name = xml_attribute(element, catalog_key::name);
    QVarLengthArray<const Number *, 32> seen;
    for (xmlNodePtr child = definition ? definition->children : nullptr; child;
         child = child->next) {
        if (!is_attribute(child))
            continue;
        const Number *number = number_of(child);
        if (!number) {
            // What was read before this attribute stays in `name`, `description` and `attributes`,
            // so a caller that gets false must not take them for a whole element.
            problems.append({Problem::Kind::attribute_without_number, name});
            return false;
        }
        if (std::find(seen.cbegin(), seen.cend(), number) != seen.cend()) {
            logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogLoad"),
                          QStringLiteral("children_load"),
                          QStringLiteral("repeated attribute : ") + number->text +
                              QStringLiteral(" : ") + name});
            continue;
        }
        // Noted before the role is looked at: an element whose sole attribute has an invalid
        // number gives number_invalid, not no_attributes, and read() returns true.
        seen.append(number);
        const QString value = xml_attribute(child, catalog_key::value);
        switch (number->role) {
        case Role::invalid:
            problems.append({Problem::Kind::number_invalid, name, number->text});
            break;
        case Role::code:
            // Problems and log lines that follow name the element by this value instead of its
            // `name`.
            name = value;
            break;
        case Role::description:
            description = value;
            break;
        case Role::unit: {
            auto unit = m_units.constFind(value);
            if (unit == m_units.constEnd())
                unit = m_units.insert(value, TarveloDatas::convert_unit(value));
            attributes.add(number->text, *unit, number->part, number->order);
            break;
        }
        case Role::texture:
            // surface_all_list gets an entry for each use, surface_list one for each new texture:
            // a new texture used three times adds three entries to the first and one to the
            // second.
            m_tarvelo->surface_all_list.append(value);
            if (!m_surfaces.contains(value)) {
                m_surfaces.insert(value);
                m_tarvelo->surface_list.append(value);
            }
            attributes.add(number->text, value, number->part, number->order);
            break;
        // A room value written as a position in the code list goes back the same way.
        case Role::room_231:
            attributes.add(number->text, value, number->part, number->order,
                           is_ascii_digits(value.trimmed()));
            break;
        case Role::room_232:
            // The last argument is worked out from the file's value, not from the translated one:
            // " 3 " counts as a position, "3a" does not.
            attributes.add(number->text, TarveloDatas::translate_val_232(value, m_region),
                           number->part, number->order, is_ascii_digits(value.trimmed()));
            break;
        case Role::room_233:
            attributes.add(number->text, TarveloDatas::translate_val_233(value, m_region),
                           number->part, number->order, is_ascii_digits(value.trimmed()));
            break;
        case Role::room_235:
            attributes.add(number->text, TarveloDatas::translate_val_235(value, m_region),
                           number->part, number->order, is_ascii_digits(value.trimmed()));
            break;
        case Role::formula: {
            auto formula = m_formulas.constFind(value);
            if (formula == m_formulas.constEnd()) {
                // Former names are replaced first, so that formula_replace_all_name works on the
                // current ones; version 2022 keeps the formula as the file holds it. Attribute
                // names are handled only when the region of the catalog is the interface language.
                QString text = m_version_2022 ? value : formula_update(value);
                if (m_region_is_language && m_tarvelo->formulas)
                    text = m_tarvelo->formulas->formula_replace_all_name(text);
                formula = m_formulas.insert(value, text);
            }
            attributes.add(number->text, *formula, number->part, number->order);
            break;
        }
        case Role::user_formula:
            // The file holds "1": the formula is the attribute's own.
            attributes.add(number->text, number->user_formula, number->part, number->order);
            break;
        case Role::plain:
            attributes.add(number->text, value, number->part, number->order);
            break;
        }
    }
    // A null definition, or one without Attribute children, ends here.
    if (seen.isEmpty()) {
        problems.append({Problem::Kind::no_attributes, name});
        return false;
    }
    return true;
}

const AttributeReader::Number *AttributeReader::number_of(xmlNodePtr attribute)
{
    const xmlChar *raw = raw_attribute(attribute, catalog_key::id);
    if (!raw)
        return nullptr;
    // A catalog repeats a few dozen numbers a million times: each is looked at once.
    const int length = xmlStrlen(raw);
    // The key starts at zero and takes the bytes of the text, so "207" fills three bytes and
    // leaves five at zero. XML text holds no zero byte, so two different texts of up to 8 bytes
    // cannot share a key; longer ones go to m_long_numbers.
    quint64 key = 0;
    if (length <= 8) {
        memcpy(&key, raw, std::size_t(length));
        const auto found = m_numbers.constFind(key);
        if (found != m_numbers.constEnd())
            return &*found;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(raw), length);
    if (length > 8) {
        const auto found = m_long_numbers.constFind(text);
        if (found != m_long_numbers.constEnd())
            return &*found;
    }
    Number number;
    number.text = text;
    // The role is kept with the number, so it is decided before the first value is read and does
    // not follow later changes of the host data.
    number.role = role_of(text, number.user_formula);
    number.part = ElementAttributes::part_of(text);
    // Gives 0 for a text that is no number.
    number.order = text.toLongLong();
    if (length > 8)
        return &*m_long_numbers.insert(text, number);
    return &*m_numbers.insert(key, number);
}

AttributeReader::Role AttributeReader::role_of(const QString &number, QString &user_formula)
{
    const AttributeDatasPtr datas = m_tarvelo->attributes_dict.value(number);
    // An undefined "54321" is registered and read as plain; an undefined "0v" is invalid. Once
    // registered, a number is found with its `unknown` mark, so another reader on the same host
    // data takes it as plain without listing it again.
    if (!datas || datas->unknown) {
        // Numbers the host does not define are kept (and written back) as they are.
        if (datas)
            return Role::plain;
        if (!is_ascii_digits(number))
            return Role::invalid;
        unknown_attribute_add(number);
        return Role::plain;
    }
    // Tested before the fixed numbers: were the code number "207", its value would become the name
    // and no description would be read. Without a code number the element keeps its `name`.
    if (!m_code_number.isEmpty() && number == m_code_number)
        return Role::code;
    if (number == description_number)
        return Role::description;
    if (number == unit_number)
        return Role::unit;
    if (number == texture_number)
        return Role::texture;
    if (number == QLatin1String("231"))
        return Role::room_231;
    if (number == QLatin1String("232"))
        return Role::room_232;
    if (number == QLatin1String("233"))
        return Role::room_233;
    if (number == QLatin1String("235"))
        return Role::room_235;
    if (formula_attributes_set.contains(number))
        return Role::formula;
    // Reached only by numbers outside formula_attributes_set. The formula comes from the host's
    // definition, since the file has none to give.
    if (in_range(number, 1999, 12000) && code_attr_formula_list.contains(datas->option)) {
        user_formula = m_version_2022 ? datas->value : formula_update(datas->value);
        return Role::user_formula;
    }
    return Role::plain;
}

// Only formulas read after this are converted anew; rows already added keep their text.
void AttributeReader::unknown_attribute_add(const QString &number)
{
    // A new attribute name may change how formulas read.
    m_formulas.clear();
    // Added before the title is made, so that the size counts it: the first unknown number is
    // titled "(1)", the next "(2)".
    m_unknown_numbers.append(number);
    const QString name = m_unknown_title + QStringLiteral(" (%1)").arg(m_unknown_numbers.size());
    m_tarvelo->tarvelo_attribute_add(
        number, name, QString(), QString(), type_unknown, type_unknown, QString(),
        QStringLiteral("???"), in_range(number, 1999, 12000), in_range(number, 54999, 99000),
        std::nullopt, std::nullopt, QVariant(), QVariant(), nullptr, true);
}

QString AttributeReader::formula_update(const QString &formula)
{
    static const QRegularExpression old_names(formula_piece_pattern);
    // This plain search spares the regular expression when neither prefix occurs. It respects
    // case, so a formula holding just "mt_" is returned unchanged.
    if (!formula.contains(QLatin1String("MT_")) && !formula.contains(QLatin1String("VOB_")))
        return formula;
    return formula_replace_matches(formula, old_names, [](const QRegularExpressionMatch &match) {
        return formula_piece_replacement(match.captured());
    });
}
