#include "cataloglinkindex.h"

#include "catalogtags.h"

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
        const xmlNode *text = attribute->children;
        return text && !text->next && text->type == XML_TEXT_NODE && text->content
                   ? reinterpret_cast<const char *>(text->content)
                   : "";
    }
    return nullptr;
}

const char description_number[] = "207";

} // namespace

CatalogLinkIndex::CatalogLinkIndex(const QString &code_number) : m_code_number(code_number.toUtf8())
{
}

void CatalogLinkIndex::add(xmlNodePtr element)
{
    if (!element || element->type != XML_ELEMENT_NODE)
        return;
    if (is_element(element, catalog_tag::link)) {
        if (const char *name = raw_attribute(element, catalog_key::name))
            ++m_counts[QByteArray(name)];
        return;
    }
    if (is_element(element, catalog_tag::position_def))
        return;
    if (is_element(element, catalog_tag::group))
        add_material(element);
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (!is_element(child, catalog_tag::group_def))
            add(child);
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
        for (xmlNodePtr attribute = definition->children; attribute; attribute = attribute->next) {
            if (!is_element(attribute, catalog_tag::attribute))
                continue;
            const char *id = raw_attribute(attribute, catalog_key::id);
            if (id && !description && qstrcmp(id, description_number) == 0)
                description = raw_attribute(attribute, catalog_key::value);
        }
        const QString description_text = description ? QString::fromUtf8(description) : QString();
        for (xmlNodePtr attribute = definition->children; attribute; attribute = attribute->next) {
            if (!is_element(attribute, catalog_tag::attribute))
                continue;
            const char *value = raw_attribute(attribute, catalog_key::value);
            if (!value)
                continue;
            const QByteArray key = QByteArray::fromRawData(value, int(qstrlen(value)));
            const char *id = raw_attribute(attribute, catalog_key::id);
            if (id && !m_code_number.isEmpty() && m_code_number == id)
                m_borne.insert(QByteArray(value));
            if (!m_descriptions.contains(key))
                m_descriptions.insert(QByteArray(value), description_text);
        }
    }
}
