#pragma once

#include "platform/stagedwrite.h"

#include <QList>
#include <QString>

#include <functional>

class QIODevice;

// Writes what produces the file's content into the device; false, with the reason in *error,
// when it cannot finish.
using ContentProducer = std::function<bool(QIODevice &device, QString *error)>;

// A file written beside its target under a temporary name (".<name>.<32 hexadecimal
// digits>.tmp"), complete and flushed to the disk, and put in place by one rename at commit():
// the target holds its former or its new content at every moment, even when the program is
// killed. For the writes that put several files in place together, or do something between
// the write and the rename. A staged file not committed is removed when it goes. The system
// side is the platform's StagedWrite: the new file keeps the permissions of the one it
// replaces, and a target the user made read-only is refused.
//
// Failures give false, with the reason in the interface language (fileerrors.h) in error().
// A write refused by the disk gives its own reason, whatever the producer says.
class StagedFile
{
public:
    // A symbolic link is followed: the file it names is replaced.
    explicit StagedFile(const QString &target);
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // First removes what killed writes left in the folder (remove_write_leftovers).
    bool write(const ContentProducer &produce);
    // Whether the written file can take its target's place, to know before anything else
    // changes (a copy of the target into the backups): false, the file discarded and the
    // reason in error(), when the user made the target read-only.
    bool replaceable();
    bool commit();
    void discard();
    // Discards the file for a reason of the caller's, which error() then gives; false.
    bool abandon(const QString &reason);

    const QString &target() const { return m_write.target(); }
    const QString &temporary() const { return m_write.temporary(); }
    const QString &error() const { return m_error; }

private:
    friend bool commit_staged_files(const QList<StagedFile *> &files, int *failed);
    bool fail(int error_number);

    StagedWrite m_write;
    QString m_error;
    bool m_written = false;
};
