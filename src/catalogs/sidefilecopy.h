#pragma once

#include "foundation/stagedfile.h"

#include <QString>

// A catalog's side file copied to the side file of another catalog, as "Enregistrer sous"
// does: complete beside the target first, put in place just before the new catalog is written
// (the former file copied into the backups beside it), and taken back when that catalog cannot
// be written, so that no side file is left for a catalog that does not exist.
class SideFileCopy
{
public:
    SideFileCopy(const QString &source, const QString &target);

    // Reads the source and writes the copy beside the target. True, with nothing to put in
    // place, when there is no source.
    bool stage();
    // Puts the copy in place, once a copy of the former file stands ready beside it to be put
    // back: refused, the target untouched, when the former file cannot be copied.
    bool commit();
    // Gives the target back what it held before the commit: the former file, or no file. A
    // rename or a removal, which a full disk does not refuse; false when it failed.
    bool take_back();

    // What failed: one sentence naming the file and the reason.
    const QString &failure() const { return m_failure; }

private:
    bool fail(const QString &failure);

    QString m_source;
    QString m_target;
    StagedFile m_copy;
    StagedFile m_former;
    bool m_staged = false;
    bool m_committed = false;
    bool m_had_former = false;
    QString m_failure;
};
