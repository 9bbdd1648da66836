/*
 * Reads XML from files and http addresses into libxml2 trees, and writes trees or streamed
 * elements back to files. Every reading ends in xml_parse_bytes, which gives a document with a
 * root or a null one; parse_file and xml_get_root only fetch the bytes and report failures.
 * Writing takes one of three ways: a UTF-8 tree goes piece by piece into the output device, a tree
 * in another encoding is first built in memory by xml_to_bytes, and xml_write_stream lets a
 * producer write without a tree. Values leave a tree through xml_text and enter it through
 * xml_utf8, whose buffer is shared by all calls of a thread, so a result must be used before the
 * next call.
 */
#include "xmltools.h"

#include "fileerrors.h"

#include "atomicwrite.h"
#include "formats.h"
#include "httpget.h"
#include "icons.h"
#include "logger.h"
#include "pathtools.h"
#include "readlimits.h"
#include "usermessage.h"
#include "xmlstreamwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextCodec>

#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), function, detail});
}

QString error_message(const xmlError *error)
{
    if (!error || !error->message)
        return QString();
    // libxml2 ends its messages with a line feed, hence the trim; for parser errors int2 holds the
    // column.
    return QString::fromUtf8(error->message).trimmed() +
           QStringLiteral(", line %1, column %2").arg(error->line).arg(error->int2);
}

void tell_unreadable(const QString &details)
{
    show_user_message(QCoreApplication::translate("tools", "Le fichier est inaccessible"),
                      error_icon, details);
}

// The log gets the bare reason, the user the sentence built by file_write_failure. That sentence
// is returned even when nothing is shown, so that xml_write_stream can hand it to its caller.
QString tell_write_error(const QString &function, const QString &file_path, const QString &error,
                         bool message)
{
    log_line(function, QStringLiteral("error : ") + file_path + QStringLiteral(" : ") + error);
    const QString failure = file_write_failure(file_path, error);
    if (message)
        show_user_message(failure, error_icon);
    return failure;
}

void tell_parse_error(const QString &details)
{
    show_user_message(
        QCoreApplication::translate("tools", "Une erreur a été détecté dans le fichier"),
        error_icon, details.isEmpty() ? QVariant() : QVariant(details));
}

// A file read and parsed; null on failure, told to the user with `message`.
XmlDocument parse_file(const QString &file_path, bool remove_blank_text, bool message,
                       const QString &function)
{
    // Read whole, then held as a tree several times its size.
    const QString too_large = file_size_refusal(file_path);
    if (!too_large.isEmpty()) {
        log_line(function,
                 QStringLiteral("error : ") + file_path + QStringLiteral(" : ") + too_large);
        if (message)
            tell_unreadable(label_value(file_path, too_large));
        return XmlDocument();
    }
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) {
        log_line(function, QStringLiteral("error : ") + file_path + QStringLiteral(" : ") +
                               file.errorString());
        if (message)
            tell_unreadable(label_value(file_path, file.errorString()));
        return XmlDocument();
    }
    QString error;
    // read_only keeps its default of false here, so the tree of a file read this way may be
    // changed.
    XmlDocument document = xml_parse_bytes(file.readAll(), file_path, remove_blank_text, &error);
    if (!document) {
        log_line(function, QStringLiteral("error : ") + file_path + QStringLiteral(" : ") + error);
        if (message)
            tell_parse_error(error);
    }
    return document;
}

// Chooses between the streamed and the in-memory way of writing. Case does not matter and the
// hyphen may be absent: "utf-8" and "Utf8" both count.
bool is_utf8(const QString &encoding)
{
    const QString name = encoding.toUpper();
    return name == QLatin1String("UTF-8") || name == QLatin1String("UTF8");
}

// Marks a context whose parse stopped at an entity declaration.
char entities_refused_mark;

// Takes the place of libxml2's own handler for entity declarations, so the entity is not recorded
// in the document either. The parser calls it with its context as the first argument, which the
// cast relies on.
void refuse_entity(void *context, const xmlChar *, int, const xmlChar *, const xmlChar *, xmlChar *)
{
    auto *parser = static_cast<xmlParserCtxtPtr>(context);
    // _private is the field libxml2 leaves to the application. The address of the mark is what
    // counts, not its value: xml_entities_refused compares pointers.
    parser->_private = &entities_refused_mark;
    xmlStopParser(parser);
}

