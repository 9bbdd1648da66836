#include "workbookcells.h"

#include <QDateTime>
#include <QLocale>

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
        return decimals < 0 ? QString::number(cell.toDouble(), 'g', QLocale::FloatingPointShortest)
                            : QString::number(cell.toDouble(), 'f', decimals);
    case QMetaType::QDateTime:
        return cell.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return QString();
    }
}

QString cell_price_text(const QVariant &cell)
{
    if (cell_is_text(cell))
        return cell.toString();
    if (cell_is_whole(cell) || cell_is_decimal(cell))
        return QString::number(cell.toDouble(), 'f', 2);
    return QString();
}
