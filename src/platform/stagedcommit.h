#pragma once

#include <QList>
#include <QString>

class StagedWrite;

// Puts staged writes (their new content complete and flushed) in place together, in their
// order. Until all are in place each former content keeps a second name beside its target (a
// copy where the file system has no links). When one cannot take its place, those already in
// place take back their former content (or go, when there was none) and the others are left
// staged, so that no target changes: 0, or the error number of the one that failed, whose
// index *failed receives.
//
// A record of the commit lies in each folder of the targets for as long as the renames last
// (".<name>.<32 hexadecimal digits>.commit"), written before the first rename, so that a commit
// cut short by the end of the program is settled by the next look at any of those folders
// (settle_staged_commits): every target then holds its new content, or, when the commit was cut
// before all its records were written, its former one.
int commit_staged_writes(const QList<StagedWrite *> &writes, int *failed = nullptr);

// Settles the commits that a killed program left in the folder: the new contents still under
// their temporary names take their targets' places (the targets take back their former
// contents when the commit had not written all its records), and the former contents kept
// beside the targets and the records go. A commit under way (its record locked, or written by a
// process of this computer that still runs, where the file system has no locks) is left alone.
void settle_staged_commits(const QString &folder);
