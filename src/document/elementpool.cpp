#include "elementpool.h"

#include <libxml/parserInternals.h>

#include <cstring>

namespace {

constexpr std::size_t chunk_size = 64 * 1024;
// What clear() keeps for the next element.
constexpr std::size_t kept_nodes = 4096;
constexpr std::size_t kept_chunks = 4;

// The next unused cell of a pool, zeroed; the pool grows by one when all are in use.
template <typename Cell> Cell *next_zeroed(std::deque<Cell> &pool, std::size_t &used)
{
    if (used == pool.size())
        pool.emplace_back();
    Cell *cell = &pool[used++];
    std::memset(cell, 0, sizeof(Cell));
    return cell;
}

} // namespace

xmlNodePtr ElementPool::new_node()
{
    return next_zeroed(m_nodes, m_nodes_used);
}

xmlAttrPtr ElementPool::new_attribute()
{
    return next_zeroed(m_attributes, m_attributes_used);
}

xmlChar *ElementPool::text_space(std::size_t size)
{
    if (size > chunk_size) {
        m_long_values.emplace_back(new xmlChar[size]);
        return m_long_values.back().get();
    }
    if (m_chunk < m_chunks.size() && m_offset + size > chunk_size) {
        ++m_chunk;
        m_offset = 0;
    }
    if (m_chunk == m_chunks.size())
        m_chunks.emplace_back(new xmlChar[chunk_size]);
    xmlChar *space = m_chunks[m_chunk].get() + m_offset;
    m_offset += size;
    return space;
}

xmlChar *ElementPool::copy_value(const xmlChar *begin, const xmlChar *end)
{
    const std::size_t length = begin && end > begin ? std::size_t(end - begin) : 0;
    xmlChar *value = text_space(length + 1);
    if (length > 0)
        std::memcpy(value, begin, length);
    value[length] = 0;
    // The parser hands a value holding a reference in a copy of its own, ended by a zero,
    // where an ampersand stays written "&#38;" (libxml2 keeps it so for its own tree).
    if (end != nullptr && *end == 0 && std::strstr(reinterpret_cast<char *>(value), "&#38;")) {
        xmlChar *write = value;
        for (const xmlChar *read = value; *read;) {
            if (std::strncmp(reinterpret_cast<const char *>(read), "&#38;", 5) == 0) {
                *write++ = '&';
                read += 5;
            } else {
                *write++ = *read++;
            }
        }
        *write = 0;
    }
    return value;
}

xmlNodePtr ElementPool::add_element(xmlNodePtr parent, const xmlChar *name, int attribute_count,
                                    const xmlChar **attributes)
{
    xmlNodePtr element = new_node();
    element->type = XML_ELEMENT_NODE;
    element->name = name;
    if (parent != nullptr) {
        element->parent = parent;
        if (parent->last != nullptr) {
            parent->last->next = element;
            element->prev = parent->last;
        } else {
            parent->children = element;
        }
        parent->last = element;
    }
    xmlAttrPtr last = nullptr;
    for (int index = 0; index < attribute_count; ++index) {
        const xmlChar **fields = attributes + 5 * index;
        // Prefixed attributes, their prefix declared or not, are nothing the readers look at.
        if (fields[1] != nullptr || fields[2] != nullptr)
            continue;
        xmlAttrPtr attribute = new_attribute();
        attribute->type = XML_ATTRIBUTE_NODE;
        attribute->name = fields[0];
        attribute->parent = element;
        xmlNodePtr text = new_node();
        text->type = XML_TEXT_NODE;
        text->name = xmlStringText;
        text->content = copy_value(fields[3], fields[4]);
        text->parent = reinterpret_cast<xmlNodePtr>(attribute);
        attribute->children = text;
        attribute->last = text;
        if (last != nullptr) {
            last->next = attribute;
            attribute->prev = last;
        } else {
            element->properties = attribute;
        }
        last = attribute;
    }
    return element;
}

void ElementPool::clear()
{
    // A big element (a link block copies every linked material's components) leaves no
    // memory behind for the rest of the reading.
    if (m_nodes.size() > kept_nodes) {
        m_nodes.resize(kept_nodes);
        m_nodes.shrink_to_fit();
    }
    if (m_attributes.size() > kept_nodes) {
        m_attributes.resize(kept_nodes);
        m_attributes.shrink_to_fit();
    }
    if (m_chunks.size() > kept_chunks)
        m_chunks.resize(kept_chunks);
    m_nodes_used = 0;
    m_attributes_used = 0;
    m_chunk = 0;
    m_offset = 0;
    m_long_values.clear();
}
