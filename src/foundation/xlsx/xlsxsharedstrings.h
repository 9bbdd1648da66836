#pragma once

#include <QByteArray>
#include <QString>

class XlsxCellValues;

// Reads a workbook's shared-string part into `values`, string by string, with libxml2's SAX
// parser: the table of a long price list holds a text per cell, which a document tree would
// hold many times over. A string is the text of its <t> elements and of those of its runs,
// phonetic runs left out. False, with the reason in *error, when the part declares a document
// type or is no well-formed XML.
bool xlsx_read_shared_strings(const QByteArray &content, const QString &part,
                              XlsxCellValues &values, QString *error);
