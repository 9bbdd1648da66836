#pragma once

#include "definitionfolders.h"
#include "hostlists.h"

#include <QString>

class QStandardItem;
class QStandardItemModel;

// The host's layers: the layer file of the catalog folder, else of Std ("layerdef.dat"), else
// of Etc ("layerbas.dat"), read into a tree of groups, subgroups and layers and into a flat
// list (number, name, identifier), both beginning with the layer "STANDARD".
class LayerLoader
{
public:
    static QString layer_file_path(const DefinitionFolders &folders);

    // True when the file was read to its end. Writes the value-name table "141".
    static bool tarvelo_layer_loading(const DefinitionFolders &folders, QStandardItemModel *layers,
                                      QStandardItemModel *layers_view,
                                      EnumerationTranslations &translations);

    // Appends one layer under `qs_parent` (the tree's top level when null) and to the flat list.
    static void tarvelo_layer_add_item(const QString &layer_name, const QString &layer_number,
                                       const QString &layer_id, QStandardItem *qs_parent,
                                       QStandardItemModel *layers, QStandardItemModel *layers_view);
};
