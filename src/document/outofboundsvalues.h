#pragma once

#include "host/valuebounds.h"
#include "tree/catalogrows.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class AttributesDict;
class QStandardItem;
class QStandardItemModel;

// Gathers what rows bring into the catalog (a paste, a library add, a conversion) for one
// message of each kind after the command: the values the host cannot hold (ValueBounds), kept
// as they are; the texts an XML file cannot hold (XmlCharacters), made storable; the dates that
// name no day of the calendar, left out as the date field refuses them (date_held, in the order
// of the catalog's Region); the elements without a code, left out. Each as "owner : number =
// value" lines (an element without a code by its description); the bounds of each number are
// read once.
class OutOfBoundsValues
{
public:
    // Dates are read in the order of `date_region`, the catalog's Region; that of the interface
    // language when it is empty.
    explicit OutOfBoundsValues(const AttributesDict *definitions,
                               const QString &date_region = QString());

    // Called every few thousand element rows a check walks (check_element, storable_row,
    // make_storable): a whole price list takes seconds, while the busy window is to be painted.
    void set_progress(std::function<void()> progress) { m_progress = std::move(progress); }

    // One attribute row of `owner_name`.
    void check(const QString &owner_name, const QString &number, const QString &value);
    // The attribute rows of an element, and with `branch` those of the elements below it.
    void check_element(const QStandardItem *element, bool branch);
    // Whether check_element would note nothing for the element; nothing is noted.
    bool brings_nothing(const QStandardItem *element, bool branch);

    // The value as the catalog holds it (XmlCharacters::storable_form; a date as date_held
    // gives it); a change is noted.
    QString storable(const QString &owner_name, const QString &number, const QString &value);
    // Makes an attribute row's hidden index storable, noting the change: a fixed list's value
    // then becomes the text of the entry of the index made storable.
    void storable_index(const QString &owner_name, const QString &number, QString *value,
                        QString *index);
    // Whether an element row and everything below it may be written as they are.
    bool storable_row(const CatalogRow &row);
    // Makes the texts of an element row and of everything below it storable, in place (the
    // row is the caller's own copy, or a tree the caller then saves), noting each change. The
    // elements without a code below it are taken out and noted; false, and the row is left as
    // it is, when the row itself has none: the caller leaves it out.
    bool make_storable(const CatalogRow &row);
    // Whether the cell is a material or a component whose code would be empty in the file: a
    // name of blanks, or of characters XML cannot hold alone. The next open would drop it with
    // everything it holds.
    static bool without_code(const QStandardItem *element);

    // Whether the attribute `number` holds a date.
    bool date_attribute(const QString &number) { return bounds(number).date(); }

    const QStringList &lines() const { return m_lines; }
    const QStringList &storable_lines() const { return m_storable_lines; }
    const QStringList &date_lines() const { return m_date_lines; }
    const QStringList &without_code_lines() const { return m_without_code_lines; }

private:
    // storable_row once the row's own texts are storable: its value cell, then its rows.
    bool storable_below(const QStandardItem *value, const QStandardItem *number);
    const ValueBounds &bounds(const QString &number);
    // "owner : number = value", as each message lists a value.
    static QString line(const QString &owner_name, const QString &number, const QString &shown);
    // storable_index on the cells of an attribute row.
    void index_make_storable(const QString &owner_name, const QString &number, QStandardItem *value,
                             QStandardItem *index);
    // Whether a date attribute's value is a date as the catalog holds it; true for any other
    // attribute.
    bool held_as_date(const QString &number, const QString &value);
    // The host's unit list (attribute 202), null without definitions.
    const QStandardItemModel *unit_list();
    // The unit as the catalog shows and writes it (TarveloDatas::unit_shown).
    QString shown_unit(const QString &unit);
    // The index cell of a unit row takes the key of the unit in the list, when it is there.
    void unit_index_set(QStandardItem *index_cell, const QString &unit);
    void without_code_note(const QStandardItem *element);
    // One element row walked.
    void walked()
    {
        if (m_progress && ++m_walked % 4096 == 0)
            m_progress();
    }

    const AttributesDict *m_definitions;
    QString m_date_region;
    int m_current_year;
    QHash<QString, ValueBounds> m_bounds;
    QStringList m_lines;
    QStringList m_storable_lines;
    QStringList m_date_lines;
    QStringList m_without_code_lines;
    std::function<void()> m_progress;
    int m_walked = 0;
};
