#include "catalogfilecheck.h"

#include <QFile>
#include <QFileInfo>

#include <libxml/xmlreader.h>

#include <memory>

namespace {

void keep_error(void *argument, xmlErrorPtr error)
{
    auto *text = static_cast<QString *>(argument);
    if (text->isEmpty() && error && error->message)
        *text = QString::fromUtf8(error->message).trimmed() +
                QStringLiteral(" (line %1)").arg(error->line);
}

} // namespace

QString catalog_file_error(const QString &catalog_path)
{
    if (catalog_path.isEmpty() || !QFileInfo(catalog_path).isFile())
        return QStringLiteral("file not found");
    using Reader = std::unique_ptr<xmlTextReader, decltype(&xmlFreeTextReader)>;
    Reader reader(xmlReaderForFile(QFile::encodeName(catalog_path).constData(), nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                  &xmlFreeTextReader);
    if (!reader)
        return QStringLiteral("file cannot be read");
    QString error;
    xmlTextReaderSetStructuredErrorHandler(reader.get(), keep_error, &error);

    bool root_seen = false;
    int status = 1;
    while ((status = xmlTextReaderRead(reader.get())) == 1) {
        if (root_seen || xmlTextReaderNodeType(reader.get()) != XML_READER_TYPE_ELEMENT)
            continue;
        root_seen = true;
        const xmlChar *name = xmlTextReaderConstLocalName(reader.get());
        if (!name || !xmlStrEqual(name, BAD_CAST "TarveloCatalog"))
            return QStringLiteral("not a catalog");
    }
    if (status < 0)
        return error.isEmpty() ? QStringLiteral("not well-formed XML") : error;
    if (!root_seen)
        return QStringLiteral("no root element");
    return QString();
}
