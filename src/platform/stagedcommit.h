#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class StagedWrite;

// Puts staged writes (their new content complete and flushed) in place together, in their
// order. Until all are in place each former content keeps a second name beside its target (a
// copy where the file system has no links). When one cannot take its place, those already in
// place take back their former content (or go, when there was none) and the others are left
// staged, so that no target changes: 0, or the error number of the one that failed, whose
// index *failed receives.
//
// The commit is noted in the user's write journal for as long as it lasts: its files, then
// that it has decided (before the first rename), then that it gives up (before the first target
// takes back its former content). A commit cut short by the end of the program is settled by
// the next look at any folder of its targets (settle_staged_commits): every target then holds
// its new content when it had decided and every new content is still at hand, else its former
// one. Nothing in the targets' folders tells what a commit was: a file left there by someone
// else is never obeyed.
int commit_staged_writes(const QList<StagedWrite *> &writes, int *failed = nullptr);

// Settles the commits that a killed program of this user left with a target in the folder:
// the new contents still under their temporary names take their targets' places, or the
// targets take back their former contents (see above); then the former contents kept beside
// the targets go. A commit of a process that still runs is left alone. False when a commit
// could not be settled whole: what failed is logged, and the journal keeps the commit for the
// next look, whose files *held receives (they must stay).
bool settle_staged_commits(const QString &folder, QStringList *held = nullptr);
