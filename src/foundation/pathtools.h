#pragma once

#include <QString>

// Path texts: what every routine that takes a path makes of it. Folders come back ending
// with "/", files never do.

// The path without a closing separator and with doubled separators collapsed; the empty
// text for no path and for ".".
QString path_to_str(const QString &path);

// True when the text, lowered, begins with "http"; false (logged) for the empty text.
bool path_is_url(const QString &path);

// The folder of a path: an existing folder itself, the parent of an existing file, the empty
// text for anything else that exists. A missing path is taken as a file when its extension is
// one the program reads or writes (its parent comes back), else as a folder.
QString find_folder_path(const QString &path);

// The file's name without (or with) its last extension; the empty text for no path and for
// an existing folder.
QString find_filename(const QString &path, bool with_extension = false);
