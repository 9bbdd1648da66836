#pragma once

#include "foundation/xmlchunkparser.h"

#include <QByteArray>
#include <QString>

#include <memory>

class XlsxCellValues;

// Reads a workbook's shared-string part into `values` while it is unpacked, string by string,
// with libxml2's SAX parser: the table of a long price list holds a text per cell, which a
// document tree, or the part held whole, would hold many times over. A string is the text of its
// <t> elements and of those of its runs, phonetic runs left out. The part is refused when it
// declares a document type or is no well-formed XML.
class XlsxSharedStrings
{
public:
    XlsxSharedStrings(const QString &part, XlsxCellValues &values);
    ~XlsxSharedStrings();
    XlsxSharedStrings(const XlsxSharedStrings &) = delete;
    XlsxSharedStrings &operator=(const XlsxSharedStrings &) = delete;

    // The next bytes of the part; false once it is refused.
    bool parse(const char *bytes, int size);
    // The end of the part; false when it is refused.
    bool finish();
    // Why the part is refused, naming it; empty while it is not.
    QString error() const;

    struct Reading;

private:
    bool outcome();

    QString m_part;
    std::unique_ptr<Reading> m_reading;
    XmlChunkParser m_parser;
    QString m_error;
};
