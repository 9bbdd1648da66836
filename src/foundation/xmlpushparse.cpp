#include "xmlpushparse.h"

#include "xmltools.h"

#include <QByteArray>
#include <QFile>

#include <libxml/SAX2.h>

namespace {

// Chunks of the file handed to the parser.
constexpr qint64 chunk_size = 256 * 1024;
// What libxml2 looks at to tell the encoding.
constexpr qint64 encoding_bytes = 4;

} // namespace

XmlPushParse::XmlPushParse(QFile &file, xmlSAXHandler *handler, void *user_data, const char *url)
    : m_file(file)
{
    char first[encoding_bytes];
    const qint64 size = m_file.read(first, encoding_bytes);
    if (size < 0)
        return;
    m_context = xmlCreatePushParserCtxt(handler, user_data, first, int(size), url);
    if (!m_context)
        return;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                        xml_byte_order_mark_options(QByteArray(first, int(size)));
    xmlCtxtUseOptions(m_context, options);
}

XmlPushParse::~XmlPushParse()
{
    xml_free_parser_context(m_context);
}

void *XmlPushParse::error_user_data(void *argument, const xmlError *error)
{
    const auto *context = error ? static_cast<const xmlParserCtxt *>(error->ctxt) : nullptr;
    return context ? context->userData : argument;
}

bool XmlPushParse::leaves_well_formed(const xmlError &error)
{
    if (error.domain == XML_FROM_NAMESPACE)
        return true;
    return (error.domain == XML_FROM_DTD || error.domain == XML_FROM_VALID) &&
           error.level != XML_ERR_FATAL;
}

bool XmlPushParse::decoder_stopped() const
{
    const xmlParserInputPtr input = m_context ? m_context->input : nullptr;
    if (!input || !input->buf)
        return false;
    if (input->buf->error != 0)
        return true;
    // Some decoders (US-ASCII's) stop at a byte they cannot take without failing: the bytes
    // from there stay undecoded, which only tells once no more bytes are to come.
    return m_at_end && input->buf->raw && xmlBufUse(input->buf->raw) > 0;
}

bool XmlPushParse::stopped_at_undecodable_bytes() const
{
    const xmlParserInputPtr input = m_context ? m_context->input : nullptr;
    return decoder_stopped() && input->cur && input->end && input->cur >= input->end;
}

QString XmlPushParse::encoding() const
{
    const xmlParserInputPtr input = m_context ? m_context->input : nullptr;
    if (input && input->buf && input->buf->encoder && input->buf->encoder->name)
        return QString::fromUtf8(input->buf->encoder->name);
    if (m_context && m_context->encoding)
        return QString::fromUtf8(reinterpret_cast<const char *>(m_context->encoding));
    return QStringLiteral("UTF-8");
}

bool XmlPushParse::decoder_failed()
{
    if (!decoder_stopped())
        return false;
    // The parser has read everything decoded before the bytes it stopped at.
    m_undecodable = true;
    m_undecodable_line = xmlSAX2GetLineNumber(m_context);
    return true;
}

bool XmlPushParse::run()
{
    if (!m_context)
        return false;
    QByteArray chunk(int(chunk_size), Qt::Uninitialized);
    while (m_context->wellFormed && !m_context->disableSAX) {
        const qint64 size = m_file.read(chunk.data(), chunk_size);
        if (size < 0)
            return false;
        if (size > 0 && xmlParseChunk(m_context, chunk.constData(), int(size), 0) != 0)
            break;
        if (decoder_failed())
            break;
        if (size < chunk_size) {
            m_at_end = true;
            xmlParseChunk(m_context, nullptr, 0, 1);
            decoder_failed();
            m_at_end = false;
            break;
        }
    }
    decoder_failed();
    return true;
}
