#pragma once

#include "host/valuebounds.h"
#include "tree/catalogrows.h"

#include <QHash>
#include <QString>
#include <QStringList>

class AttributesDict;
class QStandardItem;

// Gathers what rows bring into the catalog (a paste, a library add, a conversion) for one
// message of each kind after the command: the values the host cannot hold (ValueBounds), kept
// as they are, and the texts an XML file cannot hold (XmlCharacters), made storable. Each as
// "owner : number = value" lines; the bounds of each number are read once.
class OutOfBoundsValues
{
public:
    explicit OutOfBoundsValues(const AttributesDict *definitions);

    // One attribute row of `owner_name`.
    void check(const QString &owner_name, const QString &number, const QString &value);
    // The attribute rows of an element, and with `branch` those of the elements below it.
    void check_element(const QStandardItem *element, bool branch);

    // The value as the catalog holds it (XmlCharacters::storable_form); a change is noted.
    QString storable(const QString &owner_name, const QString &number, const QString &value);
    // Whether an element row and everything below it may be written as they are.
    static bool storable_row(const CatalogRow &row);
    // Makes the texts of an element row and of everything below it storable, in place (the
    // row is the caller's own copy, or a tree the caller then saves), noting each change.
    void make_storable(const CatalogRow &row);

    const QStringList &lines() const { return m_lines; }
    const QStringList &storable_lines() const { return m_storable_lines; }

private:
    const ValueBounds &bounds(const QString &number);

    const AttributesDict *m_definitions;
    QHash<QString, ValueBounds> m_bounds;
    QStringList m_lines;
    QStringList m_storable_lines;
};