// Receives the serialised document piece by piece; false stops the serialisation.
using XmlSink = std::function<bool(const char *data, int length)>;

// The write callback of xmlSaveToIO: the number of bytes taken, or -1, which libxml2 treats as an
// output error.
int write_to_sink(void *context, const char *buffer, int length)
{
    return (*static_cast<const XmlSink *>(context))(buffer, length) ? length : -1;
}

// The document's content without declaration, formatted, in `encoding` as libxml2 names it,
// handed to the sink in pieces (big documents are never held twice). False when libxml2 or
// the sink fails.
bool serialise(xmlDocPtr document, const char *encoding, const XmlSink &sink)
{
    // The context keeps a bare pointer to the sink, which therefore has to live until
    // xmlSaveClose. There is no close callback: whatever the sink writes to stays open for the
    // caller to add to.
    xmlSaveCtxtPtr context = xmlSaveToIO(write_to_sink, nullptr, const_cast<XmlSink *>(&sink),
                                         encoding, XML_SAVE_FORMAT | XML_SAVE_NO_DECL);
    if (!context)
        return false;
    const long written = xmlSaveDoc(context, document);
    // xmlSaveClose comes first in the test because it must run even after a failed save: it hands
    // over the bytes still buffered and frees the context. An error may show up only in that last
    // flush.
    return xmlSaveClose(context) >= 0 && written >= 0;
}

QByteArray serialise(xmlDocPtr document, const char *encoding)
{
    QByteArray content;
    const bool done = serialise(document, encoding, [&content](const char *data, int length) {
        content.append(data, length);
        return true;
    });
    // What was collected before a failure is dropped, so an empty array is the sign of failure and
    // half a document is not taken for a whole one.
    return done ? content : QByteArray();
}

// Built by hand because libxml2 writes its own declaration with double quotes; the serialisation
// leaves that one out with XML_SAVE_NO_DECL.
QString declaration_line(const QString &encoding, bool standalone)
{
    return QStringLiteral("<?xml version='1.0' encoding='%1' standalone='%2'?>\n")
        .arg(encoding, standalone ? QStringLiteral("yes") : QStringLiteral("no"));
}

// A UTF-8 document written straight into the device, with the declaration and the final
// line end xml_to_bytes gives it.
bool write_utf8_document(xmlDocPtr document, const QString &encoding, bool standalone,
                         QIODevice &device, QString *error)
{
    const QByteArray declaration = declaration_line(encoding, standalone).toUtf8();
    if (device.write(declaration) != declaration.size()) {
        *error = QStringLiteral("the declaration cannot be written");
        return false;
    }
    // The last byte seen, kept across the pieces because they are gone once written. It decides
    // whether a final line end is still due, and 0 means that no piece held anything.
    char last = 0;
    const bool done = serialise(document, "UTF-8", [&device, &last](const char *data, int length) {
        if (length > 0)
            last = data[length - 1];
        return device.write(data, length) == length;
    });
    if (done && last == 0) {
        *error = QStringLiteral("the document cannot be serialised");
        return false;
    }
    // The line end is added only when the content lacks one, as xml_to_bytes does; both must keep
    // the same rule or one document would give different files. A failed serialisation also falls
    // through to the error below.
    if (done && (last == '\n' || device.write("\n", 1) == 1))
        return true;
    *error = QStringLiteral("the document cannot be written");
    return false;
}

} // namespace

