#pragma once

#include <QString>

class SaxRecording;

// Whether a file can be opened as a catalog: it exists, is well-formed XML from start to end
// and its root is TarveloCatalog. Streamed, so no tree is built. The empty text when it can,
// else the reason. With `events`, the elements parsed are kept there for the read that follows.
QString catalog_file_error(const QString &catalog_path, SaxRecording *events = nullptr);
