#pragma once

#include <QByteArray>
#include <QString>

#include <libxml/tree.h>

#include <string>
#include <vector>

class QIODevice;

// Writes an XML document element by element into a device, in the program's form of XML files
// (the given declaration line, then the elements in UTF-8, two blanks of indentation per level,
// elements without children closed in place), without building the document in memory: the
// writer of big files such as catalogs. Attributes are written in the order of the calls.
// The bytes are those of libxml2's formatted save (attribute values escaped alike), so that a
// file reads and compares the same whichever way it was written; libxml2's own text writer
// costs an allocation or more per element and made most of a catalog's save time.
class XmlStreamWriter
{
public:
    // Writes the declaration line (with its line end) into the device first.
    XmlStreamWriter(QIODevice &device, const QByteArray &declaration);
    ~XmlStreamWriter();
    XmlStreamWriter(const XmlStreamWriter &) = delete;
    XmlStreamWriter &operator=(const XmlStreamWriter &) = delete;

    void start_element(const char *tag);
    // A value holding a character XML cannot hold fails the writer (see refused_character).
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
    // The character XML cannot hold ("U+000B") that made the writer fail, so that no file is
    // written that the readers refuse; empty when none did.
    const QString &refused_character() const { return m_refused_character; }

private:
    // Ends the open start tag of the innermost element before a child.
    void close_start_tag();
    void indent(std::size_t depth);
    void append_escaped(const char *value);
    void flush();

    QIODevice &m_device;
    QByteArray m_buffer;
    // The tags of the open elements, outermost first; the strings are kept for reuse.
    std::vector<std::string> m_tags;
    std::size_t m_depth = 0;
    // The innermost element's start tag still takes attributes.
    bool m_start_open = false;
    bool m_failed = false;
    QString m_refused_character;
};
