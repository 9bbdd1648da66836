#pragma once

#include <QString>
#include <QVector>

// The columns of a one-element-per-row table (a workbook's component rows, a CSV file), each
// titled by an attribute number: the code column, the description column and the attribute
// columns, ordered by number.
class AttributeColumns
{
public:
    struct Column
    {
        QString number;
        int index;
    };

    enum class Added
    {
        attribute,
        code,
        description,
        group,
        duplicate
    };

    // Takes the column of one title's number, in column order. Members of the layer, filling
    // and room groups are left out (their editors need the whole group); a number already held
    // by an attribute column is refused; a later code or description column replaces an
    // earlier one.
    Added add(const QString &number, int index);
    // Orders the attribute columns by the numeric value of their numbers.
    void sort();

    bool has_code() const { return m_code >= 0; }
    int code_index() const { return m_code; }
    int description_index() const { return m_description; }
    const QVector<Column> &attributes() const { return m_attributes; }

private:
    int m_code = -1;
    int m_description = -1;
    QVector<Column> m_attributes;
};
