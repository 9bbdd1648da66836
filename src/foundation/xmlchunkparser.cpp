/*
 * Feeds a part to libxml2 in pieces and leaves what is read to the caller's SAX callbacks. push()
 * gathers the opening bytes in m_first until make() can create the context from them, then hands
 * the rest straight on; finish() creates the context for a part too short for that, then signals
 * the end.
 */
#include "xmlchunkparser.h"

#include "xmltools.h"

#include <cstring>

namespace {

// What libxml2 looks at to tell the encoding.
constexpr int encoding_bytes = 4;
// libxml2 refuses a chunk past its lookup bound (10 MB).
constexpr int piece_size = 64 * 1024;

} // namespace

xmlSAXHandler XmlChunkParser::handler()
{
    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    handler.initialized = XML_SAX2_MAGIC;
    return handler;
}

XmlChunkParser::XmlChunkParser(const xmlSAXHandler &handler, void *user_data, const QString &url)
    : m_handler(handler), m_user_data(user_data), m_url(url.toUtf8())
{
}

XmlChunkParser::~XmlChunkParser()
{
    xml_free_parser_context(m_context);
}

bool XmlChunkParser::make(bool last)
{
    // One attempt only: later calls repeat its outcome, so a failure stays a failure.
    if (m_context != nullptr || m_failed)
        return !m_failed;
    // At the end of the part fewer bytes must do, and libxml2 judges them.
    if (m_first.size() < encoding_bytes && !last)
        return true;
    m_context = xmlCreatePushParserCtxt(&m_handler, m_user_data, m_first.constData(),
                                        m_first.size(), m_url.constData());
    if (m_context == nullptr) {
        m_failed = true;
        return false;
    }
    xmlCtxtUseOptions(m_context, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                                     xml_byte_order_mark_options(m_first));
    return true;
}

bool XmlChunkParser::push(const char *bytes, int size)
{
    if (m_context == nullptr) {
        // With 3 bytes held and 10 given, 1 is taken here and 9 go to the loop. The held bytes
        // reach libxml2 through make(), so parsing them below would feed them twice.
        const int taken = qMax(0, qMin(size, encoding_bytes - m_first.size()));
        m_first.append(bytes, taken);
        bytes += taken;
        size -= taken;
        if (!make(false))
            return false;
    }
    // 150000 bytes go in as 65536, 65536 and 18928.
    for (int at = 0; m_context != nullptr && at < size && !m_context->disableSAX; at += piece_size)
        xmlParseChunk(m_context, bytes + at, qMin(piece_size, size - at), 0);
    return true;
}

bool XmlChunkParser::finish()
{
    if (!make(true))
        return false;
    xmlParseChunk(m_context, nullptr, 0, 1);
    return true;
}

void XmlChunkParser::stop()
{
    m_stopped = true;
    if (m_context != nullptr)
        xmlStopParser(m_context);
}

bool XmlChunkParser::halted() const
{
    // libxml2 disables the handler when it halts; a stop asked for is no fault of the part.
    return m_context != nullptr && m_context->disableSAX != 0 && !m_stopped &&
           m_context->errNo != XML_ERR_USER_STOP;
}
