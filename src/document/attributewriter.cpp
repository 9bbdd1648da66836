#include "attributewriter.h"

#include "catalogtags.h"
#include "layerstyle.h"

#include "foundation/apptext.h"
#include "foundation/attributetables.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/xmlstreamwriter.h"

#include "host/attributedatas.h"
#include "host/roomenumerations.h"

#include "tree/catalogitem.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <algorithm>

namespace {

const QString layer_style_number = QStringLiteral("349");
const QString formula_user_value = QStringLiteral("1");

// Room values are written as the row holds them, even where their list is a fixed one (233).
bool is_room_value(const QString &number)
{
    return number == QLatin1String("231") || number == QLatin1String("232") ||
           number == QLatin1String("233") || number == QLatin1String("235");
}

// User attributes keep their formula in their definition: the file holds only "1".
bool is_user_attribute(const QString &number)
{
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok && value > 1999 && value < 12000;
}

void write_attribute(XmlStreamWriter &definition, const char *number, const QString &value)
{
    definition.start_element(catalog_tag::attribute);
    definition.attribute_utf8(catalog_key::id, number);
    definition.attribute(catalog_key::value, value);
    definition.end_element();
}

} // namespace

AttributeWriter::AttributeWriter(const HostAttributeLookup *host, const QString &code_number,
                                 const QString &excluded_number)
    : m_host(host), m_code_number(code_number), m_excluded_number(excluded_number),
      m_code_utf8(code_number.toUtf8())
{
}

const AttributeWriter::NumberRule &AttributeWriter::rule(const QString &number) const
{
    const auto found = m_rules.constFind(number);
    if (found != m_rules.constEnd())
        return *found;
    NumberRule rule;
    rule.skipped =
        number == m_code_number || (!m_excluded_number.isEmpty() && number == m_excluded_number);
    const std::optional<QString> option = m_host->option(number);
    rule.room = is_room_value(number);
    if (option) {
        rule.option = *option;
        rule.fixed_choice = rule.option == code_attr_combo_int && !rule.room;
        rule.formula = code_attr_formula_list.contains(rule.option);
        rule.date = AttributeDatas::date_kind(rule.option);
    } else if (!rule.skipped)
        // A price list's column the host does not define was read as it stands: its values are
        // written so, and the next open lists the number among the unknown attributes.
        logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogSaver"),
                      QStringLiteral("save_attribute"),
                      QStringLiteral("unknown attribute written as it stands : ") + number});
    rule.empty_not_saved = attributes_with_no_val_no_save_list.contains(number);
    rule.layer_style = number == layer_style_number;
    rule.layer_bit = LayerStyleFlags::bit_of(number);
    rule.utf8 = number.toUtf8();
    return *m_rules.insert(number, rule);
}

void AttributeWriter::save_attribute(const QStandardItem *element, XmlStreamWriter &definition,
                                     const QString &name) const
{
    if (!m_host || !element)
        return;
    if (!m_code_number.isEmpty())
        write_attribute(definition, m_code_utf8.constData(), name);

    LayerStyleFlags layer_style;
    QVarLengthArray<const NumberRule *, 32> written;
    const int rows = element->rowCount();
    const auto prefetch = [element, rows](int row) {
        // A big catalog's cells lie all over the heap: the next row's are fetched ahead.
        if (row < rows) {
            __builtin_prefetch(element->child(row, col_cat_value));
            __builtin_prefetch(element->child(row, col_cat_number));
        }
    };
    prefetch(0);
    for (int row = 0; row < rows; ++row) {
        prefetch(row + 1);
        const QStandardItem *value_cell = element->child(row, col_cat_value);
        const QStandardItem *number_cell = element->child(row, col_cat_number);
        // Attribute rows lead; the element's components and links follow them.
        if (!CatalogItem::is_kind(value_cell, ItemKind::attribute) || !number_cell)
            break;
        const QString number = CatalogItem::text_of(number_cell);
        const NumberRule &rule = this->rule(number);
        if (rule.skipped)
            continue;
        const QString &value = CatalogItem::from(value_cell)->cell_text();
        if (value.isEmpty() && rule.empty_not_saved)
            continue;
        if (std::find(written.cbegin(), written.cend(), &rule) != written.cend())
            continue;
        if (rule.layer_style)
            layer_style = LayerStyleFlags::from_value(value);
        if (!layer_style.writes_bit(rule.layer_bit))
            continue;
        // Only a fixed list writes its index cell.
        const QStandardItem *index_cell =
            rule.fixed_choice ? element->child(row, col_cat_index) : nullptr;
        const QString index = CatalogItem::text_of(index_cell);
        std::optional<QString> encoded = encode(rule, number, value, index_cell ? &index : nullptr);
        if (!encoded)
            continue;
        if (rule.room && value_cell->data(room_index_form_role).toBool()) {
            // The file gave a position: it gets the position of the value, which an edit
            // may have changed.
            const int position =
                RoomEnumerations::code_position(number, value, app_text.language());
            if (position >= 0)
                encoded = QString::number(position);
        }
        if (rule.date && m_dates.reorders()) {
            bool unread = false;
            encoded = m_dates.written(*encoded, &unread);
            if (unread) {
                const QString line =
                    QCoreApplication::translate("CatalogSaver", "« %1 » (%2, attribut %3)")
                        .arg(value, name, number);
                if (!m_unread_seen.contains(line)) {
                    m_unread_seen.insert(line);
                    m_unread_dates.append(line);
                }
            }
        }
        write_attribute(definition, rule.utf8.constData(), *encoded);
        written.append(&rule);
    }
}

void AttributeWriter::set_regions(const QString &read_region, const QString &written_region)
{
    m_dates = DateRegionChange(read_region, written_region);
    m_unread_dates.clear();
    m_unread_seen.clear();
}

std::optional<QString> AttributeWriter::encode(const QString &number, const QString &option,
                                               const QString &value, const QString *index) const
{
    NumberRule rule;
    rule.fixed_choice = option == code_attr_combo_int && !is_room_value(number);
    rule.formula = code_attr_formula_list.contains(option);
    return encode(rule, number, value, index);
}

std::optional<QString> AttributeWriter::encode(const NumberRule &rule, const QString &number,
                                               const QString &value, const QString *index) const
{
    if (rule.fixed_choice) {
        // The index of the chosen entry: the entry's text is the host's, in its language. A row
        // without an index cell gives the entry's text, which the reader finds the entry by.
        if (!index)
            return value;
        // "007" is the entry 7; an index that is no number ("0v", read from a price list) is
        // written as it stands, as the reader gave it, and read back the same.
        bool ok = false;
        const qlonglong plain = index->toLongLong(&ok, 10);
        if (!index->startsWith(QLatin1Char('0')) || !ok)
            return *index;
        return QString::number(plain);
    }
    if (rule.formula) {
        if (is_user_attribute(number))
            return formula_user_value;
        QString formula = value;
        formula.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        return m_host->formula_convert ? m_host->formula_convert(formula) : formula;
    }
    return value;
}
