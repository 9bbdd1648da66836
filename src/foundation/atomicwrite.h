#pragma once

#include <QByteArray>
#include <QString>

// Writes `content` to a temporary file beside `path` and renames it over `path`, so that the
// old file stays whole until the new one is complete. False, with the reason in *error, when
// any step fails; `path` is then untouched.
bool write_file_atomic(const QString &path, const QByteArray &content, QString *error = nullptr);