XmlDocument xml_parse_bytes(const QByteArray &content, const QString &name, bool remove_blank_text,
                            QString *error, bool read_only)
{
    // A static's initialiser runs once, and other threads wait for it, so libxml2's global state
    // is set up before any parse started here.
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    Q_UNUSED(initialised)

    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(),
                                                                         &xmlFreeParserCtxt);
    if (!context) {
        if (error)
            *error = QStringLiteral("no parser");
        return XmlDocument();
    }
    // NOERROR and NOWARNING stop libxml2 from printing to the error output; the last error can
    // still be read from the context. NOCDATA turns CDATA sections into plain text nodes.
    int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    if (remove_blank_text)
        options |= XML_PARSE_NOBLANKS;
    if (read_only)
        options |= XML_PARSE_COMPACT;
    // Four bytes are enough, as the longest mark looked for has three.
    options |= xml_byte_order_mark_options(content.left(4));
    // Set before the read: entity declarations stand in the DOCTYPE, ahead of the root element,
    // and the handler has to be in place when the parser meets them.
    xml_refuse_entities(context.get());
    const QByteArray url = name.toUtf8();
    // The null argument is the encoding: the parser finds it from the first bytes or the
    // declaration.
    XmlDocument document(xmlCtxtReadMemory(context.get(), content.constData(), content.size(),
                                           url.constData(), nullptr, options));
    // Asked before the test for a null document: a parse stopped by the handler also fails in
    // libxml2's eyes, and its general message would hide the real reason.
    if (xml_entities_refused(context.get())) {
        if (error)
            *error = QStringLiteral("the document declares entities");
        return XmlDocument();
    }
    if (!document) {
        if (error)
            *error = error_message(xmlCtxtGetLastError(context.get()));
        return XmlDocument();
    }
    if (!document.root()) {
        if (error)
            *error = QStringLiteral("no root element");
        return XmlDocument();
    }
    return document;
}

void xml_refuse_entities(xmlParserCtxtPtr context)
{
    // Each context has its own handler table, so the replacement does not reach other parsers.
    if (context && context->sax)
        context->sax->entityDecl = refuse_entity;
}

// To be asked after the parse and before the context is freed, and only as long as nothing else
// has been stored in _private.
bool xml_entities_refused(xmlParserCtxtPtr context)
{
    return context && context->_private == &entities_refused_mark;
}

int xml_byte_order_mark_options(const QByteArray &start)
{
    // For example, a file beginning FF FE whose declaration says ISO-8859-1 gives
    // XML_PARSE_IGNORE_ENC and is decoded as UTF-16. Without a mark the result is 0 and the
    // declaration decides.
    const bool marked = start.startsWith("\xEF\xBB\xBF") || start.startsWith("\xFF\xFE") ||
                        start.startsWith("\xFE\xFF");
    return marked ? XML_PARSE_IGNORE_ENC : 0;
}

void xml_free_parser_context(xmlParserCtxtPtr context)
{
    if (!context)
        return;
    // A caller that wants to keep the document has to take it and set myDoc to null beforehand, or
    // it is freed here.
    if (context->myDoc)
        xmlFreeDoc(context->myDoc);
    context->myDoc = nullptr;
    xmlFreeParserCtxt(context);
}

// Both kinds of source share xml_parse_bytes, but `message` only concerns files: a failure with an
// address is written to the log alone.
XmlDocument xml_get_root(const QString &path, bool remove_blank_text, bool message)
{
    const QString source = path_to_str(path);
    if (source.isEmpty()) {
        log_line(QStringLiteral("xml_get_root"), QStringLiteral("no path"));
        return XmlDocument();
    }
    // Addresses are taken as given: path_to_str would fold the "//" after the scheme.
    if (!path_is_url(path))
        return parse_file(source, remove_blank_text, message, QStringLiteral("xml_get_root"));

    // Bytes, not text: the parser reads the encoding from the document's own declaration.
    const std::optional<QByteArray> content = get_datas_bytes(path);
    if (!content) {
        log_line(QStringLiteral("xml_get_root"), QStringLiteral("no answer from ") + path);
        return XmlDocument();
    }
    QString error;
    XmlDocument document = xml_parse_bytes(*content, path, remove_blank_text, &error);
    if (!document)
        log_line(QStringLiteral("xml_get_root"),
                 QStringLiteral("error : ") + path + QStringLiteral(" : ") + error);
    return document;
}

XmlDocument validation_fichier_xml(const QString &path, bool show_messages)
{
    const QString file_path = path_to_str(path);
    if (file_path.isEmpty() || !QFile::exists(file_path)) {
        log_line(QStringLiteral("validation_fichier_xml"),
                 QStringLiteral("missing file : ") + file_path);
        return XmlDocument();
    }
    return parse_file(file_path, false, show_messages, QStringLiteral("validation_fichier_xml"));
}

