#pragma once

#include <QString>

// Exchanges two files by three renames through "<second>.bak": the first file takes the
// temporary name, the second takes the first's name, the temporary file takes the second's.
// A leftover temporary file from an earlier exchange goes to the recycle bin first. When a
// step fails, the renames already done are undone, so both files end under their own names;
// the result is then the error text, else the empty text. Nothing is ever deleted.
QString swap_files(const QString &first, const QString &second);
