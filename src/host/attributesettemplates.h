#pragma once

#include "definitionfolders.h"
#include "valuelist.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class AttributesDict;
class QStandardItemModel;

// Candidate attribute sets offered to the user: set name to its template names, in the order
// found.
using AttributeSetChoices = QVector<QPair<QString, QStringList>>;

// The template names of attribute 18358 (attribute-set templates). A set counts only with more
// than 30 names. When Std offers several sets, the list stays blank until the user picks one.
class AttributeSetTemplates
{
public:
    // A set needs more names than this.
    static constexpr int minimum_names = 30;
    static inline const QString etc_set_name = QStringLiteral("IFC Common");

    // Rebuilds the list (blank row first) and the pending choices. True when the list was
    // filled or a choice is pending.
    static bool tarvelo_18358_loading(const DefinitionFolders &folders, const AswDict &asw_dict,
                                      QStandardItemModel *model, AttributeSetChoices &choices);

    // The set names of the "AttributeSetCollection_<name>[;n].xml" files of one folder, each
    // once, in name order; empty when the folder does not exist.
    static QStringList tarvelo_18358_get_xml_list(const QString &folder_path);

    // Appends (position + 1, name) for each name, trimmed, passing over empty and repeated
    // ones; false for an empty list.
    static bool tarvelo_18358_add_items(QStandardItemModel *model, const QStringList &names);

    // The user's answer: with a set of more than 30 names, fills the list and turns attribute
    // 18358 into an editable text choice. The choices are dropped in any case.
    static bool tarvelo_18358_choise_end(const QString &name_attribut_set,
                                         const QStringList &attributes_object_list,
                                         QStandardItemModel *model, AttributeSetChoices &choices,
                                         AttributesDict &attributes_dict);
};
