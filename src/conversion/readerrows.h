#pragma once

#include "tree/catalogrows.h"

#include <QString>
#include <QStringList>

class QStandardItem;

// Small steps shared by the database readers.

// Appends the factory's row under `parent`; a refused row (logged by the tree) is freed.
bool append_reader_row(QStandardItem *parent, const CatalogRow &row, const QString &owner);

// Records one problem of a run as "function -- detail" and logs it under the reader's class.
void report_reader_error(QStringList &errors, const QString &owner, const QString &function,
                         const QString &detail);

// Logs one line of a reader without reporting it to the user.
void log_reader(const QString &owner, const QString &function, const QString &detail);

// " (row 12)": the row named at the end of an error line, so that the user finds it.
QString row_mark(int row);
