/*
 * Builds new catalog and display documents and searches elements by attribute value through
 * libxml2. The creators make a root, give it what its kind needs and, on request, add a marker
 * holding the time of the save. The language of the interface decides the region and the order of
 * day and month, while the layout of the marker stays the same. Text passes to libxml2 as UTF-8.
 */
#include "catalogxml.h"

#include "apptext.h"
#include "logger.h"

#include <QCoreApplication>
#include <QLocale>

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

namespace {

const QString marker_hyphens = QString(19, QLatin1Char('-'));

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// The value as an XPath string literal: XPath has no escapes, so a value holding both kinds
// of quotes is assembled with concat().
QString xpath_literal(const QString &value)
{
    const QChar dq = QLatin1Char('"');
    if (!value.contains(dq))
        return dq + value + dq;
    // A value with double quotes but no single one fits between single quotes, without concat().
    if (!value.contains(QLatin1Char('\'')))
        return QLatin1Char('\'') + value + QLatin1Char('\'');
    QStringList parts;
    // Splitting at the double quotes leaves pieces that can each stand between them, and every
    // quote removed comes back as '"'. The value a"b'c becomes concat("a",'"',"b'c"). At least one
    // quote is present here, so concat() always has the two arguments it requires.
    const QStringList pieces = value.split(dq);
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            parts.append(QStringLiteral("'\"'"));
        parts.append(dq + pieces.at(i) + dq);
    }
    return QStringLiteral("concat(") + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Replaces libxml2's default handler, which prints to stderr; catalog_xml_find_all logs a failed
// expression itself.
void silent_xpath_error(void *, xmlErrorPtr) {}

} // namespace

QString catalog_xml_region()
{
    const QString language = app_text.language();
    return language == QLatin1String("EN") ? QStringLiteral("GB") : language;
}

QString catalog_xml_date(const QDateTime &date)
{
    const QString format = app_text.language() == QLatin1String("FR")
                               ? QStringLiteral("dd-MM-yyyy - HH:mm:ss")
                               : QStringLiteral("MM-dd-yyyy - hh:mm:ss AP");
    // The C locale keeps AM and PM the same on every system. For 5 March at 14:07:09, French gives
    // 05-03 and 14:07:09, the other languages 03-05 and 02:07:09 PM.
    return QLocale::c().toString(date, format);
}

// The pointers returned belong to the element's document and are valid only as long as their
// nodes. An invalid expression gives an empty list, as does a search without a match; only the
// first is logged.
QVector<xmlNodePtr> catalog_xml_find_all(xmlNodePtr element, const QString &path,
                                         const QString &attribute, const QString &value)
{
    QVector<xmlNodePtr> found;
    if (!element || !element->doc)
        return found;
    const QString expression = path + QStringLiteral("[@") + attribute + QLatin1Char('=') +
                               xpath_literal(value) + QLatin1Char(']');
    xmlXPathContextPtr context = xmlXPathNewContext(element->doc);
    if (!context)
        return found;
    // Relative paths start from this element; one beginning with "/" starts from the document
    // instead.
    context->node = element;
    context->error = silent_xpath_error;
    xmlXPathObjectPtr result =
        xmlXPathEvalExpression(BAD_CAST utf8(expression).constData(), context);
    if (!result) {
        logger.print({QStringLiteral("tools"), QStringLiteral("catalog_xml_find_all"),
                      QStringLiteral("error : ") + expression});
    } else if (result->type == XPATH_NODESET && result->nodesetval) {
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            xmlNodePtr node = result->nodesetval->nodeTab[i];
            if (node->type == XML_ELEMENT_NODE)
                found.append(node);
        }
    }
    // Frees the result and its node set, not the nodes in it, which stay in the tree. A null
    // result is accepted, so the failed case needs no branch.
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(context);
    return found;
}

XmlDocument catalog_new_init(const QString &version, bool marker)
{
    XmlDocument document = XmlDocument::create(QStringLiteral("TarveloCatalog"));
    xmlNodePtr root = document.root();
    if (!root)
        return document;
    xmlNewProp(root, BAD_CAST "Region", BAD_CAST utf8(catalog_xml_region()).constData());
    xmlNewProp(root, BAD_CAST "version", BAD_CAST utf8(version).constData());
    // The namespace must be declared on the root before the attribute that takes its prefix from
    // it.
    xmlNsPtr xsi =
        xmlNewNs(root, BAD_CAST "http://www.w3.org/2001/XMLSchema-instance", BAD_CAST "xsi");
    xmlNewNsProp(root, xsi, BAD_CAST "noNamespaceSchemaLocation",
                 BAD_CAST "../Xsd/TarveloCatalog.xsd");
    if (marker)
        catalog_last_save(root);
    return document;
}

XmlDocument catalog_display_new_init(bool marker)
{
    XmlDocument document = XmlDocument::create(QStringLiteral("Quillorie"));
    if (marker && document.root())
        catalog_last_save(document.root());
    return document;
}

QString catalog_last_save_text(const QDateTime &date)
{
    // The file's format, the same in every language: only the words are translated, and the
    // blanks are plain ones, whatever the interface's typography.
    return QStringLiteral("%1 %2 : %3 %1")
        .arg(marker_hyphens,
             QCoreApplication::translate("tools", "Dernier enregistrement")
                 .replace(QChar::Nbsp, QLatin1Char(' ')),
             catalog_xml_date(date));
}

// Adds the marker as the root's last child, so its place in the file depends on when this is
// called. libxml2 copies the name, so the temporary UTF-8 bytes need not outlive the call.
void catalog_last_save(xmlNodePtr root)
{
    if (!root)
        return;
    const QString name = catalog_last_save_text();
    xmlNodePtr node = xmlNewChild(root, nullptr, BAD_CAST "Node", nullptr);
    xmlNewProp(node, BAD_CAST "name", BAD_CAST utf8(name).constData());
}
