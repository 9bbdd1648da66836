#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes `content` to a temporary file beside `path` and renames it over `path`, so that the
// old file stays whole until the new one is complete. False, with the reason in *error, when
// any step fails; `path` is then untouched.
bool write_file_atomic(const QString &path, const QByteArray &content, QString *error = nullptr);

// The same for content written piece by piece: `produce` writes into the temporary file and
// returns false (with the reason in its error text) when it cannot finish.
using ContentProducer = std::function<bool(QIODevice &device, QString *error)>;
bool write_file_atomic(const QString &path, const ContentProducer &produce,
                       QString *error = nullptr);
