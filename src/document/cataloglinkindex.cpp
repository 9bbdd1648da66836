#include "cataloglinkindex.h"

#include "catalogtags.h"

#include "foundation/xmltools.h"

namespace {

bool is_element(xmlNodePtr node, const char *tag)
{
    return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST tag);
}

const QString description_number = QStringLiteral("207");

} // namespace

CatalogLinkIndex::CatalogLinkIndex(xmlNodePtr root, const QString &code_number)
    : m_code_number(code_number)
{
    if (!root)
        return;
    count_links(root);
    if (!m_names.isEmpty())
        index_materials(root);
}

void CatalogLinkIndex::count_links(xmlNodePtr element)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        bool named = false;
        if (is_element(child, catalog_tag::link)) {
            const QString name = xml_attribute(child, catalog_key::name, &named);
            if (named) {
                ++m_counts[name];
                m_names.insert(name);
            }
        } else if (is_element(child, catalog_tag::link_def)) {
            const QString name = xml_attribute(child, catalog_key::name, &named);
            if (named)
                m_names.insert(name);
        }
        count_links(child);
    }
}

void CatalogLinkIndex::index_materials(xmlNodePtr element)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (!is_element(child, catalog_tag::group)) {
            index_materials(child);
            continue;
        }
        if (m_code_number.isEmpty()) {
            const QString name = xml_attribute(child, catalog_key::name);
            if (m_names.contains(name))
                m_borne.insert(name);
        }
        for (xmlNodePtr definition = child->children; definition; definition = definition->next) {
            if (!is_element(definition, catalog_tag::group_def))
                continue;
            QString description;
            QStringList matches;
            for (xmlNodePtr attribute = definition->children; attribute;
                 attribute = attribute->next) {
                if (!is_element(attribute, catalog_tag::attribute))
                    continue;
                const QString id = xml_attribute(attribute, catalog_key::id);
                const QString value = xml_attribute(attribute, catalog_key::value);
                if (id == description_number && description.isNull())
                    description = value;
                if (!m_names.contains(value))
                    continue;
                if (!m_code_number.isEmpty() && id == m_code_number)
                    m_borne.insert(value);
                matches.append(value);
            }
            for (const QString &match : qAsConst(matches)) {
                if (!m_descriptions.contains(match))
                    m_descriptions.insert(match, description.isNull() ? QString() : description);
            }
        }
        // Materials hold no materials, but a file may nest anything.
        index_materials(child);
    }
}
