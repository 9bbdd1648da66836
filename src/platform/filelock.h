#pragma once

#include <QString>

// Whether another program holds a file open for itself. The host marks each project it has
// open with a lock file that it keeps locked; here such a file carries an exclusive advisory
// lock (flock) for as long as the project is open.
class FileLock
{
public:
    // True when the file is locked by someone else, or cannot be examined at all; false where
    // the file system has no locks.
    static bool is_held(const QString &path);
};
