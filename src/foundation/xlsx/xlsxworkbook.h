#pragma once

#include "xlsxtime.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The cell values of an xlsx workbook, read-only: texts (shared, inline and formula results)
// as QString, numbers as qlonglong when written without a decimal point or exponent and as
// double otherwise, logical values as bool, error values as their text ("#DIV/0!"), empty
// cells as an invalid QVariant. The cell's number format decides which numbers are dates
// (QDateTime in UTC) and which are times of day, dates with their time or spans of time
// (XlsxTime). A formula cell holds the result its writer stored, never the formula.
class XlsxSheet
{
public:
    XlsxSheet() = default;
    XlsxSheet(const QString &name, QVector<QVector<QVariant>> rows);

    QString name() const { return m_name; }
    // The last row and column that hold a value (0 for an empty sheet).
    int max_row() const { return m_rows.size(); }
    int max_column() const { return m_max_column; }
    // Counted from 1, as the spreadsheet counts; an invalid value outside the sheet.
    QVariant cell(int row, int column) const;
    // Row r (from 1) is rows()[r - 1]; a row is as long as its last value.
    const QVector<QVector<QVariant>> &rows() const { return m_rows; }

private:
    QString m_name;
    QVector<QVector<QVariant>> m_rows;
    int m_max_column = 0;
};

class XlsxWorkbook
{
public:
    XlsxWorkbook() = default;
    XlsxWorkbook(QVector<XlsxSheet> sheets, int active_index);

    QStringList sheet_names() const;
    int sheet_count() const { return m_sheets.size(); }
    // The sheet with that index, or null.
    const XlsxSheet *sheet(int index) const;
    // The sheet with that name (exact), or null.
    const XlsxSheet *sheet(const QString &name) const;
    // The sheet that was shown when the workbook was saved (the first one when that is unknown).
    const XlsxSheet *active() const;

private:
    QVector<XlsxSheet> m_sheets;
    int m_active_index = 0;
};
