#pragma once

#include "xlsxworkbook.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Reads the cell values of an xlsx workbook (an Office Open XML package) held in memory.
// Formulas are not evaluated: a formula cell gives the result its writer stored.
class XlsxReader
{
public:
    // The workbook, or nothing with the reason in *error.
    static std::optional<XlsxWorkbook> read(const QByteArray &content, QString *error = nullptr);
};

// A workbook from a file (read whole into memory) or, for an address beginning with "https",
// downloaded (10 s to connect and between reads, status 200). Every failure gives nothing and
// a log line.
std::optional<XlsxWorkbook> excel_load_workbook(const QString &path);
