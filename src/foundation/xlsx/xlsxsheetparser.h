#pragma once

#include "foundation/xmlchunkparser.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

#include <exception>
#include <functional>

class XlsxCellValues;

// Reads one worksheet part of a workbook while it is unpacked, with a libxml2 push parser: each
// cell holding a value goes to the taker in the order of the part, so that no sheet needs to be
// held whole. The part is refused past the format's bounds (row 1,048,576, column XFD), when it
// declares a document type, when it is no well-formed XML, and when the grid its cells claim
// (every row as long as its last value), with the sheets read before it, passes grid_limit.
class XlsxSheetParser
{
public:
    // Cells the sheets of a workbook may hold in all, once laid out as grids: a few sparse
    // cells far apart, or one sheet listed many times, must not take gigabytes.
    static constexpr qint64 grid_limit = 16 * 1024 * 1024;

    // Takes a cell holding a value, row and column counted from 1; false stops the reading.
    using Taker = std::function<bool(int row, int column, const QVariant &value)>;

    // `part` names the part in the errors; `grid_before` is the grid of the sheets read before.
    XlsxSheetParser(const QString &part, const XlsxCellValues &values, qint64 grid_before,
                    Taker taker);
    ~XlsxSheetParser();
    XlsxSheetParser(const XlsxSheetParser &) = delete;
    XlsxSheetParser &operator=(const XlsxSheetParser &) = delete;

    // The next bytes of the part; false once the reading has stopped, refused (error()) or by
    // the taker. What the taker throws comes out here.
    bool parse(const char *bytes, int size);
    // The end of the part; false when the part is refused or the reading stopped.
    bool finish();

    // Why the part is refused, naming it; empty while it is not.
    QString error() const { return m_error; }
    // Whether the taker stopped the reading.
    bool stopped() const { return m_stopped; }
    // The grid the sheet's cells claim.
    qint64 grid() const { return m_grid; }

private:
    static xmlSAXHandler sax_handler();

    enum class Text
    {
        none,
        value,      // a cell's <v>
        inline_text // an inline string's <t>
    };

    static void start_element(void *parser, const xmlChar *local_name, const xmlChar *prefix,
                              const xmlChar *uri, int namespace_count, const xmlChar **namespaces,
                              int attribute_count, int defaulted_count, const xmlChar **attributes);
    static void end_element(void *parser, const xmlChar *local_name, const xmlChar *prefix,
                            const xmlChar *uri);
    static void characters(void *parser, const xmlChar *text, int length);
    static void cdata(void *parser, const xmlChar *text, int length);
    static void other_node(void *parser, const xmlChar *, const xmlChar *);
    static void comment(void *parser, const xmlChar *);
    static void document_type(void *parser, const xmlChar *, const xmlChar *, const xmlChar *);

    // Runs a handler's work, keeping what it throws from libxml2's frames.
    template <typename Work> void guarded(const Work &work);
    // What the parser made of the bytes handed: false once the part is refused or the reading
    // stopped.
    bool outcome();
    void refuse(const QString &reason);
    void start(const char *name, const xmlChar **attributes, int attribute_count);
    void end(const char *name);
    void text(const xmlChar *text, int length, bool cdata);
    // Stores the cell read: false when the reading stops.
    bool store();

    QString m_part;
    const XlsxCellValues &m_values;
    qint64 m_grid_before = 0;
    Taker m_taker;
    XmlChunkParser m_parser;
    QString m_error;
    bool m_stopped = false;
    std::exception_ptr m_thrown;

    // The cell being read.
    int m_row = 0;
    int m_column = 0;
    QByteArray m_type;
    int m_style = -1;
    bool m_has_value = false;
    QByteArray m_value;
    QString m_inline_text;
    // The text of the inline string's <t> being read, decoded when it ends.
    QByteArray m_inline_piece;
    // Whose text is being read; none between them, so that the blanks of an indented file are
    // no part of any text.
    Text m_text = Text::none;
    bool m_in_inline = false;
    bool m_in_phonetic = false;
    // Bytes of the text being read that libxml2 would hold as one text node.
    qint64 m_text_run = 0;

    // The grid claimed: the last row holding a value, and each row's last column holding one.
    qint64 m_grid = 0;
    int m_last_row = 0;
    QVector<int> m_row_ends;
};
