/*
 * Keeps the functions in two containers, a list for the order and a hash for lookup by name. Only
 * insert and clear change them, both together, so they hold the same names, each once.
 */
#include "functiontable.h"

bool FunctionTable::insert(const QString &name, const FunctionHelp &help)
{
    if (m_helps.contains(name))
        return false;
    m_names.append(name);
    m_helps.insert(name, help);
    return true;
}

bool FunctionTable::contains(const QString &name) const
{
    return m_helps.contains(name);
}

FunctionHelp FunctionTable::value(const QString &name) const
{
    return m_helps.value(name);
}

const QStringList &FunctionTable::names() const
{
    return m_names;
}

int FunctionTable::size() const
{
    return int(m_names.size());
}

bool FunctionTable::isEmpty() const
{
    return m_names.isEmpty();
}

void FunctionTable::clear()
{
    m_names.clear();
    m_helps.clear();
}
