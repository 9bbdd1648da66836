#pragma once

#include <QString>

// The system side of every write of the program: a file written beside its target under a
// temporary name (staged_name), flushed to the disk, and put in place by one rename, so that
// the target holds its former or its new content at every moment, even when the program is
// killed. The temporary file is locked for as long as it is written, so that the cleaning of
// another write leaves it alone; one left by a killed write holds no lock. Where the file
// system has no locks (a network share whose lock service does not answer), the name tells
// which process of which computer writes it.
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

// Whether the file `path`, named as staged_name names files, belongs to no write under way:
// no one holds its lock, or, where the file system has no locks, the process its name tells
// has ended on this computer. `descriptor` is the file opened for reading.
bool staged_file_abandoned(int descriptor, const QString &path);

// Removes from the folder what this program's killed writes left: files named as staged_name
// names them that no write holds, once the commits of several files that a killed program cut
// short there are finished (settle_staged_commits). Nothing else goes, whatever its name: a
// file the program cannot prove its own may be the user's. Only regular files are looked at,
// and nothing waits.
void remove_write_leftovers(const QString &folder);