QByteArray xml_to_bytes(xmlDocPtr document, const QString &encoding, bool standalone,
                        QString *error)
{
    if (!document || !xmlDocGetRootElement(document)) {
        if (error)
            *error = QStringLiteral("no root element");
        return QByteArray();
    }
    // UTF-8 comes first whatever the encoding asked for. The other encodings are made from this
    // text by a Qt codec, which can tell beforehand whether it has all the characters.
    QByteArray body = serialise(document, "UTF-8");
    if (body.isEmpty()) {
        if (error)
            *error = QStringLiteral("the document cannot be serialised");
        return QByteArray();
    }
    if (!body.endsWith('\n'))
        body.append('\n');
    const QString declaration = declaration_line(encoding, standalone);
    if (is_utf8(encoding))
        return declaration.toUtf8() + body;

    QTextCodec *codec = QTextCodec::codecForName(encoding.toLatin1());
    if (!codec) {
        if (error)
            *error = QStringLiteral("unknown encoding ") + encoding;
        return QByteArray();
    }
    // Should one character be missing, the content is serialised again as ASCII, where libxml2
    // writes references for whatever lies beyond it. With "é" and "€" in ISO-8859-1, the euro sign
    // forces this and the "é" becomes a reference too, although the encoding has it.
    QString text = declaration + QString::fromUtf8(body);
    // Characters the encoding lacks are written as character references.
    if (!codec->canEncode(text))
        text = declaration + QString::fromLatin1(serialise(document, "ASCII"));
    return codec->fromUnicode(text);
}

bool xml_write_root(const QString &path, xmlDocPtr document, const QString &encoding,
                    bool standalone, bool message)
{
    const QString file_path = path_to_str(path);
    if (file_path.isEmpty()) {
        log_line(QStringLiteral("xml_write_root"), QStringLiteral("no path"));
        return false;
    }
    QString error;
    // A null document or one without a root takes the other branch even in UTF-8, where
    // xml_to_bytes supplies the reason "no root element".
    if (is_utf8(encoding) && document && xmlDocGetRootElement(document)) {
        // Streamed: a big catalog is not held a second time as bytes.
        const auto produce = [document, &encoding, standalone](QIODevice &device, QString *reason) {
            return write_utf8_document(document, encoding, standalone, device, reason);
        };
        if (write_file_atomic(file_path, produce, &error))
            return true;
    } else {
        // Empty content is a failure, not an empty document: the write is not attempted and the
        // existing file stays as it is.
        const QByteArray content = xml_to_bytes(document, encoding, standalone, &error);
        if (!content.isEmpty() && write_file_atomic(file_path, content, &error))
            return true;
    }
    tell_write_error(QStringLiteral("xml_write_root"), file_path, error, message);
    return false;
}

bool xml_stage_stream(StagedFile &file, const XmlStreamProducer &produce)
{
    const QByteArray declaration = declaration_line(QStringLiteral("UTF-8"), false).toUtf8();
    return file.write([&produce, &declaration](QIODevice &device, QString *reason) {
        // Made inside the callback, once the device exists, so that the declaration goes out ahead
        // of anything the producer writes.
        XmlStreamWriter writer(device, declaration);
        // Both answers count: a producer may return true although the writer failed on the way,
        // for instance on a character XML cannot hold, and finish() reports that. When the
        // producer gives up, finish() is not called.
        if (produce(writer) && writer.finish())
            return true;
        *reason = QStringLiteral("the document cannot be written");
        return false;
    });
}

bool xml_write_stream(const QString &path, const XmlStreamProducer &produce, bool message,
                      QString *error_text)
{
    const QString file_path = path_to_str(path);
    if (file_path.isEmpty()) {
        log_line(QStringLiteral("xml_write_stream"), QStringLiteral("no path"));
        return false;
    }
    StagedFile file(file_path);
    // commit() is reached only after the whole document was written, so a producer that stops
    // halfway does not replace the file.
    if (xml_stage_stream(file, produce) && file.commit())
        return true;
    const QString failure =
        tell_write_error(QStringLiteral("xml_write_stream"), file_path, file.error(), message);
    if (error_text)
        *error_text = failure;
    return false;
}

bool xml_write_root(const QString &path, xmlNodePtr root, const QString &encoding, bool standalone,
                    bool message)
{
    // An element that is already its document's root is written with that whole document, so
    // comments beside the root are kept and nothing is copied.
    if (root && root->doc && xmlDocGetRootElement(root->doc) == root)
        return xml_write_root(path, root->doc, encoding, standalone, message);
    XmlDocument wrapper(xmlNewDoc(BAD_CAST "1.0"));
    // The copy is deep (the last argument) and belongs to the wrapper. Setting the element itself
    // as root would take it out of the caller's tree. With a null element the wrapper stays
    // without a root and the write fails with that reason.
    if (root)
        xmlDocSetRootElement(wrapper.get(), xmlDocCopyNode(root, wrapper.get(), 1));
    return xml_write_root(path, wrapper.get(), encoding, standalone, message);
}

