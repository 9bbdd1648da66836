#pragma once

#include "definitionfolders.h"

#include <QString>

class QStandardItemModel;

// The host's pen thicknesses ("linethick.dat" of the catalog folder, else "linethick.def" of
// Std or Etc): the blank row, then (number, preview, thickness in millimetres).
class PenLoader
{
public:
    static QString pen_file_path(const DefinitionFolders &folders);
    static bool tarvelo_pen_loading(const DefinitionFolders &folders, QStandardItemModel *model);
};
