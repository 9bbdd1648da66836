#include "catalogsaver.h"

#include "catalogtags.h"
#include "displayicons.h"

#include "foundation/attributedefault.h"
#include "foundation/backup.h"
#include "foundation/catalogxml.h"
#include "foundation/formats.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/xmltools.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/folder.h"

#include <QFile>

#include <algorithm>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("catalog_manage"), QStringLiteral("CatalogSaver"), function, detail});
}

xmlNodePtr new_element(xmlNodePtr parent, const char *tag, const QString &name)
{
    xmlNodePtr element = xmlNewChild(parent, nullptr, BAD_CAST tag, nullptr);
    xml_set_attribute(element, catalog_key::name, name);
    return element;
}

// Plain code-point order (upper case before lower case, accented letters after z).
bool code_point_less(const QString &a, const QString &b)
{
    return a.toUcs4() < b.toUcs4();
}

template <typename Visit> void walk_elements(const QStandardItem *parent, Visit visit)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row, col_cat_value);
        if (!CatalogItem::is_element(cell))
            continue;
        visit(cell);
        walk_elements(cell, visit);
    }
}

} // namespace

CatalogSaver::CatalogSaver(const CatalogModel *model, const QStringList &expanded,
                           const QStringList &selected, const HostAttributeLookup *host,
                           const QString &catalog_path, const QString &display_path,
                           const QString &excluded)
    : m_model(model), m_expanded(expanded.cbegin(), expanded.cend()),
      m_selected(selected.cbegin(), selected.cend()),
      m_attributes(host, attribut_default_obj.current, excluded), m_catalog_path(catalog_path),
      m_display_path(display_path)
{
    // A failed copy is told to the user; the save goes on, the old files stay whole until
    // their new content is complete.
    if (QFile::exists(m_catalog_path))
        make_backup(m_catalog_path, false);
    if (!m_display_path.isEmpty() && QFile::exists(m_display_path))
        make_backup(m_display_path, false);
    m_result = save_catalog();
}

bool CatalogSaver::save_catalog()
{
    m_written_materials.clear();
    m_link_targets.clear();
    m_catalog = catalog_new_init();
    m_display = catalog_display_new_init();
    if (!m_model || !m_catalog.root() || !m_display.root()) {
        log_line(QStringLiteral("save_catalog"), QStringLiteral("nothing to write"));
        return false;
    }
    m_taken_upper = material_names_upper();
    save_hierarchy(m_model->invisibleRootItem(), m_catalog.root(), m_display.root());
    if (!m_link_targets.isEmpty())
        save_links(m_catalog.root());

    if (!xml_write_root(m_catalog_path, m_catalog))
        return false;
    return xml_write_root(m_display_path, m_display);
}

QStringList CatalogSaver::material_names_upper() const
{
    QStringList names;
    walk_elements(m_model->invisibleRootItem(), [&names](const QStandardItem *cell) {
        if (CatalogItem::is_kind(cell, ItemKind::material))
            names.append(cell->text().toUpper());
    });
    return names;
}

void CatalogSaver::save_hierarchy(const QStandardItem *parent, xmlNodePtr catalog_element,
                                  xmlNodePtr display_element)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const CatalogItem *cell = CatalogItem::from(parent->child(row, col_cat_value));
        if (!cell || !CatalogItem::is_element(cell))
            continue;
        const QStandardItem *description = parent->child(row, col_cat_desc);
        if (!description) {
            log_line(QStringLiteral("save_hierarchy"),
                     QStringLiteral("no description cell : ") + cell->text());
            continue;
        }
        switch (cell->kind()) {
        case ItemKind::folder: {
            const auto [node, entry] =
                save_folder(cell, catalog_element, display_element, description->text());
            save_hierarchy(cell, node, entry);
            break;
        }
        case ItemKind::material: {
            const auto [group, entry] = save_material(cell, catalog_element, display_element);
            save_hierarchy(cell, group, entry);
            break;
        }
        case ItemKind::component:
            new_component(cell, catalog_element, display_element);
            break;
        case ItemKind::link:
            new_link(cell, catalog_element, display_element);
            break;
        default:
            log_line(QStringLiteral("save_hierarchy"),
                     QStringLiteral("unknown kind : ") + cell->kind_code());
            break;
        }
    }
}

void CatalogSaver::set_flags(const QStandardItem *element, xmlNodePtr entry,
                             bool with_expanded) const
{
    const CatalogItem *item = CatalogItem::from(element);
    const QString guid = item ? item->guid() : QString();
    if (with_expanded && m_expanded.contains(guid))
        xml_set_attribute(entry, catalog_key::expanded, QLatin1String(display_true));
    if (m_selected.contains(guid))
        xml_set_attribute(entry, catalog_key::selected, QLatin1String(display_true));
}

