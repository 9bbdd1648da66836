#pragma once

#include <QString>

// Whether a file can be opened as a catalog: it exists, is well-formed XML from start to end
// and its root is TarveloCatalog. Streamed, so no tree is built. The empty text when it can,
// else the reason.
QString catalog_file_error(const QString &catalog_path);
