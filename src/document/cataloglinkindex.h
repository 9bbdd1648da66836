#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <libxml/tree.h>

// What the reader needs to know of a catalog file's links, found in two walks of the parsed
// file instead of one search per link: how many `Link` elements name a material, the
// description of the material a link names (the 207 beside the first material attribute whose
// value is the link's name), and which names the file's materials bear.
class CatalogLinkIndex
{
public:
    // `code_number` is the catalog's code attribute (empty: none, names are then the `Group`
    // names).
    CatalogLinkIndex(xmlNodePtr root, const QString &code_number);

    int link_count(const QString &name) const { return m_counts.value(name); }
    QString link_description(const QString &name) const { return m_descriptions.value(name); }
    // Whether a material of the file bears the name of a link definition.
    bool has_material(const QString &name) const { return m_borne.contains(name); }

private:
    void count_links(xmlNodePtr element);
    void index_materials(xmlNodePtr element);

    QString m_code_number;
    QSet<QString> m_names;
    QHash<QString, int> m_counts;
    QHash<QString, QString> m_descriptions;
    QSet<QString> m_borne;
};
