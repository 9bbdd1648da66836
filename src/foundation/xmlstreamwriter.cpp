/*
 * Writes indented XML into a buffer that is passed to the device in blocks. A start tag stays open
 * after start_element() so that attributes can follow, and the next child or end_element() closes
 * it. A failed write, a character XML cannot hold or a call out of place sets m_failed; from then
 * on nothing more is added or written, and finish() returns false.
 */
#include "xmlstreamwriter.h"

#include "xmlcharacters.h"
#include "xmltools.h"

#include <QIODevice>

#include <cstring>

namespace {

// The buffer goes to the device when it holds this much.
constexpr int flush_size = 1 << 16;

// The replacement of a byte in an attribute value, null when the byte stands as it is.
const char *escape_of(char byte)
{
    // Line breaks and tabs become character references because an XML reader turns the raw
    // characters in an attribute value into blanks.
    switch (byte) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '&':
        return "&amp;";
    case '"':
        return "&quot;";
    case '\n':
        return "&#10;";
    case '\r':
        return "&#13;";
    case '\t':
        return "&#9;";
    default:
        return nullptr;
    }
}

} // namespace

XmlStreamWriter::XmlStreamWriter(QIODevice &device, const QByteArray &declaration)
    : m_device(device)
{
    m_buffer.reserve(flush_size + 4096);
    m_buffer.append(declaration);
}

XmlStreamWriter::~XmlStreamWriter() = default;

void XmlStreamWriter::flush()
{
    if (m_failed || m_buffer.isEmpty())
        return;
    // A short write counts as a failure too.
    if (m_device.write(m_buffer) != m_buffer.size())
        m_failed = true;
    // Unlike clear(), this keeps the reserved memory for the next block.
    m_buffer.resize(0);
}

void XmlStreamWriter::close_start_tag()
{
    if (!m_start_open)
        return;
    m_buffer.append(">\n", 2);
    m_start_open = false;
}

void XmlStreamWriter::indent(std::size_t depth)
{
    for (std::size_t level = 0; level < depth; ++level)
        m_buffer.append("  ", 2);
}

void XmlStreamWriter::append_escaped(const char *value)
{
    // `run` marks the start of the bytes not yet copied. For a<b, the a is copied, then the
    // replacement, and the b goes in with the last append.
    const char *run = value;
    for (const char *cursor = value; *cursor; ++cursor) {
        const char *replacement = escape_of(*cursor);
        if (!replacement)
            continue;
        m_buffer.append(run, int(cursor - run));
        m_buffer.append(replacement);
        run = cursor + 1;
    }
    m_buffer.append(run);
}

void XmlStreamWriter::start_element(const char *tag)
{
    if (m_failed)
        return;
    close_start_tag();
    indent(m_depth);
    m_buffer.append('<');
    m_buffer.append(tag);
    // The list grows only when a depth is reached for the first time; later elements at that depth
    // reuse the entry. The name is copied, as the caller's string may be a temporary.
    if (m_tags.size() <= m_depth)
        m_tags.emplace_back();
    m_tags[m_depth].assign(tag);
    ++m_depth;
    m_start_open = true;
}

void XmlStreamWriter::attribute(const char *name, const QString &value)
{
    if (m_failed)
        return;
    // Its UTF-8 form would stop at a zero character and cut the value short.
    if (!XmlCharacters::storable(value)) {
        m_refused_character = XmlCharacters::first_unstorable(value);
        m_failed = true;
        return;
    }
    attribute_utf8(name, xml_utf8(value));
}

void XmlStreamWriter::attribute_utf8(const char *name, const char *value)
{
    if (m_failed)
        return;
    // Attributes belong to a start tag that is still open.
    if (!m_start_open) {
        m_failed = true;
        return;
    }
    m_buffer.append(' ');
    m_buffer.append(name);
    m_buffer.append("=\"", 2);
    append_escaped(value);
    m_buffer.append('"');
}

void XmlStreamWriter::end_element()
{
    if (m_failed)
        return;
    if (m_depth == 0) {
        m_failed = true;
        return;
    }
    // Lowered first, so that m_depth is both the index of the name and the indentation of the end
    // tag: from depth 2, m_tags[1] is closed behind one level of indentation.
    --m_depth;
    if (m_start_open) {
        m_buffer.append("/>\n", 3);
        m_start_open = false;
    } else {
        indent(m_depth);
        m_buffer.append("</", 2);
        m_buffer.append(m_tags[m_depth].data(), int(m_tags[m_depth].size()));
        m_buffer.append(">\n", 2);
    }
    // Checked only when an element ends, so the buffer can grow past flush_size before that.
    if (m_buffer.size() >= flush_size)
        flush();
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
    // libxml2 keeps namespace declarations apart from the attributes; left out, the prefixes
    // written here would be undeclared.
    for (xmlNsPtr ns = element->nsDef; ns; ns = ns->next) {
        const QByteArray name =
            ns->prefix ? qualified(BAD_CAST "xmlns", ns->prefix) : QByteArray("xmlns");
        attribute_utf8(name.constData(), reinterpret_cast<const char *>(ns->href));
    }
    for (xmlAttrPtr property = element->properties; property; property = property->next) {
        // The call returns a new string with entity references replaced, to be freed here, or null
        // when the attribute has no content, which is written as an empty value.
        xmlChar *value = xmlNodeListGetString(element->doc, property->children, 1);
        const QByteArray name =
            qualified(property->ns ? property->ns->prefix : nullptr, property->name);
        attribute_utf8(name.constData(), value ? reinterpret_cast<const char *>(value) : "");
        xmlFree(value);
    }
}

void XmlStreamWriter::write_element(xmlNodePtr element)
{
    start_element_of(element);
    // Only child elements are followed, so text and comments are not copied. A null element has
    // already set m_failed, which turns end_element() into a no-op.
    for (xmlNodePtr child = element ? element->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            write_element(child);
    }
    end_element();
}

bool XmlStreamWriter::finish()
{
    // The test of m_failed also ends the loop: after a failure end_element() no longer lowers
    // m_depth.
    while (!m_failed && m_depth > 0)
        end_element();
    flush();
    return !m_failed;
}
