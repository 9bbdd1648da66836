#pragma once

#include <QString>

class QIODevice;

// Checks a zip archive against the bounds of readlimits.h before anything of it is unpacked,
// from its own central directory: libzip does not tell where each entry's bytes lie.
// - Entries whose bytes overlap are refused: one compressed entry named many times would
//   unpack many times (a few megabytes filling a disk).
// - Entries that claim to unpack, in all, into more than archive_unpacked_limit allows are
//   refused. Readers then hold each entry to the size it claims.
// Gives the message for the user, or the empty text for an archive that may be read. A
// directory that cannot be read gives a technical text and sets *damaged.
QString zip_directory_refusal(QIODevice &archive, bool *damaged = nullptr);
