#pragma once

#include <libxml/tree.h>

#include <deque>
#include <memory>
#include <vector>

// Builds the subtree of one catalog element as libxml2 nodes from a parser's SAX2 events, in
// memory reused from one element to the next: the reader reads millions of attribute elements,
// and a node allocated and freed for each made most of its parsing time.
//
// The nodes carry what the catalog's readers use: elements with their names, children and
// attributes, each attribute with one text node holding its value. Text, comments and
// namespaced attributes are left out. Names are the parser's own and must outlive the nodes.
class ElementPool
{
public:
    ElementPool() = default;
    ElementPool(const ElementPool &) = delete;
    ElementPool &operator=(const ElementPool &) = delete;

    // A new element, the last child of `parent` (null for the top of a subtree), with the
    // attributes as SAX2 gives them (five pointers each: name, prefix, URI, value, value end).
    xmlNodePtr add_element(xmlNodePtr parent, const xmlChar *name, int attribute_count,
                           const xmlChar **attributes);
    // Forgets every node: their memory serves the next subtree.
    void clear();

private:
    xmlNodePtr new_node();
    xmlAttrPtr new_attribute();
    // A copy of the value, ended by a zero; "&#38;" in a value the parser copied stands for "&".
    xmlChar *copy_value(const xmlChar *begin, const xmlChar *end);
    xmlChar *text_space(std::size_t size);

    std::deque<xmlNode> m_nodes;
    std::size_t m_nodes_used = 0;
    std::deque<xmlAttr> m_attributes;
    std::size_t m_attributes_used = 0;
    std::vector<std::unique_ptr<xmlChar[]>> m_chunks;
    std::size_t m_chunk = 0;
    std::size_t m_offset = 0;
    // Values too long for a chunk, freed at each clear().
    std::vector<std::unique_ptr<xmlChar[]>> m_long_values;
};
