#include "filelock.h"

#include "stagedwrite.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

bool FileLock::is_held(const QString &path)
{
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return true;
    // A file system without locks (a network share whose lock service does not answer) holds
    // none: no program can lock the file there.
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && !locks_unsupported(errno);
    if (!held)
        ::flock(descriptor, LOCK_UN);
    ::close(descriptor);
    return held;
}
