#pragma once

#include <QString>

// Copies a catalog's side file to the side file of another catalog: a file already at the
// target is first copied into the backups beside it, then the copy is written through a
// temporary file. A missing source copies nothing and succeeds. False, with the reason in
// *error, when the copy failed; the target is then as it was.
bool copy_side_file(const QString &source, const QString &target, QString *error = nullptr);
