#pragma once

#include <QString>

// Exchanges the names of two files, so that each name holds one of the two contents at every
// moment: in one step where the file system can (rename_exchanging); elsewhere the first
// content first gets the temporary name "<second>.bak" too, the second content then takes the
// first name in one rename while keeping its own, and the temporary name takes the second name
// (links, or complete copies where the file system has none). A file already under the
// temporary name goes to the recycle bin first: it would be taken for the other half of an
// exchange. When a step fails the files go back to their names. The result is the empty text,
// or the reason of the failure in the interface language. Nothing is ever deleted.
QString swap_files(const QString &first, const QString &second);

// What an exchange of `first` with `second` cut short by the end of the program left under the
// temporary name "<second>.bak" is put back in place: each of the two names gets one of the
// contents, and the temporary name goes. Only a file the write journal names as the temporary
// name of an exchange whose program has ended is taken: any other file of that name is the
// user's. True when nothing is left under that name; false when a file stays there, with
// *reason the reason it could not be moved, or empty when the file is not the other half of an
// exchange (the journal does not name it, or the two names hold contents of their own).
bool swap_leftover_settle(const QString &first, const QString &second, QString *reason);
