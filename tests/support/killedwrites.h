#pragma once

#include "platform/writejournal.h"

#include <QString>

// What a run of the program killed in the middle of a write leaves, as the tests lay it out:
// the file at `path` noted in the user's write journal as made by a process of this computer
// that has ended. The file itself is the caller's to write.
void journal_killed_write(const QString &path,
                          WriteJournal::FileRole role = WriteJournal::FileRole::temporary);
