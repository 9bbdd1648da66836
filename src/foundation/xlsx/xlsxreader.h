#pragma once

#include "xlsxworkbook.h"

#include <QByteArray>
#include <QString>

#include <optional>

class XlsxRowReceiver;

// Reads the cell values of an xlsx workbook (an Office Open XML package) held in memory.
// Formulas are not evaluated: a formula cell gives the result its writer stored.
class XlsxReader
{
public:
    // The workbook, or nothing with the reason in *error.
    static std::optional<XlsxWorkbook> read(const QByteArray &content, QString *error = nullptr);
    // The rows of the active sheet (the one XlsxWorkbook::active() gives) to `receiver` while
    // the sheet is read, every other sheet read only to be checked: the sheet is never held
    // whole. False with the reason in *error when the workbook is refused as read() refuses
    // it, which may come after rows were given (the receiver then drops them), or when the
    // receiver stopped the reading.
    static bool read_active_rows(const QByteArray &content, XlsxRowReceiver &receiver,
                                 QString *error = nullptr);
};

// A workbook from a file (read whole into memory) or, for an address beginning with "https",
// downloaded (10 s to connect and between reads, status 200). Every failure gives nothing and
// a log line.
std::optional<XlsxWorkbook> excel_load_workbook(const QString &path);
// The rows of the active sheet of such a workbook to `receiver` while they are read
// (XlsxReader::read_active_rows); false, with a log line, when the workbook cannot be read.
bool excel_read_rows(const QString &path, XlsxRowReceiver &receiver);
