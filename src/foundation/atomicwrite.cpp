#include "atomicwrite.h"

#include <QSaveFile>

bool write_file_atomic(const QString &path, const QByteArray &content, QString *error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile commits a short write (a full disk) as a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const qint64 written = file.write(content);
    if (written != content.size()) {
        if (error)
            *error = QStringLiteral("%1 of %2 bytes written : %3")
                         .arg(qMax<qint64>(written, 0))
                         .arg(content.size())
                         .arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
