/*
 * Builds and clears the two-column choice lists, passes the host loaders' log lines to the shared
 * logger and tests text for plain digits.
 */
#include "hostlists.h"

#include "foundation/logger.h"

#include <QStandardItemModel>

QList<QStandardItem *> enumeration_row(const QString &key, const QString &text)
{
    return {new QStandardItem(key), new QStandardItem(text)};
}

void enumeration_reset(QStandardItemModel *model, bool blank_row)
{
    if (!model)
        return;
    model->removeRows(0, model->rowCount());
    if (blank_row)
        model->appendRow(enumeration_row(enumeration_blank_key, QString()));
}

void host_log(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("tarvelo_manage"), QStringLiteral("TarveloDatas"), function, detail});
}

bool is_ascii_digits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar character : text) {
        // QChar::isDigit would also accept decimal digits of other scripts; this range test turns
        // them away, as it does signs and blanks.
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    }
    return true;
}
