#include "xlsxnumberformat.h"

#include <QDateTime>
#include <QVector>

#include <cmath>

namespace {

// Day serials a date cell can hold: up to 31 December 9999.
constexpr double serial_limit = 2958466.0;
constexpr qint64 seconds_per_day = 86400;

// One run of a date or time letter in a format code: "dd", "HH", "[h]".
struct Part
{
    char letter; // 'd', 'y', 'm', 'h' or 's'
    int length;
    bool elapsed; // written in brackets: a span's unit
};

bool starts_with(const QString &code, int at, QLatin1String word)
{
    return code.midRef(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// The date and time letters of the first section of a format code, in order.
QVector<Part> parts_of(const QString &code)
{
    QVector<Part> parts;
    int at = 0;
    while (at < code.size()) {
        const QChar character = code.at(at);
        if (character == QLatin1Char(';'))
            break; // the sections for negative numbers, zero and text follow
        if (character == QLatin1Char('"')) {
            const int end = code.indexOf(QLatin1Char('"'), at + 1);
            at = end < 0 ? code.size() : end + 1;
            continue;
        }
        // An escaped character, and the character a blank of its width or a fill stands for.
        if (character == QLatin1Char('\\') || character == QLatin1Char('_') ||
            character == QLatin1Char('*')) {
            at += 2;
            continue;
        }
        if (character == QLatin1Char('[')) {
            const int end = code.indexOf(QLatin1Char(']'), at + 1);
            const QString inside =
                (end < 0 ? code.mid(at + 1) : code.mid(at + 1, end - at - 1)).toLower();
            // "[h]", "[mm]", "[ss]" are a span's units; colours, conditions and locales
            // ("[Red]", "[>=100]", "[$-409]") show nothing of the number.
            if (!inside.isEmpty() && inside.count(inside.at(0)) == inside.size() &&
                QStringLiteral("hms").contains(inside.at(0)))
                parts.append({char(inside.at(0).unicode()), inside.size(), true});
            at = end < 0 ? code.size() : end + 1;
            continue;
        }
        if (starts_with(code, at, QLatin1String("am/pm"))) {
            at += 5;
            continue;
        }
        if (starts_with(code, at, QLatin1String("a/p"))) {
            at += 3;
            continue;
        }
        // The number as it stands, in Excel's word and in LibreOffice's older one.
        if (starts_with(code, at, QLatin1String("general"))) {
            at += 7;
            continue;
        }
        if (starts_with(code, at, QLatin1String("standard"))) {
            at += 8;
            continue;
        }
        const QChar letter = character.toLower();
        int length = 1;
        while (at + length < code.size() && code.at(at + length).toLower() == letter)
            ++length;
        if (QStringLiteral("dymhs").contains(letter))
            parts.append({char(letter.unicode()), length, false});
        // LibreOffice's day names, "NN" to "NNNN", show the date.
        else if (letter == QLatin1Char('n') && length >= 2)
            parts.append({'d', length, false});
        at += length;
    }
    return parts;
}

QDate day_of(qint64 days, bool date1904, bool within_first_days)
{
    QDate epoch = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    // The 1900 system counts a 29 February 1900 that never was.
    if (!date1904 && within_first_days)
        epoch = epoch.addDays(1);
    return epoch.addDays(days);
}

} // namespace

XlsxNumberFormat XlsxNumberFormat::of_code(const QString &code)
{
    const QVector<Part> parts = parts_of(code);
    bool date = false;
    bool time = false;
    XlsxNumberFormat format;
    const Part *first_elapsed = nullptr;
    for (int index = 0; index < parts.size(); ++index) {
        const Part &part = parts.at(index);
        if (part.elapsed && !first_elapsed)
            first_elapsed = &part;
        if (part.letter == 's')
            format.m_seconds = true;
        if (part.letter == 'd' || part.letter == 'y') {
            date = true;
        } else if (part.letter == 'm' && !part.elapsed) {
            // Minutes follow hours or come before seconds; months otherwise.
            const bool minutes = (index > 0 && parts.at(index - 1).letter == 'h') ||
                                 (index + 1 < parts.size() && parts.at(index + 1).letter == 's');
            (minutes ? time : date) = true;
        } else {
            time = true;
        }
    }
    if (first_elapsed) {
        format.m_shows = Shows::span;
        format.m_first_unit = first_elapsed->letter == 'h'   ? XlsxTime::Unit::hours
                              : first_elapsed->letter == 'm' ? XlsxTime::Unit::minutes
                                                             : XlsxTime::Unit::seconds;
        format.m_first_digits = first_elapsed->length;
    } else if (date && time) {
        format.m_shows = Shows::date_and_time;
    } else if (time) {
        format.m_shows = Shows::time_of_day;
    } else if (date) {
        format.m_shows = Shows::date;
    }
    return format;
}

XlsxNumberFormat XlsxNumberFormat::built_in(int id)
{
    switch (id) {
    case 18:
    case 20:
    case 32:
    case 34:
    case 55:
        return of_code(QStringLiteral("h:mm"));
    case 19:
    case 21:
    case 33:
    case 35:
    case 56:
        return of_code(QStringLiteral("h:mm:ss"));
    case 22:
        return of_code(QStringLiteral("m/d/yy h:mm"));
    case 45:
    case 47:
        return of_code(QStringLiteral("mm:ss"));
    case 46:
        return of_code(QStringLiteral("[h]:mm:ss"));
    default:
        break;
    }
    const bool date = (id >= 14 && id <= 17) || (id >= 27 && id <= 31) || id == 36 ||
                      (id >= 50 && id <= 54) || id == 57 || id == 58;
    return date ? of_code(QStringLiteral("dd/mm/yyyy")) : XlsxNumberFormat();
}

QVariant XlsxNumberFormat::value(const QVariant &number, bool date1904) const
{
    if (m_shows == Shows::number)
        return number;
    const double serial = number.toDouble();
    // No date lies that far: the number stays a number.
    if (!std::isfinite(serial) || std::fabs(serial) >= serial_limit)
        return number;
    if (m_shows == Shows::date) {
        const double days = std::floor(serial);
        const qint64 milliseconds = std::llround((serial - days) * 86400000.0);
        return QDateTime(day_of(qint64(days), date1904, serial > 0 && serial < 60), QTime(0, 0),
                         Qt::UTC)
            .addMSecs(milliseconds);
    }
    // Shown to the second, as spreadsheets show it: 0.4999999 is the noon it was typed as; a
    // format without seconds leaves them out.
    qint64 seconds = std::llround(serial * double(seconds_per_day));
    if (!m_seconds)
        seconds -= seconds % 60;
    XlsxTime time;
    time.seconds = m_seconds;
    if (m_shows == Shows::span) {
        time.kind = XlsxTime::Kind::span;
        time.milliseconds = seconds * 1000;
        time.first_unit = m_first_unit;
        time.first_digits = m_first_digits;
        return QVariant::fromValue(time);
    }
    // A time or a date before the first day is no time any spreadsheet shows.
    if (seconds < 0)
        return number;
    time.milliseconds = (seconds % seconds_per_day) * 1000;
    if (m_shows == Shows::time_of_day)
        return QVariant::fromValue(time);
    time.kind = XlsxTime::Kind::date_and_time;
    const qint64 days = seconds / seconds_per_day;
    time.date = day_of(days, date1904, serial > 0 && days < 60);
    return QVariant::fromValue(time);
}
