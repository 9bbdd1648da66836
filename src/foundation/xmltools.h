#pragma once

#include "xmldocument.h"

#include <libxml/parser.h>

#include <QByteArray>
#include <QString>

#include <functional>

// Reading and writing the program's and the host's XML files with libxml2. Parsing never
// loads external entities or DTDs, never substitutes entities and never goes to the network.
// A document that declares entities is refused: left in place, an entity used in many values
// would be expanded again at every read of each (a few kilobytes standing for gigabytes).
// Files larger than xml_file_size_limit (readlimits.h) are refused before they are read.

// The parsed document of a file or of an http(s) address (fetched with 3 s to connect and
// 60 s to read); null when it cannot be read or parsed or has no root element. Blank text
// between elements is dropped unless asked otherwise, so that a later write re-indents.
// With `message` the user is told why a file could not be read.
XmlDocument xml_get_root(const QString &path, bool remove_blank_text = true, bool message = false);

// The parsed document of a file, blank text kept; null when the file is missing (silently)
// or cannot be read or parsed.
XmlDocument validation_fichier_xml(const QString &path, bool show_messages = true);

// Parses XML held in memory (`name` only labels errors); null and the reason in *error on
// failure (a document declaring entities included). A `read_only` document keeps short texts inside
// their nodes, which saves memory and time on big files but forbids any change to the tree.
XmlDocument xml_parse_bytes(const QByteArray &content, const QString &name,
                            bool remove_blank_text = true, QString *error = nullptr,
                            bool read_only = false);

// The document as the program writes it: the declaration line
// "<?xml version='1.0' encoding='UTF-8' standalone='no'?>", then the root element, each element
// on its own line indented by two blanks per level, and a final line end. Empty on failure.
QByteArray xml_to_bytes(xmlDocPtr document, const QString &encoding = QStringLiteral("UTF-8"),
                        bool standalone = false, QString *error = nullptr);

// Writes the document (or a copy of the element, as the root of a new one) to the file,
// through a temporary file renamed over it. False on failure, told to the user with `message`.
bool xml_write_root(const QString &path, xmlDocPtr document,
                    const QString &encoding = QStringLiteral("UTF-8"), bool standalone = false,
                    bool message = true);
bool xml_write_root(const QString &path, xmlNodePtr root,
                    const QString &encoding = QStringLiteral("UTF-8"), bool standalone = false,
                    bool message = true);
bool xml_write_root(const QString &path, const XmlDocument &document,
                    const QString &encoding = QStringLiteral("UTF-8"), bool standalone = false,
                    bool message = true);

// Makes a parser context built for a document tree (its SAX callbacks receive the context)
// stop at the first entity declaration; xml_entities_refused then tells it did.
void xml_refuse_entities(xmlParserCtxtPtr context);
bool xml_entities_refused(xmlParserCtxtPtr context);

// Frees a parser context with the document libxml2 makes by itself, in SAX mode, to hold the
// entities a DOCTYPE declares: xmlFreeParserCtxt leaves that document behind.
void xml_free_parser_context(xmlParserCtxtPtr context);

// The parser options a file's first bytes call for: a byte order mark carries the encoding in
// the bytes themselves, so a declaration that names another one (a file saved again by a
// program that kept the old declaration) is not followed, which would garble every accent or
// refuse the file. Every reading of a file takes the same side.
int xml_byte_order_mark_options(const QByteArray &start);

class StagedFile;
class XmlStreamWriter;

// What writes a document into an XmlStreamWriter; false when it cannot finish.
using XmlStreamProducer = std::function<bool(XmlStreamWriter &writer)>;

// Writes the document that `produce` streams, in the form of xml_write_root (UTF-8), to the
// file through a temporary file renamed over it, without holding the document in memory. False
// on failure, told to the user with `message`, and in *error (a sentence naming the file and
// the reason).
bool xml_write_stream(const QString &path, const XmlStreamProducer &produce, bool message = true,
                      QString *error = nullptr);
// The same document written into a staged file, for the caller to put in place with others;
// false on failure, with the reason in file.error().
bool xml_stage_stream(StagedFile &file, const XmlStreamProducer &produce);

// The text in UTF-8, in a buffer of the calling thread that the next call reuses.
const char *xml_utf8(const QString &text);
// The text of `length` UTF-8 bytes (up to the NUL with -1) as the file holds it: a leading
// U+FEFF stays, where QString::fromUtf8 takes it for a byte order mark and drops it.
QString xml_text(const char *text, int length = -1);

// The value of the element's attribute `name` (without namespace); empty when absent, and then
// *present (when given) is false.
QString xml_attribute(xmlNodePtr element, const char *name, bool *present = nullptr);
// Appends the attribute to the element (in the order of the calls: the written order).
void xml_set_attribute(xmlNodePtr element, const char *name, const QString &value);

// True when the element exists and has text.
bool get_value_is_valid(xmlNodePtr element);
// The element's text before its first child element; empty when absent or without text.
QString xml_get_value(xmlNodePtr element);
