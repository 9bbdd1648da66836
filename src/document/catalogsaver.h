#pragma once

#include "attributewriter.h"
#include "hostattributelookup.h"

#include "foundation/xmldocument.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <libxml/tree.h>

class CatalogModel;
class QStandardItem;

// Writes a catalog tree into its catalog file and its display file. Constructing it performs
// the whole save: copies of both files into their backup folders, then both documents built
// from the tree and written, each through a temporary file renamed over the old one, the
// catalog first; when the catalog cannot be written the display file is left as it was.
class CatalogSaver
{
public:
    // `expanded` and `selected` are the guids of the rows the tree view shows expanded and
    // selected; `host` the definitions of the catalog's host version (without them no
    // attribute is written); rows of `excluded` (a former code attribute) are left out.
    CatalogSaver(const CatalogModel *model, const QStringList &expanded,
                 const QStringList &selected, const HostAttributeLookup *host,
                 const QString &catalog_path, const QString &display_path,
                 const QString &excluded = QString());

    // True when both files were written.
    bool result() const { return m_result; }

    // Builds both documents and writes them.
    bool save_catalog();

    // The two documents as built by the last save.
    const XmlDocument &catalog_document() const { return m_catalog; }
    const XmlDocument &display_document() const { return m_display; }

private:
    void save_hierarchy(const QStandardItem *parent, xmlNodePtr catalog_element,
                        xmlNodePtr display_element);
    std::pair<xmlNodePtr, xmlNodePtr> save_folder(const QStandardItem *folder,
                                                  xmlNodePtr catalog_parent,
                                                  xmlNodePtr display_parent,
                                                  const QString &description);
    std::pair<xmlNodePtr, xmlNodePtr> save_material(const QStandardItem *material,
                                                    xmlNodePtr catalog_parent,
                                                    xmlNodePtr display_parent);
    void new_component(const QStandardItem *component, xmlNodePtr catalog_parent,
                       xmlNodePtr display_parent);
    void new_link(const QStandardItem *link, xmlNodePtr catalog_parent, xmlNodePtr display_parent);
    void save_links(xmlNodePtr catalog_root);
    bool save_sub_links(const QString &material_name, xmlNodePtr link_definition,
                        QSet<QString> &visited);

    // The display flags of a row.
    void set_flags(const QStandardItem *element, xmlNodePtr entry, bool with_expanded) const;
    // The upper-case names of every material of the tree.
    QStringList material_names_upper() const;

    const CatalogModel *m_model;
    QSet<QString> m_expanded;
    QSet<QString> m_selected;
    AttributeWriter m_attributes;
    QString m_catalog_path;
    QString m_display_path;

    XmlDocument m_catalog;
    XmlDocument m_display;
    // Names given to materials during the save are checked against every name of the tree and
    // every name given so far.
    QStringList m_taken_upper;
    QHash<QString, const QStandardItem *> m_written_materials;
    QSet<QString> m_link_targets;
    bool m_result = false;
};
