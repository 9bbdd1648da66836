#include "materialregistry.h"

#include "foundation/catalognames.h"
#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "tree/catalogitem.h"
#include "tree/material.h"

#include <QBrush>
#include <QFont>

namespace {

void collect_named(QStandardItem *parent, const QString &name, QList<QStandardItem *> *found)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *cell = parent->child(row, col_cat_value);
        if (cell == nullptr)
            continue;
        if (cell->text() == name)
            found->append(cell);
        if (cell->hasChildren())
            collect_named(cell, name, found);
    }
}

void collect_materials(const QStandardItem *parent, QList<const QStandardItem *> *found)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row, col_cat_value);
        if (CatalogItem::is_kind(cell, ItemKind::material))
            found->append(cell);
        else if (CatalogItem::is_kind(cell, ItemKind::folder))
            collect_materials(cell, found);
    }
}

// The link rows directly below a material.
QList<const QStandardItem *> links_of(const QStandardItem *material)
{
    QList<const QStandardItem *> links;
    for (int row = 0; row < material->rowCount(); ++row) {
        const QStandardItem *cell = material->child(row, col_cat_value);
        if (CatalogItem::is_kind(cell, ItemKind::link))
            links.append(cell);
    }
    return links;
}

void append_once(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list.append(text);
}

} // namespace

MaterialRegistry::MaterialRegistry(QStandardItem *root) : m_root(root) {}

void MaterialRegistry::log(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("document"), QStringLiteral("MaterialRegistry"), function, detail});
}

int MaterialRegistry::link_count(const QString &name)
{
    return int(link_list.count(name));
}

QList<QStandardItem *> MaterialRegistry::cells_named(const QString &name) const
{
    QList<QStandardItem *> found;
    if (m_root != nullptr && !name.isEmpty())
        collect_named(m_root, name, &found);
    return found;
}

QList<QStandardItem *> MaterialRegistry::materials_named(const QString &name) const
{
    QList<QStandardItem *> materials;
    for (QStandardItem *cell : cells_named(name)) {
        if (CatalogItem::is_kind(cell, ItemKind::material))
            materials.append(cell);
    }
    return materials;
}

QStandardItem *MaterialRegistry::get_qs_by_material_name(const QString &name) const
{
    const QList<QStandardItem *> materials = materials_named(name);
    return materials.isEmpty() ? nullptr : materials.first();
}

void MaterialRegistry::material_update_link_number(const QString &name) const
{
    const int count = link_count(name);
    for (QStandardItem *cell : materials_named(name))
        static_cast<Material *>(cell)->set_material_look(count);
}

void MaterialRegistry::material_refresh_look(const QString &name) const
{
    auto *material = static_cast<Material *>(get_qs_by_material_name(name));
    if (material == nullptr)
        return;
    const int count = link_count(name);
    if (count == 0 && material->used_by_links_count() == 0)
        return;
    material->set_material_look(count);
}

bool MaterialRegistry::material_code_renamed(const QString &old_name, const QString &new_name) const
{
    if (old_name == new_name)
        return false;
    for (QStandardItem *cell : cells_named(old_name)) {
        if (CatalogItem::is_kind(cell, ItemKind::link))
            cell->setText(new_name);
    }
    for (QString &entry : link_list) {
        if (entry == old_name)
            entry = new_name;
    }
    const int index = material_list.indexOf(old_name);
    if (index >= 0)
        material_list[index] = new_name;
    const int upper = material_upper_list.indexOf(old_name.toUpper());
    if (upper >= 0)
        material_upper_list[upper] = new_name.toUpper();
    const int holder = material_with_link_list.indexOf(old_name.toUpper());
    if (holder >= 0)
        material_with_link_list[holder] = new_name.toUpper();
    return true;
}

bool MaterialRegistry::material_desc_changed(const QString &name, const QString &description) const
{
    if (name.isEmpty())
        return false;
    bool changed = false;
    for (QStandardItem *cell : cells_named(name)) {
        if (!CatalogItem::is_kind(cell, ItemKind::link))
            continue;
        QStandardItem *parent = cell->parent();
        if (!CatalogItem::is_kind(parent, ItemKind::material))
            continue;
        QStandardItem *cell_description = parent->child(cell->row(), col_cat_desc);
        if (cell_description != nullptr && cell_description->text() != description) {
            cell_description->setText(description);
            changed = true;
        }
    }
    return changed;
}

QList<const QStandardItem *> MaterialRegistry::materials_of(const QStandardItem *item)
{
    QList<const QStandardItem *> materials;
    if (CatalogItem::is_kind(item, ItemKind::material))
        materials.append(item);
    else if (CatalogItem::is_kind(item, ItemKind::folder))
        collect_materials(item, &materials);
    return materials;
}

