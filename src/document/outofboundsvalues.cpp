#include "outofboundsvalues.h"

#include "foundation/itemroles.h"
#include "host/attributesdict.h"
#include "tree/catalogitem.h"

#include <QCoreApplication>

OutOfBoundsValues::OutOfBoundsValues(const AttributesDict *definitions)
    : m_definitions(definitions)
{
}

const ValueBounds &OutOfBoundsValues::bounds(const QString &number)
{
    auto found = m_bounds.find(number);
    if (found == m_bounds.end()) {
        const AttributeDatasPtr definition =
            m_definitions != nullptr ? m_definitions->value(number) : AttributeDatasPtr();
        found = m_bounds.insert(number, definition ? ValueBounds(*definition) : ValueBounds());
    }
    return found.value();
}

void OutOfBoundsValues::check(const QString &owner_name, const QString &number,
                              const QString &value)
{
    const ValueBounds &held = bounds(number);
    if (held.checks() && !held.accepts(value))
        m_lines.append(QCoreApplication::translate("OutOfBoundsValues", "%1 : %2 = %3")
                           .arg(owner_name, number, value));
}

void OutOfBoundsValues::check_element(const QStandardItem *element, bool branch)
{
    if (!CatalogItem::is_element(element))
        return;
    for (int row = 0; row < element->rowCount(); ++row) {
        const QStandardItem *value = element->child(row, col_cat_value);
        if (CatalogItem::is_kind(value, ItemKind::attribute)) {
            const QStandardItem *number_cell = element->child(row, col_cat_number);
            if (number_cell == nullptr)
                continue;
            // Most rows are texts and lists: their value is not even read.
            const QString number = number_cell->text();
            if (bounds(number).checks())
                check(element->text(), number, value->text());
        } else if (branch) {
            check_element(value, true);
        }
    }
}
