#pragma once

#include "host/valuebounds.h"

#include <QHash>
#include <QString>
#include <QStringList>

class AttributesDict;
class QStandardItem;

// Gathers the values that rows bring into the catalog (a paste, a library add) and that the
// host cannot hold (ValueBounds), as "owner : number = value" lines, for one message. The
// bounds of each number are read once.
class OutOfBoundsValues
{
public:
    explicit OutOfBoundsValues(const AttributesDict *definitions);

    // One attribute row of `owner_name`.
    void check(const QString &owner_name, const QString &number, const QString &value);
    // The attribute rows of an element, and with `branch` those of the elements below it.
    void check_element(const QStandardItem *element, bool branch);

    const QStringList &lines() const { return m_lines; }

private:
    const ValueBounds &bounds(const QString &number);

    const AttributesDict *m_definitions;
    QHash<QString, ValueBounds> m_bounds;
    QStringList m_lines;
};
