#pragma once

#include "definitionfolders.h"

#include <QString>
#include <QVector>

class QStandardItemModel;

// The host's line types ("linetype.dat" of the catalog folder, Std or Etc): the blank row,
// the types of the file with their dash previews, then the types the host draws itself.
class LineTypeLoader
{
public:
    // Drawn by the program, whatever the file says, in this order.
    static const QStringList drawn_types;

    static QString line_file_path(const DefinitionFolders &folders);
    static bool tarvelo_line_loading(const DefinitionFolders &folders, QStandardItemModel *model);

    // The dash pattern of a line's pattern text: the file's lengths halved and rounded to the
    // nearest whole number, ties to even; empty pieces, "0" and pieces that are no number are
    // left out.
    static QVector<qreal> dash_pattern(const QString &pattern);
};
