/*
 * Puts factory rows into the tree, picks the host list behind a filling type, and opens a workbook
 * for a reader's callback. Both append functions take over the row whatever the outcome, so
 * callers must not use its items after a false. Problems meant for the user go through
 * report_reader_error, which also logs them by way of log_reader.
 */
#include "readerrows.h"

#include "readermessages.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/xlsx/xlsxreader.h"

#include "host/tarvelodatas.h"

#include <QStandardItem>

#include <exception>
#include <optional>

bool append_reader_row(QStandardItem *parent, const CatalogRow &row, const QString &owner)
{
    if (insert_catalog_row(parent, -1, row, owner, QStringLiteral("append")))
        return true;
    // The tree did not take the items, so they still have to be freed here.
    qDeleteAll(row);
    return false;
}

bool append_built_row(QStandardItem *parent, const CatalogRow &row, const QString &owner)
{
    if (row.size() == col_cat_count)
        return append_reader_row(parent, row, owner);
    qDeleteAll(row);
    return false;
}

namespace {

QStandardItemModel *TarveloDatas::*filling_member(const QString &type)
{
    if (type == QLatin1String("1"))
        return &TarveloDatas::model_haching;
    if (type == QLatin1String("2"))
        return &TarveloDatas::model_pattern;
    if (type == QLatin1String("3"))
        return &TarveloDatas::model_color;
    if (type == QLatin1String("5"))
        return &TarveloDatas::model_style;
    return nullptr;
}

} // namespace

bool filling_type_has_list(const QString &type)
{
    return filling_member(type) != nullptr;
}

QStandardItemModel *filling_list(const TarveloDatas *tarvelo, const QString &type,
                                 QStandardItemModel *other)
{
    // The member pointer is null for a type without a list, "4" for instance; `tarvelo` is then
    // not dereferenced and `other` comes back unchanged.
    QStandardItemModel *TarveloDatas::*member = filling_member(type);
    return member ? tarvelo->*member : other;
}

bool read_active_sheet(const QString &path, QStringList &errors, const QString &owner,
                       const QString &step, const std::function<void(const XlsxSheet &)> &read)
{
    const std::optional<XlsxWorkbook> workbook = excel_load_workbook(path);
    // The workbook is a local that lasts until `read` has returned, so `read` must not keep the
    // sheet reference beyond its own run.
    const XlsxSheet *sheet = workbook ? workbook->active() : nullptr;
    if (sheet == nullptr) {
        report_reader_error(errors, owner, QStringLiteral("run"), reader_no_workbook(path),
                            QStringLiteral("no workbook could be read"));
        return false;
    }
    // Only exceptions derived from std::exception are turned into false; sentences that `read`
    // added to `errors` before throwing stay there.
    try {
        read(*sheet);
    } catch (const std::exception &error) {
        report_reader_error(errors, owner, step, reader_stopped(path),
                            QString::fromLocal8Bit(error.what()));
        return false;
    }
    return true;
}

void report_reader_error(QStringList &errors, const QString &owner, const QString &function,
                         const QString &message, const QString &detail)
{
    errors.append(message);
    log_reader(owner, function,
               detail.isEmpty() ? message : message + QStringLiteral(" -- ") + detail);
}

void log_reader(const QString &owner, const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("conversion"), owner, function, detail});
}
