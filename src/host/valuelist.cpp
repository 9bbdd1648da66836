/*
 * Keeps values unique through an exact, case-sensitive linear search before each append, so a
 * repeated value keeps its first index.
 */
#include "valuelist.h"

#include <algorithm>

bool ValueList::append(const QString &value, int index)
{
    if (contains(value))
        return false;
    m_entries.append({value, index});
    return true;
}

bool ValueList::contains(const QString &value) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [&value](const Entry &entry) { return entry.first == value; });
}
