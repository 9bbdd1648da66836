#pragma once

#include "xlsxnumberformat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// What the cells of a workbook's sheets mean: the shared strings they point to and the number
// format of each cell style, which tells dates and times from numbers. The values are those
// XlsxSheet describes.
class XlsxCellValues
{
public:
    void add_shared_string(const QString &text) { m_shared_strings.append(text); }
    // The format of the next cell style (styles are numbered from 0 in the order added).
    void add_cell_format(const XlsxNumberFormat &format) { m_cell_formats.append(format); }
    void set_date1904(bool date1904) { m_date1904 = date1904; }

    // The value of a cell whose type (its "t", as stored) is `type`, holding `value` (its <v>,
    // null without one) or, for an inline string, `inline_text`, in cell style `style` (-1
    // without a style).
    QVariant value(const QByteArray &type, const QString &value, const QString &inline_text,
                   int style) const;

    // The text of one <t> as its writer meant it: characters XML cannot hold are stored as
    // "_xHHHH_" (one UTF-16 unit in hexadecimal), and an underscore that would begin such a
    // pattern as "_x005F_". Anything else that looks like one stays as written.
    static QString decoded_text(const QString &stored);

private:
    QStringList m_shared_strings;
    QVector<XlsxNumberFormat> m_cell_formats; // by cell style index
    bool m_date1904 = false;
};
