#pragma once

#include "tree/catalogrows.h"

#include <QString>
#include <QStringList>

#include <functional>

class QStandardItem;
class QStandardItemModel;
class TarveloDatas;
class XlsxSheet;

// Small steps shared by the database readers.

// Appends the factory's row under `parent`; a refused row (logged by the tree) is freed.
bool append_reader_row(QStandardItem *parent, const CatalogRow &row, const QString &owner);

// As append_reader_row, for a row straight from the factory: a row it could not build whole
// (it has logged why) is freed without a second line.
bool append_built_row(QStandardItem *parent, const CatalogRow &row, const QString &owner);

// Whether a filling of type `type` (118) takes its value (111) from one of the host's lists.
bool filling_type_has_list(const QString &type);
// That list: hatchings, patterns, colours or styles; `other` for any other type.
QStandardItemModel *filling_list(const TarveloDatas *tarvelo, const QString &type,
                                 QStandardItemModel *other = nullptr);

// Runs `read` on the active sheet of the workbook at `path`. False, with a sentence in `errors`,
// when there is no sheet to read or `read` throws (logged under `step`).
bool read_active_sheet(const QString &path, QStringList &errors, const QString &owner,
                       const QString &step, const std::function<void(const XlsxSheet &)> &read);

// Records one problem of a run: `message`, the translated sentence telling the user what is
// wrong with the file (readermessages.h holds those several readers tell), joins `errors`; the
// log gets it under the reader's class and function, followed by `detail` when given.
void report_reader_error(QStringList &errors, const QString &owner, const QString &function,
                         const QString &message, const QString &detail = QString());

// Logs one line of a reader without reporting it to the user.
void log_reader(const QString &owner, const QString &function, const QString &detail);
