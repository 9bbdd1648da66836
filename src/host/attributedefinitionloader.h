#pragma once

#include "attributegroups.h"
#include "definitionfolders.h"
#include "hostlists.h"
#include "valuelist.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <libxml/tree.h>

#include <optional>

class AttributeRegistry;
class QStandardItemModel;

// The host data's shared choice lists that the definitions of fixed numbers point to.
struct AttributeListModels
{
    QStandardItemModel *layers = nullptr;      // 141
    QStandardItemModel *units = nullptr;       // 202
    QStandardItemModel *room_231 = nullptr;    // 231
    QStandardItemModel *room_232 = nullptr;    // 232
    QStandardItemModel *room_233 = nullptr;    // 233
    QStandardItemModel *room_235 = nullptr;    // 235
    QStandardItemModel *colors = nullptr;      // 252 and 347
    QStandardItemModel *interaction = nullptr; // 339
    QStandardItemModel *lines = nullptr;       // 345
    QStandardItemModel *pens = nullptr;        // 346
    QStandardItemModel *templates = nullptr;   // 18358
};

// Everything the definitions are read against: the folders, the interface language, the value
// lists of the catalog's user folder, the groups and favourites, and the shared lists. The
// loader writes the value-name tables of the non-editable choice lists it reads.
struct AttributeDefinitionSources
{
    DefinitionFolders folders;
    QString language; // interface language code
    const AswDict *asw_dict = nullptr;
    AttributeGroups *groups = nullptr;
    const AttributeFavorites *favorites = nullptr;
    AttributeListModels lists;
    EnumerationTranslations *enumeration_translations = nullptr;
};

// Reads the host's attribute definition files ("*AttributeDefinitionCollection*[_xx].xml") of
// the Etc Xml folder, then the user collections of the catalog's and of the Std Xml folder, and
// registers every definition. A number registered once is never replaced, so Etc wins over the
// user collections, a project over Std, and an earlier file over a later one.
class AttributeDefinitionLoader
{
public:
    // Stem to path of the user collections, in the order they are read.
    using FileTable = QVector<QPair<QString, QString>>;

    AttributeDefinitionLoader(const AttributeDefinitionSources &sources,
                              AttributeRegistry &registry);

    // Rebuilds the registry. False only without a current host version.
    bool tarvelo_attributes_loading();

    // The Etc files to read: one per base name, in the interface language when it has one.
    QStringList etc_definition_files() const;
    // Adds the user collections of one folder; false when the folder does not exist.
    bool tarvelo_user_attributes_search(const QString &folder_path,
                                        FileTable &files_path_dict) const;
    // Reads one file; false when it cannot be parsed (the user is told why).
    bool tarvelo_attribute_xml_to_model(const QString &attribute_file_path);

    // The choice list of a ComboBox or Enumeration element, then the registration.
    void tarvelo_attribute_combo_add(xmlNodePtr element, const QString &number, const QString &name,
                                     const QString &group, const QString &datatype,
                                     const QString &option, const QString &unit, const QString &uid,
                                     bool user, bool import_number, std::optional<bool> modify,
                                     std::optional<bool> visible, const QVariant &min_val,
                                     const QVariant &max_val);

private:
    void read_definition(xmlNodePtr definition);
    bool add_fixed(const QString &number, const QString &name, const QString &group,
                   const QString &uid, bool modify, bool visible, const QVariant &min_val,
                   const QVariant &max_val);

    const AttributeDefinitionSources &m_sources;
    AttributeRegistry &m_registry;
};
