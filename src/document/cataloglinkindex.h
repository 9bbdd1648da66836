#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <libxml/tree.h>

// What the reader needs to know of a catalog file's links, gathered while the file is read
// instead of searched for each link: how many `Link` elements name a material, the description
// of the material a link names (the 207 beside the first material attribute, in document
// order, whose value is the link's name), and which names the file's materials bear. The
// elements of the file are handed in document order; the attribute lists of components hold
// no links and are passed over.
class CatalogLinkIndex
{
public:
    // `code_number` is the catalog's code attribute (empty: none, names are then the `Group`
    // names).
    explicit CatalogLinkIndex(const QString &code_number);

    // Adds an element of the file with everything below it.
    void add(xmlNodePtr element);

    int link_count(const QString &name) const { return m_counts.value(name.toUtf8()); }
    QString link_description(const QString &name) const
    {
        return m_descriptions.value(name.toUtf8());
    }
    // Whether a material of the file bears the name.
    bool has_material(const QString &name) const { return m_borne.contains(name.toUtf8()); }

private:
    void add_material(xmlNodePtr group);

    QByteArray m_code_number;
    QHash<QByteArray, int> m_counts;
    QHash<QByteArray, QString> m_descriptions;
    QSet<QByteArray> m_borne;
};
