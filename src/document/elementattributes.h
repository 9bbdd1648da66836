#pragma once

#include <QString>
#include <QVector>

// The attribute values of one material or component as read from a catalog file, put in the
// order of the tree's attribute rows: the base attributes (110, 120, 202, 209), the filling,
// layer and room groups (each made complete with its defaults when any member is present),
// then every other attribute, numbers ascending within the base and the other attributes.
class ElementAttributes
{
public:
    struct Row
    {
        QString number;
        QString value;
        // The number as a number, for sorting (set by `add`).
        qint64 order = 0;
        // A room value the file gave as a position in the code list rather than as a code.
        bool index_form = false;
    };

    // Where an attribute goes (the description and the code attribute are no rows here).
    enum class Part
    {
        base,
        filling,
        layer,
        room,
        other
    };
    static Part part_of(const QString &number);

    // Forgets every value, keeping the room made so far (one object serves a whole reading).
    void clear();
    // Adds a value; the reader adds each number once.
    void add(const QString &number, const QString &value);
    // The same with the number's part and its value as a number already known.
    void add(const QString &number, const QString &value, Part part, qint64 order,
             bool index_form = false);

    // The filling type: the value of 118, "0" when absent.
    QString filling_type() const;
    // Whether the filling type takes the value list of 111 (hatchings, patterns, colours,
    // surface styles or the empty list); any other type forces 111 and 252 to "-1", empties 336
    // and adds a row 600 with "0" (in place of a 600 read, which a former save wrote).
    static bool filling_type_has_list(const QString &type);

    // The rows in tree order.
    QVector<Row> rows() const;
    // The same into `rows`, whose room is kept.
    void rows(QVector<Row> &rows) const;

private:
    QVector<Row> m_parts[5];
};
