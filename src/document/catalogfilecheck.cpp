#include "catalogfilecheck.h"

#include "saxrecording.h"

#include "foundation/readlimits.h"
#include "foundation/xmltools.h"

#include <QFile>
#include <QFileInfo>

#include <libxml/parser.h>

#include <cstring>
#include <memory>

namespace {

// Chunks of the file handed to the parser.
constexpr qint64 chunk_size = 256 * 1024;

struct Check
{
    xmlParserCtxtPtr context = nullptr;
    bool root_seen = false;
    bool catalog = false;
    // Elements open; past catalog_depth_limit the check stops with too_deep.
    int depth = 0;
    bool too_deep = false;
    QString error;
    SaxRecording *events = nullptr;
};

// False, the parse stopped, when the element goes past the depth every catalog keeps to.
bool enter(Check *check)
{
    if (++check->depth <= catalog_depth_limit)
        return true;
    check->too_deep = true;
    xmlStopParser(check->context);
    return false;
}

void keep_error(void *argument, xmlErrorPtr error)
{
    auto *check = static_cast<Check *>(argument);
    if (check->error.isEmpty() && error && error->level >= XML_ERR_ERROR && error->message)
        check->error = QString::fromUtf8(error->message).trimmed() +
                       QStringLiteral(" (line %1)").arg(error->line);
}

void root_start(void *argument, const xmlChar *local_name, const xmlChar *, const xmlChar *, int,
                const xmlChar **, int, int, const xmlChar **)
{
    auto *check = static_cast<Check *>(argument);
    if (!enter(check) || check->root_seen)
        return;
    check->root_seen = true;
    check->catalog = xmlStrEqual(local_name, BAD_CAST "TarveloCatalog");
    if (!check->catalog)
        xmlStopParser(check->context);
}

void kept_start(void *argument, const xmlChar *local_name, const xmlChar *prefix,
                const xmlChar *uri, int namespace_count, const xmlChar **namespaces,
                int attribute_count, int defaulted_count, const xmlChar **attributes)
{
    auto *check = static_cast<Check *>(argument);
    root_start(argument, local_name, prefix, uri, namespace_count, namespaces, attribute_count,
               defaulted_count, attributes);
    if (!check->too_deep)
        check->events->start(local_name, attribute_count, attributes);
}

void root_end(void *argument, const xmlChar *, const xmlChar *, const xmlChar *)
{
    --static_cast<Check *>(argument)->depth;
}

void kept_end(void *argument, const xmlChar *local_name, const xmlChar *prefix, const xmlChar *uri)
{
    root_end(argument, local_name, prefix, uri);
    static_cast<Check *>(argument)->events->end();
}

} // namespace

QString catalog_file_error(const QString &catalog_path, SaxRecording *events)
{
    if (catalog_path.isEmpty() || !QFileInfo(catalog_path).isFile())
        return QStringLiteral("file not found");
    const QString too_large = file_size_refusal(catalog_path);
    if (!too_large.isEmpty())
        return too_large;
    QFile file(catalog_path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("file cannot be read");

    // Only the parser's checks run: no node is built, so a big catalog is checked at the
    // speed of its tokenizer.
    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = events ? kept_start : root_start;
    handler.endElementNs = events ? kept_end : root_end;
    handler.serror = keep_error;
    Check check;
    check.events = events;
    if (events)
        events->reserve_for(file.size());
    using Context = std::unique_ptr<xmlParserCtxt, decltype(&xml_free_parser_context)>;
    const QByteArray url = QFile::encodeName(catalog_path);
    Context context(xmlCreatePushParserCtxt(&handler, &check, nullptr, 0, url.constData()),
                    &xml_free_parser_context);
    if (!context)
        return QStringLiteral("file cannot be read");
    check.context = context.get();
    xmlCtxtUseOptions(context.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);

    QByteArray chunk(int(chunk_size), Qt::Uninitialized);
    bool read_error = false;
    while (context->wellFormed && !context->disableSAX) {
        const qint64 size = file.read(chunk.data(), chunk_size);
        if (size < 0) {
            read_error = true;
            break;
        }
        const bool last = size < chunk_size;
        if (xmlParseChunk(context.get(), chunk.constData(), int(size), last ? 1 : 0) != 0 || last)
            break;
    }
    if (read_error)
        return QStringLiteral("file cannot be read");
    if (check.root_seen && !check.catalog)
        return QStringLiteral("not a catalog");
    if (check.too_deep)
        return depth_refusal();
    if (!context->wellFormed)
        return check.error.isEmpty() ? QStringLiteral("not well-formed XML") : check.error;
    if (!check.root_seen)
        return QStringLiteral("no root element");
    return QString();
}
