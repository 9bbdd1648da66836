/*
 * Pairs a QHash with a separate number list, since the hash alone keeps no order.
 */
#include "attributesdict.h"

#include <utility>

void AttributesDict::insert(const QString &number, AttributeDatasPtr datas)
{
    if (!m_datas.contains(number))
        m_order.append(number);
    m_datas.insert(number, std::move(datas));
}

void AttributesDict::clear()
{
    m_order.clear();
    m_datas.clear();
}
