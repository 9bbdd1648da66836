#pragma once

#include <QString>
#include <QtGlobal>

// What tells one state of a file from the next without reading it: its size, its modification
// time to the nanosecond and the file-system entry (device and inode) that holds it. A program
// that writes into the file changes its modification time (and mostly its size); one that
// writes a new file and renames it over the old one, as most editors save, gives it another
// inode. Renames of the file itself keep all of it.
struct FileIdentity
{
    // The file as it is now; `exists` false when it is missing or cannot be looked at.
    static FileIdentity of(const QString &path);

    bool operator==(const FileIdentity &other) const;
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
    // One line for the log.
    QString describe() const;

    bool exists = false;
    qint64 size = 0;
    qint64 modified_seconds = 0;
    qint64 modified_nanoseconds = 0;
    quint64 device = 0;
    quint64 inode = 0;
};
