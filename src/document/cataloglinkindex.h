#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include <libxml/tree.h>

#include <memory>
#include <vector>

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
    QString link_description(const QString &name) const;
    // Whether a material of the file bears the name.
    bool has_material(const QString &name) const { return m_borne.contains(name.toUtf8()); }

private:
    void add_material(xmlNodePtr group);
    // The slot of a value in the table: its own, or the empty one where it would go.
    std::size_t slot_of(const char *text, int length, uint hash) const;
    void grow();
    const char *keep(const char *text, int length);

    // Every distinct attribute value of the materials, with the description of the first
    // material holding it. A big catalog holds hundreds of thousands: they are kept in a flat
    // table and their texts in large blocks, not as one allocation each.
    struct Value
    {
        const char *text = nullptr; // null: an empty slot
        int length = 0;
        uint hash = 0;
        int description = 0;
    };
    std::vector<Value> m_values;
    std::size_t m_value_count = 0;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_block_used = 0;
    std::vector<std::unique_ptr<char[]>> m_long_values;
    QVector<QString> m_descriptions;

    // The elements still to walk, kept from one call to the next.
    std::vector<xmlNodePtr> m_pending;
    QByteArray m_code_number;
    QHash<QByteArray, int> m_counts;
    QSet<QByteArray> m_borne;
};
