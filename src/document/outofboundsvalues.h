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
// as they are; the texts an XML file cannot hold (XmlCharacters), made storable; the dates that
// name no day of the calendar, left out as the date field refuses them (date_held, in the order
// of the catalog's Region). Each as "owner : number = value" lines; the bounds of each number
// are read once.
class OutOfBoundsValues
{
public:
    // Dates are read in the order of `date_region`, the catalog's Region; that of the interface
    // language when it is empty.
    explicit OutOfBoundsValues(const AttributesDict *definitions,
                               const QString &date_region = QString());

    // One attribute row of `owner_name`.
    void check(const QString &owner_name, const QString &number, const QString &value);
    // The attribute rows of an element, and with `branch` those of the elements below it.
    void check_element(const QStandardItem *element, bool branch);

    // The value as the catalog holds it (XmlCharacters::storable_form; a date as date_held
    // gives it); a change is noted.
    QString storable(const QString &owner_name, const QString &number, const QString &value);
    // Whether an element row and everything below it may be written as they are.
    bool storable_row(const CatalogRow &row);
    // Makes the texts of an element row and of everything below it storable, in place (the
    // row is the caller's own copy, or a tree the caller then saves), noting each change.
    void make_storable(const CatalogRow &row);

    // Whether the attribute `number` holds a date.
    bool date_attribute(const QString &number) { return bounds(number).date(); }

    const QStringList &lines() const { return m_lines; }
    const QStringList &storable_lines() const { return m_storable_lines; }
    const QStringList &date_lines() const { return m_date_lines; }

private:
    const ValueBounds &bounds(const QString &number);
    // Whether a date attribute's value is a date as the catalog holds it; true for any other
    // attribute.
    bool held_as_date(const QString &number, const QString &value);

    const AttributesDict *m_definitions;
    QString m_date_region;
    int m_current_year;
    QHash<QString, ValueBounds> m_bounds;
    QStringList m_lines;
    QStringList m_storable_lines;
    QStringList m_date_lines;
};
