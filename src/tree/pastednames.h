#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

struct CatalogNames;
class QStandardItem;
class QStandardItemModel;

// Keeps a catalog's name registries (CatalogNames) in step with element
// rows copied into the catalog from elsewhere, such as library rows dropped on the tree.
// Material names stay unique regardless of case: a copied material whose name is taken is
// renamed by find_new_title, and the links copied with it follow the new name, so that they
// keep pointing to the material they were copied with rather than to the catalog's namesake.
//
// One object serves one paste or drop: add_materials for every copied element first, then
// add_links for every one, then update_links once the copies are in the tree.
class PastedNames
{
public:
    // `names`: the registries of the catalog the copies go into.
    explicit PastedNames(CatalogNames &names) : m_names(names) {}

    // Renames where needed and registers every material of the copied sub-tree, the element
    // itself included.
    void add_materials(QStandardItem *element);
    // Takes out of the copied sub-tree every link that names no material of the catalog (the
    // materials registered by add_materials included), adding its name to `names` once: a
    // save writes such a link without its description, as a paste leaves it out. True when
    // the element itself is such a link, for the caller to take out. Before add_links.
    bool leave_out_links_without_material(QStandardItem *element, QStringList *names) const;
    // Registers every link of the copied sub-tree, renaming first those that named a material
    // renamed by add_materials.
    void add_links(QStandardItem *element);
    // Sets the look of every material of the model that a registered link names, from the
    // number of links to it, and makes each copied link show the description of the material it
    // names in the model (not the one it had where it was copied from).
    void update_links(const QStandardItemModel *model) const;

    // The new name of each renamed material, by its former name (exact case).
    const QHash<QString, QString> &renamed() const { return m_renamed; }

private:
    CatalogNames &m_names;
    QHash<QString, QString> m_renamed;
    QSet<QString> m_link_targets;
    // The copied links, by the name of the material each names.
    QMultiHash<QString, QStandardItem *> m_links;
};
