#include "component.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"

#include <QCoreApplication>

Component::Component(const QString &value, bool tooltips, const QString &guid)
    : CatalogItem(ItemKind::component, value, guid, tooltips)
{
}

Component *Component::clone_creation(bool new_guid, bool tooltips) const
{
    auto *copy = new Component(text(), tooltips);
    if (!new_guid)
        copy->set_uuid(uuid());
    return copy;
}

QVariant Component::look(int role) const
{
    switch (role) {
    case Qt::DecorationRole:
        return get_icon(component_icon);
    case Qt::FontRole:
        return italic_font();
    case Qt::ToolTipRole:
        if (!tooltips())
            return QVariant();
        return element_tooltip(
            QCoreApplication::translate("hierarchie_qs", "Composant"),
            QCoreApplication::translate(
                "hierarchie_qs",
                "Correspond aux élements calculés s'affichant dans les rapports d'Tarvelo"),
            QCoreApplication::translate("hierarchie_qs",
                                        "Un Composant ne peut pas contenir d'enfants"));
    default:
        return CatalogItem::look(role);
    }
}
