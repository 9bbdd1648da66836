#pragma once

#include "catalogitem.h"

// A material (a work of the host's catalog): attribute rows, then components and links. A
// material that links name shows the linked look.
class Material : public CatalogItem
{
public:
    explicit Material(const QString &value, int used_by_links = 0, bool tooltips = true,
                      const QString &guid = QString());

    // The number of links in the catalog that name this material; 0 means not linked.
    int used_by_links_count() const { return m_used_by_links_count; }

    // Stores the link count and shows the plain look for 0, the linked look otherwise.
    void set_material_look(int count = 0);
    void set_material_classic(bool tooltips = true);
    void set_material_link(bool tooltips = true);
    bool linked_look() const { return m_linked_look; }

    // The first child component whose text equals the name exactly, or null.
    QStandardItem *get_component_by_name(const QString &name) const;

    Material *clone_creation(bool new_guid = true, bool tooltips = true) const override;

protected:
    QVariant look(int role) const override;

private:
    int m_used_by_links_count;
    bool m_linked_look;
};
