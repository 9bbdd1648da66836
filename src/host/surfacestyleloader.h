#pragma once

#include "definitionfolders.h"

#include <QString>

class QStandardItem;
class QStandardItemModel;

// The host's surface styles: "facestyle.sty" of the catalog folder or of Std, else
// "facestyle_<lang>.<lang>" of Etc, read into a tree (the "Aucun" row, the styles outside any
// group, then the groups that hold styles) and a flat list (blank row, then number and name).
class SurfaceStyleLoader
{
public:
    // `language` is the interface language, whose host code Etc's file is looked for first.
    static QString tarvelo_style_get_path(const DefinitionFolders &folders,
                                          const QString &language);

    static bool tarvelo_style_loading(const DefinitionFolders &folders, const QString &language,
                                      QStandardItemModel *style, QStandardItemModel *style_view);

    // Appends one style under `qs_parent` (the tree's top level when null) and to the flat list.
    static void tarvelo_style_add_item(const QString &name, const QString &number,
                                       QStandardItem *qs_parent, QStandardItemModel *style,
                                       QStandardItemModel *style_view);
};
