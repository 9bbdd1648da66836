#pragma once

#include <QString>

// The renames that put a file in place. Each is one rename of the file system or fails: none
// falls back to a copy, which would write the target in place (QFile::rename does, across file
// systems). A failure gives false with the reason (fileerrors.h) in *error.

// `from` takes the name `to`, replacing a file of that name in one step.
bool rename_replacing(const QString &from, const QString &to, QString *error);

// `from` takes the name `to` only while nothing has that name (rename_no_replace: on a file
// system without rename flags and links, a rename once the name is checked free).
bool rename_keeping(const QString &from, const QString &to, QString *error);

// The two files exchange their names in one step. *unsupported tells a file system that cannot
// (the files are then untouched).
bool rename_exchanging(const QString &first, const QString &second, QString *error,
                       bool *unsupported = nullptr);
