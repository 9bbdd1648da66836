/*
 * Gathers the template names of attribute 18358 and puts them into its model. A project's own
 * value list or folder is tried first; failing that, the etc folder must hold enough names before
 * Std is looked at, and a large enough set directly in Std then replaces the etc one. When the
 * sets lie in subfolders of Std, the model keeps its blank row and the candidates go into the
 * choices. tarvelo_18358_choise_end later fills the model from the set that was picked.
 */
#include "attributesettemplates.h"

#include "attributesdict.h"
#include "hostlists.h"

#include "foundation/attributetables.h"
#include "platform/hostpath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardItemModel>

#include <algorithm>

namespace {

const QString collection_prefix = QStringLiteral("AttributeSetCollection_");
const QString number_18358 = QStringLiteral("18358");

// An empty path stays empty instead of being joined, and tarvelo_18358_get_xml_list answers it
// with an empty list.
QString set_folder(const QString &folder)
{
    return folder.isEmpty() ? QString() : HostPath::child(folder, QStringLiteral("AttrSet/"));
}

// The limit itself does not pass: 30 names are too few, 31 are enough.
bool enough(const QStringList &names)
{
    return names.size() > AttributeSetTemplates::minimum_names;
}

} // namespace

QStringList AttributeSetTemplates::tarvelo_18358_get_xml_list(const QString &folder_path)
{
    if (folder_path.isEmpty() || !QFileInfo(folder_path).isDir()) {
        host_log(QStringLiteral("tarvelo_18358_get_xml_list"),
                 QStringLiteral("missing folder : ") + folder_path);
        return QStringList();
    }
    QStringList names;
    const QStringList files = DefinitionFolders::list_files(folder_path, {QStringLiteral("*.xml")});
    for (const QString &path : files) {
        QString name = QFileInfo(path).fileName();
        // The files were listed with the *.xml filter, so the last four characters are the
        // extension. "AttributeSetCollection_Walls;2.xml" is cut to
        // "AttributeSetCollection_Walls;2", then to "Walls;2" and finally to "Walls".
        name.chop(4); // the extension
        if (name.startsWith(collection_prefix))
            name.remove(0, collection_prefix.size());
        // "Walls;2" is another copy of the set "Walls".
        name = name.section(QLatin1Char(';'), 0, 0);
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

bool AttributeSetTemplates::tarvelo_18358_add_items(QStandardItemModel *model,
                                                    const QStringList &names)
{
    if (!model || names.isEmpty())
        return false;
    QStringList added;
    for (int position = 0; position < names.size(); ++position) {
        const QString name = names.at(position).trimmed();
        if (name.isEmpty() || added.contains(name))
            continue;
        added.append(name);
        // The number comes from the place in the incoming list, so skipped names leave gaps: "A",
        // "", "B" gives rows 1 and 3.
        model->appendRow(enumeration_row(QString::number(position + 1), name));
    }
    return true;
}

bool AttributeSetTemplates::tarvelo_18358_loading(const DefinitionFolders &folders,
                                                  const AswDict &asw_dict,
                                                  QStandardItemModel *model,
                                                  AttributeSetChoices &choices)
{
    if (!model)
        return false;
    // Model and choices are emptied before a source is tried, so a load that finds nothing leaves
    // the blank row and no choices from an earlier folder.
    model->removeRows(0, model->rowCount());
    model->appendRow(enumeration_row(QStringLiteral("0"), QString()));
    choices.clear();
    if (!folders.current)
        return false;

    // A project's own templates: its value list, else its own attribute-set folder.
    if (QDir::cleanPath(folders.catalog) != QDir::cleanPath(folders.std_path)) {
        // The value list wins over the project's Xml folder, but only when it is large enough. If
        // both are too small, the search goes on with the shared folders below.
        const ValueList values = asw_dict.value(number_18358);
        if (values.size() > minimum_names) {
            QStringList names;
            for (const auto &entry : values.entries())
                names.append(entry.first);
            return tarvelo_18358_add_items(model, names);
        }
        const QString xml = folders.catalog.isEmpty()
                                ? QString()
                                : HostPath::child(folders.catalog, QStringLiteral("Xml/"));
        const QStringList names = tarvelo_18358_get_xml_list(set_folder(xml));
        if (enough(names))
            return tarvelo_18358_add_items(model, names);
    }

    // This is a precondition for Std as well: with too few names here the load fails without
    // reading Std.
    const QStringList etc_names = tarvelo_18358_get_xml_list(set_folder(folders.etc_xml));
    if (!enough(etc_names))
        return false;

    const QString std_folder = set_folder(folders.std_xml);
    if (std_folder.isEmpty() || !QFileInfo(std_folder).isDir())
        return tarvelo_18358_add_items(model, etc_names);
    const QStringList std_names = tarvelo_18358_get_xml_list(std_folder);
    if (enough(std_names))
        return tarvelo_18358_add_items(model, std_names);

    // The etc set goes in first, so a Std subfolder that is also called "IFC Common" counts as
    // known and is passed over.
    AttributeSetChoices candidates{{etc_set_name, etc_names}};
    const QFileInfoList entries =
        QDir(std_folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (!entry.isDir())
            continue;
        const QStringList names = tarvelo_18358_get_xml_list(entry.filePath() + QLatin1Char('/'));
        const QString name = entry.fileName();
        const bool known = std::any_of(candidates.cbegin(), candidates.cend(),
                                       [&name](const auto &set) { return set.first == name; });
        if (enough(names) && !known)
            candidates.append({name, names});
    }
    // Only the etc set is left, so there is nothing to choose and it is used at once.
    if (candidates.size() == 1)
        return tarvelo_18358_add_items(model, etc_names);
    // True is returned here with no names in the model; the caller has to look at the choices to
    // see that an answer is pending.
    choices = candidates;
    return true;
}

bool AttributeSetTemplates::tarvelo_18358_choise_end(const QString &name_attribut_set,
                                                     const QStringList &attributes_object_list,
                                                     QStandardItemModel *model,
                                                     AttributeSetChoices &choices,
                                                     AttributesDict &attributes_dict)
{
    if (name_attribut_set.isEmpty() || !enough(attributes_object_list)) {
        choices.clear();
        return false;
    }
    // The names go below the rows already present, so the blank row from tarvelo_18358_loading
    // stays on top.
    if (!tarvelo_18358_add_items(model, attributes_object_list))
        return false;
    const AttributeDatasPtr datas = attributes_dict.value(number_18358);
    if (!datas)
        return false;
    // The pointer leads to the record held by the dictionary, so the new kind takes effect without
    // another insert.
    datas->option = code_attr_combo_str_edit;
    choices.clear();
    return true;
}
