/*
 * Answers lookups in sheets already read, by position or name; a miss gives an invalid value or a
 * null pointer into the workbook's own storage.
 */
#include "xlsxworkbook.h"

#include <algorithm>

XlsxSheet::XlsxSheet(const QString &name, QVector<QVector<QVariant>> rows)
    : m_name(name), m_rows(std::move(rows))
{
    for (const QVector<QVariant> &row : qAsConst(m_rows))
        m_max_column = std::max(m_max_column, static_cast<int>(row.size()));
}

QVariant XlsxSheet::cell(int row, int column) const
{
    if (row < 1 || row > m_rows.size())
        return QVariant();
    const QVector<QVariant> &values = m_rows.at(row - 1);
    // Rows differ in length, so the bound is this row's own: with rows of 3 and 1 values, cell(2,
    // 2) is invalid.
    if (column < 1 || column > values.size())
        return QVariant();
    return values.at(column - 1);
}

// The index is checked against m_sheets, already filled because it is declared first; the
// parameter has been moved from.
XlsxWorkbook::XlsxWorkbook(QVector<XlsxSheet> sheets, int active_index)
    : m_sheets(std::move(sheets)),
      m_active_index(active_index >= 0 && active_index < m_sheets.size() ? active_index : 0)
{
}

QStringList XlsxWorkbook::sheet_names() const
{
    QStringList names;
    for (const XlsxSheet &sheet : m_sheets)
        names.append(sheet.name());
    return names;
}

const XlsxSheet *XlsxWorkbook::sheet(int index) const
{
    return index >= 0 && index < m_sheets.size() ? &m_sheets.at(index) : nullptr;
}

const XlsxSheet *XlsxWorkbook::sheet(const QString &name) const
{
    // Of sheets sharing a name, the first is found.
    for (const XlsxSheet &candidate : m_sheets) {
        if (candidate.name() == name)
            return &candidate;
    }
    return nullptr;
}

const XlsxSheet *XlsxWorkbook::active() const
{
    // Null without sheets, as index 0 is then out of range.
    return sheet(m_active_index);
}
