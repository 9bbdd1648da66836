#pragma once

#include <QString>

// The kinds of catalog file and the rules of the name the user gives a catalog. A catalog is an
// XML file "<name>.xml" whose root is TarveloCatalog.

// Kinds of catalog: with PositionDef elements directly under the root, or only deeper (as this
// program writes them). The kind test is the document's catalog_is_correct.
inline const QString catalog_kind_xml = QStringLiteral("XML");
inline const QString catalog_kind_xml_o = QStringLiteral("XML_O");
// Result of catalog_name_check for a usable name.
inline const QString catalog_name_ok = QStringLiteral("Ok");
// Longest catalog name, in characters.
constexpr int catalog_name_max = 27;

// catalog_name_ok, or the message naming the first rule the name breaks.
QString catalog_name_check(const QString &name);

// The name made usable as a file name: "_" after a reserved device name, a blank in place of
// each character Windows forbids.
QString file_name_format(const QString &name);

// The catalog path with its name made usable and cut to catalog_name_max characters (the user
// is told of a cut, with `message`); the extension is kept.
QString catalog_name_check_len(const QString &catalog_path, bool message = true);
