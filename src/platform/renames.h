#pragma once

#include <QString>

// The renames of the program's writes at the system's level, for the file systems users save
// to: a local disk, a network share that knows no rename flags and no links, a memory stick.
// Each is a rename of the file system or fails: none falls back to a copy. Each gives 0 or the
// system's error number.

// The answers of a file system that knows no renameat2 flags.
bool rename_flags_unsupported(int error_number);
// The answers of a file system that has no hard links (a memory stick, some network shares).
bool links_unsupported(int error_number);

// `from` takes the name `to` only while nothing has that name: in one step where the file
// system can; else a second name, then the first taken away; else, where it has no links
// either, a rename once nothing has the name (EEXIST when something has).
int rename_no_replace(const QString &from, const QString &to);
