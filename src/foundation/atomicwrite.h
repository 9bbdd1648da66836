#pragma once

#include "stagedfile.h"

#include <QByteArray>
#include <QString>

// Every file of the program is written as a StagedFile put in place at once: the target holds
// its former or its new content at every moment, even when the program is killed. A failure
// gives false with the reason in the interface language (fileerrors.h) in *error; the target
// is then untouched and nothing is left beside it.

bool write_file_atomic(const QString &path, const QByteArray &content, QString *error = nullptr);
bool write_file_atomic(const QString &path, const ContentProducer &produce,
                       QString *error = nullptr);

// A copy of `from` put in place the same way.
bool copy_file_atomic(const QString &from, const QString &to, QString *error = nullptr);
// The copy written into a staged file, to be committed by the caller.
bool stage_copy(const QString &from, StagedFile &file);
