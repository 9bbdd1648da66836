#pragma once

#include <QByteArray>
#include <QString>

#include <libxml/parser.h>

// A libxml2 push parser fed the bytes of a part as they come (unpacked from an archive, read
// from a buffer), so that no tree and no copy of the part is held: the SAX handler sees the
// elements as they come. The parser is made once the part's first four bytes are in, from
// which libxml2 tells the encoding (a byte order mark wins over the declared one, as for every
// file read); it never reaches the network and keeps its errors to itself. Bytes are handed on
// in pieces libxml2 takes, whatever the size given.
//
//     xmlSAXHandler handler = XmlChunkParser::handler();
//     handler.startElementNs = ...;
//     XmlChunkParser parser(handler, &state, part);
//     parser.push(bytes, size); ... parser.finish();
class XmlChunkParser
{
public:
    // A SAX2 handler with no callback set.
    static xmlSAXHandler handler();

    // `url` only names the part in the parser's errors.
    XmlChunkParser(const xmlSAXHandler &handler, void *user_data, const QString &url);
    ~XmlChunkParser();
    XmlChunkParser(const XmlChunkParser &) = delete;
    XmlChunkParser &operator=(const XmlChunkParser &) = delete;

    // Parses the next bytes; false when no parser could be made.
    bool push(const char *bytes, int size);
    // The end of the part.
    bool finish();
    // Stops the parse: the handler is called no more.
    void stop();
    // Null before the first four bytes came, or when no parser could be made.
    xmlParserCtxtPtr context() const { return m_context; }
    // False also when the part holds bytes its encoding cannot decode (see halted).
    bool well_formed() const { return m_context != nullptr && m_context->wellFormed && !halted(); }

private:
    bool make(bool last);
    // Whether libxml2 halted the parse on its own without a well-formedness error: it does so
    // at bytes the part's encoding cannot decode (a lone surrogate of UTF-16), where a bad
    // UTF-8 byte is an error. What came before them was read, the rest of the part is lost.
    bool halted() const;

    xmlSAXHandler m_handler;
    void *m_user_data;
    QByteArray m_url;
    QByteArray m_first;
    xmlParserCtxtPtr m_context = nullptr;
    bool m_failed = false;
    bool m_stopped = false;
};
