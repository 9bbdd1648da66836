#include "link.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"

#include <QCoreApplication>

Link::Link(const QString &value, bool tooltips, const QString &guid)
    : CatalogItem(ItemKind::link, value, guid, tooltips)
{
}

Link *Link::clone_creation(bool new_guid, bool tooltips) const
{
    auto *copy = new Link(text(), tooltips);
    if (!new_guid)
        copy->set_uuid(uuid());
    return copy;
}

QVariant Link::look(int role) const
{
    switch (role) {
    case Qt::DecorationRole:
        return get_icon(link_icon);
    case Qt::FontRole:
        return italic_font();
    case Qt::ToolTipRole:
        if (!tooltips())
            return QVariant();
        return element_tooltip(
            QCoreApplication::translate("hierarchie_qs", "Lien"),
            QCoreApplication::translate("hierarchie_qs",
                                        "Raccourci vers les composants d'un autre Ouvrage"),
            QCoreApplication::translate("hierarchie_qs", "Un Lien ne peut pas contenir d'enfants"));
    default:
        return CatalogItem::look(role);
    }
}
