#include "xmlpushparse.h"

#include "workpulse.h"
#include "xmltools.h"

#include <QByteArray>
#include <QFile>
#include <QScopeGuard>

#include <libxml/SAX2.h>

#include <cstring>
#include <optional>

namespace {

// Chunks of the file handed to the parser.
constexpr qint64 chunk_size = 256 * 1024;
// What libxml2 looks at to tell the encoding.
constexpr qint64 encoding_bytes = 4;

// The parser running on this thread: a SAX callback is handed the handler's user data, not the
// parser.
thread_local xmlParserCtxtPtr running_parser = nullptr;

// A fatal error of the document, raised as libxml2 raises its own: through the handler's
// structured error callback, and the parse stops there.
void raise_fatal_error(xmlParserCtxtPtr context, xmlParserErrors code, const QByteArray &message)
{
    context->wellFormed = 0;
    context->errNo = code;
    if (context->recovery == 0)
        context->disableSAX = 1;
    if (!context->sax || !context->sax->serror)
        return;
    xmlError error;
    std::memset(&error, 0, sizeof error);
    error.domain = XML_FROM_PARSER;
    error.code = code;
    error.level = XML_ERR_FATAL;
    error.message = const_cast<char *>(message.constData());
    error.line = xmlSAX2GetLineNumber(context);
    error.int2 = xmlSAX2GetColumnNumber(context);
    error.ctxt = context;
    context->sax->serror(context->userData, &error);
}

// libxml2 leaves the check that a notation names a system or a public identifier to its own
// SAX2 handler, which a handler of the caller's replaces: without it, a document type declaring
// "<!NOTATION x >" would pass where xmllint refuses the file.
void notation_declared(void *, const xmlChar *name, const xmlChar *public_id,
                       const xmlChar *system_id)
{
    xmlParserCtxtPtr context = running_parser;
    if (!context || public_id || system_id)
        return;
    raise_fatal_error(context, XML_ERR_NOTATION_PROCESSING,
                      "Notation " + QByteArray(reinterpret_cast<const char *>(name)) +
                          " declared without a system or public identifier");
}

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
    if (m_context->sax && !m_context->sax->notationDecl)
        m_context->sax->notationDecl = notation_declared;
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
    // A parse run from a callback of another gives the thread back to it when it ends.
    const xmlParserCtxtPtr outer = running_parser;
    running_parser = m_context;
    const auto not_running = qScopeGuard([outer] { running_parser = outer; });
    QByteArray chunk(int(chunk_size), Qt::Uninitialized);
    std::optional<WorkPulse::Progress> progress;
    if (m_progress_shown)
        progress.emplace(m_file.size() / 1024);
    while (m_context->wellFormed && !m_context->disableSAX) {
        const qint64 size = m_file.read(chunk.data(), chunk_size);
        if (size < 0)
            return false;
        if (progress)
            progress->set_done(m_file.pos() / 1024);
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
