#pragma once

#include <QByteArray>
#include <QString>

// The host's plug-in menu entry: two files in the Menu folder of a host version, named after
// the entry. The XML file (UTF-16LE with byte-order mark, CR LF after every line, nine fixed
// lines) names the entry and the batch file to run; the batch file (code page 850, one line,
// no line end) starts the program.

inline const QString menu_dll = QStringLiteral("Kesmo_StartApplication");
inline const QString menu_event = QStringLiteral("34000");

QString menu_xml_file_name(const QString &entry_name);
QString menu_bat_file_name(const QString &entry_name);

// The Menu folder of a host version stands beside its program folder: `program_folder`
// (native) with its last component replaced by "Menu", matched without regard to case. Ends
// with "/"; whether it exists is for the caller to check. Empty for an empty folder.
QString menu_folder_beside(const QString &program_folder);

// The XML file; `batch_path` is the batch file's full path as the host reads it. Attribute
// values are escaped, so any text makes a well-formed file.
QByteArray menu_xml_content(const QString &entry_name, const QString &batch_path);

// The batch line starting `executable_path`. False, with the reason in *error, when the path
// cannot stand in the line: a character outside code page 850 (never written as "?"), a double
// quote or a control character. A "%" is doubled, which the command interpreter reads back as
// one.
bool menu_bat_content(const QString &executable_path, QByteArray *content, QString *error);