std::pair<xmlNodePtr, xmlNodePtr> CatalogSaver::save_folder(const QStandardItem *folder,
                                                            xmlNodePtr catalog_parent,
                                                            xmlNodePtr display_parent,
                                                            const QString &description)
{
    const QString name = folder->text();
    xmlNodePtr node = nullptr;
    if (description.isEmpty()) {
        node = new_element(catalog_parent, catalog_tag::node, name);
    } else {
        node = new_element(catalog_parent, catalog_tag::node,
                           name + QLatin1String(folder_description_separator) + description);
        xml_set_attribute(node, catalog_key::comment, description);
    }

    xmlNodePtr entry = new_element(display_parent, catalog_tag::node, name);
    set_flags(folder, entry, true);
    const Folder *folder_item = dynamic_cast<const Folder *>(folder);
    xml_set_attribute(
        entry, catalog_key::icon,
        DisplayIcons::icon_text(folder_item ? folder_item->icon_path_str() : QString()));
    return {node, entry};
}

std::pair<xmlNodePtr, xmlNodePtr> CatalogSaver::save_material(const QStandardItem *material,
                                                              xmlNodePtr catalog_parent,
                                                              xmlNodePtr display_parent)
{
    QString name = material->text();
    if (m_written_materials.contains(name)) {
        // Only the file gets the new name; it must be free among every name of the tree and
        // every name already given in this save.
        const QString written = find_new_title(name, m_taken_upper);
        log_line(QStringLiteral("save_material"),
                 QStringLiteral("duplicate : ") + name + QStringLiteral(" -> ") + written);
        name = written;
        m_taken_upper.append(name.toUpper());
    }
    m_written_materials.insert(name, material);

    xmlNodePtr group = new_element(catalog_parent, catalog_tag::group, name);
    xmlNodePtr definition = xmlNewChild(group, nullptr, BAD_CAST catalog_tag::group_def, nullptr);
    m_attributes.save_attribute(material, definition, name);

    xmlNodePtr entry = new_element(display_parent, catalog_tag::group, name);
    set_flags(material, entry, true);
    return {group, entry};
}

void CatalogSaver::new_component(const QStandardItem *component, xmlNodePtr catalog_parent,
                                 xmlNodePtr display_parent)
{
    const QString name = component->text();
    xmlNodePtr position = new_element(catalog_parent, catalog_tag::position, name);
    xmlNodePtr definition =
        xmlNewChild(position, nullptr, BAD_CAST catalog_tag::position_def, nullptr);
    m_attributes.save_attribute(component, definition, name);
    if (display_parent) {
        xmlNodePtr entry = new_element(display_parent, catalog_tag::position, name);
        set_flags(component, entry, false);
    }
}

void CatalogSaver::new_link(const QStandardItem *link, xmlNodePtr catalog_parent,
                            xmlNodePtr display_parent)
{
    const QString name = link->text();
    m_link_targets.insert(name);
    new_element(catalog_parent, catalog_tag::link, name);
    xmlNodePtr entry = new_element(display_parent, catalog_tag::link, name);
    set_flags(link, entry, false);
}

void CatalogSaver::save_links(xmlNodePtr catalog_root)
{
    QStringList targets(m_link_targets.cbegin(), m_link_targets.cend());
    std::sort(targets.begin(), targets.end(), code_point_less);

    xmlNodePtr links = xmlNewNode(nullptr, BAD_CAST catalog_tag::links);
    for (const QString &target : qAsConst(targets)) {
        xmlNodePtr definition = new_element(links, catalog_tag::link_def, target);
        QSet<QString> visited;
        save_sub_links(target, definition, visited);
        if (!definition->children) {
            xmlUnlinkNode(definition);
            xmlFreeNode(definition);
        }
    }
    if (!links->children) {
        xmlFreeNode(links);
        return;
    }
    if (catalog_root->children)
        xmlAddPrevSibling(catalog_root->children, links);
    else
        xmlAddChild(catalog_root, links);
}

bool CatalogSaver::save_sub_links(const QString &material_name, xmlNodePtr link_definition,
                                  QSet<QString> &visited)
{
    // A loop or a missing target ends the whole definition: what was copied so far stays.
    if (visited.contains(material_name)) {
        log_line(QStringLiteral("save_sub_links"), QStringLiteral("loop : ") + material_name);
        return true;
    }
    const QStandardItem *material = m_written_materials.value(material_name);
    if (!material) {
        log_line(QStringLiteral("save_sub_links"),
                 QStringLiteral("missing material : ") + material_name);
        return true;
    }
    visited.insert(material_name);
    for (int row = 0; row < material->rowCount(); ++row) {
        const QStandardItem *cell = material->child(row, col_cat_value);
        if (CatalogItem::is_kind(cell, ItemKind::component)) {
            new_component(cell, link_definition, nullptr);
        } else if (CatalogItem::is_kind(cell, ItemKind::link)) {
            if (save_sub_links(cell->text(), link_definition, visited))
                return true;
        }
    }
    visited.remove(material_name);
    return false;
}
