/*
 * Gathers what links and materials say in one walk over each element handed in, then answers by
 * name. The walk counts the links and hands each group it reaches to the material step, which
 * records the names borne and files new attribute values with their description in a hash table.
 * Texts are copied and compared as UTF-8 bytes, case included, so the answers outlive the
 * elements. The whole file must be added before asking, as later elements can still change an
 * answer.
 */
#include "cataloglinkindex.h"

#include "catalogtags.h"

#include <cstring>

namespace {

bool is_element(xmlNodePtr node, const char *tag)
{
    return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST tag);
}

// The raw text of an attribute, without copy; null when absent.
const char *raw_attribute(xmlNodePtr element, const char *name)
{
    for (xmlAttrPtr attribute = element->properties; attribute; attribute = attribute->next) {
        if (attribute->ns || !xmlStrEqual(attribute->name, BAD_CAST name))
            continue;
        // An empty value, or one not held in a single text node, reads as "", which callers can
        // tell from an absent one. The pointer belongs to the tree.
        const xmlNode *text = attribute->children;
        return text && !text->next && text->type == XML_TEXT_NODE && text->content
                   ? reinterpret_cast<const char *>(text->content)
                   : "";
    }
    return nullptr;
}

const char description_number[] = "207";
// Texts of the values, kept in blocks of this size.
constexpr std::size_t block_size = 256 * 1024;
// First size of the value table (a power of two).
constexpr std::size_t first_table_size = 1024;

} // namespace

CatalogLinkIndex::CatalogLinkIndex(const QString &code_number)
    : m_values(first_table_size), m_code_number(code_number.toUtf8())
{
}

void CatalogLinkIndex::add(xmlNodePtr element)
{
    // Walked in document order with a stack of its own, not the call stack: however deep the
    // elements nest, the walk costs one step per element.
    m_pending.clear();
    m_pending.push_back(element);
    while (!m_pending.empty()) {
        xmlNodePtr node = m_pending.back();
        m_pending.pop_back();
        if (!node || node->type != XML_ELEMENT_NODE)
            continue;
        if (is_element(node, catalog_tag::link)) {
            if (const char *name = raw_attribute(node, catalog_key::name))
                ++m_counts[QByteArray(name)];
            continue;
        }
        if (is_element(node, catalog_tag::position_def))
            continue;
        if (is_element(node, catalog_tag::group))
            add_material(node);
        // Pushed last to first so that the first child is popped first: A, B, C go in as C, B, A.
        // The order matters because the first material holding a value decides its description.
        for (xmlNodePtr child = node->last; child; child = child->prev) {
            if (!is_element(child, catalog_tag::group_def))
                m_pending.push_back(child);
        }
    }
}

void CatalogLinkIndex::add_material(xmlNodePtr group)
{
    if (m_code_number.isEmpty()) {
        if (const char *name = raw_attribute(group, catalog_key::name))
            m_borne.insert(QByteArray(name));
    }
    for (xmlNodePtr definition = group->children; definition; definition = definition->next) {
        if (!is_element(definition, catalog_tag::group_def))
            continue;
        const char *description = nullptr;
        // A pass of its own, since the 207 may stand after the values it describes. One without a
        // value is passed over.
        for (xmlNodePtr attribute = definition->children; attribute; attribute = attribute->next) {
            if (!is_element(attribute, catalog_tag::attribute))
                continue;
            const char *id = raw_attribute(attribute, catalog_key::id);
            if (id && !description && qstrcmp(id, description_number) == 0)
                description = raw_attribute(attribute, catalog_key::value);
        }
        // The description is kept once, when one of the values is new.
        int description_index = -1;
        for (xmlNodePtr attribute = definition->children; attribute; attribute = attribute->next) {
            if (!is_element(attribute, catalog_tag::attribute))
                continue;
            const char *value = raw_attribute(attribute, catalog_key::value);
            if (!value)
                continue;
            const int length = int(qstrlen(value));
            const char *id = raw_attribute(attribute, catalog_key::id);
            // Done before the skip below: a value already filed, perhaps under another number,
            // must still count as a name borne.
            if (id && !m_code_number.isEmpty() && m_code_number == id)
                m_borne.insert(QByteArray(value, length));
            const uint hash = qHashBits(value, std::size_t(length));
            std::size_t slot = slot_of(value, length, hash);
            if (m_values[slot].text != nullptr)
                continue;
            if (description_index < 0) {
                description_index = m_descriptions.size();
                m_descriptions.append(description ? QString::fromUtf8(description) : QString());
            }
            m_values[slot] = {keep(value, length), length, hash, description_index};
            // The table stays at most half full: with 1024 slots, the 513th value (1026 > 1024)
            // doubles it to 2048.
            if (++m_value_count * 2 > m_values.size())
                grow();
        }
    }
}

// Probes slot after slot from the hash, wrapping at the end: with 1024 slots, 1023 is followed by
// 0. The mask needs a power of two, and the loop ends only because an empty slot always remains.
std::size_t CatalogLinkIndex::slot_of(const char *text, int length, uint hash) const
{
    const std::size_t mask = m_values.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Value &value = m_values[slot];
        if (value.text == nullptr || (value.hash == hash && value.length == length &&
                                      std::memcmp(value.text, text, std::size_t(length)) == 0))
            return slot;
    }
}

void CatalogLinkIndex::grow()
{
    std::vector<Value> values(m_values.size() * 2);
    // Swapped first, because slot_of searches m_values. The texts stay where they are; only their
    // pointers move.
    m_values.swap(values);
    for (const Value &value : values) {
        if (value.text != nullptr)
            m_values[slot_of(value.text, value.length, value.hash)] = value;
    }
}

const char *CatalogLinkIndex::keep(const char *text, int length)
{
    // The closing null is copied too, so a text of 262143 bytes just fills a block. Blocks are
    // never resized, which keeps earlier pointers valid.
    const std::size_t size = std::size_t(length) + 1;
    char *kept = nullptr;
    if (size > block_size) {
        // A long value gets a block of its own.
        m_long_values.emplace_back(new char[size]);
        kept = m_long_values.back().get();
    } else {
        if (m_blocks.empty() || m_block_used + size > block_size) {
            m_blocks.emplace_back(new char[block_size]);
            m_block_used = 0;
        }
        kept = m_blocks.back().get() + m_block_used;
        m_block_used += size;
    }
    std::memcpy(kept, text, size);
    return kept;
}

QString CatalogLinkIndex::link_description(const QString &name) const
{
    const QByteArray text = name.toUtf8();
    // The hash must be made as in add_material, or the value is not found. An unknown name ends on
    // an empty slot and gives an empty text, as does a material without description.
    const std::size_t slot = slot_of(text.constData(), text.size(),
                                     qHashBits(text.constData(), std::size_t(text.size())));
    const Value &value = m_values[slot];
    return value.text != nullptr ? m_descriptions.at(value.description) : QString();
}
