/*
 * Keeps a material's link count and, apart from it, a flag for the linked look; both are read when
 * a view asks for the colour or tooltip. set_material_look changes the two together, while the
 * classic and link setters change the look and leave the count alone.
 */
#include "material.h"

#include "elementtooltip.h"

#include "foundation/itemroles.h"

#include <QBrush>
#include <QColor>

Material::Material(const QString &value, int used_by_links, bool tooltips, const QString &guid)
    : CatalogItem(ItemKind::material, value, guid, tooltips), m_used_by_links_count(used_by_links),
      m_linked_look(used_by_links != 0)
{
}

void Material::set_material_look(int count)
{
    // The count and the look as they were: nothing to tell the model, whose changes mark the
    // catalog modified (the panel refreshes the count at each selection of the material).
    if (count == m_used_by_links_count && m_linked_look == (count != 0))
        return;
    // Stored before the look is announced, since the tooltip is built from it. Going from 3 to 5
    // keeps the linked look but still emits, so that the tooltip is read again.
    m_used_by_links_count = count;
    if (count == 0)
        set_material_classic(tooltips());
    else
        set_material_link(tooltips());
}

void Material::set_material_classic(bool tooltips)
{
    m_linked_look = false;
    set_tooltips(tooltips);
    emitDataChanged();
}

void Material::set_material_link(bool tooltips)
{
    m_linked_look = true;
    set_tooltips(tooltips);
    emitDataChanged();
}

QStandardItem *Material::get_component_by_name(const QString &name) const
{
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem *cell = child(row, col_cat_value);
        if (is_kind(cell, ItemKind::component) && cell->text() == name)
            return cell;
    }
    return nullptr;
}

Material *Material::clone_creation(bool new_guid, bool tooltips) const
{
    // A copy under a new guid starts with 0 links and so with the plain look; one keeping the guid
    // keeps the count, and its look is derived from that.
    return with_guid(new Material(cell_text(), new_guid ? 0 : m_used_by_links_count, tooltips),
                     new_guid);
}

QVariant Material::look(int role) const
{
    switch (role) {
    case Qt::ForegroundRole:
        return QBrush(
            QColor(m_linked_look ? QStringLiteral("#ff8a65") : QStringLiteral("#000000")));
    case Qt::ToolTipRole:
        return tooltips() ? QVariant(element_tooltip(ItemKind::material, m_linked_look,
                                                     m_used_by_links_count, debug_guid()))
                          : QVariant();
    default:
        return CatalogItem::look(role);
    }
}
