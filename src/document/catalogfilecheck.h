#pragma once

#include <QString>

class SaxRecording;

// Whether a file can be opened as a catalog: it exists, is well-formed XML from start to end
// and its root is TarveloCatalog. Streamed, so no tree is built. The empty text when it can,
// else the reason. With `events`, the elements parsed are kept there for the read that follows.
// With `kind`, the catalog's kind as catalog_is_correct gives it (empty when the file cannot be
// opened or its root holds no Node).
QString catalog_file_error(const QString &catalog_path, SaxRecording *events = nullptr,
                           QString *kind = nullptr);

// The catalog kind test: catalog_kind_xml when the root holds a PositionDef directly,
// catalog_kind_xml_o when it holds none, for a file that passes catalog_file_error and whose
// root holds a Node directly; otherwise the empty text, and the user is told "Le fichier semble
// être vide, désolé" with `message`. Made in the same streamed pass as catalog_file_error, with
// `events` kept alike.
QString catalog_is_correct(const QString &catalog_path, bool message = true,
                           SaxRecording *events = nullptr);

// Whether the file begins as a catalog: its root is TarveloCatalog and holds a Node directly.
// Only read up to that Node, so it answers at once for a big file; the rest of the file is
// checked when it is opened.
bool catalog_file_starts_right(const QString &catalog_path);
