#include "xlsxsharedstrings.h"

#include "foundation/xmltools.h"
#include "xlsxcellvalues.h"

#include <cstring>

namespace {

bool named(const xmlChar *name, const char *wanted)
{
    return name && std::strcmp(reinterpret_cast<const char *>(name), wanted) == 0;
}

} // namespace

// The state of the reading: where it is in the string items, and the text gathered.
struct XlsxSharedStrings::Reading
{
    explicit Reading(XlsxCellValues &taker) : values(taker) {}

    XlsxCellValues &values;
    int depth = 0;
    // The depth of the <si> being read; 0 outside any.
    int item_depth = 0;
    // Depth below which elements are passed over: a phonetic run, or an element that holds no
    // text of the string; 0 when none is.
    int skipped_depth = 0;
    // The depth of the <t> being read, and whether its text still runs (a <t>'s text is what
    // comes before anything else inside it); 0 outside any.
    int text_depth = 0;
    bool text_runs = false;
    QByteArray piece;
    QString text;
    bool declares_type = false;
    XmlChunkParser *parser = nullptr;
};

namespace {

using StringsReading = XlsxSharedStrings::Reading;

void start_element(void *reading, const xmlChar *local_name, const xmlChar *prefix,
                   const xmlChar *uri, int, const xmlChar **, int, int, const xmlChar **)
{
    auto *state = static_cast<StringsReading *>(reading);
    const int depth = ++state->depth;
    if (state->skipped_depth > 0)
        return;
    if (state->text_depth > 0) {
        state->text_runs = false;
        state->skipped_depth = depth;
        return;
    }
    // A prefix that names no namespace stays part of the name: no element of the table.
    const xmlChar *name = prefix && !uri ? nullptr : local_name;
    if (state->item_depth == 0) {
        if (depth == 2 && named(name, "si")) {
            state->item_depth = depth;
            state->text.clear();
        }
        return;
    }
    // Inside a string item: its <t>, and its runs with their <t>.
    if (named(name, "t")) {
        state->text_depth = depth;
        state->text_runs = true;
        state->piece.clear();
    } else if (!named(name, "r")) {
        state->skipped_depth = depth;
    }
}

void end_element(void *reading, const xmlChar *, const xmlChar *, const xmlChar *)
{
    auto *state = static_cast<StringsReading *>(reading);
    const int depth = state->depth--;
    if (state->skipped_depth > 0) {
        if (depth == state->skipped_depth)
            state->skipped_depth = 0;
        return;
    }
    if (depth == state->text_depth) {
        state->text += XlsxCellValues::decoded_text(QString::fromUtf8(state->piece));
        state->piece.clear();
        state->text_depth = 0;
    } else if (depth == state->item_depth) {
        state->values.add_shared_string(state->text);
        state->text.clear();
        state->item_depth = 0;
    }
}

void characters(void *reading, const xmlChar *text, int length)
{
    auto *state = static_cast<StringsReading *>(reading);
    if (state->text_depth > 0 && state->text_runs && state->skipped_depth == 0 &&
        state->depth == state->text_depth)
        state->piece.append(reinterpret_cast<const char *>(text), length);
}

void other_node(void *reading, const xmlChar *, const xmlChar *)
{
    auto *state = static_cast<StringsReading *>(reading);
    if (state->depth == state->text_depth)
        state->text_runs = false;
}

void comment(void *reading, const xmlChar *)
{
    other_node(reading, nullptr, nullptr);
}

void document_type(void *reading, const xmlChar *, const xmlChar *, const xmlChar *)
{
    auto *state = static_cast<StringsReading *>(reading);
    // Package parts hold no document type; one declaring entities would have them expanded.
    state->declares_type = true;
    if (state->parser)
        state->parser->stop();
}

xmlSAXHandler strings_handler()
{
    xmlSAXHandler handler = XmlChunkParser::handler();
    handler.startElementNs = &start_element;
    handler.endElementNs = &end_element;
    handler.characters = &characters;
    handler.ignorableWhitespace = &characters;
    handler.cdataBlock = &characters;
    handler.comment = &comment;
    handler.processingInstruction = &other_node;
    handler.internalSubset = &document_type;
    return handler;
}

} // namespace

XlsxSharedStrings::XlsxSharedStrings(const QString &part, XlsxCellValues &values)
    : m_part(part), m_reading(std::make_unique<Reading>(values)),
      m_parser(strings_handler(), m_reading.get(), part)
{
    m_reading->parser = &m_parser;
}

XlsxSharedStrings::~XlsxSharedStrings() = default;

QString XlsxSharedStrings::error() const
{
    return m_error;
}

bool XlsxSharedStrings::parse(const char *bytes, int size)
{
    if (!m_error.isEmpty())
        return false;
    if (!m_parser.push(bytes, size))
        m_error = m_part + QStringLiteral(" : no parser");
    return outcome();
}

bool XlsxSharedStrings::finish()
{
    if (!m_error.isEmpty())
        return false;
    if (!m_parser.finish())
        m_error = m_part + QStringLiteral(" : no parser");
    return outcome();
}

bool XlsxSharedStrings::outcome()
{
    if (!m_error.isEmpty())
        return false;
    if (m_reading->declares_type) {
        m_error = m_part + QStringLiteral(" : the document declares a document type");
        return false;
    }
    if (m_parser.context() != nullptr && !m_parser.well_formed()) {
        m_error = m_part + QStringLiteral(" : malformed part");
        return false;
    }
    return true;
}
