#pragma once

#include <QList>

class StagedFile;

// Puts staged files in place together, in their order: when one cannot take its place, those
// already put in place take back their former content (or go, when there was none) and the
// others stay staged, so that no target changes. Each former content keeps a second name, a
// copy where the file system has no links (".<name>.<32 hexadecimal digits>.tmp", which the next
// write in the folder removes when the program was killed) until all are in place. False when one
// failed; its error() tells why, and *failed receives its index.
bool commit_staged_files(const QList<StagedFile *> &files, int *failed = nullptr);