bool xml_write_root(const QString &path, const XmlDocument &document, const QString &encoding,
                    bool standalone, bool message)
{
    return xml_write_root(path, document.get(), encoding, standalone, message);
}

QString xml_attribute(xmlNodePtr element, const char *name, bool *present)
{
    // Walks the attribute list itself: xmlGetProp would copy every value it returns.
    if (element && element->type == XML_ELEMENT_NODE) {
        for (xmlAttrPtr attribute = element->properties; attribute; attribute = attribute->next) {
            // An attribute with a namespace is passed over even if its local name fits: asking for
            // "lang" does not find xml:lang.
            if (attribute->ns || !xmlStrEqual(attribute->name, BAD_CAST name))
                continue;
            if (present)
                *present = true;
            // The usual value is a single text node and is read in place. Anything else, such as a
            // value with several nodes, is joined by libxml2 into a string that has to be freed
            // here. A present but empty attribute gives an empty string too, so only *present
            // tells it from an absent one.
            const xmlNode *text = attribute->children;
            if (text && !text->next && text->type == XML_TEXT_NODE)
                return xml_text(reinterpret_cast<const char *>(text->content));
            xmlChar *value = xmlNodeListGetString(element->doc, attribute->children, 1);
            const QString result = xml_text(reinterpret_cast<const char *>(value));
            xmlFree(value);
            return result;
        }
    }
    if (present)
        *present = false;
    return QString();
}

const char *xml_utf8(const QString &text)
{
    // Writers pass millions of short values: they are converted into one reused buffer
    // instead of a new byte array each, ASCII without a call to the codec.
    thread_local QByteArray buffer;
    buffer.resize(0);
    for (const QChar character : text) {
        // The first character beyond ASCII discards what was collected and converts the whole
        // text, which also keeps surrogate pairs together. For "né" the "n" is appended, then the
        // buffer becomes the three bytes 6E C3 A9.
        if (character.unicode() >= 0x80) {
            buffer = text.toUtf8();
            return buffer.constData();
        }
        buffer.append(char(character.unicode()));
    }
    return buffer.constData();
}

QString xml_text(const char *text, int length)
{
    if (text == nullptr)
        return QString();
    if (length < 0)
        length = int(std::strlen(text));
    // The length is tested first so that the comparison does not read past a short text. The bytes
    // EF BB BF 41 take the slower way below and give two characters, U+FEFF and "A".
    if (length < 3 || std::memcmp(text, "\xEF\xBB\xBF", 3) != 0)
        return QString::fromUtf8(text, length);
    // Decoded with the mark taken for a character: the codec's own state knows no header.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForMib(106)->toUnicode(text, length, &state);
}

void xml_set_attribute(xmlNodePtr element, const char *name, const QString &value)
{
    // xmlNewProp copies the value, so the shared buffer of xml_utf8 may be passed directly. It
    // does not look for an attribute of the same name: each name is to be set once per element.
    if (element)
        xmlNewProp(element, BAD_CAST name, BAD_CAST xml_utf8(value));
}

bool get_value_is_valid(xmlNodePtr element)
{
    // Nothing is trimmed: blanks alone count as text if the parse kept them.
    return !xml_get_value(element).isEmpty();
}

QString xml_get_value(xmlNodePtr element)
{
    if (!element)
        return QString();
    // The pieces are joined as bytes and decoded once, so that xml_text looks for a leading mark
    // at the start of the whole value only.
    QByteArray text;
    for (xmlNodePtr child = element->children; child; child = child->next) {
        // Any other node ends the value, a comment as well as an element: "one<b/>two" gives
        // "one", and "<b/>two" gives an empty text.
        if (child->type != XML_TEXT_NODE && child->type != XML_CDATA_SECTION_NODE)
            break;
        if (child->content)
            text.append(reinterpret_cast<const char *>(child->content));
    }
    return xml_text(text.constData(), text.size());
}
