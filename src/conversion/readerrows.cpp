#include "readerrows.h"

#include "foundation/logger.h"

#include <QStandardItem>

bool append_reader_row(QStandardItem *parent, const CatalogRow &row, const QString &owner)
{
    if (insert_catalog_row(parent, -1, row, owner, QStringLiteral("append")))
        return true;
    qDeleteAll(row);
    return false;
}

void report_reader_error(QStringList &errors, const QString &owner, const QString &function,
                         const QString &detail)
{
    errors.append(function + QStringLiteral(" -- ") + detail);
    log_reader(owner, function, detail);
}

void log_reader(const QString &owner, const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("conversion"), owner, function, detail});
}

QString row_mark(int row)
{
    return QStringLiteral(" (row %1)").arg(row);
}
