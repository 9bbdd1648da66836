#pragma once

#include <QList>

class StagedFile;

// Puts staged files in place together, in their order (the platform's commit_staged_writes):
// when one cannot take its place, those already put in place take back their former content
// (or go, when there was none) and the others stay staged, so that no target changes. A
// commit cut short by the end of the program is finished by the next write in any of the
// targets' folders, or by the next opening of the catalog. False when one failed; its error()
// tells why, and *failed receives its index.
bool commit_staged_files(const QList<StagedFile *> &files, int *failed = nullptr);
