#pragma once

#include <QString>

// The desktop's recycle bin, as freedesktop.org's Trash standard lays it out: the home
// trash for the files of its own file system, the trash at the top folder of any other file
// system. A file is only ever renamed into a bin, never copied: one that no bin of its file
// system can take stays where it is. Its information file is complete before the file moves,
// and goes again when the move fails, so that the bin never lists a file it does not hold.
class RecycleBin
{
public:
    // Moves a file or folder to the bin; false, with the system's error number in
    // *error_number, when it cannot (ENOENT when there is nothing at the path; when no bin
    // can take the file, why its bin cannot be made).
    static bool move(const QString &path, int *error_number = nullptr);

    // The bin that takes the files of that path's file system; empty when none can, with the
    // reason in *error_number.
    static QString bin_for(const QString &path, int *error_number = nullptr);
};
