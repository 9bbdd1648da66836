#pragma once

#include <QString>

// The running processes, read from /proc.
class ProcessList
{
public:
    // True when a process other than `skip_pid` runs an executable named `executable_name`
    // (compared without regard to case unless asked; a trailing ".exe" on either side is
    // ignored). The kernel cuts `comm` to 15 characters, so the full name comes from the
    // executable link or the command line.
    static bool is_running(const QString &executable_name, qint64 skip_pid = -1,
                           Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
};
