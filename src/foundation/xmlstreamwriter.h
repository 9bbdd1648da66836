#pragma once

#include <QByteArray>
#include <QString>

#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

class QIODevice;

// Writes an XML document element by element into a device, in the program's form of XML files
// (the given declaration line, then the elements in UTF-8, two blanks of indentation per level,
// elements without children closed in place), without building the document in memory: the
// writer of big files such as catalogs. Attributes are written in the order of the calls.
class XmlStreamWriter
{
public:
    // Writes the declaration line (with its line end) into the device first.
    XmlStreamWriter(QIODevice &device, const QByteArray &declaration);
    ~XmlStreamWriter();
    XmlStreamWriter(const XmlStreamWriter &) = delete;
    XmlStreamWriter &operator=(const XmlStreamWriter &) = delete;

    void start_element(const char *tag);
    void attribute(const char *name, const QString &value);
    // An attribute whose value is already UTF-8.
    void attribute_utf8(const char *name, const char *value);
    void end_element();

    // The start tag of a tree element (its namespace declarations, then its attributes), left
    // open for what follows.
    void start_element_of(xmlNodePtr element);
    // A tree element whole: its start tag and its child elements.
    void write_element(xmlNodePtr element);

    // Closes what is still open and hands everything to the device; false when any step
    // failed since the writer was made.
    bool finish();
    bool failed() const { return m_failed; }

private:
    static int write_to_device(void *context, const char *buffer, int length);
    void check(int result);

    QIODevice &m_device;
    xmlTextWriterPtr m_writer = nullptr;
    bool m_failed = false;
    // Set while libxml2 writes its own declaration, which is replaced by the program's.
    bool m_discard = true;
};
