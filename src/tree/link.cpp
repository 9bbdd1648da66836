/*
 * Builds link cells and copies them by text, leaving the guid to with_guid.
 */
#include "link.h"

Link::Link(const QString &value, bool tooltips, const QString &guid)
    : CatalogItem(ItemKind::link, value, guid, tooltips)
{
}

Link *Link::clone_creation(bool new_guid, bool tooltips) const
{
    return with_guid(new Link(cell_text(), tooltips), new_guid);
}
