#include "xmltools.h"

#include "atomicwrite.h"
#include "httpget.h"
#include "icons.h"
#include "logger.h"
#include "pathtools.h"
#include "usermessage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextCodec>

#include <libxml/parser.h>
#include <libxml/xmlsave.h>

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
    return QString::fromUtf8(error->message).trimmed() +
           QStringLiteral(", line %1, column %2").arg(error->line).arg(error->int2);
}

void tell_unreadable(const QString &details)
{
    show_user_message(QCoreApplication::translate("tools", "Le fichier est inaccessible"),
                      error_icon, details);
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
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) {
        log_line(function, QStringLiteral("error : ") + file_path + QStringLiteral(" : ") +
                               file.errorString());
        if (message)
            tell_unreadable(file_path + QStringLiteral(" : ") + file.errorString());
        return XmlDocument();
    }
    QString error;
    XmlDocument document = xml_parse_bytes(file.readAll(), file_path, remove_blank_text, &error);
    if (!document) {
        log_line(function, QStringLiteral("error : ") + file_path + QStringLiteral(" : ") + error);
        if (message)
            tell_parse_error(error);
    }
    return document;
}

bool is_utf8(const QString &encoding)
{
    const QString name = encoding.toUpper();
    return name == QLatin1String("UTF-8") || name == QLatin1String("UTF8");
}

// The document's content without declaration, formatted, in `encoding` as libxml2 names it.
QByteArray serialise(xmlDocPtr document, const char *encoding)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlSaveCtxtPtr context = xmlSaveToBuffer(buffer, encoding, XML_SAVE_FORMAT | XML_SAVE_NO_DECL);
    QByteArray content;
    if (context) {
        const long written = xmlSaveDoc(context, document);
        xmlSaveClose(context);
        if (written >= 0)
            content = QByteArray(reinterpret_cast<const char *>(xmlBufferContent(buffer)),
                                 xmlBufferLength(buffer));
    }
    xmlBufferFree(buffer);
    return content;
}

} // namespace

XmlDocument xml_parse_bytes(const QByteArray &content, const QString &name, bool remove_blank_text,
                            QString *error)
{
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
    int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    if (remove_blank_text)
        options |= XML_PARSE_NOBLANKS;
    const QByteArray url = name.toUtf8();
    XmlDocument document(xmlCtxtReadMemory(context.get(), content.constData(), content.size(),
                                           url.constData(), nullptr, options));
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
    QByteArray body = serialise(document, "UTF-8");
    if (body.isEmpty()) {
        if (error)
            *error = QStringLiteral("the document cannot be serialised");
        return QByteArray();
    }
    if (!body.endsWith('\n'))
        body.append('\n');
    const QString declaration =
        QStringLiteral("<?xml version='1.0' encoding='%1' standalone='%2'?>\n")
            .arg(encoding, standalone ? QStringLiteral("yes") : QStringLiteral("no"));
    if (is_utf8(encoding))
        return declaration.toUtf8() + body;

    QTextCodec *codec = QTextCodec::codecForName(encoding.toLatin1());
    if (!codec) {
        if (error)
            *error = QStringLiteral("unknown encoding ") + encoding;
        return QByteArray();
    }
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
    const QByteArray content = xml_to_bytes(document, encoding, standalone, &error);
    if (!content.isEmpty() && write_file_atomic(file_path, content, &error))
        return true;
    log_line(QStringLiteral("xml_write_root"),
             QStringLiteral("error : ") + file_path + QStringLiteral(" : ") + error);
    if (message)
        show_user_message(QCoreApplication::translate("tools", "Une erreur est survenue."),
                          error_icon, file_path + QStringLiteral(" : ") + error);
    return false;
}

bool xml_write_root(const QString &path, xmlNodePtr root, const QString &encoding, bool standalone,
                    bool message)
{
    if (root && root->doc && xmlDocGetRootElement(root->doc) == root)
        return xml_write_root(path, root->doc, encoding, standalone, message);
    XmlDocument wrapper(xmlNewDoc(BAD_CAST "1.0"));
    if (root)
        xmlDocSetRootElement(wrapper.get(), xmlDocCopyNode(root, wrapper.get(), 1));
    return xml_write_root(path, wrapper.get(), encoding, standalone, message);
}

bool xml_write_root(const QString &path, const XmlDocument &document, const QString &encoding,
                    bool standalone, bool message)
{
    return xml_write_root(path, document.get(), encoding, standalone, message);
}

bool get_value_is_valid(xmlNodePtr element)
{
    return !xml_get_value(element).isEmpty();
}

QString xml_get_value(xmlNodePtr element)
{
    if (!element)
        return QString();
    QByteArray text;
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (child->type != XML_TEXT_NODE && child->type != XML_CDATA_SECTION_NODE)
            break;
        if (child->content)
            text.append(reinterpret_cast<const char *>(child->content));
    }
    return QString::fromUtf8(text);
}
