#pragma once

#include "converttemplate.h"
#include "displaymatcher.h"

#include "foundation/xmldocument.h"

#include "tree/catalogrows.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <libxml/tree.h>

#include <memory>

class CatalogLinkIndex;
class ElementAttributes;
class QStandardItem;

// Reads a catalog file and its display file into a new catalog tree, every row built by the
// host data object's row factory against the definitions of the catalog's host version.
// Besides the tree it reports the rows to expand and to select, the error texts (duplicate
// material names renamed, link loops, elements that could not be read) and the attribute
// numbers the host does not define, which it registers as unknown attributes.
class CatalogLoad : public ConvertTemplate
{
    Q_OBJECT

public:
    CatalogLoad(TarveloDatas *tarvelo, const QString &file_path, const QString &title,
                bool conversion = false, QObject *parent = nullptr);
    ~CatalogLoad() override;

    bool run() override;

    // The parsed display file of a catalog; null when its path cannot be formed, it does not
    // exist or it does not parse (each case only logged).
    static XmlDocument display_load(const QString &catalog_path);
    // The picture a display file's icon text stands for.
    static QString find_img(const QString &text);

private:
    // Reads the children of an element into the row `parent`; `display_entry` is the display
    // entry current for them.
    void catalog_load(xmlNodePtr element, QStandardItem *parent, xmlNodePtr display_entry);
    void folder_load(xmlNodePtr node, QStandardItem *parent, xmlNodePtr display_entry);
    void link_load(xmlNodePtr link, QStandardItem *parent, xmlNodePtr display_entry);
    // A material or a component. Without `with_display` (components of the link block) the
    // row gets no display entry.
    void children_load(xmlNodePtr element, QStandardItem *parent, xmlNodePtr display_entry,
                       bool with_display = true);
    // Reads an element's attributes; false when the element cannot be read.
    bool attributes_load(xmlNodePtr element, xmlNodePtr definition, const QString &parent_name,
                         QString &name, QString &description, ElementAttributes &attributes);
    // The row's display entry below `display_entry` (or null) and its flags.
    xmlNodePtr display_parameters_check(const QStandardItem *element, const char *tag,
                                        xmlNodePtr display_entry, bool with_expanded);
    void attribute_rows_append(QStandardItem *element, const ElementAttributes &attributes);
    void links_load(xmlNodePtr links);
    void link_verification();

    // Formulas of host versions after 2022 name the room functions anew.
    QString formula_update(const QString &formula) const;
    void unknown_attribute_add(const QString &number);
    bool append(QStandardItem *parent, const CatalogRow &row, const QString &function);
    // An element that could not be read: in the error list and the log.
    void report(const QString &function, const QString &detail);
    void log(const QString &function, const QString &detail) const;

    XmlDocument m_document;
    XmlDocument m_display;
    DisplayMatcher m_matcher;
    std::unique_ptr<CatalogLinkIndex> m_link_index;
    QString m_region;
    QString m_code_number;
    bool m_version_2022 = false;
    QHash<QString, int> m_used_by_links;
    // The upper-case material names read so far, for the uniqueness test.
    QSet<QString> m_material_names_upper;
    CatalogRow m_orphan_folder;
    bool m_orphans = false;
    const QString m_unknown_title;
    const QString m_duplicate_text;
};
