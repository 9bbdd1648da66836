/*
 * Turns the variants of a workbook row into text, choosing by the type stored in the variant and
 * not by what the text looks like. The small type tests feed the stricter conversions, which give
 * empty text for a type they do not take. cell_value_text() accepts the widest range and passes
 * times on to time_text().
 */
#include "workbookcells.h"

#include <QDateTime>
#include <QLocale>

namespace {

// Dates read from workbooks, the form dates take in attribute values.
const QString date_format = QStringLiteral("dd/MM/yyyy");

} // namespace

bool cell_is_text(const QVariant &cell)
{
    return cell.userType() == QMetaType::QString;
}

bool cell_is_whole(const QVariant &cell)
{
    const int type = cell.userType();
    return type == QMetaType::LongLong || type == QMetaType::Int;
}

bool cell_is_decimal(const QVariant &cell)
{
    return cell.userType() == QMetaType::Double;
}

const QVariant &row_cell(const QVector<QVariant> &row, int index)
{
    // The function returns a reference, so the empty cell must outlive the call, hence static. A
    // reference to a real cell is good only as long as the row is.
    static const QVariant none;
    return index >= 0 && index < row.size() ? row.at(index) : none;
}

QString cell_text_only(const QVariant &cell)
{
    return cell_is_text(cell) ? cell.toString() : QString();
}

QString cell_text_or_whole(const QVariant &cell)
{
    if (cell_is_text(cell))
        return cell.toString();
    // A number stored as a decimal gives empty text here, even when its fraction is zero.
    if (cell_is_whole(cell))
        return QString::number(cell.toLongLong());
    return QString();
}

QString cell_value_text(const QVariant &cell, int decimals)
{
    switch (cell.userType()) {
    case QMetaType::QString:
        return cell.toString();
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QString::number(cell.toLongLong());
    case QMetaType::Bool:
        return cell.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        // With 3 decimals 2.5 gives "2.500"; with -1 it gives "2.5".
        return decimals < 0 ? QString::number(cell.toDouble(), 'g', QLocale::FloatingPointShortest)
                            : QString::number(cell.toDouble(), 'f', decimals);
    case QMetaType::QDateTime:
        return cell.toDateTime().date().toString(date_format);
    default:
        // The id of XlsxTime is known only at run time, so it cannot be a case label and is tested
        // here.
        return cell.userType() == qMetaTypeId<XlsxTime>() ? time_text(cell.value<XlsxTime>())
                                                          : QString();
    }
}

QString time_text(const XlsxTime &time)
{
    const QString clock = time.seconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm");
    switch (time.kind) {
    case XlsxTime::Kind::time_of_day:
        return QTime::fromMSecsSinceStartOfDay(int(time.milliseconds)).toString(clock);
    case XlsxTime::Kind::date_and_time:
        return time.date.toString(date_format) + QLatin1Char(' ') +
               QTime::fromMSecsSinceStartOfDay(int(time.milliseconds)).toString(clock);
    case XlsxTime::Kind::span:
        break;
    }
    // The first unit counts past its bound; the units after it stay within theirs.
    const qint64 seconds = qAbs(time.milliseconds) / 1000;
    // Seconds in the span's first unit. A span of 108000000 ms is 108000 s; with hours first,
    // 108000 / 3600 gives 30, and the text becomes "30:00" when seconds are not shown.
    const qint64 unit = time.first_unit == XlsxTime::Unit::hours     ? 3600
                        : time.first_unit == XlsxTime::Unit::minutes ? 60
                                                                     : 1;
    // The sign is written apart because the count comes from the absolute value. first_digits is a
    // least width: 9 hours with two digits give "09", while 130 hours keep their three.
    QString text =
        (time.milliseconds < 0 ? QStringLiteral("-") : QString()) +
        QStringLiteral("%1").arg(seconds / unit, time.first_digits, 10, QLatin1Char('0'));
    const auto two_digits = [](qint64 value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    // Only a span that starts with hours has minutes left to write: 5400 s gives "01", then 5400 /
    // 60 % 60 = 30.
    if (unit > 60)
        text += QLatin1Char(':') + two_digits(seconds / 60 % 60);
    if (unit > 1 && time.seconds)
        text += QLatin1Char(':') + two_digits(seconds % 60);
    return text;
}

QString cell_price_text(const QVariant &cell)
{
    if (cell_is_text(cell))
        return cell.toString();
    // QString::number does not follow the system's locale, so the separator is a point on a French
    // desktop too.
    if (cell_is_whole(cell) || cell_is_decimal(cell))
        return QString::number(cell.toDouble(), 'f', 2);
    return QString();
}
