#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Readers of the program's and the host's small text files. They never fail loudly: a missing
// or unreadable file gives the empty result and a log line.

// The whole text, read as windows-1252 with UTF-8 repaired (see textencoding.h), line ends
// turned into "\n" and a leading byte-order mark removed.
// A file larger than text_file_size_limit is not read (readlimits.h).
QString read_file_to_text(const QString &path);

// The text read_file_to_text makes of a file's bytes; writers use it to see what their lines
// will read as.
QString text_from_file_bytes(const QByteArray &bytes);

// The lines of read_file_to_text (not trimmed; a final "\n" gives a last empty line). Without
// duplicates only the first of equal lines stays; sorting is by code point.
QStringList read_file_to_list(const QString &path, bool duplicates = true, bool sorted = false);

// A host numbered-title file ("7:Beton"): each entry numbered 1 to 999 with a non-empty text
// goes into `titles` under its number without leading zeros, as "007 -- Beton". True when at
// least one entry was found.
bool read_zt_file(const QString &path, QMap<QString, QString> &titles);

// An attribute-number list file: values separated by ", ", not trimmed; unless duplicates are
// allowed, only the first of equal values stays.
QStringList read_csv(const QString &path, bool duplicates = false);
