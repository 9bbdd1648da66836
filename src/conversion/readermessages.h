#pragma once

#include <QString>

// The sentences several database readers tell the user about a file they read: each says what
// is wrong with the file and what becomes of it or what to do. Translated in the context
// "ReaderMessages"; what the program found in detail goes to the log, not here.

// A column of a sheet or of a delimited file as a spreadsheet names it: 1 gives "A", 28 "AB".
QString sheet_column(int column);

// The reading ended on an error the program did not expect.
QString reader_stopped(const QString &path);
// The file is there but cannot be opened.
QString reader_cannot_open(const QString &path);
// The workbook cannot be opened as one.
QString reader_no_workbook(const QString &path);
// The file's root element cannot be read.
QString reader_no_root(const QString &path);
// A one-element-per-row list without the column of the code attribute `code_number`.
QString reader_no_code_column(const QString &path, const QString &code_number);
// A column (from 1) whose title names no attribute.
QString reader_unknown_column(int column, const QString &title);
// A column (from 1) whose attribute has a column before it.
QString reader_column_twice(int column, const QString &number);
// A column (from 1) titled with a number the host defines no attribute for.
QString reader_column_undefined(int column, const QString &number);
// Closes the messages about columns past the first ones: `count` more columns have one.
QString reader_more_columns(int count);
// A row (from 1) that ends before the column (from 1) of one of its attributes.
QString reader_row_short(int row, int column);
// A row (from 1) that ends before its code or description column.
QString reader_row_without_code(int row);
// A row (from 1) of a delimited file holding no separator, only one field.
QString reader_row_without_separator(int row);
// A row (from 1) of a delimited file whose fields are all empty.
QString reader_row_empty(int row);
// Closes the messages about rows past the first ones: `count` more rows of the file have one.
QString reader_more_rows(qint64 count);
// An element nested deeper than a catalog allows.
QString reader_too_deep(const QString &name);
// An element found among its own parents.
QString reader_own_parent(const QString &name);
// An element of a kind its parent cannot hold.
QString reader_misplaced(const QString &name, const QString &parent);
// An element other than a folder at the top level.
QString reader_misplaced_at_top(const QString &name);
