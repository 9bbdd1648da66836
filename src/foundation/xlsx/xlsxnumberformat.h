#pragma once

#include "xlsxtime.h"

#include <QString>
#include <QVariant>

// What a cell's number format shows of the number the cell holds: the number itself, a date, a
// time of day, a date with its time or a span of time. Workbooks store dates and times as
// numbers of days; only the format tells them apart.
class XlsxNumberFormat
{
public:
    enum class Shows
    {
        number,
        date,
        time_of_day,
        date_and_time,
        span
    };

    XlsxNumberFormat() = default;

    // The format of a code as spreadsheets write it: Excel's "dd/mm/yyyy\ hh:mm" or
    // "[$-409]h:mm AM/PM;@", LibreOffice's capitals ("[HH]:MM", "NNNDD/MM/YYYY"). The first
    // section decides; texts in quotes, escaped characters, colours, conditions and locales
    // show nothing.
    static XlsxNumberFormat of_code(const QString &code);
    // A format built into the file format, by its number: dates, times and spans among 14 to 58,
    // every other number a number.
    static XlsxNumberFormat built_in(int id);

    Shows shows() const { return m_shows; }

    // The cell value of a number under this format: a date as QDateTime in UTC, a time of day,
    // a date with its time or a span as XlsxTime, anything else the number as given. Days are
    // counted from 1900 (with the day Excel counts for a 29 February 1900 that never was) or
    // from 1904. A number no date or time can be (past 9999, a time before 1900) stays a number.
    QVariant value(const QVariant &number, bool date1904) const;

private:
    Shows m_shows = Shows::number;
    bool m_seconds = false;
    XlsxTime::Unit m_first_unit = XlsxTime::Unit::hours;
    int m_first_digits = 1;
};
