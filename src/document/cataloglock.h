#pragma once

#include <QString>
#include <QStringList>

// The advisory lock of a catalog: the file "<name>.lck" in its side folder holds a JSON list of
// the computers and users that have it open, each entry "<computer> -- <user>". Nothing
// expires: an entry stays until its own computer and user release it. The file is read,
// changed and written back without any system lock, so it only ever warns.
class CatalogLock
{
public:
    // This computer and user: $COMPUTERNAME and $USERNAME when set, else the host name and the
    // login name.
    static QString current_entry();

    // Another computer or user holds the catalog: the list has more than one entry, or one that
    // is not ours. A missing catalog or lock file, or one that cannot be read, counts as free.
    static bool is_locked(const QString &catalog_path);

    // Adds (`lock`) or removes our entry. Adding writes nothing when the entry is listed;
    // removing the last entry deletes the file. False (logged) when the catalog does not exist
    // or the file cannot be written or deleted.
    static bool set_entry(const QString &catalog_path, bool lock);

    // The entries of a lock file; empty for a missing file. `ok` is false when the file exists
    // but cannot be read or holds no JSON list.
    static QStringList read_entries(const QString &lock_path, bool *ok = nullptr);
};
