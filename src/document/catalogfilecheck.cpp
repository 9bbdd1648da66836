#include "catalogfilecheck.h"

#include "saxrecording.h"

#include "foundation/catalogcheck.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/readlimits.h"
#include "foundation/usermessage.h"
#include "foundation/xmltools.h"

#include <QCoreApplication>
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
    // Elements open; past catalog_depth_limit the check stops with too_deep.
    int depth = 0;
    bool too_deep = false;
    bool root_seen = false;
    bool catalog = false;
    // Elements directly under the root, which tell the catalog's kind.
    bool node_child = false;
    bool position_def_child = false;
    // Ends the parse at the first Node under the root.
    bool until_node = false;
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

void element_start(void *argument, const xmlChar *local_name, const xmlChar *, const xmlChar *,
                   int, const xmlChar **, int attribute_count, int, const xmlChar **attributes)
{
    auto *check = static_cast<Check *>(argument);
    if (!enter(check))
        return;
    if (check->depth == 1 && !check->root_seen) {
        check->root_seen = true;
        check->catalog = xmlStrEqual(local_name, BAD_CAST "TarveloCatalog");
        if (!check->catalog) {
            xmlStopParser(check->context);
            return;
        }
    } else if (check->depth == 2) {
        if (xmlStrEqual(local_name, BAD_CAST "Node")) {
            check->node_child = true;
            if (check->until_node) {
                xmlStopParser(check->context);
                return;
            }
        } else if (xmlStrEqual(local_name, BAD_CAST "PositionDef")) {
            check->position_def_child = true;
        }
    }
    if (check->events)
        check->events->start(local_name, attribute_count, attributes);
}

void element_end(void *argument, const xmlChar *, const xmlChar *, const xmlChar *)
{
    auto *check = static_cast<Check *>(argument);
    --check->depth;
    if (check->events)
        check->events->end();
}

// Streams the file through the parser into `check`; the empty text, or why the file cannot be
// read as a catalog.
QString check_file(const QString &catalog_path, Check &check)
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
    handler.startElementNs = element_start;
    handler.endElementNs = element_end;
    handler.serror = keep_error;
    if (check.events)
        check.events->reserve_for(file.size());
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
    if (check.until_node && check.node_child)
        return QString();
    if (!context->wellFormed)
        return check.error.isEmpty() ? QStringLiteral("not well-formed XML") : check.error;
    if (!check.root_seen)
        return QStringLiteral("no root element");
    return QString();
}

} // namespace

QString catalog_file_error(const QString &catalog_path, SaxRecording *events, QString *kind)
{
    Check check;
    check.events = events;
    const QString error = check_file(catalog_path, check);
    if (kind)
        *kind = !error.isEmpty() || !check.node_child ? QString()
                : check.position_def_child           ? catalog_kind_xml
                                                     : catalog_kind_xml_o;
    return error;
}

bool catalog_file_starts_right(const QString &catalog_path)
{
    Check check;
    check.until_node = true;
    return check_file(catalog_path, check).isEmpty() && check.node_child;
}

QString catalog_is_correct(const QString &catalog_path, bool message, SaxRecording *events)
{
    QString kind;
    const QString error = catalog_file_error(catalog_path, events, &kind);
    if (!kind.isEmpty())
        return kind;
    logger.print({QStringLiteral("tools"), QStringLiteral("catalog_is_correct"),
                  (error.isEmpty() ? QStringLiteral("no Node") : error) + QStringLiteral(" : ") +
                      catalog_path});
    if (message) {
        // A file refused by the read bounds is told as such.
        const bool bounded = !error.isEmpty() && (error == file_size_refusal(catalog_path) ||
                                                    error == depth_refusal());
        show_user_message(bounded ? error
                                  : QCoreApplication::translate(
                                        "tools", "Le fichier semble être vide, désolé"),
                          error_icon);
    }
    return QString();
}
