#pragma once

#include <QString>

class QIODevice;

struct zip;

// Checks a zip archive against the bounds of readlimits.h before anything of it is unpacked,
// from its own central directory: libzip does not tell where each entry's bytes lie.
// - Entries whose bytes overlap are refused: one compressed entry named many times would
//   unpack many times (a few megabytes filling a disk).
// - Entries that claim to unpack, in all, into more than archive_unpacked_limit allows are
//   refused. Readers then hold each entry to the size it claims.
// - The directory checked must be the one `opened` (libzip's reading of the same bytes) holds:
//   an archive may end in more than one directory, and libzip does not take the last one.
// Gives the message for the user, or the empty text for an archive that may be read. A
// directory that cannot be read, or that libzip reads otherwise, gives a technical text and
// sets *damaged.
QString zip_directory_refusal(QIODevice &archive, zip *opened, bool *damaged = nullptr);
