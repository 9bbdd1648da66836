#pragma once

#include <QString>

class SaxRecording;

// What the check of a catalog file found.
struct CatalogFileVerdict
{
    // Why the file cannot be opened, for the log (the parser's own words); empty when it can.
    QString error;
    // The same told to the user: one translated sentence, naming the line where there is one.
    QString reason;
    // catalog_kind_xml or catalog_kind_xml_o for a file that can be opened and whose root holds
    // a Node directly; else empty.
    QString kind;
    // For a file that can be opened, the sentence telling what it holds that the editor does
    // not keep (the save writes the tree anew): comments, processing instructions, CDATA
    // sections, text between elements, a document type, elements and attributes the catalog
    // format does not know; with the line of the first. Empty when the editor keeps it whole.
    QString unkept = QString();
};

// The check of catalog_file_error, with the reason told to the user and the kind. A file that
// can be opened but holds no Node gets the reason of an empty file, for the kind test.
CatalogFileVerdict catalog_file_verdict(const QString &catalog_path,
                                        SaxRecording *events = nullptr);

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

// Whether the file holds nothing but blanks (none at all included): the open tells it empty.
bool catalog_file_is_blank(const QString &catalog_path);

// Whether the file is written in UTF-32, which the editor does not read: the open tells it.
bool catalog_file_in_utf32(const QString &catalog_path);
