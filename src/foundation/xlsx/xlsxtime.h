#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>

// A number of a workbook cell that the cell's number format shows with a time: a time of day
// ("h:mm"), a date with its time ("dd/mm/yyyy hh:mm") or a span of time whose first unit runs
// past its usual bound ("[h]:mm": 1.25 days read 30:00). The value is held as the format shows
// it: rounded to the second, and to the minute when the format shows no seconds.
struct XlsxTime
{
    enum class Kind
    {
        time_of_day,
        date_and_time,
        span
    };
    // The first unit of a span: "[h]", "[m]" or "[s]".
    enum class Unit
    {
        hours,
        minutes,
        seconds
    };

    Kind kind = Kind::time_of_day;
    // The day of a date with its time; invalid otherwise.
    QDate date;
    // Since midnight for a time of day or a date with its time; the length of a span, negative
    // for a span backwards.
    qint64 milliseconds = 0;
    // Whether the format shows seconds.
    bool seconds = false;
    // A span's first unit and the digits it is written with at least ("[hh]" two).
    Unit first_unit = Unit::hours;
    int first_digits = 1;

    bool operator==(const XlsxTime &other) const
    {
        return kind == other.kind && date == other.date && milliseconds == other.milliseconds &&
               seconds == other.seconds && first_unit == other.first_unit &&
               first_digits == other.first_digits;
    }
};

Q_DECLARE_METATYPE(XlsxTime)
