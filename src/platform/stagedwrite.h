#pragma once

#include <QString>

// The system side of every write of the program: a file written beside its target under a
// temporary name (staged_name), flushed to the disk, and put in place by one rename, so that
// the target holds its former or its new content at every moment, even when the program is
// killed. The temporary file is locked for as long as it is written, so that the cleaning of
// another write leaves it alone; one left by a killed write holds no lock.
//
// The new file takes the permissions of the file it replaces, exactly; a target the user made
// read-only is not replaced. Every step gives 0 or the system's error number, for the layers
// above to put into words. A staged write neither committed nor discarded is discarded when it
// goes.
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
    // Closes the temporary file and renames it over the target: EACCES, the temporary file
    // removed, when the target is read-only.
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

// Writes every byte to the descriptor, going on after an interruption: 0, or the error number
// of the first failure (a write of nothing without an error is a full disk).
int write_whole(int descriptor, const char *data, qint64 size);

// The name a file put beside `target` takes before it takes the target's place: ".<name>.<32
// hexadecimal digits>.tmp", in the target's folder.
QString staged_name(const QString &target);

// Removes from the folder what this program's killed writes left: files named as staged_name
// names them that no write holds. Nothing else goes, whatever its name: a file the program
// cannot prove its own may be the user's.
void remove_write_leftovers(const QString &folder);
