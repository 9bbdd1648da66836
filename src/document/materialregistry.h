#pragma once

#include "tree/catalogrows.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

struct CatalogNames;
class QStandardItem;

// Keeps a catalog's name registries (CatalogNames, held by its CatalogModel) in step with the
// tree of that catalog as elements leave it, come back or are renamed, and answers the link walks.
// A root outside any catalog model has no registries: the names are then neither asked nor kept.
// Materials are known to links by their exact name: every search of the tree by name is exact,
// only the upper-case registries compare without regard to case.
class MaterialRegistry
{
    Q_DECLARE_TR_FUNCTIONS(MaterialRegistry)

public:
    // `root`: the catalog model's invisible root.
    explicit MaterialRegistry(QStandardItem *root);

    // The catalog's name registries; null when the root is in no catalog model.
    CatalogNames *names() const { return m_names; }

    // Number of links in the catalog naming that material.
    int link_count(const QString &name) const;
    // Value cells of the whole tree whose text is exactly `name`, depth first.
    QList<QStandardItem *> cells_named(const QString &name) const;
    // The element of the tree carrying that guid, or null; found through the catalog's index.
    QStandardItem *cell_by_guid(const QString &guid) const;
    // The first material of that exact name, or null.
    QStandardItem *get_qs_by_material_name(const QString &name) const;
    // Every material of that name, in tree order.
    QList<QStandardItem *> materials_named(const QString &name) const;

    // Sets the look of every material of that name from its link count.
    void material_update_link_number(const QString &name) const;
    // The same for every material of those names, the links counted once for all.
    void material_update_link_numbers(const QStringList &names) const
    {
        update_link_numbers(names);
    }
    // The same for the first material of that name only.
    void material_refresh_look(const QString &name) const;
    // Links and registries follow a material's new name.
    bool material_code_renamed(const QString &old_name, const QString &new_name) const;
    // The links to the material show its new description.
    bool material_desc_changed(const QString &name, const QString &description) const;

    // True when taking the item out leaves no link without its material.
    bool material_is_deletable(const QStandardItem *item) const;
    // Removes the item's names and links from the registries when it is deletable.
    bool material_delete(const QStandardItem *item) const;
    // Takes the element's names and links out of the lists whatever links name its materials:
    // for a replay, which puts back a state the catalog had, where links may again name
    // nothing. False for what is neither a folder, a material, a component nor a link.
    bool material_forget(const QStandardItem *item) const;
    // Registers the names and links of an item coming back into the tree.
    bool material_add(const QStandardItem *item) const;
    // Inserts a new element's row under `parent` (insert_catalog_row) and registers its names
    // once the row is in: a refused row leaves the registries as they were. False when refused;
    // the caller keeps the cells.
    bool element_row_insert(QStandardItem *parent, int position, const CatalogRow &row,
                            const QString &owner, const QString &function) const;
    // material_forget (material_add) for all those elements together: the registries are read
    // once for them all, as a command on thousands of elements needs. Items that are neither a
    // folder, a material, a component nor a link are passed over.
    void elements_forget(const QList<const QStandardItem *> &items) const;
    void elements_add(const QList<const QStandardItem *> &items) const;

    // The deletions of one command: each element is judged by the links left once the
    // elements taken before it are gone, as material_delete judges it after theirs, and the
    // registries forget them all together at the end.
    class Deletion
    {
    public:
        explicit Deletion(const MaterialRegistry &registry) : m_registry(registry) {}
        ~Deletion() { commit(); }
        Deletion(const Deletion &) = delete;
        Deletion &operator=(const Deletion &) = delete;
        // Whether the element may go (material_is_deletable); when it may, it is counted gone.
        bool take(const QStandardItem *item);
        // The registries forget the elements taken so far.
        void commit();

    private:
        const MaterialRegistry &m_registry;
        // How many of the links naming each material the elements taken so far hold.
        QHash<QString, int> m_links_taken;
        QList<const QStandardItem *> m_taken;
    };

    // Fills a preview of the material's components and links below `preview_parent`; false
    // when the material is missing or the walk closes a loop.
    bool link_get_structure(const QString &name, QStandardItem *preview_parent,
                            QSet<QString> &visited) const;
    // Adds to `names` the material and every material reaching it through links: none of them
    // may be linked into it. False when the name is not in the tree.
    bool link_get_forbidden_list(const QString &name, QSet<QString> &names) const;

    // The materials at any depth inside a folder, or the material itself.
    static QList<const QStandardItem *> materials_of(const QStandardItem *item);

private:
    void log(const QString &function, const QString &detail) const;
    // material_update_link_number for each target named, the links counted once for all.
    void update_link_numbers(const QStringList &targets) const;

    QStandardItem *m_root;
    CatalogNames *m_names;
};
