#pragma once

#include "xmldocument.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <libxml/tree.h>

// What the catalog routines write of a catalog's XML themselves: the roots of a new catalog and
// of its display file, with the last-save marker, and a lookup of elements by attribute value.

// Format version written on a new catalog's root.
inline const QString catalog_format_version = QStringLiteral("1.0");

// The interface language's two-letter code, "GB" for English.
QString catalog_xml_region();

// The date of the last-save marker: "13-12-2026 - 18:05:09" in French, else
// "12-13-2026 - 06:05:09 PM".
QString catalog_xml_date(const QDateTime &date = QDateTime::currentDateTime());

// The elements reached from `element` by `path` (such as "Node" or ".//Link") whose attribute
// `attribute` equals `value` exactly, in document order. The value may hold any quotes.
QVector<xmlNodePtr> catalog_xml_find_all(xmlNodePtr element, const QString &path,
                                         const QString &attribute, const QString &value);

// A new catalog document: root TarveloCatalog with Region, version and the schema location,
// then (with `marker`) the last-save marker.
XmlDocument catalog_new_init(const QString &version = catalog_format_version, bool marker = true);

// A new display document: root Quillorie, then (with `marker`) the last-save marker.
XmlDocument catalog_display_new_init(bool marker = true);

// The last-save text, as the file format has it in every language: 19 hyphens, a blank, the
// words "Dernier enregistrement" in the interface language, a blank, a colon, a blank, the
// date, a blank and 19 hyphens.
QString catalog_last_save_text(const QDateTime &date = QDateTime::currentDateTime());

// Appends to the root the element Node named with the last-save text.
void catalog_last_save(xmlNodePtr root);
