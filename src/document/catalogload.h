#pragma once

#include "converttemplate.h"
#include "displaymatcher.h"
#include "elementattributes.h"

#include "foundation/xmldocument.h"

#include "tree/catalogrows.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <libxml/tree.h>

#include <array>
#include <memory>

class AttributeReader;
class CatalogLinkIndex;
class QFile;
class QStandardItem;
class SaxRecording;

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

    // The events of the check that parsed this same file: the read plays them back instead of
    // parsing the file again.
    void set_checked_events(std::unique_ptr<SaxRecording> events);

    // The parsed display file of a catalog; null when its path cannot be formed, it does not
    // exist or it does not parse (each case only logged).
    static XmlDocument display_load(const QString &catalog_path);
    // The picture a display file's icon text stands for.
    static QString find_img(const QString &text);

protected:
    bool load() override;

private:
    // One reading of the file, driven by the parser's events.
    struct Stream;
    // Reads the file element by element into the tree; false, with the parser's message, when
    // it does not parse.
    bool stream_catalog(QFile &file, QString &error);
    // The catalog's region from the root's Region (when it has one).
    void read_region(const QString &region, bool has_region);
    // Ends a reading that failed: an empty tree and the one sentence `message` told, with the
    // reader's `detail` for the log.
    void fail(const QString &message, const QString &detail);
    // Why the file did not parse, as the check before an open tells it.
    QString parse_failure_reason() const;
    void release();

    // Reads the children of an element into the row `parent`; `display_entry` is the display
    // entry current for them.
    void catalog_load(xmlNodePtr element, QStandardItem *parent, xmlNodePtr display_entry);
    void element_load(xmlNodePtr element, QStandardItem *parent, xmlNodePtr display_entry);
    void folder_load(xmlNodePtr node, QStandardItem *parent, xmlNodePtr display_entry);
    // The row of a folder with its display entry (in `entry`); empty when the folder is not
    // read (no name, or the last-save marker).
    CatalogRow folder_start(QString name, bool named, const QString &description,
                            QStandardItem *parent, xmlNodePtr display_entry, xmlNodePtr &entry);
    void link_load(xmlNodePtr link, QStandardItem *parent, xmlNodePtr display_entry);
    // A material or a component. Without `with_display` (components of the link block) the
    // row gets no display entry.
    void children_load(xmlNodePtr element, QStandardItem *parent, xmlNodePtr display_entry,
                       bool with_display = true);
    // The row's display entry below `display_entry` (or null) and its flags.
    xmlNodePtr display_parameters_check(const QStandardItem *element, const char *tag,
                                        xmlNodePtr display_entry, bool with_expanded);
    void attribute_rows_append(QStandardItem *element, const ElementAttributes &attributes);
    // Keeps the link definitions of a link block, read once the whole file is known.
    void links_load(xmlNodePtr links);
    // The used-by-links counts, the descriptions of the links and the materials rebuilt from
    // the link definitions.
    void links_resolve();
    void links_complete(QStandardItem *parent, const QHash<QString, int> &counts);
    void link_verification();

    // Whether a row read into `parent` goes under it before its own rows are read.
    static bool place_early(const QStandardItem *parent);
    bool append(QStandardItem *parent, const CatalogRow &row, const QString &function);
    // What could not be read: the sentence `message` for the user, with the reader's `detail`
    // for the log.
    void report(const QString &function, const QString &message, const QString &detail);
    void log(const QString &function, const QString &detail) const;

    XmlDocument m_display;
    // Copies of the link definitions to use.
    XmlDocument m_link_definitions;
    DisplayMatcher m_matcher;
    std::unique_ptr<CatalogLinkIndex> m_link_index;
    std::unique_ptr<AttributeReader> m_attributes;
    std::unique_ptr<SaxRecording> m_checked_events;
    ElementAttributes m_element_attributes;
    QVector<ElementAttributes::Row> m_rows;
    QString m_region;
    QString m_code_number;
    // The upper-case material names read so far, for the uniqueness test.
    QSet<QString> m_material_names_upper;
    // The registries' sizes before the reading, to take back what a failed reading added.
    std::array<int, 4> m_registry_sizes{};
    CatalogRow m_orphan_folder;
    bool m_orphans = false;
};
