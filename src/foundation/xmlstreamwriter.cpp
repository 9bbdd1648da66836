#include "xmlstreamwriter.h"

#include "xmltools.h"

#include <QIODevice>

XmlStreamWriter::XmlStreamWriter(QIODevice &device, const QByteArray &declaration)
    : m_device(device)
{
    xmlOutputBufferPtr output = xmlOutputBufferCreateIO(write_to_device, nullptr, this, nullptr);
    m_writer = output ? xmlNewTextWriter(output) : nullptr;
    if (!m_writer) {
        if (output)
            xmlOutputBufferClose(output);
        m_failed = true;
        return;
    }
    // Declaring UTF-8 makes libxml2 write other characters as they are instead of character
    // references; its declaration itself (double quotes, no standalone part) is dropped.
    check(xmlTextWriterStartDocument(m_writer, nullptr, "UTF-8", nullptr));
    check(xmlTextWriterFlush(m_writer));
    m_discard = false;
    if (m_device.write(declaration) != declaration.size())
        m_failed = true;
    check(xmlTextWriterSetIndent(m_writer, 1));
    check(xmlTextWriterSetIndentString(m_writer, BAD_CAST "  "));
}

XmlStreamWriter::~XmlStreamWriter()
{
    if (m_writer)
        xmlFreeTextWriter(m_writer);
}

int XmlStreamWriter::write_to_device(void *context, const char *buffer, int length)
{
    auto *writer = static_cast<XmlStreamWriter *>(context);
    if (writer->m_discard)
        return length;
    return writer->m_device.write(buffer, length) == length ? length : -1;
}

void XmlStreamWriter::check(int result)
{
    if (result < 0)
        m_failed = true;
}

void XmlStreamWriter::start_element(const char *tag)
{
    if (!m_failed)
        check(xmlTextWriterStartElement(m_writer, BAD_CAST tag));
}

void XmlStreamWriter::attribute(const char *name, const QString &value)
{
    if (!m_failed)
        check(xmlTextWriterWriteAttribute(m_writer, BAD_CAST name, BAD_CAST xml_utf8(value)));
}

void XmlStreamWriter::attribute_utf8(const char *name, const char *value)
{
    if (!m_failed)
        check(xmlTextWriterWriteAttribute(m_writer, BAD_CAST name, BAD_CAST value));
}

void XmlStreamWriter::end_element()
{
    if (!m_failed)
        check(xmlTextWriterEndElement(m_writer));
}

void XmlStreamWriter::start_element_of(xmlNodePtr element)
{
    if (m_failed || !element || element->type != XML_ELEMENT_NODE) {
        m_failed = true;
        return;
    }
    const auto qualified = [](const xmlChar *prefix, const xmlChar *name) {
        QByteArray text;
        if (prefix)
            text.append(reinterpret_cast<const char *>(prefix)).append(':');
        return text.append(reinterpret_cast<const char *>(name));
    };
    start_element(
        qualified(element->ns ? element->ns->prefix : nullptr, element->name).constData());
    for (xmlNsPtr ns = element->nsDef; ns; ns = ns->next) {
        const QByteArray name =
            ns->prefix ? qualified(BAD_CAST "xmlns", ns->prefix) : QByteArray("xmlns");
        attribute(name.constData(), QString::fromUtf8(reinterpret_cast<const char *>(ns->href)));
    }
    for (xmlAttrPtr property = element->properties; property; property = property->next) {
        xmlChar *value = xmlNodeListGetString(element->doc, property->children, 1);
        const QByteArray name =
            qualified(property->ns ? property->ns->prefix : nullptr, property->name);
        attribute(name.constData(), QString::fromUtf8(reinterpret_cast<const char *>(value)));
        xmlFree(value);
    }
}

void XmlStreamWriter::write_element(xmlNodePtr element)
{
    start_element_of(element);
    for (xmlNodePtr child = element ? element->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            write_element(child);
    }
    end_element();
}

bool XmlStreamWriter::finish()
{
    if (!m_failed) {
        check(xmlTextWriterEndDocument(m_writer));
        check(xmlTextWriterFlush(m_writer));
    }
    return !m_failed;
}
