#pragma once

#include "attributedatas.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The host attribute definitions by number, in registration order.
class AttributesDict
{
public:
    // Stores the record under `number`; a number already present keeps its place.
    void insert(const QString &number, AttributeDatasPtr datas);
    bool contains(const QString &number) const { return m_datas.contains(number); }
    // The record, or null.
    AttributeDatasPtr value(const QString &number) const { return m_datas.value(number); }
    // The numbers in registration order.
    const QStringList &keys() const { return m_order; }
    int size() const { return int(m_order.size()); }
    bool isEmpty() const { return m_order.isEmpty(); }
    void clear();

private:
    QStringList m_order;
    QHash<QString, AttributeDatasPtr> m_datas;
};
