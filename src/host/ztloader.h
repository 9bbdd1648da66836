#pragma once

#include "definitionfolders.h"

#include <QMap>
#include <QString>

class QStandardItemModel;

// The host's hatchings (stem "zts") and patterns (stem "zt"): numbered definition files
// "<stem>NNN.000", whose names alone are read, and per-language title files
// "<stem>000.<language>". The list holds the blank row, then every number found, in numeric
// order, shown as "NNN -- title" or, without title, as the bare number.
class ZtLoader
{
public:
    static inline const QString hatching_stem = QStringLiteral("zts");
    static inline const QString pattern_stem = QStringLiteral("zt");

    // Etc is read first, then the catalog's folder over it, then Std as well when the catalog's
    // folder gave no readable title file. False when nothing was found.
    static bool tarvelo_zt_loading(const DefinitionFolders &folders, QStandardItemModel *model,
                                   const QString &file_name);

    // Adds one folder's numbers and titles to `titles` (number without leading zeros to the
    // text shown). True when a title file of the folder gave titles; always true for Etc,
    // whose title file in another language is never read.
    static bool tarvelo_zt_search(const QString &folder_path, const QString &file_name,
                                  const QString &host_language, bool etc_folder,
                                  QMap<QString, QString> &titles);
};