bool MaterialRegistry::material_is_deletable(const QStandardItem *item)
{
    if (CatalogItem::is_kind(item, ItemKind::component) ||
        CatalogItem::is_kind(item, ItemKind::link))
        return true;
    if (!CatalogItem::is_kind(item, ItemKind::folder) &&
        !CatalogItem::is_kind(item, ItemKind::material))
        return false;
    for (const QStandardItem *material : materials_of(item)) {
        if (link_list.contains(material->text()))
            return false;
    }
    return true;
}

bool MaterialRegistry::material_delete(const QStandardItem *item) const
{
    if (!material_is_deletable(item))
        return false;
    if (CatalogItem::is_kind(item, ItemKind::component))
        return true;
    if (CatalogItem::is_kind(item, ItemKind::link)) {
        if (!link_list.removeOne(item->text()))
            log(QStringLiteral("material_delete"),
                QStringLiteral("no registered link to ") + item->text());
        material_update_link_number(item->text());
        return true;
    }
    for (const QStandardItem *material : materials_of(item)) {
        material_list.removeOne(material->text());
        material_upper_list.removeOne(material->text().toUpper());
        const QList<const QStandardItem *> links = links_of(material);
        if (!links.isEmpty())
            material_with_link_list.removeOne(material->text().toUpper());
        for (const QStandardItem *link : links) {
            if (link_list.removeOne(link->text()))
                material_update_link_number(link->text());
        }
    }
    return true;
}

bool MaterialRegistry::material_add(const QStandardItem *item) const
{
    if (CatalogItem::is_kind(item, ItemKind::component))
        return true;
    if (CatalogItem::is_kind(item, ItemKind::link)) {
        link_list.append(item->text());
        const QStandardItem *holder = item->parent();
        const bool in_material = CatalogItem::is_kind(holder, ItemKind::material);
        if (in_material)
            append_once(material_with_link_list, holder->text().toUpper());
        material_update_link_number(item->text());
        return in_material;
    }
    if (!CatalogItem::is_kind(item, ItemKind::folder) &&
        !CatalogItem::is_kind(item, ItemKind::material))
        return false;
    for (const QStandardItem *material : materials_of(item)) {
        append_once(material_list, material->text());
        append_once(material_upper_list, material->text().toUpper());
        const QList<const QStandardItem *> links = links_of(material);
        if (!links.isEmpty())
            append_once(material_with_link_list, material->text().toUpper());
        for (const QStandardItem *link : links) {
            link_list.append(link->text());
            material_update_link_number(link->text());
        }
    }
    return true;
}

bool MaterialRegistry::link_get_structure(const QString &name, QStandardItem *preview_parent,
                                          QSet<QString> &visited) const
{
    if (preview_parent == nullptr)
        return false;
    if (visited.contains(name)) {
        log(QStringLiteral("link_get_structure"), QStringLiteral("loop at ") + name);
        return false;
    }
    visited.insert(name);
    const QStandardItem *material = get_qs_by_material_name(name);
    if (material == nullptr) {
        visited.remove(name);
        return false;
    }
    for (int row = 0; row < material->rowCount(); ++row) {
        const QStandardItem *cell = material->child(row, col_cat_value);
        const QStandardItem *description = material->child(row, col_cat_desc);
        const QString description_text = description ? description->text() : QString();
        if (CatalogItem::is_kind(cell, ItemKind::component)) {
            auto *value = new QStandardItem(get_icon(component_icon), cell->text());
            value->setData(component_code, type_role);
            preview_parent->appendRow({value, new QStandardItem(description_text)});
        } else if (CatalogItem::is_kind(cell, ItemKind::link)) {
            auto *value = new QStandardItem(get_icon(material_icon), cell->text());
            value->setData(material_code, type_role);
            auto *value_description = new QStandardItem(description_text);
            QFont bold = value->font();
            bold.setBold(true);
            value->setFont(bold);
            value_description->setFont(bold);
            if (!link_get_structure(cell->text(), value, visited)) {
                value->setIcon(get_icon(error_icon));
                value->setToolTip(tr("Liens : Boucle détéctée"));
                value->setForeground(QBrush(Qt::red));
                value_description->setForeground(QBrush(Qt::red));
            }
            preview_parent->appendRow({value, value_description});
        }
    }
    visited.remove(name);
    return true;
}

bool MaterialRegistry::link_get_forbidden_list(const QString &name, QSet<QString> &names) const
{
    if (names.contains(name))
        return true;
    names.insert(name);
    const QList<QStandardItem *> cells = cells_named(name);
    if (cells.isEmpty()) {
        log(QStringLiteral("link_get_forbidden_list"), QStringLiteral("not found: ") + name);
        return false;
    }
    for (const QStandardItem *cell : cells) {
        if (!CatalogItem::is_kind(cell, ItemKind::link))
            continue;
        const QStandardItem *holder = cell->parent();
        if (holder != nullptr)
            link_get_forbidden_list(holder->text(), names);
    }
    return true;
}
