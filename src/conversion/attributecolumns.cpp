/*
 * Sorts numbered table columns into a code column, a description column and a list of the rest;
 * sort() is meant to follow the last add().
 */
#include "attributecolumns.h"

#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"

#include <algorithm>

AttributeColumns::Added AttributeColumns::add(const QString &number, int index)
{
    if (number != QLatin1String("207") && attributes_order_list.contains(number))
        return Added::group;
    for (const Column &column : std::as_const(m_attributes)) {
        if (column.number == number)
            return Added::duplicate;
    }
    // Tested before 207, so when 207 is the current code attribute its column becomes the code.
    if (number == attribut_default_obj.current) {
        m_code = index;
        return Added::code;
    }
    if (number == QLatin1String("207")) {
        m_description = index;
        return Added::description;
    }
    m_attributes.append({number, index});
    return Added::attribute;
}

void AttributeColumns::sort()
{
    // By value 83 precedes 207, which text order would reverse.
    std::stable_sort(m_attributes.begin(), m_attributes.end(),
                     [](const Column &left, const Column &right) {
                         return left.number.toLongLong() < right.number.toLongLong();
                     });
}
