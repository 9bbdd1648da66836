#include "folder.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"

#include <QCoreApplication>

Folder::Folder(const QString &value, bool tooltips, const QString &icon_path, const QString &guid)
    : CatalogItem(ItemKind::folder, value, guid, tooltips),
      m_icon_path(icon_path.isEmpty() ? folder_icon : icon_path)
{
}

void Folder::set_icon_path_str(const QString &icon_path)
{
    m_icon_path = icon_path.isEmpty() ? folder_icon : icon_path;
    emitDataChanged();
}

Folder *Folder::clone_creation(bool new_guid, bool tooltips) const
{
    auto *copy = new Folder(text(), tooltips, m_icon_path);
    if (!new_guid)
        copy->set_uuid(uuid());
    return copy;
}

QVariant Folder::look(int role) const
{
    switch (role) {
    case Qt::DecorationRole:
        return get_icon(m_icon_path);
    case Qt::ToolTipRole:
        if (!tooltips())
            return QVariant();
        return element_tooltip(
            QCoreApplication::translate("MyQstandarditem", "Dossier"),
            QCoreApplication::translate("MyQstandarditem",
                                        "Classement de vos Dossiers ou de vos Ouvrages"),
            QCoreApplication::translate("MyQstandarditem",
                                        "Un dossier peut contenir des dossiers OU des Ouvrages"));
    default:
        return CatalogItem::look(role);
    }
}
