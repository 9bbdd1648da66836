#pragma once

#include <QString>

// The system side of every write of the program: a file written beside its target under a
// temporary name (staged_name), flushed to the disk, and put in place by one rename, so that
// the target holds its former or its new content at every moment, even when the program is
// killed. The temporary file is noted in the user's write journal before it is made, with the
// process that makes it, and forgotten once it has taken its place or gone: the cleaning of a
// later write removes what the journal names of a process that has ended, and nothing else.
//
// The new file takes the permissions and the group of the file it replaces, where the file
// system keeps them; a target the user made read-only is not replaced. Every step gives 0 or
// the system's error number, for the layers above to put into words. A staged write neither
// committed nor discarded is discarded when it goes.
class StagedWrite
{
public:
    // A symbolic link is followed: the file it names is replaced.
    explicit StagedWrite(const QString &target);
    ~StagedWrite();
    StagedWrite(const StagedWrite &) = delete;
    StagedWrite &operator=(const StagedWrite &) = delete;

    // Creates the temporary file, once what killed writes left in the folder is gone.
    int create();
    // Appends to the temporary file.
    int write(const char *data, qint64 size);
    // Flushes what was written to the disk.
    int flush();
    // 0 when the target may be replaced: it does not exist, or it is writable;
    // read_only_target when the user made it read-only.
    int replaceable() const;
    // Closes the temporary file and renames it over the target; the temporary file is removed
    // when that fails (read_only_target when the target is read-only).
    int commit();
    // Removes the temporary file, if any.
    void discard();

    const QString &target() const { return m_target; }
    const QString &temporary() const { return m_temporary; }
    // The temporary file's descriptor while it is open, else -1.
    int descriptor() const { return m_descriptor; }

private:
    QString m_target;
    QString m_temporary;
    int m_descriptor = -1;
};

// The reason of a write refused because the user made its target read-only: no number of the
// system's, whose EACCES says nothing of what the user can do.
constexpr int read_only_target = 0x10000 + 1;

// Writes every byte to the descriptor, going on after an interruption: 0, or the error number
// of the first failure (a write of nothing without an error is a full disk).
int write_whole(int descriptor, const char *data, qint64 size);

// The name a file put beside `target` takes before it takes the target's place: ".<name>.<32
// hexadecimal digits>.tmp" (or another `suffix`), in the target's folder. The digits tell the
// computer and the process that write it; the name is shortened where the target's own name
// leaves the temporary name no room.
QString staged_name(const QString &target, const char *suffix = ".tmp");

// The answers of a file system without locks to flock.
bool locks_unsupported(int error_number);

// Removes from the folder what this program's killed writes left there: the files the write
// journal names as made by a process that has ended, once the commits of several files that a
// killed program cut short there are settled (settle_staged_commits). Nothing else goes, whatever
// its name: a file the journal does not name may be anyone's, and is only logged, once. Only
// regular files are removed, and nothing waits. False when a commit could not be settled whole
// (logged; its files stay for the next look).
bool remove_write_leftovers(const QString &folder);
