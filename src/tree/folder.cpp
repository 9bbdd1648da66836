/*
 * Gives a folder cell its image path, replacing an empty path by the standard image both at
 * construction and on change, so m_icon_path follows one rule.
 */
#include "folder.h"

#include "foundation/elementkinds.h"

Folder::Folder(const QString &value, bool tooltips, const QString &icon_path, const QString &guid)
    : CatalogItem(ItemKind::folder, value, guid, tooltips),
      m_icon_path(icon_path.isEmpty() ? folder_icon : icon_path)
{
}

void Folder::set_icon_path_str(const QString &icon_path)
{
    m_icon_path = icon_path.isEmpty() ? folder_icon : icon_path;
    // The model only learns of the new picture through this signal; without it the views would
    // keep the old one.
    emitDataChanged();
}

Folder *Folder::clone_creation(bool new_guid, bool tooltips) const
{
    return with_guid(new Folder(cell_text(), tooltips, m_icon_path), new_guid);
}
