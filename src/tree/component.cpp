/*
 * Builds component cells and clones them from their text, with_guid settling the clone's guid.
 */
#include "component.h"

Component::Component(const QString &value, bool tooltips, const QString &guid)
    : CatalogItem(ItemKind::component, value, guid, tooltips)
{
}

Component *Component::clone_creation(bool new_guid, bool tooltips) const
{
    return with_guid(new Component(cell_text(), tooltips), new_guid);
}
