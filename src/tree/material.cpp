#include "material.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>

Material::Material(const QString &value, int used_by_links, bool tooltips, const QString &guid)
    : CatalogItem(ItemKind::material, value, guid, tooltips),
      m_used_by_links_count(used_by_links), m_linked_look(used_by_links != 0)
{
}

void Material::set_material_look(int count)
{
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
    auto *copy = new Material(text(), new_guid ? 0 : m_used_by_links_count, tooltips);
    if (!new_guid)
        copy->set_uuid(uuid());
    return copy;
}

QVariant Material::look(int role) const
{
    switch (role) {
    case Qt::DecorationRole:
        return get_icon(material_icon);
    case Qt::FontRole:
        return bold_font();
    case Qt::ForegroundRole:
        return QBrush(QColor(m_linked_look ? QStringLiteral("#ff8a65")
                                           : QStringLiteral("#000000")));
    case Qt::ToolTipRole: {
        if (!tooltips())
            return QVariant();
        const QString title = QCoreApplication::translate("hierarchie_qs", "Ouvrage");
        const QString role_line = QCoreApplication::translate(
            "hierarchie_qs", "Correspond à la Désignation/Matériaux dans Tarvelo");
        if (!m_linked_look)
            return element_tooltip(
                title, role_line,
                QCoreApplication::translate("hierarchie_qs",
                                            "Un Ouvrage peut contenir des composants ou des liens"));
        return element_tooltip(
            title, role_line,
            QCoreApplication::translate("hierarchie_qs",
                                        "Un Ouvrage peut contenir UNIQUEMENT des composants"),
            QStringLiteral("<br><br>") +
                QCoreApplication::translate("hierarchie_qs", "Cette ouvrage est utilisé") +
                QLatin1Char(' ') + QString::number(m_used_by_links_count) + QLatin1Char(' ') +
                QCoreApplication::translate("hierarchie_qs", "fois en tant que lien") +
                QLatin1Char('.'));
    }
    default:
        return CatalogItem::look(role);
    }
}
